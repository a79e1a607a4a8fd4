/*
 * Loads the vehicle sizes, the saga map and the shapes from the project's JSON files, keeping just
 * the number of holes of each shape. A file that cannot be read or parsed ends the load with an
 * error that names its path.
 */
#include "levels/catalog.h"

#include "platform/storage/files.h"
#include "puzzle/models/shape_models.h"

namespace boltyard::levels {
namespace {

template <class T>
T ReadData(const std::filesystem::path& path) {
    try {
        return FromJsonText<T>(ReadTextFile(path), Absent::IsError);
    } catch (const JsonError& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

}  // namespace

Catalog Catalog::Load(const std::filesystem::path& root) {
    Catalog catalog{.Vehicles = ReadData<VehicleSizes>(root / "data/vehicles.json"),
                    .SagaMap = ReadData<SagaMapSo>(root / "data/saga_map.json")};
    catalog.SagaMap.Validate();
    for (const ShapeTemplate& shape : ReadData<ShapeTemplates>(root / "data/shapes.json").Shapes) {
        // Should two templates share an id, the first one's count stays.
        catalog.HoleCounts.emplace(shape.Id, shape.Holes.size());
    }
    return catalog;
}

std::string ReadTextFile(const std::filesystem::path& path) {
    if (std::optional<std::string> text = ReadFile(path)) return std::move(*text);
    throw std::runtime_error("cannot read " + path.string());
}

}  // namespace boltyard::levels
