/*
 * Builds two grounds with ring roads up front, one sized for each camera zoom, and later switches
 * between them instead of rebuilding. The camera and the active road set change together, so that
 * the view matches the lot. An attempt's objects live under a separate parent, which can be
 * emptied while ground and conveyor stay.
 */
#include "puzzle/scene/stage.h"

#include "engine/motion/tween.h"
#include "engine/scene/model.h"
#include "engine/scene/view.h"
#include "puzzle/level/lot_geometry.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/vehicles/road.h"
#include "window_kit/theme.h"

namespace boltyard {
namespace {

Object& AddRoadSet(Object& parent, bool isZoomedIn) {
    Object& ground = parent.Add<Model>(Models().Ground(isZoomedIn));
    AddRingRoad(ground, lot::Area(isZoomedIn));
    return ground;
}

}  // namespace

PuzzleModels& Models() { return Global<PuzzleModels>(); }

Stage::Stage(Object& owner)
    : ScopedSingletonComponent(owner),
      _fov25Path(AddRoadSet(owner, true)),
      _fov32Path(AddRoadSet(owner, false)),
      _pieces(owner.Add("Pieces")) {
    owner.Add<Model>(Models().Conveyor());
    ShowView(true);
}

void Stage::ShowView(bool isZoomedIn) {
    MainCamera() = {.Pitch = lot::kCameraPitch,
                    .Size = isZoomedIn ? lot::kNearCameraSize : lot::kFarCameraSize,
                    .Background = theme::kGrass};
    _fov25Path.SetActive(isZoomedIn);
    _fov32Path.SetActive(!isZoomedIn);
}

float Stage::RightEdge() { return Display::Visible().Max.x / MainCamera().CanvasUnitsPerWorldUnit(); }

void Stage::Clear() {
    // The tweens go first, so that none is left running on an object that is being destroyed.
    Tweens::KillWithin(_pieces);
    _pieces.DestroyChildren();
}

}  // namespace boltyard
