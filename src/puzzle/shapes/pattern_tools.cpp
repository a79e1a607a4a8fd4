/*
 * Gives level designers helpers that write patterns from live shapes, count passengers in the
 * older notation, pick a colour from a name and tally screws.
 */
#include "puzzle/shapes/pattern_tools.h"

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/core/text.h"
#include "puzzle/shapes/passanger_que_manager.h"

namespace boltyard {

std::string GeneratePatternFromShape(const ShapeObject& shape) {
    std::vector<PatternHole> holes;
    // Holes are numbered by their order among the active ones, not by their index in the template.
    for (const auto* slot : shape.activeScrewList)
        holes.push_back({static_cast<int>(holes.size()), slot->color});
    return FormatPatternEntry(shape.TemplateId, holes);
}

void GenerateAllPatternsFromScene() {
    const auto& shapes = PassangerQueManager::Instance()->shapeQueue;
    if (shapes.empty()) LogWarning("❌ Sahnede hiç ShapeObject bulunamadı.");
    for (const ShapeObject* shape : shapes) {
        LogInfo("🧩 Pattern from <b>{}</b> ➜ <color=cyan>{}</color>", shape->Owner().Name,
                GeneratePatternFromShape(*shape));
    }
}

int GetPassengerCountFromPattern(std::string_view pattern) {
    int count = 0;
    for (const std::string_view piece : Split(pattern, '-')) {
        // The last character is the colour letter, so "5R-3B" gives 5 + 3 = 8. A piece of one
        // character or without a readable number adds nothing.
        if (piece.size() > 1)
            count = SaturatingAdd(count, ParseInt(piece.substr(0, piece.size() - 1)).value_or(0));
    }
    return count;
}

VehicleColor DetectColorFromName(std::string_view slotName) {
    using enum VehicleColor;
    const std::string name = ToLower(slotName);
    // The first match in this order wins, so "blue_red" is Red.
    for (VehicleColor color : {Red, Blue, Green, Yellow, Pink}) {
        if (name.find(ToLower(EnumName(color))) != name.npos) return color;
    }
    return Red;
}

void ScrewTally::IncreaseCount() {
    // The count stops at the maximum, and the message comes on the step that reaches it: with a
    // maximum of 3, on the third call and not on the fourth.
    if (count < maxCount && ++count == maxCount)
        LogInfo("✅ {} doldu! (Toplam {} screw)", ShapeName, maxCount);
}

}  // namespace boltyard
