#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/storage/files.h"

namespace boltyard {

/// A file that grows at its end. When it is full it becomes "<name>.1", in place of the one before.
class RotatingFile {
public:
    /// Throws when the file cannot be opened.
    RotatingFile(std::filesystem::path path, std::size_t maxBytes);

    /// Unbuffered, so that the last lines before a crash are there to read.
    bool Append(std::string_view text);

private:
    std::filesystem::path _path;
    std::size_t _maxBytes;
    FileHandle _file;
    std::size_t _size = 0;
};

}  // namespace boltyard
