#pragma once

#include <filesystem>
#include <string>

namespace boltyard {

/// An empty folder that is removed with all it holds. It is in memory where possible, so that syncs are
/// cheap.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }
    /// Returns the file's path.
    std::filesystem::path Write(const std::string& name, std::string_view text) const;
    /// Empty for a file that is missing.
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path _path;
};

}  // namespace boltyard
