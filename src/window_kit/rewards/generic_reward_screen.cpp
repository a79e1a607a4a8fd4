/*
 * Shows granted rewards according to the opening type, and on closing may send them flying into
 * the main scene. The inputs are set first; `Open` then leads to `Present`, which resets the view
 * and fills it. The Collect button starts `Close`, which waits for a running flight before it
 * hides the screen. `_spawnedRewards` links the two halves: it is filled while presenting and
 * handed to the flight.
 */
#include "window_kit/rewards/generic_reward_screen.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/feedback.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/tasks/task_handler.h"
#include "window_kit/rewards/reward_flight.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

using Type = GenericRewardScreenOpeningType;

struct Opening {
    /// Empty for a type that shows nothing.
    std::string_view LogLine;
    bool FliesOnClose = false;
    const char* Header = "icons/chest_open";
    Color Tint = theme::kGold;
};

// Fields that a case leaves out keep the defaults above: no flight, a chest and gold. `None` and
// `WinStreakRewards` reach the default case and show no rewards.
Opening OpeningOf(Type type) {
    switch (type) {
        case Type::EgoRewards: return {"EgoReward"};
        case Type::BundlePackMainMenuRewards: return {"BundlePackMainMenuRewards", true};
        case Type::BundlePackInGameRewards: return {"BundlePackInGame"};
        case Type::CoinRewardsMainMenuRewards: return {"CoinRewardMainMenuRewards", true};
        case Type::CoinRewardsInGameRewards: return {"CoinRewardInGame"};
        case Type::SpecialOfferRewardsMainMenuRewards: return {"SpecialOfferRewardMainMenu", true};
        case Type::SpecialOfferInGameRewards: return {"SpecialOfferRewardInGame"};
        case Type::NoAdsRewards: return {"NoAdsReward"};
        case Type::LevelRaceRewards:
            return {"LevelRaceRewardMainMenu", true, "events/race_icon", theme::kSky};
        case Type::WeeklyLeagueRewards: return {"WeeklyLeagueRewardsMainMenu", true, "events/league_icon"};
        default: return {"", false, ""};
    }
}

void OpenRewardScreen(Type type, std::optional<std::vector<ResourceEarnData>> rewards, int noAdsLevels) {
    auto& screen = ScreenAs<GenericRewardScreenController>(ScreenType::GenericRewardsScreen);
    screen.OpeningType = type;
    screen.ChangingResources = std::move(rewards);
    screen.EarnedNoAdsAmount = noAdsLevels;
    screen.Open();
}

void PlayItemFeedback() { PlayFeedback(SoundType::RewardScreen_Pop1, HapticType::Light); }

}  // namespace

void ShowRewards(Type type, std::vector<ResourceEarnData> rewards) {
    OpenRewardScreen(type, std::move(rewards), 0);
}
void ShowNoAdsReward(int levels) { OpenRewardScreen(Type::NoAdsRewards, std::nullopt, levels); }

void GenericRewardScreenController::Open() {
    if (!IsShown()) return Show();
    // An earlier opening may still be closing, so its routine and flight are ended before the new
    // rewards are shown.
    StopFlight();
    Root().SetAsLastSibling();
    Present();
}

void GenericRewardScreenController::OnEnabled() {
    // Every type can be closed, so that a wrong one does not trap the player.
    OnTap(_view.CloseButton, [this] { _closing = Close(); });
    Present();
}

void GenericRewardScreenController::OnDisabled() {
    StopFlight();
    Raise(UIEvents::OnGenericRewardScreenClosed);
    // The league's follow-up sits here and not in `Close`, so it does not depend on the Collect
    // button; the race's follow-up does.
    if (OpeningType == Type::WeeklyLeagueRewards &&
        Tasks().IsCurrentTaskIsThisType(TaskType::OpenWeeklyLeagueEventEndTask)) {
        ShowScreen(ScreenType::WeeklyLeagueInfoScreen);
    }
}

void GenericRewardScreenController::Present() {
    const Opening opening = OpeningOf(OpeningType);
    // Cleared along with the reset, which destroys the widgets these pointers refer to.
    _spawnedRewards.clear();
    _view.Reset(opening.Header, opening.Tint);
    if (opening.LogLine.empty()) return;
    LogInfo("{}", opening.LogLine);
    ShowRewards();
}

void GenericRewardScreenController::ShowRewards() {
    // Null means the no-ads opening. An empty list is a different case and ends in the warning
    // below.
    if (!ChangingResources) {
        LogInfo("BURASI NULL");
        _view.AddNoAds(fmt::format("No Ads \n{} Levels", EarnedNoAdsAmount));
        return PlayItemFeedback();
    }
    const int count = std::min<int>(ChangingResources->size(), GenericRewardView::kMaxSlots);
    if (count == 0) return LogWarning("\uFE0F {} ödül için yeterli hedef Transform yok.", count);

    // Coins fill the slots from the back and everything else from the front. For coin, A, B the
    // coin takes slot 2, A slot 0 and B slot 1. Each reward uses one slot, so the two ends never
    // cross; a skipped reward uses none and leaves a gap.
    int nextSlot = 0;
    int nextCoinSlot = count - 1;
    for (int i = 0; i < count; ++i) {
        const ResourceEarnData& reward = (*ChangingResources)[i];
        const ResourceConfigureData resource = reward.ResourceConfigureData;
        if (ResourceSprite(resource).empty()) {
            LogWarning("\uFE0F Reward config bulunamadı: {}-{}", EnumName(resource.ResourceType),
                       resource.ConfigureType);
            continue;
        }
        const int slot = resource.ResourceType == ResourceType::Coin ? nextCoinSlot-- : nextSlot++;
        _spawnedRewards.push_back(&_view.AddReward(slot, count, reward));
        PlayItemFeedback();
    }
}

StepRoutine GenericRewardScreenController::Close() {
    if (OpeningType == Type::EgoRewards) Raise(UIEvents::OnEgoRewardScreenClosed);
    if (OpeningOf(OpeningType).FliesOnClose) PlayRewardAnimations();
    // The wait ends when the handle goes empty. If no flight was started, the screen hides without
    // waiting.
    if (_flight) co_await WaitUntil([this] { return !_flight; });

    // Decided before `Hide`, so nothing that hiding sets off can change the answer.
    const bool leadsToNextRace = OpeningType == Type::LevelRaceRewards &&
                                 Tasks().IsCurrentTaskIsThisType(TaskType::OpenLevelRaceEndScreenEventTask);
    Hide();
    if (leadsToNextRace) ShowScreen(ScreenType::LevelRaceStartScreen);
}

void GenericRewardScreenController::PlayRewardAnimations() {
    auto* scene = Scenes::Find<MainSceneUIManager>();
    if (!scene || !scene->PlayBtnTransform) return LogWarning("Play butonu bulunamadı!");
    if (_spawnedRewards.empty()) return;
    _flight = scene->MainScreenGameObject->Add<Widget>(Fill(), "RewardFlight");
    // The exchange empties the list, so the flight is the only holder of these pointers.
    _flight->Attach<RewardFlight>(*scene, std::exchange(_spawnedRewards, {}));
    // Only the frame goes; the screen itself stays shown until `Close` gets past its wait.
    _view.Frame.Hide();
}

void GenericRewardScreenController::StopFlight() {
    // The routine must stop before the flight is destroyed, or its wait would end and hide the
    // screen under a new opening.
    _closing.Stop();
    if (_flight) _flight->Destroy();
    _flight = nullptr;
}

}  // namespace boltyard
