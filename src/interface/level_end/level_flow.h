#pragma once

#include <string>

// The steps that the ways into and out of a level share. All are harmless outside the gameplay scene.
namespace boltyard {

/// Whether the setting `endScreens` asks for the minimal ones, which carry no live events.
bool UsesMinimalEndScreens();

/// In seconds; -1 for a stopwatch that was not running.
struct LevelDurations {
    float Level;
    float Gameplay;
};

void StartLevelTimer();
/// For a level that goes on after its end was reported.
void RestartLevelTimers();
LevelDurations StopLevelTimers();
/// Stops the stopwatches and sends level_end and level_move_sequence.
void ReportLevelEnd(bool isWon, const std::string& levelEndType);

struct WinTerms {
    /// What each live event is given.
    int ProgressAmount = 1;
    /// The level_end and level_move_sequence analytics events.
    bool SendsLevelEvents = true;
    /// The attribution milestone of the won level.
    bool SendsMilestone = true;
};

/// Tells the live events, reports the win and moves on to the next level, all in one write to the store.
void CommitWin(const WinTerms& terms);
/// Gives the level up: the live events are told of the loss.
void LoseProgress();

/// Clears the counts of boosters and continues used.
void ResetUseCounters();
/// Builds the current level afresh, without leaving the scene.
void LoadLevelInPlace();
void LoadMainScene();

}  // namespace boltyard
