/*
 * Fills in the answer to the driver's state command, adding fields to a JSON object that the
 * caller has already begun. The helpers read the live scene, its windows and its controls at the
 * moment of the call. Where the data accessor or a level is absent the field is null, and without
 * a window manager the list of windows is empty.
 */
#include "app/drive/state_report.h"

#include "app/drive/puzzle_report.h"
#include "engine/data/record.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "foundation/data_accessor.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

/// A whole scale reads as 1, not as 1.0.
Json TimeScale() {
    const double scale = Time::Scale();
    return scale == std::round(scale) ? Json(std::int64_t{std::lround(scale)}) : Json(scale);
}

Json Windows() {
    Json::Array names;
    if (const WindowManager* manager = WindowManager::Instance()) {
        for (const Window* window : manager->ShownWindows()) names.push_back(window->TypeName());
    }
    return names;
}

Json WindowOf(const Control& control) {
    // A control that lies outside every window, such as one placed directly on a scene's canvas,
    // gets null.
    const Window* window = control.GetInParents<Window>();
    return window ? Json(window->TypeName()) : Json();
}

Json Buttons() {
    Json::Array buttons;
    for (const auto& [control, pixel] : ReachableControls()) {
        const glm::ivec2 point = glm::round(pixel);
        buttons.push_back(Json::Object{
            {"name", control->Name}, {"window", WindowOf(*control)}, {"x", point.x}, {"y", point.y}});
    }
    return buttons;
}

}  // namespace

void AddStateReport(Json& answer) {
    answer.Set("scene", Scenes::ActiveName());
    // The launch scene creates the accessor as it starts, so the level is not asked for before
    // then.
    answer.Set("level", DataAccessor::Instance() ? Json(CurrentLevel()) : Json());
    answer.Set("timeScale", TimeScale());
    answer.Set("faults", Engine::Current().FaultCount());
    answer.Set("windows", Windows());
    answer.Set("texts", ToJson(VisibleTexts()));
    answer.Set("buttons", Buttons());
    answer.Set("puzzle", PuzzleReport());
}

}  // namespace boltyard
