/*
 * Leaves numbered text reports, both for errors that the program survives and for those that end
 * it. The file paths are settled ahead, at construction and after each survivable error, so a
 * fatal handler finds them ready. The handlers share process-wide state: the first to run puts the
 * earlier handlers back, takes the reporter, writes, and then passes the failure on.
 */
#include "platform/services/crash_files.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <set>

#include "engine/core/saturating.h"
#include "engine/core/text.h"

namespace boltyard {
namespace {

constexpr std::string_view kReportPrefix = "crash-";

struct FatalSignal {
    int Number;
    std::string_view Name;
    struct sigaction Earlier {};
};

// Signal handlers belong to the process, and can be given no object.
std::array<FatalSignal, 5> fatalSignals{
    {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"}, {SIGABRT, "SIGABRT"}}};
std::terminate_handler earlierTerminate = nullptr;
/// Taken by the first handler that runs, so that the abort after `std::terminate` adds no second report.
CrashFiles* fatalReporter = nullptr;
/// The handlers run here, as the stack itself may be what has run out.
std::array<char, 64 << 10> handlerStack;

void RestoreHandlers() {
    for (const FatalSignal& fatal : fatalSignals) sigaction(fatal.Number, &fatal.Earlier, nullptr);
    std::set_terminate(earlierTerminate);
}

// Rethrowing is the way to reach the message of an exception whose type is unknown here. With no
// exception in flight, as when `std::terminate` is called directly, the function's own name is the
// answer.
std::string DescribeCurrentException() {
    try {
        if (const auto error = std::current_exception()) std::rethrow_exception(error);
        return "std::terminate";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace

CrashFiles::CrashFiles(std::filesystem::path folder, const FileLog& log)
    : _folder(std::move(folder)), _log(log) {
    PrepareNextReport();
}

CrashFiles::~CrashFiles() {
    // Only the object that holds the handlers may give them back. After a fatal report nobody
    // holds them, and they are already restored.
    if (fatalReporter != this) return;
    RestoreHandlers();
    fatalReporter = nullptr;
}

void CrashFiles::ReportError(const std::string& message) {
    // The report goes to the path settled earlier. Without settling a new one afterwards, the next
    // report would overwrite this one.
    Write("fault", message);
    PrepareNextReport();
}

void CrashFiles::ReportFatalErrors() {
    fatalReporter = this;
    // The first call loads the unwinder, which must not happen inside a handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A sanitizer brings a stack of its own.
    if (stack_t stack{}; sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE)) {
        stack = {.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    // Without this flag the handler would run on the normal stack, and fail at once after a stack
    // overflow.
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals) sigaction(fatal.Number, &action, &fatal.Earlier);
    earlierTerminate = std::set_terminate(OnTerminate);
}

void CrashFiles::OnFatalSignal(int signal) {
    // Restoring first means that a second fault, while the report is being written, goes to the
    // earlier handler and not back here.
    RestoreHandlers();
    const CrashFiles* reporter = std::exchange(fatalReporter, nullptr);
    for (const FatalSignal& fatal : fatalSignals) {
        if (reporter && fatal.Number == signal) reporter->Write("fatal", fatal.Name);
    }
    // The signal is blocked while its own handler runs, so this one waits until the return and
    // then meets the earlier handler.
    raise(signal);
}

void CrashFiles::OnTerminate() {
    RestoreHandlers();
    if (const CrashFiles* reporter = std::exchange(fatalReporter, nullptr)) {
        reporter->Write("fatal", DescribeCurrentException());
    }
    // This now calls the earlier terminate handler, which was just put back.
    std::terminate();
}

// With reports 3 to 22 on disk there are 20, so the next is crash-000023.txt and it displaces
// crash-000003.txt. A folder that does not exist yet counts as empty, and numbering starts at 1.
void CrashFiles::PrepareNextReport() {
    const auto pathOf = [this](int number) {
        return _folder / fmt::format("{}{:06}.txt", kReportPrefix, number);
    };

    std::set<int> numbers;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ignored)) {
        const std::string name = entry.path().stem();
        if (!name.starts_with(kReportPrefix)) continue;
        if (const auto number = ParseInt(name.substr(kReportPrefix.size()))) numbers.insert(*number);
    }
    _nextReport = pathOf(numbers.empty() ? 1 : SaturatingAdd(*numbers.rbegin(), 1));
    _displacedReport = numbers.size() < kMaxReports ? "" : pathOf(*numbers.begin());
}

void CrashFiles::Write(std::string_view kind, std::string_view message) const {
    if (!_isCollecting) return;
    // Failure is ignored, as the folder usually exists. If it cannot be made, opening the file
    // fails and no report is written.
    mkdir(_folder.c_str(), 0755);
    if (!_displacedReport.empty()) unlink(_displacedReport.c_str());
    const FileHandle file(_nextReport, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return;

    const auto writeFact = [&](std::string_view name, std::string_view value) {
        for (const std::string_view piece : {name, std::string_view(": "), value}) file.WriteAll(piece);
        file.WriteAll("\n");
    };
    writeFact(kind, message);
    writeFact("user", _userId);
    for (const auto& [name, value] : _keys) writeFact(name, value);

    if (kind == "fatal") {
        file.WriteAll("\nStack:\n");
        std::array<void*, 64> frames;
        // `backtrace_symbols_fd` writes straight to the file, where `backtrace_symbols` would
        // allocate its result.
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file.Descriptor());
    }
    file.WriteAll("\nRecent log:\n");
    for (const std::string& line : _log.RecentLines()) {
        file.WriteAll(line);
        file.WriteAll("\n");
    }
}

}  // namespace boltyard
