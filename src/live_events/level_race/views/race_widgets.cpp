/*
 * Draws the pieces that show racers and prizes: medals, leaderboard rows, the success screen's
 * cars and the prize tiles. Rows and cars share the choice of car picture, the progress text and
 * the name style, so a racer looks the same on both screens. Each widget builds its children in
 * its constructor from the racer or rank it is given and has no update method, so new standings
 * need new widgets.
 */
#include "live_events/level_race/views/race_widgets.h"

#include <fmt/core.h>

#include "engine/ui/layouts.h"
#include "engine/ui/painter.h"
#include "live_events/level_race/level_race_event_model.h"

namespace boltyard {
namespace {

constexpr int kBotCars = 4;
constexpr Color kAsphalt = Rgb(0x5A6492);

/// The red car is the player's alone.
Sprite CarOf(const Racer& racer) {
    // Bots take cars 2 to 5 in turn: bot index 1 gets car 2, index 4 gets car 5, and index 5
    // starts again at car 2.
    return fmt::format("events/race_car_{}", racer.IsPlayer() ? 1 : 2 + (racer.Index - 1) % kBotCars);
}

std::string ProgressText(const Racer& racer, int target) {
    // Progress may run past the target, so 12 levels of 10 read as 10/10.
    return fmt::format("{}/{}", std::min(racer.Progress, target), target);
}

TextStyle ForName(TextStyle style) {
    // A racer's name is shown as written, so characters that look like a text tag do not change
    // its style.
    style.HasTags = false;
    return style.OneLine();
}

void PaintTrack(Painter& painter, const Rect& area) {
    constexpr float kSquare = 14;
    painter.Box(area, 16, theme::kInk);
    const Rect road = area.Grown(-4);
    painter.Box(road, 12, kAsphalt);
    // The finish starts four squares, or 56 units, before the road's end. The flag is three
    // squares wide, which leaves one square of road behind it.
    const float finish = road.Max.x - 4 * kSquare;
    for (float x = road.Min.x + 40; x < finish - 24; x += 64) {
        painter.Box(Rect::Around({x, road.Center().y}, {32, 6}), 3, kWhite.WithAlpha(0.6f));
    }
    // Only whole squares are drawn: a road 56 high takes four rows of 14.
    for (int row = 0; (row + 1) * kSquare <= road.Size().y; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 corner = Vec2(finish, road.Min.y) + Vec2(column, row) * kSquare;
            painter.Box({corner, corner + kSquare}, 0, (row + column) % 2 ? kWhite : theme::kInk);
        }
    }
}

}  // namespace

RankMedal::RankMedal(const Place& place, int rank) : Image(place, fmt::format("icons/medal_{}", rank + 1)) {
    // Prize places keep the picture chosen above by number. For the others it is replaced by the
    // plain medal with the place written on it, counted from 1, so rank 5 shows a 6.
    if (rank < LevelRaceEventModel::kPrizePlaces) return;
    Picture = "icons/medal_plain";
    Add<Label>(Fill().Moved(0, -Size().y * 0.1f), std::to_string(rank + 1),
               Outlined(std::max(32.f, Size().y * 0.4f)).OneLine());
}

RaceLineController::RaceLineController(const Racer& racer, int target)
    : Card(Sized(kSize.x, kSize.y), racer.IsPlayer() ? theme::kGold.Lighter(0.3f) : theme::kSand, 28) {
    if (racer.Medal) Add<RankMedal>(At(-364, 4, 96), *racer.Medal);
    Portrait& portrait = Add<Portrait>(At(-256, 4, 112));
    racer.IsPlayer() ? portrait.ShowPlayer() : portrait.ShowBot(racer.Picture, racer.Frame);
    Add<Label>(At(40, 46, 430, 48), racer.Name, ForName(Inked(38).Left()));
    Add<Label>(At(330, 46, 140, 48), ProgressText(racer, target), Inked(40).Right().OneLine());

    Drawing& track = Add<Drawing>(At(112, -24, 584, 64), PaintTrack);
    Image& car = track.Add<Image>(At(0, 10, 128, 72), CarOf(racer));
    // The car can move 228 units to either side of the track's middle, (584 - 128) / 2, without
    // leaving the track.
    const float reach = (track.Size().x - car.Size().x) / 2;
    // Reaching or passing the target counts as a full drive. The test also comes before the
    // division, so a target of 0 with no progress does not divide by zero.
    const float driven = racer.Progress >= target ? 1 : static_cast<float>(racer.Progress) / target;
    AnimateWhileShown(car, [&car, reach, driven] {
        // Starts at the left end and drives to its share: 3 levels of 10 give 0.3, so the car
        // stops at 228 * (0.6 - 1), about -91.
        car.SetPosition(Vec2(-reach, car.Position().y));
        return Tweens::MoveLocalX(car, reach * (2 * driven - 1), 0.9s)
            .SetEase(Ease::InOutQuad)
            .SetDelay(0.2s);
    });
}

LevelSuccessLevelRaceCar::LevelSuccessLevelRaceCar(const Racer& racer, int target)
    : Widget(Sized(kSize.x, kSize.y)) {
    if (racer.IsPlayer()) Add<Box>(Fill(2, 6), theme::kGold, 26).Stroke = 6;
    if (racer.Medal) Add<RankMedal>(At(-48, 68, 76), *racer.Medal);
    Add<Label>(At(36, 66, 96, 52), ProgressText(racer, target), Outlined(40).OneLine());
    Image& car = Add<Image>(At(0, -14, 156, 88), CarOf(racer));
    // Four different timings, from 0.18 to 0.27 seconds, keep neighbouring cars from bobbing in
    // step.
    Bobs(car, 4, 0.18s + 0.03s * (racer.Index % 4));
    Add<Label>(At(0, -84, 172, 44), racer.Name,
               ForName(Outlined(32, racer.IsPlayer() ? theme::kGold : kWhite)));
}

RacePrizes::RacePrizes(const Place& place) : Widget(place) {
    for (int rank = 0; rank < LevelRaceEventModel::kPrizePlaces; ++rank) {
        // Centres at -272, 0 and 272 with tiles 256 wide leave gaps of 16 and fill the 800 units
        // exactly.
        Card& tile = Add<Card>(At((rank - 1) * 272.f, -22, 256, 146),
                               rank == 0 ? theme::kGold.Lighter(0.3f) : theme::kSand, 28);
        tile.Add<RankMedal>(At(0, 6, 80).From(Anchor::Top), rank);
        Row& items = tile.Add<Row>(At(0, -4, 240, 84), 26);
        for (const ResourceEarnData& item : ToEarnData(LevelRacePrize(rank)))
            items.Add<RewardIcon>(Sized(84, 84), item);
    }
}

}  // namespace boltyard
