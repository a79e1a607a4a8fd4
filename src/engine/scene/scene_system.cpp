/*
 * Drives the lifecycles and scene changes of a frame: `Update` starts and updates the listed
 * components, and `EndFrame` carries out the destructions, unloads and loads asked for meanwhile.
 * Such requests wait in queues that are swapped out before they are worked through, so the steps
 * may add new ones. Outside `Shutdown`, whatever is destroyed goes through `Retire` before it is
 * freed.
 */
#include "engine/scene/scene_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motion/routine.h"

namespace boltyard {

std::unique_ptr<Object> SceneSystem::MakeRoot(std::string name) {
    auto root = std::make_unique<Object>(std::move(name));
    root->_isSceneRoot = true;
    return root;
}

void SceneSystem::EndBuilding() {
    // Scopes nest: an `Add` inside a scene's build takes the depth from 1 to 2 and back, and
    // nothing runs until it reaches 0.
    if (--_buildDepth > 0 || _unwired.empty()) return;
    const auto components = std::exchange(_unwired, {});
    // All are wired before the first step runs, so a step that enables or shows another component
    // of the batch takes effect at once.
    for (const auto& component : components) {
        if (component) component->_isWired = true;
    }
    for (const auto& component : components) {
        if (component) component->Refresh();
    }
}

void SceneSystem::ListForUpdates(Component& component) {
    if (component._wantsUpdates && !std::exchange(component._isListed, true))
        _updated.emplace_back(component);
}

void SceneSystem::Update() {
    // By index: the steps may list more components.
    for (std::size_t i = 0; i < _updated.size(); ++i) {
        Component* component = _updated[i].Get();
        if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
            Guarded([&] { component->OnStarted(); });
        }
    }
    // A component first listed during this loop has not started, so it waits for the next frame.
    for (std::size_t i = 0; i < _updated.size(); ++i) {
        Component* component = _updated[i].Get();
        if (component && component->_isRunning && component->_isStarted)
            Guarded([&] { component->OnUpdate(); });
    }
    std::erase_if(_updated, [](const Handle<Component>& component) {
        if (!component) return true;
        // The default `OnUpdate` clears `_wantsUpdates`, so such a component leaves after one
        // call. A stopped one leaves too, and is listed again when it next runs.
        component->_isListed = component->_isRunning && component->_wantsUpdates;
        return !component->_isListed;
    });
}

void SceneSystem::EndFrame() {
    DestroyDoomed();
    for (const int index : std::exchange(PendingUnloads, {})) UnloadScene(index);
    if (const auto index = std::exchange(PendingLoad, std::nullopt)) {
        AdditiveLoads.clear();
        while (!Loaded.empty()) UnloadScene(Loaded.back().Index);
        // Whatever froze the scene that went, nothing in the new one waits on game time for ever.
        Time::SetScale(1);
        // Set before the build, so that `Scenes::ActiveRoot` already finds the new root while it
        // is being filled.
        ActiveIndex = *index;
        BuildScene(*index);
    } else {
        AdvanceAdditiveLoads();
    }
    DestroyDoomed();
}

void SceneSystem::AdvanceAdditiveLoads() {
    for (const AdditiveLoad& load : std::exchange(AdditiveLoads, {})) {
        // Takes at least two frame ends: the first lifts the progress from 0 to 0.9, and a later
        // one builds the scene if activation is allowed.
        if (load.Status->Progress >= SceneLoad::kReady && load.Status->AllowsActivation) {
            BuildScene(load.Index);
            load.Status->Progress = 1;
            load.Status->IsDone = true;
        } else {
            load.Status->Progress = SceneLoad::kReady;
            AdditiveLoads.push_back(load);
        }
    }
}

void SceneSystem::BuildScene(int index) {
    Loaded.push_back({index, MakeRoot(Recipes[index].Name)});
    BuildScope scope;
    Guarded([&] { Recipes[index].Build(*Loaded.back().Root); });
}

void SceneSystem::UnloadScene(int index) {
    const auto scene = std::ranges::find(Loaded, index, &Scene::Index);
    if (scene == Loaded.end()) return;
    Guarded([&] { Unloading(index); });
    Retire(*scene->Root);
    Loaded.erase(scene);
    if (ActiveIndex == index) ActiveIndex = Loaded.empty() ? -1 : Loaded.front().Index;
}

void SceneSystem::DestroyDoomed() {
    // The last steps of one object may doom others, so this repeats until none is left.
    while (!_doomed.empty()) {
        for (const auto& handle : std::exchange(_doomed, {})) {
            Object* object = handle.Get();
            if (!object || !object->_parent) continue;
            Retire(*object);
            object->LeaveParent();
        }
    }
}

void SceneSystem::Retire(Object& root) {
    root._isDoomed = true;
    root.Hide();
    std::vector<std::shared_ptr<Component>> components;
    root.VisitTree([&](Object& object) {
        components.insert(components.end(), object._components.begin(), object._components.end());
    });
    for (const auto& component : components) {
        if (component->_isCreated) Guarded([&] { component->OnDestroyed(); });
        component->RunUndos(std::exchange(component->_undos, {}));
    }
    // Lives end last, so that the steps above still see these objects and components as alive.
    EndLives(root);
    detail::EndOrphanedRoutines();
}

void SceneSystem::EndLives(Object& root) {
    root.VisitTree([](Object& object) {
        object.GetLife()->IsAlive = false;
        for (const auto& component : object._components) component->GetLife()->IsAlive = false;
    });
}

void SceneSystem::Shutdown() {
    // All lives end before the first object is freed.
    for (const Scene& scene : Loaded) EndLives(*scene.Root);
    EndLives(*Kept);
    Loaded.clear();
    Kept = MakeRoot("Kept");
}

}  // namespace boltyard
