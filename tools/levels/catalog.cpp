#include "levels/catalog.h"

#include <fstream>
#include <iterator>

namespace boltyard::levels {

Catalog Catalog::Load(const std::filesystem::path& root) {
    const auto read = [&](const char* name) { return Json::Parse(ReadTextFile(root / "data" / name)); };
    Catalog catalog;
    ReadJson(read("vehicles.json"), catalog.Vehicles, Absent::IsError);
    const Json shapes = read("shapes.json");
    for (const Json& shape : shapes["Shapes"].AsArray()) {
        catalog.HoleCounts.emplace(shape["Id"].AsInt(), shape["Holes"].AsArray().size());
    }
    const Json saga = read("saga_map.json");
    ReadJson(saga["NoLoopLevelDifficulties"], catalog.Difficulties);
    while (catalog.Difficulties.size() < kLevelCount) {
        for (const Json& d : saga["LoopLevelDifficulties"].AsArray())
            catalog.Difficulties.push_back(FromJson<LevelDifficulty>(d));
    }
    return catalog;
}

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace boltyard::levels
