/*
 * Logs numbered events until the journal has to start a new file, then reads both files back and
 * checks that the numbers run on without a gap.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/services/analytics.h"
#include "platform/services/event_journal.h"
#include "support/game_session.h"

namespace boltyard {
namespace {

TEST(EventJournalTest, TheJournalTurnsOverAtItsBoundAndLosesNoLine) {
    GameSession game;
    game.Step();
    // 5000 events with 1000 filler letters each make over 5 MB in total.
    const EventParameters parameters{{"filler", std::string(1000, 'x')}, {"number", std::int64_t{0}}};
    constexpr int kEvents = 5000;
    for (int number = 0; number < kEvents; ++number) {
        EventParameters event = parameters;
        event[1].Value = std::int64_t{number};
        Service<IAnalytics>().LogEvent("filler", event);
    }

    std::vector<std::int64_t> numbers;
    // The older file comes first, so that the numbers are collected in the order they were logged.
    for (const char* name : {"events.jsonl.1", "events.jsonl"}) {
        const std::string text = game.DataFile(name);
        EXPECT_LE(text.size(), EventJournal::kMaxFileBytes) << name;
        for (const std::string_view line : Split(text, '\n')) {
            if (line.empty()) continue;
            const Json event = Json::Parse(line);
            // Parameters are stored as a list of lists: the second parameter is the number, and
            // its second element the value.
            if (event["event"] == "filler")
                numbers.push_back(event["params"].AsArray()[1].AsArray()[1].AsInt64());
        }
    }
    ASSERT_FALSE(numbers.empty());
    // The older file holds the start of the run, and the newer one its end, without a gap.
    EXPECT_EQ(numbers.back(), kEvents - 1);
    for (std::size_t at = 1; at < numbers.size(); ++at) ASSERT_EQ(numbers[at], numbers[at - 1] + 1);
    EXPECT_LT(numbers.front(), kEvents / 2);
}

}  // namespace
}  // namespace boltyard
