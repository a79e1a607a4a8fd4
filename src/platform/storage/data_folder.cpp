/*
 * Finds the player's data folder, creates it and locks it. The path is made absolute first, so a
 * later change of working folder does not matter, and the locked descriptor stays a member for the
 * object's life.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace boltyard {
namespace {

FileHandle CreateAndLock(const std::filesystem::path& path) {
    const std::string problem = fmt::format("cannot write to the data folder {}", path.string());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::system_error(error, problem);

    FileHandle folder(path, O_RDONLY | O_DIRECTORY);
    if (!folder || access(path.c_str(), W_OK | X_OK) != 0) {
        throw std::system_error(errno, std::generic_category(), problem);
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for its holder to
    // quit.
    if (flock(folder.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) throw std::system_error(errno, std::generic_category(), problem);
        throw std::runtime_error(
            fmt::format("another game is already using the data folder {}", path.string()));
    }
    return folder;
}

}  // namespace

// _path must be declared before _lock, because members are initialised in declaration order and
// the lock is taken on the finished path.
DataFolder::DataFolder(const std::filesystem::path& path)
    : _path(std::filesystem::absolute(path)), _lock(CreateAndLock(_path)) {}

std::filesystem::path DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME is passed over: with "data" there and HOME=/home/me the result is
    // /home/me/.local/share/boltyard.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "boltyard";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/boltyard";
    }
    throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
}

}  // namespace boltyard
