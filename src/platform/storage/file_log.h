#pragma once

#include <deque>

#include "engine/machine/machine.h"
#include "platform/storage/rotating_file.h"

namespace boltyard {

class FileLog : public ILogSink {
public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    /// With `isVerbose`, every line also goes to standard error.
    FileLog(const std::filesystem::path& path, const IClock& clock, bool isVerbose);

    void Write(LogLevel level, std::string_view line) override;

    /// The last lines as they were written, oldest first: the context of a crash report.
    const std::deque<std::string>& RecentLines() const { return _recentLines; }

private:
    RotatingFile _file;
    const IClock& _clock;
    bool _isVerbose;
    std::deque<std::string> _recentLines;
};

}  // namespace boltyard
