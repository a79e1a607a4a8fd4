/*
 * Shows short messages as widgets that animate and then destroy themselves. `ShowToast` reaches
 * the manager, which adds an item to the UI of the active scene; in other scenes the message is
 * dropped without a sound.
 */
#include "window_kit/behaviours/toasts.h"

#include "engine/scene/scenes.h"
#include "foundation/audio/feedback.h"
#include "window_kit/kit.h"
#include "window_kit/scene_ui.h"

namespace boltyard {
namespace {

WidgetComponent* ActiveHolder() {
    if (Scenes::ActiveIndex() == SceneIndex::Main) return Scenes::Find<MainSceneUIManager>();
    if (Scenes::ActiveIndex() == SceneIndex::GamePlay) return Scenes::Find<GamePlaySceneUIManager>();
    return nullptr;
}

}  // namespace

void ToastrMessageManager::ShowMessage(const std::string& text) {
    if (WidgetComponent* holder = ActiveHolder()) {
        // Every toast answers "no" to something the player just tried.
        PlaySound(SoundType::Error_Sound_1);
        holder->Root().Add<Widget>(Sized(880, 140), "Toast").Attach<ToastrMessageItem>().SetText(text);
    }
}

void ShowToast(const std::string& text) {
    // Without a manager the message is dropped.
    if (auto* toasts = ToastrMessageManager::Instance()) toasts->ShowMessage(text);
}

ToastrMessageItem::ToastrMessageItem(Widget& root)
    : WidgetComponent(root),
      _infoText(root.Add<Badge>(Sized(root.Size().x, root.Size().y), "", theme::kNavy, kRound).Text) {
    _infoText.SetStyle(Outlined(58));
    root.SortingOrder = SortingLayer::Toasts;
    // Starts invisible and at scale zero, as the opening tweens in `OnStarted` run up to 1.
    root.Alpha = 0;
    root.SetScale(0);
}

// The toast grows and fades in over 0.5 s while it rises to 400 in 1 s, rests until 2 s, then
// moves on to 600 and fades out. It destroys itself at 2.5 s.
void ToastrMessageItem::OnStarted() {
    Sequence(Root())
        .Insert(0s, Tweens::Scale(Root(), 1, 0.5s).SetEase(Ease::OutBack))
        .Insert(0s, Tweens::MoveLocalY(Root(), 400, 1s).SetEase(Ease::OutBack))
        .Insert(0s, Tweens::Fade(Root(), 1, 0.5s))
        .Insert(2s, Tweens::MoveLocalY(Root(), 600, 0.5s))
        .Insert(2s, Tweens::Fade(Root(), 0, 0.5s))
        .OnComplete([this] { Root().Destroy(); })
        .Unscaled();
}

ButtonClickNotAvailable::ButtonClickNotAvailable(Button& button) : Component(button) {
    button.Clicked.Add([] { ToastrMessageManager::Instance()->ShowNotAvailableToastr(); });
}

}  // namespace boltyard
