/*
 * Tries the disk storage and the log file on real temporary folders: a write that fails, a process
 * killed after writing, names that point outside the folder, and a log filled over many runs. What
 * matters is read back from the disk rather than taken from return values alone.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/storage/disk_files.h"
#include "platform/storage/file_log.h"
#include "support/fake_machine.h"
#include "support/temp_folder.h"

namespace boltyard {
namespace {

using namespace testing;

TEST(DiskFiles, AFailedWriteLeavesTheOldFileAndIsLogged) {
    TempFolder folder;
    FakeLog log;
    DiskFiles files(folder.Path(), folder.Path(), log);
    EXPECT_TRUE(files.WriteData("backup.json", "a longer first text"));
    EXPECT_TRUE(files.WriteData("backup.json", "second"));

    // Every write to /dev/full fails for lack of space. With the draft's name linked to it, the
    // write fails before backup.json is touched.
    std::filesystem::create_symlink("/dev/full", folder / "backup.json.draft");
    EXPECT_FALSE(files.WriteData("backup.json", "third"));
    EXPECT_TRUE(log.Contains("No space left", LogLevel::Error));
    EXPECT_EQ(files.ReadData("backup.json"), "second");
    EXPECT_THAT(files.ListData(), ElementsAre("backup.json"));

    EXPECT_TRUE(files.DeleteData("backup.json"));
    EXPECT_EQ(files.ReadData("backup.json"), std::nullopt);
}

TEST(DiskFiles, AWriteThatReturnedSurvivesAKill) {
    TempFolder folder;
    const auto writeAndDie = [&] {
        FakeLog log;
        DiskFiles files(folder.Path(), folder.Path(), log);
        files.WriteData("backup.json", "first");
        // SIGKILL runs no destructors and flushes no buffers, so the parent finds only what had
        // reached the file system. If the write fails, the child isn't killed and the expectation
        // below fails.
        if (files.WriteData("backup.json", "second")) std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(folder.Read("backup.json"), "second");
    EXPECT_FALSE(std::filesystem::exists(folder / "backup.json.draft"));
}

TEST(DiskFiles, NoNameLeadsOutOfItsFolder) {
    TempFolder folder;
    FakeLog log;
    // The target really exists, so an empty result means a refusal and not just a missing file.
    const auto outside = folder.Write("outside", "private");
    folder.Write("inside/Levels/one.json", "{}");
    DiskFiles files(folder / "inside", folder / "inside", log);

    EXPECT_EQ(files.ReadAsset("Levels/one.json"), "{}");
    for (const std::string& name :
         {outside.string(), std::string("../outside"), std::string("Levels/../../outside")}) {
        EXPECT_EQ(files.ReadAsset(name), std::nullopt);
        EXPECT_EQ(files.ReadData(name), std::nullopt);
        EXPECT_FALSE(files.WriteData(name, "changed"));
        EXPECT_FALSE(files.DeleteData(name));
    }
    EXPECT_EQ(folder.Read("outside"), "private");
}

TEST(FileLog, StaysBoundedOverManyRunsAndKeepsTheNewestLines) {
    TempFolder folder;
    FakeClock clock;
    // Every run reopens the same file and adds over 500,000 characters, more than four million in
    // all.
    for (int run = 0; run < 8; ++run) {
        FileLog log(folder / "game.log", clock, false);
        for (int line = 0; line < 500; ++line) log.Write(LogLevel::Info, std::string(1000, 'x'));
        log.Write(LogLevel::Warning, "last words");
        // 501 lines were written, so the oldest must have been dropped from memory.
        EXPECT_LT(log.RecentLines().size(), 500u);
        EXPECT_THAT(log.RecentLines().back(), EndsWith("last words"));
    }
    EXPECT_THAT(folder.Read("game.log"), EndsWith("2027-01-04T09:00:00.0000000Z [Warning] last words\n"));
    std::size_t total = 0;
    // Counts every file in the folder, so older lines moved to another file count too.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
    EXPECT_LE(total, 2 * FileLog::kMaxFileBytes);
}

}  // namespace
}  // namespace boltyard
