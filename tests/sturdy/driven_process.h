#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/json.h"

namespace boltyard {

/// `boltyard-drive` in a process of its own, spoken to line by line through pipes, so that it can be killed
/// in the middle of anything.
class DrivenProcess {
public:
    /// The options after the program's name. Another copy of the program finds the assets beside it.
    explicit DrivenProcess(const std::vector<std::string>& options,
                           std::filesystem::path program = DefaultProgram());
    static std::filesystem::path DefaultProgram();
    DrivenProcess(const DrivenProcess&) = delete;
    ~DrivenProcess();

    /// Sends a command and awaits its answer. Throws when the program has ended or hangs.
    Json Command(const std::string& line);
    /// Sends a command without awaiting its answer.
    void Send(const std::string& line);
    /// Kills it with SIGKILL and waits until it is gone.
    void Kill();

private:
    pid_t _id = 0;
    std::FILE* _commands = nullptr;
    int _answers = -1;
    /// What the game has answered beyond the last answer read.
    std::string _unread;
};

}  // namespace boltyard
