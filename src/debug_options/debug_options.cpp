/*
 * Describes the debug panel's lines and carries out its buttons. Most values are typed into
 * members of one shared object and have no effect until a button reads them: AddCoinAmount is
 * edited first, then AddCoin pays it out. The ad switches and level flags are the exception and
 * apply as soon as they are set. Buttons that need a running level get its loader through
 * LevelLoader and do nothing but log when there is none.
 */
#include "debug_options/debug_options.h"

#include "debug_options/level_shortcuts.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/service.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/events/weekly_league_event_data.h"
#include "foundation/records/player/user_data.h"
#include "foundation/records/player/user_level_data.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/framework/events_manager.h"
#include "live_events/level_race/level_race_event_controller.h"
#include "live_events/weekly_league/weekly_league_record.h"
#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "services/ads/ads.h"
#include "services/config/remote_config_manager.h"
#include "services/firebase_helper.h"
#include "window_kit/scene_ui.h"

namespace boltyard {
namespace {

/// Levels are numbered from 1.
bool IsLevelNumber(int level) {
    // Refuses 0 and negative numbers with a log line; there is no upper limit here.
    if (level >= 1) return true;
    LogWarning("Debug options: there is no level {}", level);
    return false;
}

/// The running level's loader, or null with a log line.
SaveLoadManager* LevelLoader() {
    SaveLoadManager* loader = SaveLoadManager::Instance();
    if (!loader) LogWarning("Debug options: this needs a running level");
    return loader;
}

// Progress lives in two places, the event's record and the value the running events use. Both must
// change, or the screen and the record would disagree.
template <class Record>
void SetEventProgress(EventType type, int progress, int& liveProgress) {
    // Without a record the live value is left alone too, so the two stay in step.
    if (!ChangeEventRecord<Record>(type, [&](Record& record) { record.UserProgress = progress; })) {
        LogWarning("event type: {} is null", EnumName(type));
        return;
    }
    liveProgress = progress;
}

}  // namespace

// The entered values live in this one object, so they survive the closing of the panel.
DebugOptions& DebugOptions::Current() { return Global<DebugOptions>(); }

// The closures in the list hold `this` and references to its members, so this object must outlive
// the options and stay where it is.
std::vector<DebugOption> DebugOptions::Options() {
    using Self = DebugOptions;
    // Username and UserId have no setter, so the panel just shows them. Negative sort values lift
    // a line above those at 0: in Level, LevelIndex at -1 stands before NextLevel.
    return {
        {"Username", "User", OptionValue<std::string>{[] { return GameData().UserData.Username; }}, -4},
        {"UserId", "User", OptionValue<std::string>{[] { return GameData().UserData.UserID(); }}, -4},
        Property("SetLevel", "Set Level", SetLevel),
        Property("LevelRaceProgress", "Level Race", LevelRaceProgress),
        Property("TrophyAmount", "Weekly League", TrophyAmount),
        Property("AddCoinAmount", "Coin", AddCoinAmount, -1),
        Property("AddBooster1Amount", "Booster", AddBooster1Amount, -2),
        Property("AddBooster2Amount", "Booster", AddBooster2Amount, -1),
        Property("LevelIndex", "Level", LevelIndex, -1),
        LevelFlag("IsLevelDesign", IsLevelDesign, &SaveLoadManager::isLevelDesign),
        LevelFlag("ShowCarId", ShowCarId, &SaveLoadManager::isShowLevelId),
        LevelFlag("ShowEndScreens", ShowEndScreens, &SaveLoadManager::isShowEndScreens),
        Property("RewardedAutoSuccess", "Ads", RewardedAutoSuccess, -4, &Self::ApplyAdSwitches),
        Property("InterstitialAutoSuccess", "Ads", InterstitialAutoSuccess, -3, &Self::ApplyAdSwitches),
        Property("AB_Id", "AB", AB_Id),
        Property("VariantId", "AB", VariantId),

        Action("CloseSR", "Sr", &Self::CloseSR),
        Action("ShowTasks", "Tasks", &Self::ShowTasks),
        Action("ShowMediationDebugger", "Mediation", &Self::ShowMediationDebugger),
        Action("ResetAllData", "User", &Self::ResetAllData),
        Action("SetCurrentLevel", "Set Level", &Self::SetCurrentLevel),
        Action("SetLevelRaceProgress", "Level Race", &Self::SetLevelRaceProgress),
        Action("SetTrophy", "Weekly League", &Self::SetTrophy),
        Action("AddCoin", "Coin", &Self::AddCoin),
        Action("AddBooster1", "Booster", &Self::AddBooster1),
        Action("AddBooster2", "Booster", &Self::AddBooster2),
        Action("LevelComplete", "Gameplay", &Self::LevelComplete, 0, true),
        Action("LevelFail", "Gameplay", &Self::LevelFail, 0, true),
        Action("NextLevel", "Level", &Self::NextLevel, 0, true),
        Action("WinLevel", "Level", &Self::WinLevel, 0, true),
        Action("LoadSelectedLevel", "Level", &Self::LoadSelectedLevel, 0, true),
        Action("LoadMainMenu", "Level", &Self::LoadMainMenu, 0, true),
        Action("ChangeABGroup", "AB", &Self::ChangeABGroup, 1, true),
    };
}

// Makes a line that reads and writes `member` directly. It is held by reference, so it has to be a
// member of this object and never a local.
template <class T>
DebugOption DebugOptions::Property(std::string name, std::string category, T& member, int sort,
                                   void (DebugOptions::*applies)()) {
    // Takes its own copy of the name, which is moved away in the return below.
    auto set = [this, name, &member, applies](T value) {
        // Stored before `applies` runs, because ApplyAdSwitches takes its values from the members.
        member = std::move(value);
        if (applies) (this->*applies)();
        PropertyChanged(name);
    };
    return {std::move(name), std::move(category), OptionValue<T>{[&member] { return member; }, set}, sort};
}

// Ties a line to a flag of the running level's loader, named by a pointer to member so that one
// function serves all three flags.
DebugOption DebugOptions::LevelFlag(std::string name, bool& member, bool SaveLoadManager::*flag) {
    auto get = [&member, flag] {
        const SaveLoadManager* loader = SaveLoadManager::Instance();
        // While a loader exists its flag is what counts, even if something else changed it; the
        // member answers when there is none.
        return loader ? loader->*flag : member;
    };
    auto set = [this, name, &member, flag](bool value) {
        // The member is written in either case, so the choice is remembered when no level is
        // running.
        member = value;
        if (SaveLoadManager* loader = SaveLoadManager::Instance()) loader->*flag = value;
        PropertyChanged(name);
    };
    return {std::move(name), "Level", OptionValue<bool>{get, set}, -1};
}

// `run` is a pointer to a member function, bound to this object when the button is pressed.
DebugOption DebugOptions::Action(std::string name, std::string category, void (DebugOptions::*run)(),
                                 int sort, bool closesPanel) {
    return {std::move(name), std::move(category), OptionAction{[this, run] { (this->*run)(); }, closesPanel},
            sort};
}

void DebugOptions::ApplyAdSwitches() {
    // Replaces both switches together from the members, so either property can use it as its
    // `applies`.
    Global<AdDebugSwitches>() = {RewardedAutoSuccess, InterstitialAutoSuccess};
}

void DebugOptions::ShowTasks() { Tasks().LogTasks(); }

void DebugOptions::ShowMediationDebugger() { Service<IAdMediation>().ShowMediationDebugger(); }

void DebugOptions::ResetAllData() {
    const Machine& machine = ThisMachine();
    machine.Preferences.DeleteAll();
    for (const std::string& name : machine.Files.ListData()) {
        // Data files with another ending are kept.
        if (name.ends_with(".json")) machine.Files.DeleteData(name);
    }
    LogInfo("Debug options: all data is wiped; the game quits");
    // Asks the engine to stop instead of ending the process here, so the main loop can finish in
    // its usual way.
    Engine::Current().RequestQuit();
}

void DebugOptions::SetCurrentLevel() {
    // Just stores the number; no level is loaded, unlike in LoadSelectedLevel.
    if (IsLevelNumber(SetLevel)) GameData().UserLevelData.SetCurrentLevelSR(SetLevel);
}

void DebugOptions::SetLevelRaceProgress() {
    // The last argument binds to the live field itself, which SetEventProgress then overwrites.
    SetEventProgress<LevelRaceEventPrefData>(EventType::LevelRace, LevelRaceProgress,
                                             Events().LevelRaceEventData.UserProgress);
}

void DebugOptions::SetTrophy() {
    SetEventProgress<WeeklyLeagueEventPrefData>(EventType::WeeklyLeague, TrophyAmount,
                                                Events().WeeklyLeagueEventData.UserProgress);
}

void DebugOptions::AddCoin() { Resources().EarnResourceOfType(ResourceType::Coin, AddCoinAmount); }

void DebugOptions::AddBooster1() { Resources().EarnResourceOfType(BoosterType::Booster1, AddBooster1Amount); }

void DebugOptions::AddBooster2() { Resources().EarnResourceOfType(BoosterType::Booster2, AddBooster2Amount); }

// Commits a win for a level that was not played, with the level events and the milestone switched
// off. It asks for no loader.
void DebugOptions::LevelComplete() {
    CommitUnplayedWin({.SendsLevelEvents = false, .SendsMilestone = false});
}

void DebugOptions::LevelFail() { CommitUnplayedLoss(); }

void DebugOptions::NextLevel() {
    SaveLoadManager* loader = LevelLoader();
    if (!loader) return;
    // The new number is stored first, because the load below asks CurrentLevel() again: from level
    // 5 it stores 6 and then loads that.
    GameData().UserLevelData.SetCurrentLevelSR(CurrentLevel() + 1);
    // The old level has to be off the stage before the next one is put on it.
    ClearTheStage();
    loader->LoadVehiclesAndPassengers(CurrentLevel());
    // Raised last, so listeners are told after the load has been called.
    Raise(UIEvents::OnLevelPassed);
}

void DebugOptions::WinLevel() {
    // The loader itself is not used; it only shows that a level is running.
    if (LevelLoader()) GameManager::Instance()->WinLevelForLevelDesign();
}

void DebugOptions::LoadSelectedLevel() {
    SaveLoadManager* loader = LevelLoader();
    // Both checks come before any change, so a refused number leaves the stored level and the
    // stage as they were. With no loader the number is not looked at.
    if (!loader || !IsLevelNumber(LevelIndex)) return;
    GameData().UserLevelData.SetCurrentLevelSR(LevelIndex);
    ClearTheStage();
    loader->LoadVehiclesAndPassengers(LevelIndex);
    // The label is optional, and the loaded level does not depend on it.
    if (loader->levelNameTextForSR) loader->levelNameTextForSR->SetText(fmt::format("LEVEL {}", LevelIndex));
}

void DebugOptions::LoadMainMenu() { LoadSceneClean(SceneIndex::Main); }

void DebugOptions::ChangeABGroup() {
    RemoteConfigManager* config = FirebaseHelper::RemoteConfigManager();
    if (!config) return LogWarning("Debug options: the remote configuration has not started");
    // The main scene is loaded again only if the manager accepts the pair of AB_Id and VariantId;
    // otherwise the player stays in the current scene.
    if (config->AbManager.SetToABFromSR(AB_Id, VariantId)) LoadSceneClean(SceneIndex::Main);
}

}  // namespace boltyard
