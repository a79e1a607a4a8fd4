/*
 * Starts a child program with its standard input and output on two pipes, then exchanges one line
 * per command for one line of JSON. Answers are matched to commands by order alone, so a Command
 * that follows a bare Send reads the answer to that Send first. Bytes read past a line's end wait
 * in _unread for the next Command. The destructor kills and reaps the child before it closes the
 * pipes.
 */
#include "sturdy/driven_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>

#include "platform/storage/files.h"

namespace boltyard {
namespace {

/// Even a sanitized build answers any one command sooner.
constexpr std::chrono::milliseconds kPatience = std::chrono::minutes(2);

void Check(int result, const char* what) {
    if (result != 0) throw std::system_error(result, std::generic_category(), what);
}

}  // namespace

std::filesystem::path DrivenProcess::DefaultProgram() { return ProgramFolder() / "boltyard-drive"; }

DrivenProcess::DrivenProcess(const std::vector<std::string>& options, std::filesystem::path program) {
    int commands[2];
    int answers[2];
    // Close-on-exec keeps the parent's pipe ends out of the child. The copies that dup2 makes
    // below lose the flag and survive.
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");

    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, answers[1], STDOUT_FILENO);
    const int error = posix_spawn(&_id, pointers[0], &streams, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // While the parent held answers[1], read would never report the end of the child's output.
    close(commands[0]);
    close(answers[1]);
    _commands = fdopen(commands[1], "w");
    _answers = answers[0];
    Check(error, arguments[0].c_str());
}

DrivenProcess::~DrivenProcess() {
    Kill();
    if (_commands) std::fclose(_commands);
    close(_answers);
}

Json DrivenProcess::Command(const std::string& line) {
    Send(line);
    std::size_t end;
    while ((end = _unread.find('\n')) == _unread.npos) {
        // The patience starts afresh with each chunk that arrives, so it limits silence and not
        // the whole answer.
        pollfd answers{.fd = _answers, .events = POLLIN, .revents = 0};
        if (TEMP_FAILURE_RETRY(poll(&answers, 1, kPatience.count())) == 0) {
            throw std::runtime_error(fmt::format("The driven game hangs: no answer to \"{}\" in {} s", line,
                                                 kPatience.count() / 1000));
        }
        char chunk[4096];
        const ssize_t count = TEMP_FAILURE_RETRY(read(_answers, chunk, sizeof chunk));
        if (count <= 0) throw std::runtime_error("The driven game ended at \"" + line + "\"");
        _unread.append(chunk, static_cast<std::size_t>(count));
    }
    const std::string answer = _unread.substr(0, end);
    _unread.erase(0, end + 1);
    return Json::Parse(answer);
}

void DrivenProcess::Send(const std::string& line) {
    // A program that has ended leaves the pipe without a reader: that shows as a missing answer, not a
    // signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::fputs((line + "\n").c_str(), _commands);
    // Unflushed, the line could sit in the buffer while Command waits for its answer.
    std::fflush(_commands);
}

void DrivenProcess::Kill() {
    // Process 0 would mean the caller's own process group, so a repeated call must stop here.
    if (_id == 0) return;
    kill(_id, SIGKILL);
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(_id, &status, 0));
    _id = 0;
}

}  // namespace boltyard
