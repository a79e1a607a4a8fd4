/*
 * Draws one level's bus and rescales it on every update by its distance from the marker. The
 * scales are nested: the node takes the distance, while the look inside it takes the level's
 * state, so marking a level never disturbs the growth. The tag starts inside the look and leaves
 * it for another parent when it flies to the badge.
 */
#include "interface/level_map/saga_map_item.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/audio/feedback.h"
#include "foundation/data_accessor.h"
#include "foundation/resources/resource_manager.h"
#include "interface/level_map/difficulty_look.h"

namespace boltyard {
namespace {

constexpr float kLargestScale = 2;

}  // namespace

SagaMapItem::SagaMapItem(Widget& root, int level, LevelDifficulty difficulty, const Object& marker)
    : WidgetComponent(root),
      _marker(marker),
      _tint(DifficultyLook::Of(difficulty).Tint),
      _node(root.Add<Widget>(At(0, 0))),
      _look(_node.Add<Widget>(At(0, 0))),
      _glow(_look.Add<Widget>(At(0, 0))),
      _bus(_look.Add<Image>(At(0, 0, 310), DifficultyLook::Of(difficulty).Bus)) {
    // Cancels the node's largest scale, so that the bus appears at its stated size of 310 when it
    // is at the marker.
    _look.SetScale(1 / kLargestScale);
    _bus.Add<Label>(At(0, 38, 186, 112), std::to_string(level), Outlined(100).OneLine());
    if (difficulty != LevelDifficulty::Easy) {
        // The number is the enum's value plus one, so renumbering LevelDifficulty would change the
        // tags.
        _tag = _look.Add<Badge>(At(136, 122, 116, 88), fmt::format("x{}", static_cast<int>(difficulty) + 1),
                                theme::kGold);
        _tag->SetScale(1.35f);
    }
}

// Full size holds up to 180 from the marker and the smallest starts at 1100. Halfway, at 640, the
// mix is 0.5 and the scale 1.375.
float SagaMapItem::ScaleAt(float distance) {
    return glm::mix(0.75f, kLargestScale, std::clamp((1100 - std::abs(distance)) / 920, 0.f, 1.f));
}

void SagaMapItem::OnUpdate() {
    const float scale = ScaleAt(_node.WorldPosition().y - _marker.WorldPosition().y);
    _node.SetScale(Vec3(scale, scale, 1));
}

void SagaMapItem::MarkCurrent() {
    // The glow was added to the look before the bus, so what is put into it now still lies beneath
    // the bus.
    Pulses(_glow.Add<Box>(At(0, 0, 450), _tint.Lighter(0.6f).WithAlpha(0.5f), kRound), 1.08f, 0.9s);
    Box& ring = _glow.Add<Box>(At(0, 0, 380), _tint.Lighter(0.2f).WithAlpha(0.7f), kRound);
    ring.Add<Box>(Fill(), kWhite.WithAlpha(0.85f), kRound).Stroke = 9;
    Bobs(_bus, 7, 0.45s);
    // Undoes the 1.35 from the constructor.
    if (_tag) _tag->SetScale(1);
}

void SagaMapItem::MarkPassed() {
    // Smaller than the current level, although it stands nearly as close to the marker.
    _look.SetScale(0.84f / kLargestScale);
    _look.Add<Slab>(At(-128, -84, 112), theme::kCream, kRound).Add<Image>(At(0, 5, 76), "icons/check");
}

void SagaMapItem::PlayTagAnimation(Widget& parent, Badge& finalPos) {
    // A tag that is already under `parent` is in flight, so a second call must not start another.
    if (!_tag || _tag->Parent() == &parent) return;
    Badge& tag = *_tag;
    tag.SetParent(parent);
    // Read after the change of parent, because the tweens scale the tag under its new one.
    const Vec3 startScale = tag.Scale();
    // The amount is fetched before the flight and kept by value, but the badge is held by
    // reference and must outlive the flight.
    const auto land = [&tag, &finalPos, amount = Resources().GetMultiplierAmount()] {
        PlayFeedback(SoundType::Object_Hit_1, HapticType::Medium);
        finalPos.Text.SetText(fmt::format("x{:g}", amount));
        finalPos.Add<Particles>(At(0, 0, 60), SparkleStyle()).PlayOnce();
        tag.Destroy();
        // Two yoyo loops swell the badge to 1.5 times its scale and bring it back.
        Tweens::Scale(finalPos, finalPos.Scale() * 1.5f, 0.3s)
            .SetEase(Ease::OutSine)
            .SetLoops(2, LoopType::Yoyo);
    };

    PlayFeedback(SoundType::Swoosh_1, HapticType::Vibrate);
    // Each Join runs beside the Append before it: the tag rises and doubles in 0.3s, then flies to
    // the badge in another 0.3s, back at its first scale 0.05s before it lands.
    Sequence(tag)
        .Append(Tweens::Move(tag, tag.WorldPosition() + Vec3(50, 250, 0), 0.3s).SetEase(Ease::OutSine))
        .Join(Tweens::Scale(tag, startScale * 2.f, 0.3s).SetEase(Ease::Linear))
        .Append(Tweens::Move(tag, finalPos.WorldPosition() + Vec3(25, 0, 0), 0.3s).SetEase(Ease::OutSine))
        .Join(Tweens::Scale(tag, startScale, 0.25s).SetEase(Ease::Linear))
        .OnComplete(land);
}

}  // namespace boltyard
