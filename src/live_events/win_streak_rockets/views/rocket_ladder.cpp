/*
 * Lays out one part's climb as a tall widget and moves the fleet along it. Everything hangs from
 * _world, whose origin is step 0, so a step turns into a height by one multiplication in
 * HeightOf(). The indicator's position doubles as the progress: PaintTrack() reads it at each
 * painting, so the gold rail and the step marks follow a climb or a fall without further state.
 * StandAt() sets a step at once, while ClimbTo() and Fall() animate and return the indicator's
 * tween for the caller to wait on.
 */
#include "live_events/win_streak_rockets/views/rocket_ladder.h"

#include <algorithm>

#include "engine/ui/painter.h"

namespace boltyard {
namespace {

constexpr float kStepHeight = 230;
/// How many steps' height above the player's rocket each prize may stand and still show whole below the
/// screen's header. The grand prize is the larger picture.
constexpr float kHalfwayPrizeReach = 690;
constexpr float kGrandPrizeReach = 610;
constexpr float kLeastStepHeight = 120;
// Both margins hold what the screen lays over the ladder's ends.
constexpr float kAboveTop = 800;
constexpr float kBelowStart = 600;
constexpr float kGroundLevel = -330;
constexpr float kTrackX = -440;
constexpr float kPlayerX = -220;
constexpr float kPrizeX = 200;

void PaintOutlined(Painter& painter, const Rect& area, Color fill) {
    painter.Box(area.Grown(theme::kOutlineWidth), kRound, theme::kInk);
    painter.Box(area, kRound, fill);
}

/// The next prize is at most the halfway step, or the rest of the climb, away, and stays in sight at every
/// step.
float StepHeightFor(const WinStreakRocketsEventDataBase& part) {
    const float halfway = static_cast<float>(part.HalfwayStep());
    const float rest = static_cast<float>(part.StepCount() - part.HalfwayStep());
    // The tighter of the two limits wins: 10 steps with halfway at 5 give 138 and 122, so 122. The
    // lower bound takes precedence over the prizes' reach: with 12 steps and halfway at 6, 610 / 6
    // is about 102 and becomes 120. HalfwayStep() has to lie between 0 and StepCount(), since both
    // differences are divisors.
    return std::clamp(std::min(kHalfwayPrizeReach / halfway, kGrandPrizeReach / rest), kLeastStepHeight,
                      kStepHeight);
}

}  // namespace

// The height is the climb plus both margins: 10 steps of 122 make 800 + 1220 + 600 = 2620.
// _stepCount and _stepHeight have to be set before the body runs, because HeightOf() places the
// milestones with them.
RocketLadder::RocketLadder(const WinStreakRocketsEventDataBase& part, bool showsHalfwayPrize)
    : Widget(Sized(kCanvasSize.x, kAboveTop + StepHeightFor(part) * part.StepCount() + kBelowStart)),
      _look(RocketsLook::Of(part)),
      _stepCount(part.StepCount()),
      _stepHeight(StepHeightFor(part)),
      _world(Add<Widget>(At(0, kBelowStart).From(Anchor::Bottom))) {
    // Added first, so the badges, prizes and rockets lie over it. The callback reads
    // _mainIndicator, which is set at the end of this constructor, so painting may only begin
    // after that.
    _world.Add<Drawing>(Fill(), [this](Painter& painter, const Rect&) {
        PaintGround(painter);
        PaintTrack(painter);
    });
    AddMilestone(0, theme::kNavy);
    if (showsHalfwayPrize) {
        AddMilestone(part.HalfwayStep(), theme::kOrange);
        _world.Add<PrizeIsland>(Vec2(kPrizeX, HeightOf(part.HalfwayStep()) + 30), _look, false,
                                part.HalfReward);
    }
    AddMilestone(_stepCount, theme::kOrange);
    _world.Add<PrizeIsland>(Vec2(kPrizeX, HeightOf(_stepCount) + 40), _look, true, part.FullReward);

    _fleet = &_world.Add<RocketFleet>(Vec2(kPlayerX, 0), _look);
    _mainIndicator = &_world.Add<Badge>(At(kTrackX, 0, 128), "", theme::kGreen, kRound);
}

void RocketLadder::AddMilestone(int step, Color tint) {
    _world.Add<Badge>(At(kTrackX, HeightOf(step), 108), std::to_string(step), tint, kRound);
}

float RocketLadder::HeightOf(int step) const { return step * _stepHeight; }

// The inverse view of HeightOf(), for scrolling: the last step lies 800 below the top edge, and
// with 10 steps of 122 step 0 lies 2020 below it.
float RocketLadder::DepthOf(int step) const { return kAboveTop + HeightOf(_stepCount - step); }

void RocketLadder::StandAt(int step) {
    _fleet->SetPosition(Vec2(kPlayerX, HeightOf(step)));
    _mainIndicator->SetPosition(Vec2(kTrackX, HeightOf(step)));
    _mainIndicator->Text.SetNumber(step);
}

// Moves fleet and indicator with the same duration and easing, so they stay level and the one
// returned tween stands for both. The number on the indicator changes only on arrival.
Tween RocketLadder::ClimbTo(int step, int survivors, Seconds duration) {
    _fleet->Boost(survivors, duration);
    Tweens::MoveLocalY(*_fleet, HeightOf(step), duration).SetEase(Ease::InOutSine);
    return Tweens::MoveLocalY(*_mainIndicator, HeightOf(step), duration)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, step] {
            // Puts both exactly on the step, where the two tweens may not have ended in the same
            // order.
            StandAt(step);
            _mainIndicator->Add<Particles>(Fill(20), SparkleStyle()).PlayOnce();
            // Two yoyo loops are one swell to 1.3 and back to the normal size.
            Tweens::Scale(*_mainIndicator, 1.3f, 0.15s).SetLoops(2, LoopType::Yoyo);
        });
}

