#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace boltyard {

/// A running program. One that is still running on destruction is killed.
class ChildProcess {
public:
    struct Outcome {
        /// 128 plus the signal's number for a program that a signal ended.
        int Status;
        std::string Output;
        std::string Errors;
    };

    /// The program is looked up on the path; put "env" in front to change its environment.
    explicit ChildProcess(std::vector<std::string> arguments, const std::string& input = "");
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;
    /// What it has printed so far.
    std::string Output() const { return _streams.Read("output"); }
    std::string Errors() const { return _streams.Read("errors"); }
    /// False once it has ended, whether or not it has been awaited.
    bool IsRunning() const;
    Outcome Await();

private:
    TempFolder _streams;
    std::optional<pid_t> _id;
};

/// Polls `isDone` every tenth of a second, for at most `limit` of real time.
bool WithinRealTime(std::chrono::milliseconds limit, const std::function<bool()>& isDone);

}  // namespace boltyard
