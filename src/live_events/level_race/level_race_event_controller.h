#pragma once

#include "live_events/framework/event_controller_base.h"
#include "live_events/framework/event_record.h"
#include "live_events/level_race/level_race_event_model.h"

namespace boltyard {

class LevelRaceEventHudIcon;

/// Exists exactly while a race runs or waits for its end screen.
struct LevelRaceEventPrefData : EventPrefDataBase {
    LevelRaceEventPrefData() : EventPrefDataBase(boltyard::EventType::LevelRace) {}

    bool IsCollected = false;
    int UserProgress = 0;
    // One entry for each bot.
    std::vector<int> ProfilePictures;
    std::vector<int> ProfileFrames;
    std::vector<std::string> BotNames;
    /// The player's level at the start, which picks the bots' schedules.
    int EnterLevel = 0;
    std::optional<std::string> TargetReachedTime;

    /// The game writes one entry for each bot into each of the three lists. Fewer bots than the race has now
    /// are sound: the race goes on with them.
    bool HaveBotListsOneLength() const {
        return ProfilePictures.size() == BotNames.size() && ProfileFrames.size() == BotNames.size();
    }
    DERIVED_RECORD(EventPrefDataBase, IsCollected, UserProgress, ProfilePictures, ProfileFrames, BotNames,
                   EnterLevel, TargetReachedTime)
};

/// A timed race against bots to be the first to win a number of levels.
class LevelRaceEventController : public EventControllerBase {
public:
    LevelRaceEventController(Object& owner, LevelRaceEventHudIcon& hudIcon);

    /// A won level counts as one, for as long as the record exists.
    void ProcessLevelSuccess(int progressAmount) override;

    /// Draws the bots and saves a race that starts now.
    void EnterRace();
    void StartCountdown();
    /// Forgets the race, so that the next can be entered.
    void ResetLevelRaceEvent();

    /// Whether three bots are home.
    bool CheckBotProgress() const { return _model.HaveThreeBotsReachedTarget(_data.TargetLevelAmount); }
    std::vector<int> GetBotProgressList() const { return _model.GetBotProgressList(); }
    int GetUserRank() const { return _model.GetUserRank(); }

private:
    using Record = LevelRaceEventPrefData;

    void OnEnabled() override;
    void OnDisabled() override;
    void SetUp() override;

    void Restore(const Record& record);
    void ClearRace();
    void SetRemainingTime(const std::string& text);
    void SendLevelRaceEventTimerFinishedEvent();

    LevelRaceEventHudIcon& _hudIcon;
    LevelRaceEventData& _data;
    LevelRaceEventModel _model{_data};
};

}  // namespace boltyard
