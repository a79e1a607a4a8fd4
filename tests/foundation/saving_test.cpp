/*
 * Checks the layer that stores values under keys and whole texts in files. The tests write through
 * DataSaver or straight into the fake preferences and files, then read back to see how absent,
 * unusable and default values are told apart. The last test fixes the spelling of the keys.
 */
#include <limits>

#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

using SavingTest = FoundationTest;

TEST_F(SavingTest, TellsAnAbsentKeyFromOneThatHoldsTheDefault) {
    Start();
    // Starts as true so that the check below proves that the call really clears it.
    bool exists = true;
    EXPECT_EQ(DataSaver::GetData("k", exists, 7), 7);
    EXPECT_FALSE(exists);
    // Reading with a default must not store that default.
    EXPECT_FALSE(DataSaver::HasKey("k"));
    EXPECT_TRUE(_machine.Log.Contains(" key bulunamadı: k, varsayılan değer döndürüldü.", LogLevel::Warning));

    // A bool is stored as a whole number. Reading it with the opposite default shows that a stored
    // false is not taken for an absent key.
    DataSaver::SetData("k", false);
    EXPECT_EQ(Saved()["k"], PreferenceValue(0));
    EXPECT_FALSE(DataSaver::GetData("k", exists, true));
    EXPECT_TRUE(exists);

    DataSaver::SetData("k", 5);
    EXPECT_TRUE(DataSaver::GetData<bool>("k"));
}

TEST_F(SavingTest, AnUnusableValueCountsAsAbsent) {
    Start();
    // Nothing is converted with a loss: the text "12" is not parsed, 2^40 does not fit an int, 1.5
    // is not cut to 1, and 1e300 does not fit a float.
    Saved() = {{"text", "12"},
               {"wide", std::int64_t{1} << 40},
               {"real", 1.5},
               {"huge", 1e300},
               {"nan", std::numeric_limits<double>::quiet_NaN()}};
    for (const char* key : {"text", "wide", "real"})
        EXPECT_EQ(DataSaver::Find<int>(key), std::nullopt) << key;
    for (const char* key : {"text", "huge", "nan"})
        EXPECT_EQ(DataSaver::Find<float>(key), std::nullopt) << key;
    EXPECT_EQ(DataSaver::Find<bool>("text"), std::nullopt);
    EXPECT_EQ(DataSaver::Find<std::string>("real"), std::nullopt);
}

TEST_F(SavingTest, KeepsWholeTextsInFilesAndReportsAFailedWrite) {
    Start();
    EXPECT_EQ(DataSaver::LoadFromFile("Backup"), std::nullopt);
    EXPECT_TRUE(DataSaver::SaveToFile("Backup", "one"));
    EXPECT_EQ(_machine.Files.Data.at("Backup.json"), "one");

    // A failed write returns false, adds no second success line to the log and leaves the earlier
    // text "one" in place.
    _machine.Files.AreWritesFailing = true;
    EXPECT_FALSE(DataSaver::SaveToFile("Backup", "two"));
    EXPECT_EQ(_machine.Log.Count("[DataSaver] Data saved to file: /data/Backup.json"), 1);
    EXPECT_EQ(DataSaver::LoadFromFile("Backup"), "one");

    _machine.Files.AreWritesFailing = false;
    DataSaver::DeleteFile("Backup");
    EXPECT_TRUE(_machine.Files.Data.empty());
}

TEST(SaveKeys, KeepTheFormThatOldSavesHave) {
    // These keys address values in existing saves, so another spelling would make those values
    // look absent. The doubled "Event" is right: the suffix follows a name that already ends with
    // it.
    EXPECT_EQ(Constants::GetEventName(EventType::X2Event), "X2EventEvent");
    EXPECT_EQ(Constants::GetIncludedABTestId("t"), "abtest_t_included");
    EXPECT_EQ(Constants::GetVariantId("t"), "abtest_t_variant");
    EXPECT_EQ(Constants::GetDailyRewardDayInfo(0), "day_0_claimed");
}

}  // namespace
}  // namespace boltyard
