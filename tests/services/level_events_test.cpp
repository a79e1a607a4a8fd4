/*
 * Plays levels to a win, or to a loss and a skip, and checks the names, types, order and values of
 * the events logged on the way. Expected signatures are put together from shared pieces, because
 * several events carry the same groups of parameters. The first test covers the full forms, the
 * second the shorter ones sent with minimal end screens. Values are compared with the puzzle's own
 * state or between the events of one attempt.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "support/logged_events.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

const std::string kLevel = "main_level_index:l level_index:l level_stage_index:l ";
const std::string kAttempt = "attempt_no:l attempt_id:s ";
const std::string kLimits = "time_limit:s move_limit:s ";
const std::string kPlayer = "user_id:s target_element_count:s remote_details:s ab_values:s ";
const std::string kDurations = "level_time_sec:d gameplay_time_sec:d ";
// Has no trailing space because it can close a signature; kSequences therefore starts with one.
const std::string kOutcome = "completed_element_count:l level_end_type:s is_success:l";
const std::string kSequences =
    " move_sequence_1:s move_sequence_2:s move_sequence_3:s move_sequence_4:s move_sequence_5:s";

TEST(LevelEventsTest, APlayedLevelLeavesItsStartItsEndAndItsMoves) {
    GameSession game;
    PuzzlePlayer player(game);
    player.WaitForLevel();
    // Read before the level is played, since the expected counts are those of the untouched
    // puzzle.
    const Json puzzle = game.State()["puzzle"];
    const int vehicles = static_cast<int>(puzzle["vehicles"].AsArray().size());
    std::int64_t holes = 0;
    // Each shape is an array with one element per hole, and the sum over all shapes is the target
    // count.
    for (const Json& shape : puzzle["shapes"].AsArray()) holes += std::ssize(shape.AsArray());
    player.Win();
    game.RunUntilWindow("LevelSuccessScreen");

    ASSERT_EQ(LoggedEvents(game, "level_start").size(), 1);
    const LoggedEvent start = LoggedEvents(game, "level_start")[0];
    EXPECT_EQ(start.Signature(), kLevel + kAttempt + kLimits + kPlayer +
                                     "segment:s inventory:s prev_attempt_details:s trigger:s");
    EXPECT_EQ(start["attempt_no"], 1);
    EXPECT_EQ(start["user_id"], game.TextPref("UserId"));
    EXPECT_EQ(start["target_element_count"], std::to_string(holes));
    EXPECT_EQ(start["remote_details"], "1:everyone");
    EXPECT_EQ(start["trigger"], "main_menu");

    const LoggedEvent end = LoggedEvents(game, "level_end").at(0);
    EXPECT_EQ(end.Signature(),
              kLevel + kAttempt + kLimits + kPlayer +
                  "segment:s inventory:s extra_metrics:s prev_attempt_details:s move_count:s " + kDurations +
                  kOutcome);
    EXPECT_EQ(end["level_index"], 1);
    EXPECT_EQ(end["attempt_id"], start["attempt_id"]);
    // The same count appears twice, so a level with 7 vehicles gives "7,7".
    EXPECT_EQ(end["move_count"], fmt::format("{0},{0}", vehicles));
    EXPECT_GT(end["gameplay_time_sec"].AsDouble(), 0);
    EXPECT_GT(end["level_time_sec"].AsDouble(), end["gameplay_time_sec"].AsDouble());
    EXPECT_EQ(end["is_success"], 1);

    const LoggedEvent moves = LoggedEvents(game, "level_move_sequence").at(0);
    EXPECT_EQ(moves.Signature(), kLevel + kAttempt + kPlayer +
                                     "segment:s inventory:s prev_attempt_details:s move_count:s " + kOutcome +
                                     kSequences);
    const std::string taps = moves["move_sequence_1"].AsString();
    // A win without wasted taps sends every vehicle once, so the comma-separated list has one tap
    // per vehicle and fits into the first sequence.
    EXPECT_EQ(Split(taps, ',').size(), vehicles);
    EXPECT_EQ(LoggedEvents(game, "af_level_1_success").size(), 1);
}

TEST(LevelEventsTest, TheMinimalScreensAndASkipSendTheShortForms) {
    GameSession game({.Preferences = {{"CurrentLevel", 8}, {"level_8_attempt_no", 1}},
                      .Settings = R"({"endScreens": "minimal"})"});
    PuzzlePlayer player(game);
    player.EnterLevel();
    player.Lose();
    game.TapWhenReady("skipLevelButton");

    // Index 0 is the start of the level that is lost; index 1 is the start that follows the skip.
    const LoggedEvent start = LoggedEvents(game, "level_start").at(1);
    EXPECT_EQ(start.Signature(), kLevel + kLimits + kPlayer + "trigger:s");
    EXPECT_EQ(start["remote_details"], "1:1:everyone:0");
    EXPECT_EQ(start["trigger"], "end_skip");

    const auto ends = LoggedEvents(game, "level_end");
    // The loss and the skip each log an end, in that order.
    ASSERT_EQ(ends.size(), 2);
    const std::string head = kLevel + kAttempt + kLimits + kPlayer;
    EXPECT_EQ(ends[0].Signature(), head + "move_count:s " + kDurations + kOutcome);
    EXPECT_EQ(ends[0]["level_end_type"], "no-space");
    // The skip sends the move count and both times as integers, where the loss sends a string and
    // two doubles.
    EXPECT_EQ(ends[1].Signature(), head + "move_count:l level_time_sec:l gameplay_time_sec:l " + kOutcome);
    // A skipped level counts as fully completed. One value is a number and the other a string, so
    // the number is dumped to text first.
    EXPECT_EQ(ends[1]["completed_element_count"].Dump(), ends[1]["target_element_count"].AsString());
    EXPECT_EQ(LoggedEvents(game, "level_move_sequence").at(0).Signature(),
              kLevel + kAttempt + kPlayer + "move_count:s " + kOutcome + kSequences);
}

}  // namespace
}  // namespace boltyard
