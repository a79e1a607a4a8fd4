#pragma once

#include <filesystem>

#include "platform/storage/files.h"

namespace boltyard {

/// The player's data folder, which this game has to itself for as long as the object lives.
class DataFolder {
public:
    /// Creates the folder if need be. Throws when it cannot be written or another game is using it.
    explicit DataFolder(const std::filesystem::path& path);

    /// "boltyard" in the user's XDG data directory.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    /// The system releases the lock however the process ends, so none is ever left behind.
    FileHandle _lock;
};

}  // namespace boltyard
