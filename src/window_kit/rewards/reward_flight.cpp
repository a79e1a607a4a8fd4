/*
 * Moves the given reward items under its own root, flies them one after another to the play
 * button, then throws coins at the coin picture of the top bar. Play sets the pace and waits,
 * while each coin ends in LandCoin. The two meet in _activeCoinCount, which tells Play when the
 * root may be destroyed.
 */
#include "window_kit/rewards/reward_flight.h"

#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "engine/ui/graphics.h"
#include "foundation/audio/feedback.h"
#include "foundation/bus/event_manager.h"
#include "window_kit/rewards/coin_hit_particle.h"

namespace boltyard {
namespace {

constexpr float kSpawnRadius = 100;
constexpr Seconds kTimeBetweenCoins = 0.045s;

}  // namespace

// `items` must hold at least one widget, since Play reads the front one without a check.
RewardFlight::RewardFlight(Widget& root, MainSceneUIManager& scene, std::vector<Widget*> items)
    : WidgetComponent(root), _scene(scene), _items(std::move(items)) {
    for (Widget* item : _items) item->SetParent(root);
}

StepRoutine RewardFlight::Play() {
    // The first item is usually the coins, for which the burst stands.
    _items.front()->Hide();
    Tween last;
    // Delays grow with the index, so the last tween also ends last and can stand for all: with 3
    // items it ends at 0.2 + 0.3 = 0.5 s. The hidden first item goes along too, and is destroyed
    // at the end of its tween.
    for (std::size_t i = 0; i < _items.size(); ++i) last = FlyToPlayButton(*_items[i], 0.1s * i);
    if (_items.size() >= 2) {
        PlayFeedback(SoundType::Swoosh_6, HapticType::Medium);
        Tweens::Scale(*_scene.PlayBtnTransform, 1.25f, 0.2s)
            .SetEase(Ease::Linear)
            .SetDelay(0.3s)
            .SetLoops(2, LoopType::Yoyo);
    }
    co_await last;

    for (int i = 0; i < kCoinCount; ++i) {
        LaunchCoin(i == 0);
        co_await Delay(kTimeBetweenCoins);
    }
    // A coin flies for 0.85 s and the next leaves after 0.045 s, so many are in the air at once.
    // Their callbacks hold `this`, so the root has to outlast the last of them.
    co_await WaitUntil([this] { return _activeCoinCount == 0; });
    Root().Destroy();
}

Tween RewardFlight::FlyToPlayButton(Widget& item, Seconds delay) {
    return Sequence(item)
        .AppendInterval(delay)
        .Append(Tweens::Move(item, _scene.PlayBtnTransform->WorldPosition(), 0.3s).SetEase(Ease::InOutQuad))
        .Join(Tweens::Scale(item, 0.2f, 0.3s).SetEase(Ease::InOutQuad))
        .OnComplete([&item] { item.Destroy(); });
}

void RewardFlight::LaunchCoin(bool isFirst) {
    const Vec2 start = Random().InUnitDisc() * kSpawnRadius;
    const Vec2 target = Root().FromCanvas(_scene.CoinImageTransform->WorldPosition());
    // The coin first drops below its start, near halfway across: from x = 20 to x = 300 the middle
    // is 160, so the dip lies between 120 and 380.
    const Vec2 dip{(start.x + target.x) / 2 + Random().Float(-40, 220), start.y - Random().Float(90, 220)};
    Image& coin = Root().Add<Image>(At(start.x, start.y, 110), "icons/coin");
    ++_activeCoinCount;
    PlayFeedback(SoundType::CoinSpawn1, HapticType::Selection);
    if (isFirst) PlayFeedback(SoundType::Coin_Swoosh_1, HapticType::Light);

    coin.SetScale(0);
    Sequence(coin)
        .Append(Tweens::Scale(coin, 1, 0.18s).SetEase(Ease::OutBack))
        .Append(Tweens::MoveLocal(coin, dip, 0.25s).SetEase(Ease::OutSine))
        .Append(Tweens::MoveLocal(coin, target, 0.42s).SetEase(Ease::InQuad))
        .OnComplete([this, &coin] { LandCoin(coin); });
}

void RewardFlight::LandCoin(Widget& coin) {
    PlayFeedback(SoundType::Coins_Added_1, HapticType::Light);
    _scene.CoinImageTransform->Add<CoinHitParticle>().Play();
    coin.Destroy();
    --_activeCoinCount;
    Raise(UIEvents::OnCoinHit);
}

}  // namespace boltyard
