/*
 * Runs the built programs as child processes and checks what a user at a terminal meets: exit
 * status, output and error lines. Each test has a temporary folder that stands in for the user's
 * data home, and `Run` clears the display variables, so the results do not depend on the desktop.
 * Refusals go through `ExpectRefusal`, which holds them all to the same form.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/data/json.h"
#include "platform/storage/files.h"
#include "support/child_process.h"
#include "support/game_session.h"

namespace boltyard {
namespace {

using namespace testing;
using Arguments = std::vector<std::string>;

const std::string kGame = ProgramFolder() / "boltyard";
const std::string kDriver = ProgramFolder() / "boltyard-drive";

class Programs : public Test {
protected:
    // `env` takes assignments up to the first word that is not one, so a caller may put its own,
    // such as `DISPLAY=:7654`, before the program and have it apply after the variables are
    // cleared.
    ChildProcess::Outcome Run(Arguments arguments, const std::string& input = "") {
        arguments.insert(arguments.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                                             "SDL_VIDEODRIVER", "XDG_DATA_HOME=" + _folder.Path().string()});
        return ChildProcess(arguments, input).Await();
    }

    void ExpectRefusal(const Arguments& arguments, const std::string& reason) {
        SCOPED_TRACE(Join(arguments, " "));
        const auto outcome = Run(arguments);
        EXPECT_THAT(outcome.Status, AnyOf(1, 2));
        // Splitting at line ends gives the message and an empty remainder, so there must be
        // exactly one line and it must be ended.
        EXPECT_THAT(Split(outcome.Errors, '\n'), ElementsAre(HasSubstr(reason), ""));
        // Some cases plant this word in their input to show that a message does not quote what the
        // user wrote.
        EXPECT_THAT(outcome.Errors, Not(HasSubstr("secret")));
        EXPECT_EQ(outcome.Output, "");
    }

    TempFolder _folder;
};

TEST_F(Programs, AWrongOptionOrMachineIsOneClearLine) {
    // The less obvious cases: 30 February is no date, and a folder cannot be made below a plain
    // file. The dummy video driver needs no display, so the start gets as far as OpenGL.
    const std::pair<Arguments, const char*> cases[] = {
        {{kGame, "--seed", "1"}, "--seed"},
        {{kGame, "--size", "540"}, "--size"},
        {{kGame, "--size", "0x960"}, "--size"},
        {{kGame, "--data-dir"}, "--data-dir"},
        {{kDriver, "--seed", "-1"}, "--seed"},
        {{kDriver, "--now", "2027-02-30T09:00:00Z"}, "--now"},
        {{kDriver, "--settings", _folder / "absent.json"}, "cannot read the settings file"},
        {{kDriver, "--data-dir", _folder.Write("file", "") / "below"}, "cannot write to the data folder"},
        {{kGame}, "no display"},
        {{"DISPLAY=:7654", kGame}, "no display"},
        {{"SDL_VIDEODRIVER=dummy", kGame}, "no OpenGL"},
    };
    for (const auto& [arguments, reason] : cases) ExpectRefusal(arguments, reason);
}

TEST_F(Programs, AWrongSettingsFileIsOneClearLine) {
    // The first text lacks its closing quote and brace.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"endScreens": "secret)", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"endScreen": "full"})", "endScreen: unknown setting"},
        {R"({"endScreens": "none"})", "endScreens: expected \"full\" or \"minimal\""},
        {R"({"remoteConfigSource": 3})", "remoteConfigSource: expected a text"},
        {R"({"remoteConfigSource": "http://example.com/?key=secret"})", "must be https"},
    };
    for (const auto& [text, reason] : cases) {
        ExpectRefusal({kDriver, "--settings", _folder.Write("settings.json", text)}, reason);
    }
}

TEST_F(Programs, ASecondGameOnTheSameFolderIsRefused) {
    // The first game must stay alive while the second starts, since it is the one that occupies
    // the folder.
    GameSession first;
    ExpectRefusal({kDriver, "--data-dir", first.DataFolder()}, "another game is already using");
}

TEST_F(Programs, TheLogReachesTheTerminalOnlyWhenAskedFor) {
    _folder.Write("boltyard/prefs.db", "damaged");
    EXPECT_THAT(Run({kDriver}, "step 60\n"), FieldsAre(0, "{\"ok\":true}\n", ""));
    EXPECT_THAT(_folder.Read("boltyard/game.log"), HasSubstr("set aside"));

    // Damaged again, because the first run has already set the bad file aside.
    _folder.Write("boltyard/prefs.db", "damaged");
    EXPECT_THAT(Run({kDriver, "--verbose"}, "step 60\n"),
                FieldsAre(0, "{\"ok\":true}\n", HasSubstr("set aside")));
}

TEST_F(Programs, TheSameSeedClockAndCommandsGiveTheSameGameAndPictureWithNoDisplay) {
    // Each run gets a folder of its own, so nothing saved by the first can reach the second. The
    // answers are compared whole, so none of them may contain the folder's path.
    const auto play = [&](const std::string& name) {
        const auto outcome =
            Run({kDriver, "--data-dir", _folder / name, "--seed", "7", "--now", "2027-01-04T09:00:00Z"},
                "step 240\nstate\ntap 270 640\ndrag 100 300 100 600\nclock 3600\nstep 60\nstate\nshot " +
                    (_folder / name / "shot.png").string());
        EXPECT_THAT(outcome, FieldsAre(0, Not(HasSubstr("\"ok\":false")), _));
        return outcome.Output;
    };
    EXPECT_EQ(play("first"), play("second"));
    EXPECT_TRUE(_folder.Read("first/shot.png").starts_with("\x89PNG"));
    // Compared inside `EXPECT_TRUE` so that a mismatch does not print both pictures as text.
    EXPECT_TRUE(_folder.Read("first/shot.png") == _folder.Read("second/shot.png"));
}

}  // namespace
}  // namespace boltyard
