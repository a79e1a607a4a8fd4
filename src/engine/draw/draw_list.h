#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/draw/mesh.h"

// One frame as plain data. The engine fills it; the renderer knows nothing else of the game.
namespace boltyard {

/// A picture, named by its file: "icons/coin" is art/icons/coin.svg. The empty name shows nothing.
using Sprite = std::string;

struct MeshInstance {
    MeshRef Shape;
    Mat4 World{1};
    Color Tint;
    /// Weight of the blend shape, from 0 to 1.
    float Blend = 0;
};

/// Maps a shape's own units to window pixels, which count from the top left. A shape's y points up.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, -1};
    Vec2 Origin{0};

    Vec2 operator()(Vec2 point) const { return Origin + X * point.x + Y * point.y; }
};

/// A rounded rectangle with smooth edges. A radius beyond half the shorter side gives a pill or a disc.
struct BoxShape {
    Rect Area;
    float Radius = 0;
    Color Top;
    Color Bottom;
    /// Above 0, only a band this wide along the inside of the edge is drawn.
    float Stroke = 0;
};

enum class PictureFit {
    /// As large as fits the area, centred, in its own proportions.
    Contain,
    Stretch,
    /// The corners, `Border` wide both in the SVG's units and in the shape's, keep their size.
    Sliced,
};

struct PictureShape {
    Sprite Name;
    Rect Area;
    Color Tint;
    PictureFit Fit = PictureFit::Contain;
    float Border = 0;
    /// The part that shows, clockwise from twelve o'clock.
    float RadialFill = 1;
    bool IsGrey = false;
};

struct GlyphShape {
    char32_t Codepoint = 0;
    /// On the baseline.
    Vec2 Pen{0};
    float FontSize = 0;
    /// Above 0, the glyph is drawn grown by this much on every side.
    float Outline = 0;
    Color Paint;
};

struct FlatShape {
    std::variant<BoxShape, PictureShape, GlyphShape> Shape;
    Affine ToPixels;
    /// In window pixels.
    Rect Clip;
};

struct DrawList {
    Vec2 WindowSize{0};
    Color Background = kBlack;
    /// From world space to clip space (x right, y up, z from -1 near to 1 far) over the whole window.
    Mat4 WorldToClip{1};
    std::vector<MeshInstance> Meshes;
    /// Drawn over the meshes, first to last.
    std::vector<FlatShape> Shapes;
};

}  // namespace boltyard
