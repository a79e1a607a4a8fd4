/*
 * Provokes faults and fatal errors and reads the crash files they leave. Faults are thrown inside
 * Guarded in a running game, which carries on afterwards. Fatal errors run in the child process of
 * a death test, and the parent then reads the report from the shared folder.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/services/crash_files.h"
#include "support/fake_machine.h"
#include "support/game_session.h"

namespace boltyard {
namespace {

using testing::AllOf;
using testing::HasSubstr;

auto CountFiles(const std::filesystem::path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(CrashReportsTest, EachFaultLeavesAReportAndOnlyTheNewestAreKept) {
    GameSession game({.Preferences = {{"CurrentLevel", 2}, {"UserId", "player7"}}});
    game.ExpectFaults();
    for (int fault = 1; fault <= 25; ++fault) {
        // Twelve reports come before the restart and thirteen after it, so the numbering has to
        // continue from the files on disk.
        if (fault == 13) game.Restart();
        game.RunUntilScene("MainScene");
        game.Step();
        LogInfo("about to go wrong");
        Guarded([&] { throw std::runtime_error(fmt::format("trouble {}", fault)); });
    }
    EXPECT_EQ(CountFiles(game.DataFolder() / "crashes"), CrashFiles::kMaxReports);
    EXPECT_EQ(game.DataFile("crashes/crash-000005.txt"), "");
    EXPECT_THAT(game.DataFile("crashes/crash-000025.txt"),
                AllOf(HasSubstr("fault: trouble 25"), HasSubstr("user: player7"),
                      HasSubstr("scene: MainScene"), HasSubstr("about to go wrong")));
}

TEST(CrashReportsDeathTest, AFatalErrorLeavesOneReportAndStillEndsTheProcess) {
    const std::pair<void (*)(), const char*> cases[]{
        {[] { std::raise(SIGSEGV); }, "fatal: SIGSEGV"},
        {[] {
             try {
                 throw std::runtime_error("nobody caught it");
             } catch (...) {
                 // Called inside the handler, where the exception is still the current one and its
                 // message can be reported.
                 std::terminate();
             }
         },
         "fatal: nobody caught it"},
    };
    for (const auto& [die, headline] : cases) {
        TempFolder folder;
        FakeClock clock;
        FileLog log(folder / "game.log", clock, false);
        log.Write(LogLevel::Info, "last words");
        CrashFiles reports(folder / "crashes", log);
        const auto crash = [&reports, die = die] {
            // Installed within the dying statement, so it takes effect in the child and not in the
            // test process.
            reports.ReportFatalErrors();
            die();
        };
        EXPECT_DEATH(crash(), "");
        EXPECT_EQ(CountFiles(folder / "crashes"), 1);
        EXPECT_THAT(folder.Read("crashes/crash-000001.txt"),
                    AllOf(HasSubstr(headline), HasSubstr("last words")));
    }
}

}  // namespace
}  // namespace boltyard
