/*
 * Reads assets from one folder and reads, writes, lists and deletes files in another. Assets may
 * lie in subfolders, but ReadData, WriteData and DeleteData first pass the name to AcceptName,
 * which keeps it a single entry of the data folder. Failures come back as an empty optional or
 * false, and write and delete errors also go to the log.
 */
#include "platform/storage/disk_files.h"

#include <algorithm>
#include <system_error>

#include "platform/storage/files.h"

namespace boltyard {

DiskFiles::DiskFiles(std::filesystem::path assetFolder, std::filesystem::path dataFolder, ILogSink& log)
    : _assetFolder(std::move(assetFolder)), _dataFolder(std::move(dataFolder)), _log(log) {}

std::optional<std::string> DiskFiles::ReadAsset(const std::string& path) const {
    // Remote configuration can name an asset, and must not reach beyond the assets that way.
    const std::filesystem::path relative(path);
    // The comparison is by whole path component: "a/../b" is refused, while "a..b" is an ordinary
    // name. An absolute path is refused as well, because joining it would replace the asset
    // folder.
    if (relative.is_absolute() || std::ranges::count(relative, "..") > 0) return std::nullopt;
    return ReadFile(_assetFolder / relative);
}

std::string DiskFiles::DataPath(const std::string& name) const { return _dataFolder / name; }

std::optional<std::string> DiskFiles::ReadData(const std::string& name) const {
    return AcceptName(name) ? ReadFile(DataPath(name)) : std::nullopt;
}

bool DiskFiles::WriteData(const std::string& name, std::string_view text) {
    if (!AcceptName(name)) return false;
    try {
        WriteFileAtomically(DataPath(name), text);
        return true;
    } catch (const std::system_error& error) {
        _log.Write(LogLevel::Error, fmt::format("Could not write {}: {}", name, error.what()));
        return false;
    }
}

bool DiskFiles::DeleteData(const std::string& name) {
    if (!AcceptName(name)) return false;
    std::error_code error;
    // A missing file is no error to remove, so it gives false without a log line.
    const bool isRemoved = std::filesystem::remove(DataPath(name), error);
    if (error) _log.Write(LogLevel::Error, fmt::format("Could not delete {}: {}", name, error.message()));
    return isRemoved;
}

std::vector<std::string> DiskFiles::ListData() const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(_dataFolder, ignored)) {
        if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool DiskFiles::AcceptName(const std::string& name) const {
    // A zero byte inside the name would cut it short in the system calls, so a name of "a", zero,
    // "b" would reach the file "a".
    const bool isPlain = !name.empty() && name != "." && name != ".." &&
                         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
    if (!isPlain) _log.Write(LogLevel::Error, fmt::format("Not a plain file name: {}", name));
    return isPlain;
}

}  // namespace boltyard
