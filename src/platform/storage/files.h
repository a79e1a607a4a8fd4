#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace boltyard {

/// An open file descriptor, closed on destruction.
class FileHandle {
public:
    /// Takes the flags of open(2). On failure the handle is empty and `errno` tells why.
    FileHandle(const std::filesystem::path& path, int flags);
    FileHandle(FileHandle&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FileHandle();

    explicit operator bool() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }
    bool WriteAll(std::string_view bytes) const;

private:
    int _descriptor;
};

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// After a crash at any moment the file has either its old or its new content. Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The folder of the running program, which also holds the assets.
std::filesystem::path ProgramFolder();

}  // namespace boltyard
