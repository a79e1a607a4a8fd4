#pragma once

#include "engine/scene/object.h"

namespace boltyard {

/// A scene that is being loaded beside the others.
struct SceneLoad {
    /// Stops at `kReady` while the activation is held back.
    float Progress = 0;
    bool AllowsActivation = true;
    bool IsDone = false;

    static constexpr float kReady = 0.9f;
};

/// Loads and unloads take effect at the end of the frame. An unknown index or name throws.
namespace Scenes {

/// Scenes get their build indices in the order of registration. `build` fills the scene's root; no
/// lifecycle step runs before it has returned.
void Register(std::string name, std::function<void(Object& root)> build);

/// Replaces all loaded scenes, and sets the time scale back to 1 for the new one. Of several calls in one
/// frame the last holds.
void Load(int buildIndex);
void Load(std::string_view name);
bool IsLoadPending();
std::shared_ptr<SceneLoad> LoadAdditive(std::string_view name);
/// False when the scene is not loaded or is the only one.
bool Unload(std::string_view name);
bool IsLoaded(std::string_view name);

/// False when the scene is not loaded.
bool SetActive(std::string_view name);
/// Empty, and -1, before the first load.
std::string ActiveName();
int ActiveIndex();
/// The root of the active scene; before the first load, the kept root.
Object& ActiveRoot();

/// Raised just before a scene goes, by a load that replaces it or by `Unload`, with its build index. Its
/// objects still exist.
Signal<int>& Unloading();

/// Whatever is below this root survives scene loads.
Object& KeptRoot();
void KeepAcrossLoads(Object& object);

/// The roots of the loaded scenes in their order, then the kept root.
std::vector<Object*> Roots();

/// Calls `visit` for the components of all shown objects until it returns false.
void VisitComponents(const std::function<bool(Component&)>& visit);

/// The first component of that class on a shown object, or null. It searches: do not call it every frame.
template <class T>
T* Find() {
    T* match = nullptr;
    VisitComponents([&](Component& component) { return !(match = dynamic_cast<T*>(&component)); });
    return match;
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> matches;
    VisitComponents([&](Component& component) {
        if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
        return true;
    });
    return matches;
}

}  // namespace Scenes
}  // namespace boltyard
