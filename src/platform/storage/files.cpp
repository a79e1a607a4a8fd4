/*
 * Wraps POSIX file calls for the storage code. FileHandle owns a descriptor, and the read and
 * write helpers build on it, so it is closed on every way out, exceptions included. Reads and
 * writes interrupted by a signal are repeated.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace boltyard {

FileHandle::FileHandle(const std::filesystem::path& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

FileHandle::~FileHandle() {
    if (*this) close(_descriptor);
}

bool FileHandle::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        // One call may take only part: of 10 bytes it might accept 6, and the next round sends the
        // remaining 4.
        const ssize_t count = TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()));
        if (count < 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const FileHandle file(path, O_RDONLY);
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[1 << 15];
    // Zero marks the end of the file and stops the loop, whereas -1 counts as true and reaches the
    // check inside.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Descriptor(), buffer, sizeof buffer))) {
        if (count < 0) return std::nullopt;
        bytes.append(buffer, count);
    }
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::string draftPath = path.string() + ".draft";
    const FileHandle draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the draft's content is on disk before the rename puts it under the real
    // name. The draft lies in the same folder because rename cannot cross file systems.
    if (!draft || !draft.WriteAll(bytes) || fsync(draft.Descriptor()) != 0 ||
        std::rename(draftPath.c_str(), path.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        const int error = errno;
        unlink(draftPath.c_str());
        throw std::system_error(error, std::generic_category());
    }
    // The new name lasts through a power cut only once the folder is on disk too.
    const FileHandle folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder) fsync(folder.Descriptor());
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace boltyard
