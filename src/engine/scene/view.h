#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace boltyard {

/// Everything is laid out on this canvas, whose origin is its middle.
inline constexpr Vec2 kCanvasSize{1080, 1920};

struct Ray {
    Vec3 Origin;
    /// Of length 1.
    Vec3 Direction;
};

/// The one orthographic camera. It looks at the world's origin along +z, pitched down.
struct Camera {
    float Pitch = 0;
    /// Half the canvas's height, in world units.
    float Size = 1;
    Color Background = kBlack;

    float CanvasUnitsPerWorldUnit() const { return kCanvasSize.y / 2 / Size; }
    Vec2 WorldToCanvas(Vec3 point) const;
    Ray RayThrough(Vec2 canvasPoint) const;
};

Camera& MainCamera();

/// How the canvas sits in the window: whole, centred and as large as fits above the reserved strip.
namespace Display {

Vec2 WindowSize();
void SetWindowSize(Vec2 pixels);
/// Keeps a strip of this height, in canvas units, free along the bottom of the window; 0 gives it back.
void ReserveStrip(float height);

/// The whole window, and the strip, in canvas units.
Rect Visible();
Rect Strip();

float PixelsPerUnit();
Vec2 ToPixels(Vec2 canvasPoint);
Vec2 ToCanvas(Vec2 pixel);
Mat4 WorldToClip();

}  // namespace Display
}  // namespace boltyard
