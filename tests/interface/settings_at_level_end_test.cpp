#include "foundation/records/offers/ego_screen_so.h"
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

/// One way out of a level's end screen, taken from the first reachable end screen until the map.
struct Way {
    const char* Name;
    bool IsWin;
    void (*Leave)(LevelRoad& road);
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.Name; }

void QuitFromTheSettings(LevelRoad& road) {
    road.ExpectFreeToPlay();
    road.game.Tap("settingButton");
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
};

class SettingsAsTheLevelEndsTest : public testing::TestWithParam<Way> {
protected:
    static levels::TapOrder Order(bool isWin) {
        return isWin ? PuzzlePlayer::WinningOrder() : PuzzlePlayer::LosingOrder();
    }

    /// From the last tap of the order, in a game of its own: the game is the same, frame for frame, each time
    /// it is played so.
    static int FramesToTheEnd(bool isWin) {
        LevelRoad road;
        road.player.PlayUpToLastTap(Order(isWin));
        const std::int64_t lastTap = Time::FrameCount();
        road.game.RunUntil([] { return GameManager::Instance()->IsGameEnded(); }, "the end of the level");
        return static_cast<int>(Time::FrameCount() - lastTap);
    }
};

TEST_P(SettingsAsTheLevelEndsTest, LeaveNothingOfTheLevelOnTheMap) {
    const Way& way = GetParam();
    const int framesToTheEnd = FramesToTheEnd(way.IsWin);
    LevelRoad road;
    int settingsShowings = 0;
    FindScreen(ScreenType::GamePlaySettingsScreen)->Owner().Attach<ShowingCounter>(settingsShowings);
    road.player.PlayUpToLastTap(Order(way.IsWin));

    // A tap lifts in its second frame, and the level ends in the same.
    road.game.Step(framesToTheEnd - 2);
    ASSERT_FALSE(GameManager::Instance()->IsGameEnded());
    road.game.Tap("settingButton");
    ASSERT_EQ(settingsShowings, 1) << "the tap came too late";
    road.game.Wait(0.5s);
    EXPECT_EQ(road.game.Windows(), Lines{way.IsWin ? "LevelSuccessScreen" : "LevelFailScreen"});
    EXPECT_EQ(Time::Scale(), 1);

    way.Leave(road);
    road.ExpectBackOnMap(way.IsWin ? 9 : 8);
}

INSTANTIATE_TEST_SUITE_P(EachWayOut, SettingsAsTheLevelEndsTest, testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace boltyard
