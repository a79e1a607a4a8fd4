/*
 * Gives game code free functions over the one `SceneSystem`, turning names into build indices and
 * indices into loaded roots. `Load`, `LoadAdditive` and `Unload` only check and note a request,
 * which `SceneSystem::EndFrame` carries out, while `SetActive` and `KeepAcrossLoads` act at once.
 * `VisitComponents` walks the loaded scenes in their order and the kept root last.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/scene/scene_system.h"

namespace boltyard::Scenes {
namespace {

SceneSystem& System() { return Global<SceneSystem>(); }

int IndexOf(std::string_view name) {
    const auto& recipes = System().Recipes;
    // Of several scenes with one name, the first registered is found.
    const auto recipe = std::ranges::find(recipes, name, &SceneSystem::Recipe::Name);
    if (recipe == recipes.end()) throw std::out_of_range("no scene is named " + std::string(name));
    return static_cast<int>(recipe - recipes.begin());
}

Object* RootOf(int index) {
    const auto scene = std::ranges::find(System().Loaded, index, &SceneSystem::Scene::Index);
    return scene == System().Loaded.end() ? nullptr : scene->Root.get();
}

// The result says whether to go on: an inactive branch is skipped with true, and a false from
// `visit` ends the whole walk. Testing `IsActive` is enough, because the walk comes down from a
// root and has tested everything above.
bool VisitShown(const Object& object, const std::function<bool(Component&)>& visit) {
    if (!object.IsActive()) return true;
    return std::ranges::all_of(object.Components(),
                               [&](const auto& component) { return visit(*component); }) &&
           std::ranges::all_of(object.Children(),
                               [&](const auto& child) { return VisitShown(*child, visit); });
}

}  // namespace

void Register(std::string name, std::function<void(Object& root)> build) {
    System().Recipes.push_back({std::move(name), std::move(build)});
}

void Load(int buildIndex) {
    // Checked at the call, so that a wrong index throws here and not at the end of the frame.
    if (buildIndex < 0 || buildIndex >= std::ssize(System().Recipes)) {
        throw std::out_of_range("no scene has the index " + std::to_string(buildIndex));
    }
    System().PendingLoad = buildIndex;
}

void Load(std::string_view name) { Load(IndexOf(name)); }
bool IsLoadPending() { return System().PendingLoad.has_value(); }

std::shared_ptr<SceneLoad> LoadAdditive(std::string_view name) {
    // The caller shares this status, and can follow the progress or hold back the activation
    // through it.
    System().AdditiveLoads.push_back({IndexOf(name), std::make_shared<SceneLoad>()});
    return System().AdditiveLoads.back().Status;
}

bool Unload(std::string_view name) {
    if (!IsLoaded(name) || System().Loaded.size() == 1) return false;
    System().PendingUnloads.push_back(IndexOf(name));
    return true;
}

Signal<int>& Unloading() { return System().Unloading; }

bool IsLoaded(std::string_view name) { return RootOf(IndexOf(name)) != nullptr; }

bool SetActive(std::string_view name) {
    if (!IsLoaded(name)) return false;
    System().ActiveIndex = IndexOf(name);
    return true;
}

int ActiveIndex() { return System().ActiveIndex; }
std::string ActiveName() { return ActiveIndex() < 0 ? "" : System().Recipes[ActiveIndex()].Name; }

Object& ActiveRoot() {
    // Before the first load the index is -1, which no loaded scene has.
    Object* root = RootOf(ActiveIndex());
    return root ? *root : KeptRoot();
}

Object& KeptRoot() { return *System().Kept; }
void KeepAcrossLoads(Object& object) { object.SetParent(KeptRoot()); }

std::vector<Object*> Roots() {
    std::vector<Object*> roots;
    for (const auto& scene : System().Loaded) roots.push_back(scene.Root.get());
    roots.push_back(&KeptRoot());
    return roots;
}

void VisitComponents(const std::function<bool(Component&)>& visit) {
    for (const Object* root : Roots()) {
        if (!VisitShown(*root, visit)) return;
    }
}

}  // namespace boltyard::Scenes
