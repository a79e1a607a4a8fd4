/*
 * Makes a uniquely named folder for a test, in shared memory if that is writable and else in the
 * system's temporary folder, and deletes it at the end.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/storage/files.h"

namespace boltyard {

TempFolder::TempFolder() {
    const auto parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string path = parent / "boltyard-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    _path = path;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, std::string_view text) const {
    std::filesystem::create_directories((_path / name).parent_path());
    WriteFileAtomically(_path / name, text);
    return _path / name;
}

std::string TempFolder::Read(const std::string& name) const { return ReadFile(_path / name).value_or(""); }

}  // namespace boltyard
