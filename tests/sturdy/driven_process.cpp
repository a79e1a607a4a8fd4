#include "sturdy/driven_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <system_error>

#include "platform/storage/files.h"

namespace boltyard {
namespace {

void Check(int result, const char* what) {
    if (result != 0) throw std::system_error(result, std::generic_category(), what);
}

}  // namespace

DrivenProcess::DrivenProcess(const std::vector<std::string>& options) {
    int commands[2];
    int answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");

    std::vector<std::string> arguments{ProgramFolder() / "boltyard-drive"};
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
    close(commands[0]);
    close(answers[1]);
    _commands = fdopen(commands[1], "w");
    _answers = fdopen(answers[0], "r");
    Check(error, arguments[0].c_str());
}

DrivenProcess::~DrivenProcess() {
    Kill();
    if (_commands) std::fclose(_commands);
    if (_answers) std::fclose(_answers);
}

Json DrivenProcess::Command(const std::string& line) {
    Send(line);
    std::string answer;
    for (int c; (c = std::fgetc(_answers)) != EOF && c != '\n';) answer += static_cast<char>(c);
    if (answer.empty()) throw std::runtime_error("The driven game ended at \"" + line + "\"");
    return Json::Parse(answer);
}

void DrivenProcess::Send(const std::string& line) {
    // A program that has ended leaves the pipe without a reader: that shows as a missing answer, not a
    // signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::fputs((line + "\n").c_str(), _commands);
    std::fflush(_commands);
}

void DrivenProcess::Kill() {
    if (_id == 0) return;
    kill(_id, SIGKILL);
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(_id, &status, 0));
    _id = 0;
}

}  // namespace boltyard
