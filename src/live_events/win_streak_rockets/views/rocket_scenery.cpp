/*
 * Gives each part its look and builds the scenery that both share: the sky, the title ribbon and
 * the prize islands. RocketsLook::Of() chooses between two constant sets of colours, names and
 * pictures, and the rest comes from the part's data. The sky and the title start without a part's
 * pictures and need ShowPart() before they are seen, while a prize island is complete once
 * constructed.
 */
#include "live_events/win_streak_rockets/views/rocket_scenery.h"

#include <cmath>

#include "engine/ui/painter.h"

namespace boltyard {
namespace {

constexpr RocketsLook kDaySky{.Title = "Rocket Streak",
                              .PartName = "Part 1 of 2",
                              .Panel = theme::kBlue,
                              .SkyTop = Rgb(0x2A86F2),
                              .SkyBottom = Rgb(0xA6E1FF),
                              .Ground = theme::kGrass,
                              .Rocket = "events/rocket",
                              .Platform = "events/platform_sky"};

constexpr RocketsLook kSpace{.Title = "Space Streak",
                             .PartName = "Part 2 of 2",
                             .Panel = Rgb(0x4B3BC4),
                             .SkyTop = Rgb(0x17134D),
                             .SkyBottom = Rgb(0x7238D6),
                             .Ground = Rgb(0xCFCBE8),
                             .Rocket = "events/rocket_2",
                             .Platform = "events/platform_space"};

constexpr Vec2 kPatternSize{1080, 1280};
constexpr double kPatternSinkSpeed = 16;
constexpr double kParallax = 0.45;

}  // namespace

// Both looks are constants that live as long as the program, so callers may keep the reference, as
// RocketLadder does.
const RocketsLook& RocketsLook::Of(const WinStreakRocketsEventDataBase& part) {
    return part.IsSecondPart() ? kSpace : kDaySky;
}

void RocketSky::ShowPart(const WinStreakRocketsEventDataBase& part) {
    Tint = RocketsLook::Of(part).SkyTop;
    BottomTint = RocketsLook::Of(part).SkyBottom;
    _pattern = part.LeaderboardBackgroundImage;
}

void RocketSky::Paint(Painter& painter) const {
    Backdrop::Paint(painter);
    // Without a foreground the pattern still sinks with time; with one it also moves by 0.45 of
    // that object's height.
    const double scrolled = Foreground ? Foreground->Position().y * kParallax : 0;
    // The pattern repeats every 1280 units, so the shift can wrap there without a visible jump:
    // after 100 seconds without scrolling, -1600 becomes -320.
    const float shift = std::fmod(scrolled - Time::UnscaledNow().count() * kPatternSinkSpeed, kPatternSize.y);
    // Half the window in tiles, plus 2 to cover the shift of up to a tile and the half-tile
    // stagger. A 1080 by 1920 window gives 2 both ways, hence 5 by 5 tiles; the cap of 12000
    // bounds the loops.
    const glm::ivec2 reach = glm::min(Extent().Size(), Vec2(12000)) / (2.f * kPatternSize) + 2.f;
    for (int row = -reach.y; row <= reach.y; ++row) {
        for (int column = -reach.x; column <= reach.x; ++column) {
            // Odd columns are raised by half a tile, 640 units, so that the repetition is less
            // plain.
            const Vec2 center = Vec2(column, row + (column & 1) / 2.f) * kPatternSize + Vec2(0, shift);
            painter.Draw(PictureShape{_pattern, Rect::Around(center, kPatternSize), kWhite});
        }
    }
}

RocketsTitle::RocketsTitle(Vec2 position)
    : Image(At(position.x, position.y, 800, 180), ""),
      _name(Add<Label>(At(50, 14, 500, 110), "", Outlined(72).OneLine())),
      _emblem(Add<Image>(At(-280, 22, 170), "")) {}

void RocketsTitle::ShowPart(const WinStreakRocketsEventDataBase& part) {
    Picture = part.LeaderboardTitleBackgroundImage;
    _name.SetText(RocketsLook::Of(part).Title);
    _emblem.Picture = part.LeaderboardTitleTextImage;
}

PrizeIsland::PrizeIsland(Vec2 position, const RocketsLook& look, bool isGrand, int amount)
    : Widget(At(position.x, position.y)) {
    // Every picture scales with this one side: the grand prize has rays of 580 and a platform 435
    // wide, the halfway prize 420 and 315. The counter keeps its size.
    const float side = isGrand ? 290 : 210;
    Add<Rays>(At(0, side * 0.4f, side * 2), theme::kGold.Lighter(0.4f));
    Add<Image>(At(0, -side * 0.15f, side * 1.5f, side * 0.75f), look.Platform);
    Add<Image>(At(0, side * 0.36f, side), PrizeSprite(isGrand));
    Counter& counter = Add<Counter>(At(10, -34, 250, 72), "icons/coin", std::to_string(amount));
    counter.Tint = theme::kInk;
    Bobs(*this, 12, 1.6s);
}

Sprite PrizeSprite(bool isGrand) { return isGrand ? "shop/coins_5" : "shop/coins_3"; }

}  // namespace boltyard
