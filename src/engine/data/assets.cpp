/*
 * Fetches shipped text through the machine's files and parses it, and forwards settings lookups to
 * the current engine.
 */
#include "engine/data/assets.h"

#include "engine/engine.h"

namespace boltyard {

Json ReadJsonAsset(const std::string& path) {
    const auto text = ThisMachine().Files.ReadAsset(path);
    if (!text) throw JsonError("the file is missing");
    return Json::Parse(*text);
}

const Json& Settings() { return Engine::Current().Settings(); }

}  // namespace boltyard
