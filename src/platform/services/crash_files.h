#pragma once

#include <filesystem>
#include <map>

#include "engine/services/crash_reporter.h"
#include "platform/storage/file_log.h"

namespace boltyard {

/// Writes each report as a numbered text file, and keeps only the newest.
class CrashFiles : public ICrashReporter {
public:
    static constexpr int kMaxReports = 20;

    CrashFiles(std::filesystem::path folder, const FileLog& log);
    CrashFiles(const CrashFiles&) = delete;
    ~CrashFiles() override;

    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void SetCustomKey(const std::string& name, const std::string& value) override { _keys[name] = value; }
    void Log(const std::string& line) override { LogInfo("[CrashReporter] {}", line); }
    void ReportError(const std::string& message) override;

    /// From now on a fatal signal or `std::terminate` leaves a report too. It takes over the handlers of the
    /// whole process, so it is for the programs and not for a test that runs the game inside itself.
    void ReportFatalErrors();

private:
    static void OnFatalSignal(int signal);
    static void OnTerminate();

    /// Settles the next report's file and the one that it displaces, which a signal handler could not.
    void PrepareNextReport();
    /// Safe in a signal handler: it allocates nothing.
    void Write(std::string_view kind, std::string_view message) const;

    std::filesystem::path _folder;
    const FileLog& _log;
    std::string _userId;
    std::map<std::string, std::string> _keys;
    bool _isCollecting = true;
    std::filesystem::path _nextReport;
    /// Empty while there is room.
    std::filesystem::path _displacedReport;
};

}  // namespace boltyard
