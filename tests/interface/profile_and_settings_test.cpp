/*
 * Works the profile and settings windows through taps and keys, then looks at the texts, windows,
 * preferences, sounds and opened pages that result. The fixture's tests start at level 5 with the
 * name Al. Two of them restart the session halfway, so that what they check afterwards has come
 * from the store and not from memory. The last case needs no window and attaches the win streak to
 * a progress bar of its own.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "foundation/audio/audio_manager.h"
#include "interface/profile/win_streak_manager.h"
#include "services/firebase_helper.h"
#include "support/game_session.h"
#include "support/widget_search.h"
#include "window_kit/widgets/dialog.h"
#include "window_kit/widgets/portrait.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

using namespace testing;

// GoogleTest builds a new fixture, and so a new session, for each test. The two aliases below are
// this same class and only list the tests under the window they concern.
class MenuTest : public Test {
protected:
    // The half second gives the window time to open or close before the test goes on.
    void Open(const std::string& button) {
        _game.TapWhenReady(button);
        _game.Wait(0.5s);
    }

    GameSession _game{{.Preferences = {{"CurrentLevel", 5}, {"SelectedUsername", "Al"}},
                       .Settings = R"({"termsOfUseUrl": "https://maker.example/terms"})"}};
};

using Profile = MenuTest;
using SettingsScreen = MenuTest;

TEST_F(Profile, PictureFrameAndNameSurviveARestart) {
    Open("profileButton");
    // Buttons are counted from 0 and picture files from 1, so index 11 is picture_12 and frame
    // index 3 is frame_04.
    _game.TapAt(_game.FindButtons("profilePictureButton").at(11));
    _game.Tap("framesTabButton");
    _game.TapAt(_game.FindButtons("profileFrameButton").at(3));
    _game.Tap("editUsernameButton");
    // The space and the accented letter are dropped and the rest is added to "Al".
    _game.Type(" éx_9");
    EXPECT_TRUE(_game.HasText("Alx_9"));
    // A name holds 16 characters: five are taken, so of these 16 letters only the first 11, up to
    // k, are kept.
    _game.Type("abcdefghijklmnop");
    _game.Wait(0.5s);
    EXPECT_TRUE(_game.HasText("Invalid character!"));

    _game.Restart();
    Open("profileButton");
    EXPECT_THAT(_game.Texts(), Contains("Alx_9abcdefghijk"));
    const auto displays = Scenes::FindAll<ProfilePictureDisplayer>();
    // Without the count, the loop below would pass even if no display were found.
    EXPECT_THAT(displays, SizeIs(2));
    for (const auto* display : displays) {
        const auto& portrait = dynamic_cast<Portrait&>(display->Owner());
        EXPECT_EQ(portrait.Picture.Picture, "profile/picture_12");
        EXPECT_EQ(portrait.Frame.Picture, "profile/frame_04");
    }
}

TEST_F(Profile, AnEmptiedNameComesBackAtTheClose) {
    Open("profileButton");
    _game.Tap("usernameInputField");
    // One key press for each letter of "Al".
    _game.PressKey("Backspace");
    _game.PressKey("Backspace");
    // The empty name does reach the store; it is the close that puts the old one back.
    EXPECT_EQ(_game.TextPref("SelectedUsername"), "");
    _game.Tap("closeButton");
    EXPECT_EQ(_game.TextPref("SelectedUsername"), "Al");
}

TEST_F(SettingsScreen, SwitchesSurviveARestartAndSoundBringsTheMusicBack) {
    // Looks the sound up at each call, so that no pointer is kept across the restart.
    const auto isMusicPlaying = [] {
        return AudioManager::Instance()->GetSound(SoundType::BGM)->IsPlaying();
    };
    Open("settingButton");
    ASSERT_TRUE(isMusicPlaying());
    _game.Tap("soundButton");
    _game.Tap("hapticButton");
    _game.Wait(2s);
    EXPECT_FALSE(isMusicPlaying());

    // Forgets what the taps so far have recorded, so that the empty lists below speak only for the
    // time after the restart.
    _game.Sounds.clear();
    _game.Haptics.clear();
    _game.Restart();
    Open("settingButton");
    EXPECT_THAT(_game.Sounds, IsEmpty());
    EXPECT_THAT(_game.Haptics, IsEmpty());
    _game.Tap("soundButton");
    EXPECT_TRUE(isMusicPlaying());
}

TEST_F(SettingsScreen, ALegalButtonOpensItsPageOrElseTheNotice) {
    Open("settingButton");
    EXPECT_THAT(_game.Texts(),
                Contains(AllOf(StartsWith(_game.TextPref("UserId") + ":android:"), EndsWith(":5"))));
    _game.Tap("termsOfUseButton");
    _game.Tap("privacyPolicyButton");
    // The settings hold an address for the terms only, so the privacy button opens the notice and
    // adds no page here.
    EXPECT_THAT(_game.OpenedUrls, ElementsAre("https://maker.example/terms"));
    _game.TapWhenReady("closeButton", "TermsAndPrivacyPopup");
    EXPECT_THAT(_game.Windows(), ElementsAre("SettingsScreen"));
}

TEST_F(SettingsScreen, EitherGestureRevealsTheConfigurationUntilTheClose) {
    const auto isRevealed = [&] { return _game.HasText(FirebaseHelper::RemoteFull()); };
    Open("settingButton");
    // The first gesture is two quick taps on the version line. A gap of 0.6 s is too long, so the
    // second tap counts as a new first one and the third completes the pair.
    _game.Tap("versionText");
    _game.Wait(0.6s);
    _game.Tap("versionText");
    EXPECT_FALSE(isRevealed());
    _game.Tap("versionText");
    EXPECT_TRUE(isRevealed());
    _game.Wait(0.5s);

    // Inside the panel, below the version line, over nothing of the map.
    const Widget& screen = WindowManager::Instance()->GetScreenOfType(ScreenType::SettingsScreen)->Root();
    // Gives the place of the first label whose text fits; at(0) throws if there is none.
    const auto labelOf = [&](const std::function<bool(const std::string&)>& wanted) {
        return OnCanvas(
            *FindAll<Label>(screen, [&](const Label& label) { return wanted(label.Text()); }).at(0));
    };
    const Rect panel = OnCanvas(FindAll<Dialog>(screen, [](const Dialog&) { return true; }).at(0)->Panel);
    const std::string userId = _game.TextPref("UserId");
    // Starts at the lower edge of the version line. Each debug line must lie wholly below the edge
    // above it and within the panel, then hands its own lower edge on to the next.
    float above = labelOf([&](const std::string& text) { return text.starts_with(userId); }).Min.y;
    for (const std::string& debugText : {FirebaseHelper::RemoteFull(), FirebaseHelper::AbFull()}) {
        const Rect line = labelOf([&](const std::string& text) { return text == debugText; });
        EXPECT_LE(line.Max.y, above) << debugText;
        EXPECT_GE(line.Min.y, panel.Min.y) << debugText;
        above = line.Min.y;
    }

    _game.Tap("closeButton");
    Open("settingButton");
    // The second gesture is five taps in a fixed order. These are the first four, which must
    // reveal nothing yet; the sound button then completes it.
    for (const char* target : {"settingsObj", "soundButton", "hapticButton", "settingsObj"})
        _game.Tap(target);
    EXPECT_FALSE(isRevealed());
    _game.Tap("soundButton");
    EXPECT_TRUE(isRevealed());
}

TEST_F(MenuTest, TheScreensThatNothingOpensCanBeClosed) {
    _game.RunUntilButton("playButton");
    for (const auto& [screen, button] : {std::pair{ScreenType::NoAdsScreen, "closeButton"},
                                         {ScreenType::NoInternetConnectionScreen, "gotItButton"}}) {
        ShowScreen(screen);
        // Here Open taps the button that closes the screen, and its wait lets the window go.
        Open(button);
        EXPECT_THAT(_game.Windows(), IsEmpty());
    }
}

TEST(WinStreak, FillsInWholePercentagesAndIsSaved) {
    GameSession game({.Preferences = {{"CurrentLevel", 2}, {"winStreak", 2}}});
    game.RunUntilButton("playButton");
    auto& bar = Scenes::ActiveRoot().Add<ProgressBar>(Sized(400, 60));
    auto& streak = bar.Attach<WinStreakManager>(8);
    game.Step();
    streak.OnWin();
    game.Wait(0.3s);
    // With eight wins to a full bar, each is worth 100 / 8 = 12.5 percent, cut to 12 before it is
    // multiplied. Three wins thus show 36 percent and not 37 or 38.
    EXPECT_FLOAT_EQ(bar.Value, 0.36f) << "12.5 rounds to 12";
    EXPECT_EQ(game.IntPref("winStreak"), 3);
    streak.OnLose();
    EXPECT_EQ(game.IntPref("winStreak"), 0);
}

}  // namespace
}  // namespace boltyard
