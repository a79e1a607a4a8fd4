#pragma once

#include <optional>

#include "engine/scene/scenes.h"

namespace boltyard {

/// The engine's side of scenes and lifecycles. Game code uses `Scenes` and `Object`.
class SceneSystem {
public:
    struct Recipe {
        std::string Name;
        std::function<void(Object&)> Build;
    };
    struct Scene {
        int Index;
        std::unique_ptr<Object> Root;
    };
    struct AdditiveLoad {
        int Index;
        std::shared_ptr<SceneLoad> Status;
    };

    std::vector<Recipe> Recipes;
    std::vector<Scene> Loaded;
    std::unique_ptr<Object> Kept = MakeRoot("Kept");
    int ActiveIndex = -1;
    std::optional<int> PendingLoad;
    std::vector<int> PendingUnloads;
    std::vector<AdditiveLoad> AdditiveLoads;
    Signal<int> Unloading;

    void BeginBuilding() { ++_buildDepth; }
    void EndBuilding();
    void AwaitWiring(Component& component) { _unwired.emplace_back(component); }
    void ListForUpdates(Component& component);
    void DestroyLater(Object& object) { _doomed.emplace_back(object); }

    /// Starts the components that are new, then updates all.
    void Update();
    /// Carries out the destructions, unloads and loads of this frame.
    void EndFrame();
    /// Frees everything without any lifecycle step: nothing happens in the game because it quits.
    void Shutdown();

private:
    static std::unique_ptr<Object> MakeRoot(std::string name);
    static void EndLives(Object& root);
    /// Runs the last steps of a tree and ends its routines, so that it can be freed.
    static void Retire(Object& root);

    void DestroyDoomed();
    void BuildScene(int index);
    void UnloadScene(int index);
    void AdvanceAdditiveLoads();

    int _buildDepth = 0;
    std::vector<Handle<Component>> _unwired;
    std::vector<Handle<Component>> _updated;
    std::vector<Handle<Object>> _doomed;
};

}  // namespace boltyard
