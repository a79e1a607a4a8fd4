/*
 * Paints an endless road and its surroundings for whatever part of the map is in view, storing
 * nothing between frames. The meadows and props share one grid walk, which seeds a random source
 * from each cell's row and column, so that a cell gives the same draws in each frame. All
 * positions are measured from `originY`, so scrolling only shifts the scenery.
 */
#include "interface/level_map/countryside.h"

#include <array>

#include "engine/core/random.h"
#include "window_kit/theme.h"

namespace boltyard {
namespace {

constexpr float kRoadWidth = 236;
constexpr float kKerbWidth = 16;
constexpr Color kAsphalt = Rgb(0x5A6591);
constexpr Color kKerb = Rgb(0xE6EAF8);

struct Prop {
    const char* Picture;
    float Size;
};
// A picture that fills several entries can be drawn more often and in different sizes. Adding,
// removing or reordering entries can change what stands at places the player already knows.
constexpr std::array<Prop, 16> kProps{{{"map/tree", 190},
                                       {"map/tree", 220},
                                       {"map/tree", 165},
                                       {"map/pine", 210},
                                       {"map/pine", 175},
                                       {"map/bush", 130},
                                       {"map/flowers", 110},
                                       {"map/flowers", 95},
                                       {"map/house", 230},
                                       {"map/pond", 235},
                                       {"map/rock", 105},
                                       {"map/tree", 200},
                                       {"map/pine", 230},
                                       {"map/bush", 150},
                                       {"map/flowers", 120},
                                       {"map/cone", 80}}};

/// Calls `visit` for each cell of a grid that touches `area`, from the top, with its middle and its own dice.
/// The road runs between two columns, and every other column is set off by half a cell.
void VisitCells(const Rect& area, double originY, Vec2 cell,
                const std::function<void(Vec2, RandomSource&)>& visit) {
    // One spare row above and one below cover the half-cell shift and pictures that reach out of
    // their cell. With an origin of 0, cells 310 high and an area from -960 to 960, the rows run
    // from 5 down to -5.
    const auto topRow = static_cast<std::int64_t>(std::ceil((area.Max.y - originY) / cell.y)) + 1;
    // An area 1080 wide with cells of 420 gives 2, so the columns run from -2 to 1 and their
    // middles lie at -630, -210, 210 and 630.
    const int columns = static_cast<int>(area.Size().x / 2 / cell.x) + 1;
    for (std::int64_t row = topRow; originY + (row + 2) * double{cell.y} > area.Min.y; --row) {
        for (int column = -columns; column < columns; ++column) {
            // Drawing once from the row's source before adding the column keeps cells on a
            // diagonal, such as row 3 column 1 and row 4 column 0, from simply sharing a seed.
            RandomSource dice(RandomSource(row).Next() + column);
            // The sum stays in double until the origin is added. Far up the road both parts are
            // large and nearly cancel, and in floats the scenery would jump in steps.
            const double y = originY + (row + (column & 1) / 2.0) * cell.y;
            visit(Vec2((column + 0.5f) * cell.x, y), dice);
        }
    }
}

void PaintMeadows(Painter& painter, const Rect& area, double originY) {
    VisitCells(area, originY, {900, 1150}, [&](Vec2 middle, RandomSource& dice) {
        const Vec2 center = middle + dice.InUnitDisc() * 130.f;
        painter.Box(Rect::Around(center, Vec2(dice.Float(460, 660))), 1000, Rgb(0x7FD25C));
    });
}

void PaintRoad(Painter& painter, const Rect& area, double originY) {
    const auto strip = [&](float x, float width, Color color) {
        painter.Box(Rect::Around({x, area.Center().y}, {width, area.Size().y}), 0, color);
    };
    strip(0, kRoadWidth, kAsphalt);
    for (const float side : {-1, 1}) {
        // The verge covers 124 to 144 from the middle. The kerb then covers 117 to 133, lapping 1
        // over the asphalt's edge at 118, so 11 of the verge stays in sight. The kerb has to be
        // painted last.
        strip(side * (kRoadWidth / 2 + kKerbWidth), 20, Rgb(0x6BBF4C));
        strip(side * (kRoadWidth + kKerbWidth - 2) / 2, kKerbWidth, kKerb);
    }
    constexpr double kDashPitch = 400.0 / 3;
    // The dashes keep their phase relative to the origin, three to each 400 of road. fmod takes
    // the sign of its first argument, so for a negative distance the subtraction moves up past the
    // lower edge; the extra pitch brings the start below it again.
    for (double y = area.Min.y - std::fmod(area.Min.y - originY, kDashPitch) - kDashPitch; y < area.Max.y;
         y += kDashPitch) {
        painter.Box(Rect::Around(Vec2(0, y), {12, 70}), 6, kKerb.WithAlpha(0.8f));
    }
}

void PaintProps(Painter& painter, const Rect& area, double originY) {
    VisitCells(area, originY, {420, 310}, [&](Vec2 middle, RandomSource& dice) {
        const Prop& prop = dice.Pick(kProps);
        // Props are pushed outwards on their own side. The nearest middle is 210, so a center is
        // at least 285 out, and even the widest picture, 235, stays beyond 167, clear of the verge
        // that ends at 144.
        const float awayFromRoad = std::copysign(dice.Float(75, 230), middle.x);
        const Vec2 center = middle + Vec2(awayFromRoad, dice.Float(-40, 40));
        painter.Draw(PictureShape{prop.Picture, Rect::Around(center, Vec2(prop.Size)), kWhite});
    });
}

}  // namespace

// The order matters: a meadow's center can lie 320 from the middle with a half width of 330, so it
// may reach across the road, which must cover it.
void PaintCountryside(Painter& painter, const Rect& area, double originY) {
    PaintMeadows(painter, area, originY);
    PaintRoad(painter, area, originY);
    PaintProps(painter, area, originY);
}

}  // namespace boltyard
