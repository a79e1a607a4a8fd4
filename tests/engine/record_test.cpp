/*
 * Checks that one list of members drives both reading and writing of JSON, that errors carry the
 * path to the offending value, and that date texts survive a round trip. Load nests records, a map
 * and an optional in a derived record, so a single type covers these cases.
 */
#include "engine/data/record.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"

namespace boltyard {
namespace {

// Apple follows None = -1 and is 0; Plum follows Pear = 10 and is 11.
NAMED_ENUM(Fruit, None = -1, Apple, Pear = 10, Plum);

struct Crate {
    Fruit Kind = Fruit::None;
    float Weight = 1.1f;
    RECORD(Kind, Weight)
};

struct Load : Crate {
    std::vector<Crate> Crates;
    std::map<int, std::vector<int>> ByDay;
    std::optional<std::string> Note;
    DERIVED_RECORD(Crate, Crates, ByDay, Note)
};

TEST(Record, ReadsAndWritesByOneListOfMembers) {
    const auto load = FromJsonText<Load>(R"({"Kind": "Plum", "Crates": [{"Kind": 0}], "ByDay": {"3": [7]}})");
    // Enums are read by name or number but written as numbers. Absent members keep their defaults,
    // base members come first, and an empty optional is left out.
    EXPECT_EQ(ToJsonText(load),
              R"({"Kind":11,"Weight":1.1,"Crates":[{"Kind":0,"Weight":1.1}],"ByDay":{"3":[7]}})");
}

TEST(Record, ErrorsNameTheMember) {
    // 3000000000 exceeds the largest 32-bit int, 2147483647. The long run of brackets must meet a
    // depth limit before it can exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Crates": [{}, {"Weight": "x"}]})", "Crates[1].Weight: expected a number"},
        {R"({"ByDay": {"1": [3000000000]}})", "ByDay.1[0]: the number is out of range"},
        {R"({"Kind": "Fig"})", "Kind: unknown name"},
        {"[1]", "expected an object"},
        {"{", "not valid JSON at byte 2"},
        {std::string(100000, '['), "nested too deep"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJsonText<Load>(text); },
                    testing::ThrowsMessage<JsonError>(testing::StrEq(message)));
    }
    EXPECT_THAT([] { FromJsonText<Crate>(R"({"Kind": 0})", Absent::IsError); },
                testing::ThrowsMessage<JsonError>(testing::StrEq("Weight: missing")));
}

TEST(DateTime, RoundTripsAndRefusesOtherForms) {
    EXPECT_EQ(FormatDateTime(ParseDateTime("2024-05-01T10:00:07.1234567Z").value()),
              "2024-05-01T10:00:07.1234567Z");
    EXPECT_EQ(FormatDateTime(ParseDateTime("2027-01-04T09:00:00Z").value()), "2027-01-04T09:00:00.0000000Z");
    // 2024 is a leap year, yet February has no 30th; the last text lacks the Z.
    for (const char* text :
         {"", "2024-05-01", "2024-02-30T10:00:00Z", "2024-05-01T25:00:00Z", "2024-05-01T10:00:00"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace boltyard
