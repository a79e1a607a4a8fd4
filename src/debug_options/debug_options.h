#pragma once

#include "debug_options/debug_option.h"
#include "engine/core/signal.h"

namespace boltyard {

class SaveLoadManager;

/// What the debug panel edits and runs. Nothing is saved: only the actions change saved data. The level
/// actions need the gameplay scene and do nothing elsewhere; the others work in any scene.
class DebugOptions {
public:
    /// The running game's one.
    static DebugOptions& Current();

    /// Every property and action, as the panel lists them.
    std::vector<DebugOption> Options();

    // The properties. Each change is told by the property's name, after the value is stored.
    int SetLevel = 0;
    int LevelRaceProgress = 0;
    int TrophyAmount = 0;
    int AddCoinAmount = 0;
    int AddBooster1Amount = 0;
    int AddBooster2Amount = 0;
    int LevelIndex = 0;
    /// The value set last; the gameplay scene's own switches are shown while it runs.
    bool IsLevelDesign = false;
    bool ShowCarId = false;
    bool ShowEndScreens = false;
    bool RewardedAutoSuccess = false;
    bool InterstitialAutoSuccess = false;
    std::string AB_Id;
    int VariantId = 0;
    Signal<const std::string&> PropertyChanged;

    // The actions.
    void CloseSR() { CloseRequested(); }
    void ShowTasks();
    void ShowMediationDebugger();
    /// Wipes the store and the data folder's JSON files, then quits.
    void ResetAllData();
    void SetCurrentLevel();
    /// Both need the event's saved record.
    void SetLevelRaceProgress();
    void SetTrophy();
    void AddCoin();
    void AddBooster1();
    void AddBooster2();
    /// A win or a loss that was not played, in any scene after the first main one.
    void LevelComplete();
    void LevelFail();
    void NextLevel();
    void WinLevel();
    void LoadSelectedLevel();
    void LoadMainMenu();
    /// Loads the main scene on the group's values; an unknown test or group is only logged.
    void ChangeABGroup();

    /// The panel listens.
    Signal<> CloseRequested;

private:
    template <class T>
    DebugOption Property(std::string name, std::string category, T& member, int sort = 0,
                         void (DebugOptions::*applies)() = nullptr);
    DebugOption Action(std::string name, std::string category, void (DebugOptions::*run)(), int sort = 0,
                       bool closesPanel = false);
    /// Also the gameplay scene's own switch, where one runs.
    DebugOption LevelFlag(std::string name, bool& member, bool SaveLoadManager::*flag);
    void ApplyAdSwitches();
};

}  // namespace boltyard
