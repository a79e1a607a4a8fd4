#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "engine/core/named_enum.h"

namespace boltyard {

NAMED_ENUM(LogLevel, Info, Warning, Error);

/// Writes to the running game's log; the line is dropped when no game runs.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A fault that the game cannot go on from, such as a broken installation. Wherever it is thrown, it leaves
/// `Engine::Step` at the end of that frame.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs and counts an exception that nobody handled, and hands it to the engine's fault listeners.
void ReportFault(std::exception_ptr error);

/// Runs `step`; an exception becomes a fault. Returns whether the step ran to its end.
template <class Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (...) {
        ReportFault(std::current_exception());
        return false;
    }
}

}  // namespace boltyard
