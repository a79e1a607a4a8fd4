#pragma once

#include <string>

namespace boltyard {

/// The values of the parameter level_end_type.
namespace LevelEndType {
inline constexpr char Success[] = "success";
inline constexpr char NoSpace[] = "no-space";
inline constexpr char Quit[] = "quit";
}  // namespace LevelEndType

/// The analytics events of levels and of the player's assignments. Each reads the live data as it is sent, so
/// send a level's end before the level is raised and its counters are cleared. Durations are seconds.
class FirebaseEventSender {
public:
    /// Opens a new attempt first. The trigger is "main_menu", or else "end_retry".
    static void SendLevelStartEvent(bool isMainMenu);
    static void SendLevelEndEvent(bool isWon, const std::string& levelEndType, float levelDuration,
                                  float gameplayDuration);
    static void SendLevelMoveSequenceEvent(bool isWon, const std::string& levelEndType);

    /// The short level_start, which opens no attempt: "end_next", "end_retry" or "new_end_skip".
    static void SendMinimalLevelStartEvent(const std::string& trigger);
    /// The short level_end and level_move_sequence of the minimal level-end screens.
    static void SendMinimalLevelEndEvents(bool isWon, float levelDuration, float gameplayDuration);
    /// The level_start and level_end, both "end_skip", of a level that is skipped.
    static void SendLevelSkipEvents();

    // Each goes out once in a run of the game, and needs the remote-configuration manager.
    static void SendRemoteProcessEvent();
    static void SendAbProcessEvent();
};

}  // namespace boltyard
