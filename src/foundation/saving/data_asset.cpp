/*
 * Reads a shipped JSON file, hands the parsed value to a callback and puts the path in front of
 * any JSON error.
 */
#include "foundation/saving/data_asset.h"

#include <stdexcept>

#include "engine/machine/machine.h"

namespace boltyard {

void ReadDataAsset(const std::string& path, const std::function<void(const Json&)>& read) {
    const auto text = ThisMachine().Files.ReadAsset(path);
    if (!text) throw std::runtime_error(path + ": the file is missing");
    try {
        // `read` runs inside the try, so its own `JsonError` gets the path too; other exceptions
        // pass through unchanged.
        read(Json::Parse(*text));
    } catch (const JsonError& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace boltyard
