/*
 * Fills MoveSequences entry by entry and checks which of its five comma-separated texts each entry
 * lands in, and when TryAdd turns one down.
 */
#include "puzzle/vehicles/move_sequences.h"

#include <gtest/gtest.h>

namespace boltyard {
namespace {

std::vector<std::string> Texts(const MoveSequences& moves) {
    std::vector<std::string> texts;
    for (int i = 0; i < MoveSequences::kCount; ++i) texts.push_back(moves.Text(i));
    return texts;
}

TEST(MoveSequences, EachEntryGoesToTheFirstSequenceWithRoomForIt) {
    MoveSequences moves;
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "H11", "M12", "13"}) {
        EXPECT_TRUE(moves.TryAdd(id));
    }
    // 19 characters: the next long entry goes on, and a short one still fits.
    EXPECT_TRUE(moves.TryAdd("14"));
    // Commas do not count: the first text holds 9 + 2 + 3 + 3 + 2 = 19 characters, so "14" would
    // make 21, while "5" makes 20 and fits.
    EXPECT_TRUE(moves.TryAdd("5"));
    EXPECT_EQ(Texts(moves),
              (std::vector<std::string>{"1,2,3,4,5,6,7,8,9,10,H11,M12,13,5", "14", "", "", ""}));
}

TEST(MoveSequences, OnceAllFiveAreFullFurtherEntriesAreDropped) {
    MoveSequences moves;
    // Five entries of four characters reach the 20 that a sequence holds, so 25 of them fill all
    // five.
    for (int i = 0; i < MoveSequences::kCount * 5; ++i) EXPECT_TRUE(moves.TryAdd("H123"));
    EXPECT_FALSE(moves.TryAdd("1"));
    EXPECT_EQ(moves.Text(4), "H123,H123,H123,H123,H123");
}

}  // namespace
}  // namespace boltyard
