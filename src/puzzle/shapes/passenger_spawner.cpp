/*
 * Turns a level's pattern text into plates and feeds them to the shape queue. Configure copies the
 * layout's values first, since the start position and spacing are read from there.
 * SpawnFromPattern then creates one object per parsed entry under the stage's pieces, so that
 * Stage::Clear removes them with the attempt.
 */
#include "puzzle/shapes/passenger_spawner.h"

#include "engine/core/log.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/scene/stage.h"
#include "puzzle/shapes/passanger_que_manager.h"

namespace boltyard {

void PassengerSpawner::Configure(const LevelSaveData& layout) {
    currentPattern = layout.passengerPattern;
    startPosition = layout.passengerStartPosition;
    rowSpacing = layout.passengerRowSpacing;
    spacing = layout.passengerSpacing;
    rowSize = layout.passengerRowSize;
    changeDirectionEvery = layout.passengerChangeDirectionEvery;
    passengerFirstZCount = layout.passengerFirstZCount;
}

std::vector<PatternShape> PassengerSpawner::ParsePattern(std::string_view pattern) {
    PassengerPattern parsed = ParsePassengerPattern(pattern, [](int id) -> std::optional<int> {
        // The parser learns a template's hole count through this callback; an empty result means
        // that there is no such template.
        const ShapeModel* model = Models().Shape(id);
        if (!model) return std::nullopt;
        return static_cast<int>(model->Holes.size());
    });
    for (const PatternProblem& problem : parsed.Problems) {
        WriteLog(problem.IsError ? LogLevel::Error : LogLevel::Warning, problem.Message);
    }
    return std::move(parsed.Shapes);
}

void PassengerSpawner::SpawnFromPattern(std::string_view pattern) const {
    int count = 0;
    for (const PatternShape& entry : ParsePattern(pattern)) {
        Object& plate =
            Stage::Instance()->Pieces().Add(fmt::format("Shape_{}_{}", entry.TemplateId, count + 1));
        // Placed before Enqueue, which copies the first plate's position to the highlight. With a
        // rowSpacing of 1.5 the third shape stands 3.0 to the right of the start.
        plate.SetPosition(startPosition + kRight * (rowSpacing * count++));
        PassangerQueManager::Instance()->Enqueue(
            plate.Attach<ShapeObject>(*Models().Shape(entry.TemplateId), entry));
    }
}

}  // namespace boltyard
