/*
 * Keeps two copies of the player's league in step: the saved record and the live event data that
 * the screens read. SetUp loads or creates the record and Adopt turns it into live data; a won
 * level changes first the record and then the data. The countdown feeds the HUD icon and the
 * screens, and its end marks the league finished. An end task then opens the final standings,
 * whose closing calls SettleWeek, which pays, moves the tier and enters a new week.
 */
#include "live_events/weekly_league/weekly_league_controller.h"

#include "engine/core/saturating.h"
#include "foundation/bus/event_manager.h"
#include "foundation/records/events/bot_names_so.h"
#include "foundation/records/player/profile_picture_data.h"
#include "foundation/records/saga_map_so.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/framework/countdown_helper.h"
#include "live_events/framework/event_hud_icon.h"
#include "live_events/weekly_league/league_standings.h"
#include "live_events/weekly_league/screens/leaderboard_screen.h"

namespace boltyard {
namespace {

using Record = WeeklyLeagueEventPrefData;

/// Returns whether anything had to be drawn.
bool CompleteBotLooks(Record& record, std::size_t botCount) {
    if (std::min({record.ProfilePictures.size(), record.ProfileFrames.size(), record.BotNames.size()}) >=
        botCount) {
        return false;
    }
    const ProfilePictureData& profiles = GameData().ProfilePictureData;
    const std::vector<std::string> names = GameData().BotNamesSo.GetShuffledNames(static_cast<int>(botCount));
    // A list grows only once `i` reaches its length, so stored looks stay with their bots. With 29
    // bots and 10 stored names, i = 0 to 9 leave the names alone and i = 10 to 28 add the other
    // 19.
    for (std::size_t i = 0; i < botCount; ++i) {
        if (record.ProfilePictures.size() == i) {
            record.ProfilePictures.push_back(profiles.GetRandomProfilePictureIndex());
        }
        if (record.ProfileFrames.size() == i)
            record.ProfileFrames.push_back(profiles.GetRandomProfileFrameIndex());
        // The names start over if there are fewer of them than bots.
        if (record.BotNames.size() == i) record.BotNames.push_back(names[i % names.size()]);
    }
    return true;
}

// A negative score counts as 0, so -5 with 3 earned gives 3, and a sum beyond the int range stays
// at the limit.
int WithTrophies(int progress, int earned) { return SaturatingAdd(std::max(0, progress), earned); }

}  // namespace

WeeklyLeagueEventController::WeeklyLeagueEventController(Object& owner, EventHudIcon& hudIcon)
    : EventControllerBase(owner, EventType::WeeklyLeague),
      _hudIcon(hudIcon),
      _league(Events().WeeklyLeagueEventData),
      _model(_league) {}

void WeeklyLeagueEventController::OnEnabled() {
    Listen(UIEvents::OnWeeklyLeagueEventStart, this, &WeeklyLeagueEventController::StartCountdown);
}

void WeeklyLeagueEventController::OnDisabled() {
    CountdownHelper::KillCountdown(Constants::WEEKLY_LEAGUE_TIMER);
}

void WeeklyLeagueEventController::SetUp() {
    if (auto record = _eventsManager->GetEventPrefData<Record>(EventType::WeeklyLeague)) {
        Adopt(std::move(*record));
    } else {
        EnterWeeklyLeagueForTheFirstTime();
    }
    // A week that is already over at set-up gets no countdown and goes straight to the end task.
    if (!_model.IsWeeklyLeagueFinished()) return StartCountdown();
    SetRemainingTime(kLeagueEndedText);
    AddWeeklyLeagueEventFinishTask();
}

void WeeklyLeagueEventController::EnterWeeklyLeagueForTheFirstTime() {
    EnterWeeklyLeague(true, WeeklyLeagueTierType::Bronze2);
    Tasks().AddTask<OpenWeeklyLeagueEventFirstTimeInfoScreenTask>(this, [] {
        Raise(UIEvents::OnWeeklyLeagueEventStart);
        ShowScreen(ScreenType::WeeklyLeagueInfoScreen);
    });
}

void WeeklyLeagueEventController::EnterWeeklyLeague(bool isFirstTime, WeeklyLeagueTierType tierType) {
    Adopt(Record(isFirstTime, tierType));
}

void WeeklyLeagueEventController::Adopt(Record record) {
    _league.EventStatus = EventStatus::Active;
    _league.EventStartTime = record.EventStartTime;
    _league.FirstTimeWeeklyLeague = record.FirstTimeWeeklyLeague;
    // A damaged record may hold any score and any tier.
    _league.UserProgress = WithTrophies(record.UserProgress, 0);
    _league.UserTier = MovedTier(record.UserTier, 0);
    // Must follow the new tier and precede the use of `UserTierInfo` below.
    _model.RefreshUserTierInfo();

    WeeklyLeagueTierInfo& tier = *_league.UserTierInfo;
    // Has to be saved before the moves below take the record's lists.
    if (CompleteBotLooks(record, tier.Bots.size())) SaveEventRecord(record);
    tier.ProfilePictures = std::move(record.ProfilePictures);
    tier.ProfileFrames = std::move(record.ProfileFrames);
    tier.BotNames = std::move(record.BotNames);
    _isSetUp = true;
}

void WeeklyLeagueEventController::ProcessLevelSuccess(int) {
    const int earned = GameData().SagaMapSo.GetCurrentLevelDifficultyAmount() * kTrophiesPerLevel;
    const auto earn = [&](Record& record) {
        record.UserProgress = WithTrophies(record.UserProgress, earned);
    };
    // Before SetUp only the saved score grows, and Adopt reads it later.
    if (!ChangeEventRecord<Record>(EventType::WeeklyLeague, earn) || !_isSetUp) return;

    // The old score and rank are taken before the trophies are added, so that the climb to the new
    // place has a start. From 40 with 6 earned, 40 is kept as the previous score and 46 becomes
    // the current one.
    _league.UserPreviousProgressBeforeLevelSuccess = _league.UserProgress;
    _model.CalculateUserPreviousRank(_league.UserProgress);
    _league.UserProgress = WithTrophies(_league.UserProgress, earned);
    _model.CalculateUserRank();
    // The countdown has stood still since the level began.
    SetRemainingTime(_model.IsWeeklyLeagueFinished()
                         ? kLeagueEndedText
                         : CountdownHelper::GetShorterRemainingTimeText(SecondsForNextMonday()));
}

void WeeklyLeagueEventController::StartCountdown() {
    CountdownHelper::StartCountdown(
        *this, Constants::WEEKLY_LEAGUE_TIMER, SecondsForNextMonday(),
        [this](const std::string& text) { SetRemainingTime(text); }, [this] { OnTimerFinished(); });
}

void WeeklyLeagueEventController::SetRemainingTime(const std::string& text) {
    if (_hudIcon) _hudIcon->SetCountdownText(text);
    // Stores the new text and compares the old one with it, so the screens are told only of a
    // change, while the icon is told each time.
    if (std::exchange(_remainingTime, text) == text) return;
    using enum ScreenType;
    for (const ScreenType type :
         {WeeklyLeagueLeaderboardScreen, WeeklyLeagueInfoScreen, LevelSuccessScreen}) {
        ScreenAs<IWeeklyLeagueCountdown>(type).SetCountdownText(text);
    }
}

void WeeklyLeagueEventController::OnTimerFinished() {
    // Counting whole seconds ends up to one early. More than that, and the calendar was set back.
    if (_model.EndTime() - Calendar::Now() > 2s) return StartCountdown();
    SetRemainingTime(kLeagueEndedText);
    Raise(UIEvents::OnWeeklyLeagueEventTimerFinished);
    // From now on a tap on the HUD icon leads to the settlement instead of the running board.
    _league.EventStatus = EventStatus::Finished;
}

void WeeklyLeagueEventController::ProcessWeeklyLeagueEndFromHudIcon() {
    if (!_model.IsWeeklyLeagueFinished()) return;
    AddWeeklyLeagueEventFinishTask();
    Tasks().StartTaskProcess();
}

void WeeklyLeagueEventController::AddWeeklyLeagueEventFinishTask() {
    Tasks().AddTask<OpenWeeklyLeagueEventEndTask>(
        this, [] { ShowWeeklyLeagueLeaderboard(WeeklyLeagueLeaderboardMode::Ended); });
}

ResourceEarnData WeeklyLeagueEventController::SettleWeek() {
    ResourceEarnData coins(ResourceType::Coin, 0);
    DataSaver::Together([&] {
        // The reward comes first, while the tier is still the one the week was played in. The move
        // then sets the tier that the new week is entered with.
        coins = _model.GiveWeeklyLeagueReward();
        _model.CheckPromoteDemoteOnWeeklyLeagueEnd();
        EnterWeeklyLeague(false, _league.UserTier);
        // The listeners restart the countdown and clear the icon's warning.
        Raise(UIEvents::OnWeeklyLeagueEventStart);
    });
    return coins;
}

}  // namespace boltyard