Tween RocketLadder::Fall(Seconds duration) {
    _fleet->LosePlayer(duration);
    _mainIndicator->Tint = theme::kRed;
    // Only the indicator travels down to step 0. The fleet stays at its height, since the player's
    // rocket drops within it and the rivals fly on. Adding 0.5 before the cut rounds to the
    // nearest step: with steps of 122, a height of 300 reads 2 and 310 reads 3.
    return Tweens::MoveLocalY(*_mainIndicator, 0, duration).SetEase(Ease::InSine).OnUpdate([this] {
        _mainIndicator->Text.SetNumber(static_cast<int>(_mainIndicator->Position().y / _stepHeight + 0.5f));
    });
}

void RocketLadder::PaintGround(Painter& painter) const {
    constexpr float kHillPitch = 430;
    // The cap on the window's size bounds the number of hills. A width of 1080 gives a reach of 2,
    // hence five hills.
    const Vec2 window = glm::min(Display::Visible().Size(), Vec2(12000));
    const int reach = static_cast<int>(window.x / (2 * kHillPitch)) + 1;
    for (int i = -reach; i <= reach; ++i) {
        // Odd hills peak at -180 and even ones at -240. The ground is painted after them and hides
        // whatever lies below -330.
        const Vec2 center{i * kHillPitch + 90, kGroundLevel - (i & 1 ? 150 : 210)};
        PaintOutlined(painter, Rect::Around(center, Vec2(600)), _look.Ground.Darker(i & 1 ? 0.12f : 0.2f));
    }
    const Rect ground{{-window.x, kGroundLevel - window.y}, {window.x, kGroundLevel}};
    painter.Box(ground.Grown(theme::kOutlineWidth), 0, theme::kInk);
    painter.Box(ground, 0, _look.Ground);
}

void RocketLadder::PaintTrack(Painter& painter) const {
    const float reached = _mainIndicator->Position().y;
    const auto rail = [](float top) { return Rect{{kTrackX - 16, kGroundLevel - 30}, {kTrackX + 16, top}}; };
    PaintOutlined(painter, rail(HeightOf(_stepCount)), theme::kNavy);
    painter.Box(rail(reached), kRound, theme::kGold);
    PaintOutlined(painter, Rect::Around({kTrackX, kGroundLevel - 14}, {130, 44}), theme::kGrey);

    for (int step = 1; step <= _stepCount; ++step) {
        const float y = HeightOf(step);
        for (float x = kTrackX + 90; x < kCanvasSize.x / 2 - 30; x += 60) {
            painter.Box(Rect::Around({x, y}, {34, 8}), kRound, kWhite.WithAlpha(0.4f));
        }
        // StandAt() uses the same HeightOf() value, so the comparison holds exactly for the step
        // the player stands on.
        PaintOutlined(painter, Rect::Around({kTrackX, y}, Vec2(54)), y <= reached ? theme::kGold : kWhite);
    }
}

}  // namespace boltyard
