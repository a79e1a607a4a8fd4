/*
 * Converts between world, canvas, window pixels and clip space. World to canvas depends on the
 * camera alone; the pixel conversions rest on the window size and the reserved strip, which give
 * the scale and the canvas's middle in pixels. A change of either marks the world matrices of all
 * roots stale.
 */
#include "engine/scene/view.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/scene/scenes.h"

namespace boltyard {
namespace {

/// The camera sees this far before and behind the origin.
constexpr float kDepth = 200;

struct DisplayState {
    Vec2 Window{540, 960};
    float StripHeight = 0;
};

/// Widgets that dock to the window's edges must be placed anew when those move. Each object is told, as a
/// canvas keeps its placement apart from its parent's.
void PlaceAnew() {
    for (Object* root : Scenes::Roots())
        root->VisitTree([](Object& object) { object.InvalidateWorldMatrix(); });
}

Vec2 CanvasOriginInPixels() {
    const auto& display = Global<DisplayState>();
    // The strip lies at the bottom, so the middle moves up: in a 540 by 960 window, 480 units at
    // 0.4 pixels take 192, and the middle goes from y 480 to 384.
    return Vec2(display.Window.x, display.Window.y - display.StripHeight * Display::PixelsPerUnit()) / 2.f;
}

}  // namespace

Camera& MainCamera() { return Global<Camera>(); }

Vec2 Camera::WorldToCanvas(Vec3 point) const {
    return Vec2(Euler(-Pitch, 0, 0) * point) * CanvasUnitsPerWorldUnit();
}

Ray Camera::RayThrough(Vec2 canvasPoint) const {
    const Quat facing = Euler(Pitch, 0, 0);
    return {facing * Vec3(canvasPoint / CanvasUnitsPerWorldUnit(), -kDepth / 4), facing * kForward};
}

namespace Display {

Vec2 WindowSize() { return Global<DisplayState>().Window; }
void SetWindowSize(Vec2 pixels) {
    // At least one pixel each way keeps `PixelsPerUnit`, by which `ToCanvas` divides, above zero.
    const Vec2 size = glm::max(pixels, Vec2(1));
    if (size == WindowSize()) return;
    Global<DisplayState>().Window = size;
    PlaceAnew();
}
void ReserveStrip(float height) {
    if (height == Global<DisplayState>().StripHeight) return;
    Global<DisplayState>().StripHeight = height;
    PlaceAnew();
}

float PixelsPerUnit() {
    const auto& display = Global<DisplayState>();
    // The smaller ratio wins, so that the canvas fits both ways.
    return std::min(display.Window.x / kCanvasSize.x,
                    display.Window.y / (kCanvasSize.y + display.StripHeight));
}

Vec2 ToPixels(Vec2 canvasPoint) {
    // Canvas y points up, pixel y down.
    return CanvasOriginInPixels() + canvasPoint * Vec2(1, -1) * PixelsPerUnit();
}
Vec2 ToCanvas(Vec2 pixel) { return (pixel - CanvasOriginInPixels()) * Vec2(1, -1) / PixelsPerUnit(); }

Rect Visible() { return {ToCanvas({0, WindowSize().y}), ToCanvas({WindowSize().x, 0})}; }

Rect Strip() {
    const Rect window = Visible();
    return {window.Min, {window.Max.x, window.Min.y + Global<DisplayState>().StripHeight}};
}

Mat4 WorldToClip() {
    const Camera& camera = MainCamera();
    const Rect window = Visible();
    const Vec2 half = window.Size() / 2.f;
    const Vec3 scale(camera.CanvasUnitsPerWorldUnit() / half, 1 / kDepth);
    // A strip puts the window's centre below the canvas's: at y -240 with a half height of 1200,
    // the canvas's middle lands at 0.2 in clip space.
    return Placement(Vec3(-window.Center() / half, 0), kNoRotation, scale) *
           glm::mat4_cast(Euler(-camera.Pitch, 0, 0));
}

}  // namespace Display
}  // namespace boltyard
