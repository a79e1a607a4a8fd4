/*
 * Stamps each line with time and level, appends it to a rotating file and keeps the newest hundred
 * in memory.
 */
#include "platform/storage/file_log.h"

#include <cstdio>

namespace boltyard {
namespace {

// Bounds what one message can take: 16 << 10 is 16384 bytes, so the 100 recent lines hold about
// 1.6 MB at most.
constexpr std::size_t kMaxLineBytes = 16 << 10;
constexpr std::size_t kRecentLineCount = 100;

}  // namespace

FileLog::FileLog(const std::filesystem::path& path, const IClock& clock, bool isVerbose)
    : _file(path, kMaxFileBytes), _clock(clock), _isVerbose(isVerbose) {}

void FileLog::Write(LogLevel level, std::string_view line) {
    std::string entry = fmt::format("{} [{}] {}", FormatDateTime(_clock.Now()), EnumName(level),
                                    line.substr(0, kMaxLineBytes));
    const std::string text = entry + '\n';
    _file.Append(text);
    if (_isVerbose) std::fwrite(text.data(), 1, text.size(), stderr);

    if (_recentLines.size() == kRecentLineCount) _recentLines.pop_front();
    _recentLines.push_back(std::move(entry));
}

}  // namespace boltyard
