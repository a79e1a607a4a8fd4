/*
 * Lays out the gameplay header, the pause panel and the quit popup. The controllers take the taps
 * on the buttons, while the two switches get their behaviour attached right here. The quit popup
 * holds every warning from the start, and ShowStakes picks those to show.
 */
#include "interface/in_level/in_level_views.h"

#include "interface/level_end/stake_picture.h"
#include "interface/level_end/streak_stakes.h"
#include "interface/settings/settings_view.h"

namespace boltyard {

LevelHeaderView::LevelHeaderView(Widget& root)
    : Level(root.Add<Badge>(At(0, -100, 380, 116).From(Anchor::Top), "", theme::kGreen, kRound)),
      SettingButton(
          root.Add<IconButton>(At(-100, -100, 124).From(Anchor::TopRight), "settingButton", "icons/gear")) {}

// Frame has to stay the first member: CloseButton is bound to its cross, and the other buttons are
// added to its body.
PauseView::PauseView(Widget& root)
    : Frame(root.Add<Dialog>(Vec2(920, 1100), "Settings")),
      ResumeButton(Frame.Body.Add<TextButton>(At(0, -130, 640, 190), "resumeButton", "Resume")),
      QuitButton(Frame.Body.Add<TextButton>(At(0, -360, 640, 170), "quitButton", "Quit", theme::kRed,
                                            "icons/exit")) {
    Frame.Body.Add<Card>(At(0, 235, 830, 410));
    SwitchButton& sound = AddSwitch(Frame.Body, -190, "soundButton", "icons/sound", "Sound");
    sound.Attach<SoundButton>();
    sound.Attach<SoundPlayButton>(SoundType::On_Off_Button_1);
    SwitchButton& haptics = AddSwitch(Frame.Body, 190, "hapticButton", "icons/haptics", "Vibration");
    haptics.Attach<HapticButton>();
    haptics.Attach<SoundPlayButton>(SoundType::On_Off_Button_2);
}

// Members are built in the order of their declaration. The card must exist before the row, and the
// row before the four pictures added to it.
QuitPopupView::QuitPopupView(Widget& root)
    : Frame(root.Add<Dialog>(Vec2(960, 1100), "Quit Level?", theme::kBlue, theme::kRed)),
      QuitButton(Frame.Body.Add<TextButton>(At(-218, -400, 400, 160), "quitButton", "Quit", theme::kRed)),
      StayButton(Frame.Body.Add<TextButton>(At(218, -400, 400, 160), "stayButton", "Stay")),
      _card(Frame.Body.Add<Card>(At(0, 80, 860, 700))),
      _warnings(_card.Add<Row>(At(0, 130, 840, 300), 48)),
      _winStreakRockets(_warnings.Add<StakePicture>(At(0, 0, 226), Stake::Rockets)),
      _winStreakMultiplier(_warnings.Add<StakePicture>(At(0, 0, 226), Stake::Multiplier)),
      _magicWand(_warnings.Add<StakePicture>(At(0, 0, 226), Stake::Wand)),
      _noStake(_warnings.Add<Image>(At(0, 0, 300), "icons/heart_broken")) {
    _card.Add<Label>(At(0, -210, 760, 180), "If you quit now, you will lose your progress!", Inked(58));
}

// Sets all four pictures at each call, as the stakes may differ from one opening to the next. With
// rockets and wand at stake, those two show, and the multiplier and the heart are hidden. The
// heart can appear because the in-level quit button opens this popup without checking the stakes
// first.
void QuitPopupView::ShowStakes(const StreakStakes& stakes) {
    _winStreakRockets.SetActive(stakes.Rockets);
    _winStreakMultiplier.SetActive(stakes.Multiplier);
    _magicWand.SetActive(stakes.Wand);
    _noStake.SetActive(!stakes.Any());
}

}  // namespace boltyard
