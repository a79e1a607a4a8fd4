#pragma once

#include "interface/level_end/level_flow.h"

// What the developers' ways past a level share.
namespace boltyard {

/// Closes every window and lets time run again, so that what comes next starts clean.
void ClearTheStage();
/// Loads a scene in place of the current one, from a clean stage. Refused with a log line before the first
/// main scene.
void LoadSceneClean(int buildIndex);

/// Shows the success screen for a win that was not played; showing it commits the win, once. Refused with a
/// log line before the first main scene, whose windows and events it needs.
void CommitUnplayedWin(const WinTerms& terms);
/// Shows the fail screen and gives the live events the loss; refused as the win is.
void CommitUnplayedLoss();

}  // namespace boltyard
