/*
 * Works out which controls a tap could reach and which texts are in sight, from the same list of
 * shown widgets that real taps are tested against. For a control it tries a few spots in the
 * unclipped part and keeps the first that hits that very control. Nothing is pressed or changed on
 * the way.
 */
#include "engine/ui/inspection.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace boltyard {
namespace {

Rect PartInSight(const ShownWidget& shown) {
    return shown.Self->ToCanvas(shown.Self->Extent()).Intersection(shown.Clip);
}

}  // namespace

std::vector<ReachableControl> ReachableControls() {
    const auto widgets = ShownWidgets();
    std::vector<ReachableControl> controls;
    for (const ShownWidget& shown : widgets) {
        auto* control = dynamic_cast<Control*>(shown.Self);
        if (!control || control->Name.empty() || !shown.IsInteractable) continue;
        const Rect part = PartInSight(shown);
        if (part.IsEmpty()) continue;
        // The middle first; something may lie over it and leave the rest free.
        for (const Vec2 spot :
             {Anchor::Center, Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f)}) {
            // Rounds to a whole pixel before testing, so the test covers the exact point that is
            // returned. For a part 100 by 50 at the origin, the second spot is (50, 5).
            const Vec2 pixel = glm::round(Display::ToPixels(part.Min + part.Size() * spot));
            // Comparing addresses works because `HitTest` returns a pointer into this same
            // `widgets` list.
            if (HitTest(widgets, Display::ToCanvas(pixel)) != &shown) continue;
            controls.push_back({control, pixel});
            break;
        }
    }
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const ShownWidget& shown : ShownWidgets()) {
        const auto* label = dynamic_cast<const Label*>(shown.Self);
        if (label && !label->Text().empty() && shown.Alpha > 0 && !PartInSight(shown).IsEmpty()) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

}  // namespace boltyard
