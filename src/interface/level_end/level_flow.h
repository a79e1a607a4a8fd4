#pragma once

// The steps that the ways into and out of a level share.
namespace boltyard {

/// Whether the setting `endScreens` asks for the minimal ones, which carry no live events.
bool UsesMinimalEndScreens();

struct WinTerms {
    /// What each live event is given.
    int ProgressAmount = 1;
    bool SendsLevelEvents = true;
};

/// Tells the live events and moves on to the next level, all in one write to the store.
void CommitWin(const WinTerms& terms);

}  // namespace boltyard
