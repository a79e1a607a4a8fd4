#include "foundation/records/offers/ego_screen_so.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"
#include "interface/level_road_fixture.h"
#include "puzzle/game_manager.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

/// Counts the showings of the window that it is attached to.
class ShowingCounter : public Component {
public:
    ShowingCounter(Object& owner, int& showings) : Component(owner), _showings(showings) {}

private:
    void OnEnabled() override { ++_showings; }

    int& _showings;
};

constexpr char kSettings[] = "settingButton";
constexpr char kHelicopter[] = "helicopterBoosterButton";

/// A level won or lost with a tap on one of its buttons in the frame in which it ends, and one way out of
/// the end screen, taken until the map.
struct Way {
    const char* Name;
    bool IsWin;
    void (*Leave)(LevelRoad& road);
    /// Tapped in the frame in which the level ends. The helicopter has run out, and opens the shop.
    const char* Button = kSettings;

    ScreenType Opens() const {
        return Button == kSettings ? ScreenType::GamePlaySettingsScreen : ScreenType::ShopScreen;
    }
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.Name; }

void QuitFromTheSettings(LevelRoad& road) {
    road.ExpectFreeToPlay();
    road.game.Tap(kSettings);
    road.game.TapWhenReady("quitButton", "GamePlaySettingsScreen");
}

/// From the offers, past the failed stage, to the map.
void CloseTwice(LevelRoad& road) {
    road.game.TapWhenReady("closeButton", "LevelFailScreen");
    road.game.TapWhenReady("closeButton", "LevelFailScreen");
}

const Way kWays[]{
    {"Continue", true,
     [](LevelRoad& road) { road.game.TapWhenReady("continueButton", "LevelSuccessScreen"); }},
    {"Close", false, CloseTwice},
    {"AdContinue", false,
     [](LevelRoad& road) {
         road.game.TapWhenReady("buyEgoWithAdButton");
         road.game.RunUntil([&] { return road.game.Windows().empty(); }, "the end of the ad");
         QuitFromTheSettings(road);
     }},
    {"CoinContinue", false,
     [](LevelRoad& road) {
         Resources().SetResourceOfType(ResourceType::Coin, GameData().EgoScreenSo.EgoScreenData.EgoPrice);
         road.game.TapWhenReady("buyEgoWithCoinsButton");
         QuitFromTheSettings(road);
     }},
    {"CoinCounter", false,
     [](LevelRoad& road) {
         road.game.TapWhenReady("topBarCoinButton", "LevelFailScreen");
         road.game.TapWhenReady("closeButton", "ShopScreen");
         CloseTwice(road);
     }},
    {"Retry", false,
     [](LevelRoad& road) {
         road.game.TapWhenReady("closeButton", "LevelFailScreen");
         road.game.TapWhenReady("retryButton");
         QuitFromTheSettings(road);
     }},
    // The boosters are out of reach in the last frames of a loss, when no slot is free.
    {"EmptyHelicopterThenContinue", true,
     [](LevelRoad& road) { road.game.TapWhenReady("continueButton", "LevelSuccessScreen"); }, kHelicopter},
};

class TapAsTheLevelEndsTest : public testing::TestWithParam<Way> {
protected:
    static levels::TapOrder Order(bool isWin) {
        return isWin ? PuzzlePlayer::WinningOrder() : PuzzlePlayer::LosingOrder();
    }

    /// With no helicopter left, and its lesson over.
    static void EmptyTheHelicopter() {
        Resources().SetResourceOfType(BoosterType::Booster1, 0);
        DataSaver::SetData(Constants::HELICOPTER_BOOSTER_FIRST_TIME, 1);
    }

    /// From the last tap of the order, in a game of its own: the game is the same, frame for frame, each time
    /// it is played so.
    static int FramesToTheEnd(bool isWin) {
        LevelRoad road;
        EmptyTheHelicopter();
        road.player.PlayUpToLastTap(Order(isWin));
        const std::int64_t lastTap = Time::FrameCount();
        road.game.RunUntil([] { return GameManager::Instance()->IsGameEnded(); }, "the end of the level");
        return static_cast<int>(Time::FrameCount() - lastTap);
    }
};

TEST_P(TapAsTheLevelEndsTest, LeaveNothingOfTheLevelOnTheMap) {
    const Way& way = GetParam();
    const int framesToTheEnd = FramesToTheEnd(way.IsWin);
    LevelRoad road;
    EmptyTheHelicopter();
    int showings = 0;
    FindScreen(way.Opens())->Owner().Attach<ShowingCounter>(showings);
    road.player.PlayUpToLastTap(Order(way.IsWin));

    // A tap lifts in its second frame, and the level ends in the same.
    road.game.Step(framesToTheEnd - 2);
    ASSERT_FALSE(GameManager::Instance()->IsGameEnded());
    road.game.Tap(way.Button);
    ASSERT_EQ(showings, 1) << "the tap came too late";
    road.game.Wait(0.5s);
    EXPECT_EQ(road.game.Windows(), Lines{way.IsWin ? "LevelSuccessScreen" : "LevelFailScreen"});
    EXPECT_EQ(Time::Scale(), 1);

    way.Leave(road);
    road.ExpectBackOnMap(way.IsWin ? 9 : 8);
}

INSTANTIATE_TEST_SUITE_P(EachWayOut, TapAsTheLevelEndsTest, testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace boltyard
