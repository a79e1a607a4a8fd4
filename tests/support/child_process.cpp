/*
 * Runs a program with its three standard streams tied to files in a temporary folder, so its
 * output can be read at any time and no pipe can fill up and block it. The process id is held from
 * a successful start until the program is awaited, and tells the destructor whether there is still
 * something to kill and reap.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

namespace boltyard {

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::string& input) {
    std::vector<char*> pointers;
    // `arguments` is a copy owned by this call, which provides the writable strings that the spawn
    // call takes.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, _streams.Write("input", input).c_str(), O_RDONLY,
                                     0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, _streams.Write("output", "").c_str(), O_WRONLY,
                                     0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, _streams.Write("errors", "").c_str(), O_WRONLY,
                                     0);
    pid_t id = 0;
    const int error = posix_spawnp(&id, pointers[0], &streams, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // The spawn call returns its error instead of setting `errno`.
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments[0]);
    _id = id;
}

ChildProcess::~ChildProcess() {
    if (!_id) return;
    Signal(SIGKILL);
    Await();
}

void ChildProcess::Signal(int signal) const { kill(_id.value(), signal); }

bool ChildProcess::IsRunning() const {
    // Zeroed, so that `si_pid` stays 0 while the program has not ended.
    siginfo_t state{};
    // WNOWAIT leaves the ended program to `Await`.
    return _id && waitid(P_PID, *_id, &state, WEXITED | WNOHANG | WNOWAIT) == 0 && state.si_pid == 0;
}

ChildProcess::Outcome ChildProcess::Await() {
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(_id.value(), &status, 0));
    // A reaped id may be given to another process, so the destructor must not signal it.
    _id.reset();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Output(), Errors()};
}

bool WithinRealTime(std::chrono::milliseconds limit, const std::function<bool()>& isDone) {
    using Clock = std::chrono::steady_clock;
    for (const auto end = Clock::now() + limit; Clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        if (isDone()) return true;
    }
    // One last look, for what finished during the final sleep or a limit of zero.
    return isDone();
}

}  // namespace boltyard
