#include "engine/ui/controls/scroll_view.h"

#include <algorithm>

#include "engine/motion/tweens.h"

namespace boltyard {
namespace {

/// A finger that rested for longer than this before it lifted throws nothing.
constexpr int kRestFrames = 4;
constexpr Seconds kGlideTime = 1.1s;
constexpr float kMaxSpeed = 9000;

}  // namespace

ScrollView::ScrollView(const Place& place, float spacing)
    : Widget(place),
      Content(Add<Column>(Place{{0, 0}, {0, 0}, Anchor::TopLeft, Anchor::TopRight, Anchor::Top}, spacing)) {
    ClipsChildren = BlocksTaps = Content.FitsContent = true;
}

float ScrollView::MaxOffset() const {
    RefreshLayouts();
    return std::max(0.f, Content.Size().y - Size().y);
}

void ScrollView::MoveTo(float offset) { Content.SetPosition(Vec2(0, std::clamp(offset, 0.f, MaxOffset()))); }

void ScrollView::SetOffset(float offset) {
    _motion.Kill();
    MoveTo(offset);
}

Tween ScrollView::ScrollTo(float offset, Seconds duration) {
    _motion.Kill();
    return _motion = Tweens::MoveLocalY(Content, std::clamp(offset, 0.f, MaxOffset()), duration);
}

void ScrollView::Grab() {
    _motion.Kill();
    _velocity = 0;
    _lastDragFrame = Time::FrameCount();
}

void ScrollView::DragBy(float distance) {
    // Several moves may arrive in one frame; each adds its share to that frame's speed.
    const auto frames = Time::FrameCount() - std::exchange(_lastDragFrame, Time::FrameCount());
    if (frames > 0) _velocity /= 1 + frames;
    _velocity += distance / static_cast<float>(kFrameStep.count()) / (1 + std::max<std::int64_t>(frames, 1));
    SetOffset(Offset() + distance);
}

void ScrollView::Release() {
    if (Time::FrameCount() - _lastDragFrame > kRestFrames) return;
    // A quartic ease starts at four times its mean speed.
    const double glide = std::clamp(_velocity, -kMaxSpeed, kMaxSpeed) * kGlideTime.count() / 4;
    _motion = Tweens::Value(*this, Offset(), Offset() + glide, kGlideTime, [this](double at) { MoveTo(at); });
    _motion.SetEase(Ease::OutQuart).Unscaled();
}

}  // namespace boltyard
