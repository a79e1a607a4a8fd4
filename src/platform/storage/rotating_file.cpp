/*
 * Appends text to a file and starts a new one before the limit would be passed, keeping its own
 * count of the size.
 */
#include "platform/storage/rotating_file.h"

#include <fcntl.h>

#include <system_error>

namespace boltyard {
namespace {

constexpr int kAppending = O_WRONLY | O_CREAT | O_APPEND;

}  // namespace

RotatingFile::RotatingFile(std::filesystem::path path, std::size_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes), _file(_path, kAppending) {
    if (!_file) throw std::system_error(errno, std::generic_category(), "cannot write to " + _path.string());
    _size = std::filesystem::is_regular_file(_path) ? std::filesystem::file_size(_path) : 0;
}

bool RotatingFile::Append(std::string_view text) {
    // With a limit of 100, 90 bytes plus 10 still fit, while 90 plus 11 rotate first.
    if (_size + text.size() > _maxBytes) {
        std::error_code ignored;
        std::filesystem::rename(_path, _path.string() + ".1", ignored);
        // If the rename failed, O_TRUNC empties the old file, so a size of 0 holds either way.
        _file = FileHandle(_path, kAppending | O_TRUNC);
        _size = 0;
    }
    _size += text.size();
    return _file.WriteAll(text);
}

}  // namespace boltyard
