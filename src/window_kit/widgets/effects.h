#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/particles.h"
#include "window_kit/theme.h"

// Decoration. It runs on unscaled time, so it keeps moving in a paused level, and only while it is shown.
namespace boltyard {

/// Runs the tween that `start` makes each time `widget` is shown, and kills it when it is hidden.
void AnimateWhileShown(Widget& widget, std::function<Tween()> start);

/// Springs up to full size each time it is shown. With a delay it stays unseen until then.
void PopsIn(Widget& widget, Seconds delay = 0s);
/// Swells a little and back, without end.
void Pulses(Widget& widget, float scale = 1.06f, Seconds eachWay = 0.6s);
/// Floats up and down, without end. Not for the child of a layout.
void Bobs(Widget& widget, float height = 14, Seconds eachWay = 1s);

/// A slowly turning sunburst to put behind a prize.
class Rays : public Image {
public:
    explicit Rays(const Place& place, Color tint = theme::kGold);
};

ParticleStyle ConfettiStyle();
ParticleStyle SparkleStyle(Color tint = theme::kGold);

}  // namespace boltyard
