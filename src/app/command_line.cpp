/*
 * Turns a command line into GameOptions, runs a program with them and maps the outcome to an exit
 * status. DeclareOptions binds each option to a field of one GameOptions object, and AddOption
 * joins a parser that returns nullopt for bad text to CLI11's own error reporting. RunProgram has
 * to declare before it parses, since the option callbacks write straight into that object. A
 * std::exception out of parsing or out of the run ends in Fail.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <csignal>

#include "engine/core/text.h"
#include "platform/device/version.h"

namespace boltyard {
namespace {

constexpr int kFailure = 1;
constexpr int kWrongUsage = 2;
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

std::optional<std::filesystem::path> ParsePath(std::string_view text) {
    // With nullopt an empty argument is refused by AddOption instead of counting as a given path.
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that ParseInt cannot read becomes 0, which lies below the smallest side, so the range
    // check refuses it as well.
    const glm::ivec2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
    // Clamping leaves a size unchanged only when both sides are in range: 50x960 becomes 64x960,
    // differs and is refused.
    if (size != glm::clamp(size, kMinWindowSide, kMaxWindowSide)) return std::nullopt;
    return size;
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // The number must fill the whole text: 12ab stops at the a and is refused, as is a value too
    // large for 64 bits.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return seed;
}

struct OptionText {
    std::string Name;
    std::string Placeholder;
    std::string Help;
    std::string Expected;
};

template <class T>
void AddOption(CLI::App& app, std::optional<T>& target, std::optional<T> (*parse)(std::string_view),
               const OptionText& text) {
    // The target is captured by reference, so it must outlive the parse; the parser and the texts
    // are copied because the callback runs after this function has returned.
    const auto read = [&target, parse, text](const std::string& argument) {
        target = parse(argument);
        // A ValidationError is a ParseError, so RunProgram reports it as wrong usage with status
        // 2.
        if (!target) throw CLI::ValidationError(text.Name, "expected " + text.Expected);
    };
    app.add_option_function<std::string>(text.Name, read, text.Help)->type_name(text.Placeholder);
}

void DeclareOptions(CLI::App& app, Program program, GameOptions& options) {
    app.set_version_flag("--version", kAppVersion);
    AddOption(app, options.DataFolder, ParsePath,
              {"--data-dir", "DIR", "Where progress and the log are kept", "a folder"});
    AddOption(app, options.SettingsFile, ParsePath,
              {"--settings", "FILE", "A JSON file that overlays data/settings.json", "a file"});
    AddOption(
        app, options.WindowSize, ParseSize,
        {"--size", "WxH", "The window's size",
         fmt::format("a size such as 540x960, each side from {} to {}", kMinWindowSide, kMaxWindowSide)});
    app.add_flag("--developer", options.IsDeveloper, "Switch on the developer options");
    app.add_flag("--verbose", options.IsVerbose, "Copy the log to the terminal");
    // To the windowed game the options below are unknown, and its Seed and Now stay empty.
    if (program != Program::Driver) return;

    AddOption(app, options.Seed, ParseSeed,
              {"--seed", "N", "Seeds every random choice", "a whole number from 0"});
    AddOption(app, options.Now, ParseDateTime,
              {"--now", "TIME", "Where the calendar starts", "a UTC time such as 2027-01-04T09:00:00Z"});
}

int Fail(const CLI::App& app, std::string problem, int status) {
    // An exception's text may span several lines, while a failure is to stay on one.
    std::ranges::replace(problem, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", app.get_name(), problem);
    return status;
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const GameOptions&)>& run) {
    // A closed pipe or a file size limit is to fail the write, not to end the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    const bool isDriver = program == Program::Driver;
    CLI::App app(isDriver
                     ? "Boltyard without a window: reads one command a line and answers each in JSON.\n"
                       "Commands: step N, tap X Y, drag X1 Y1 X2 Y2, type TEXT, key NAME, clock SECONDS,\n"
                       "network on|off, shot FILE.png, state."
                     : "Boltyard, a parking puzzle.",
                 isDriver ? "boltyard-drive" : "boltyard");
    GameOptions options{.ReportsFatalErrors = true};
    DeclareOptions(app, program, options);
    try {
        app.parse(argc, argv);
        run(options);
        return 0;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive here. Success derives from ParseError too, so this
        // handler must stay ahead of the next one, or both would count as wrong usage.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        return Fail(app, fmt::format("{} (see --help)", error.what()), kWrongUsage);
    } catch (const std::exception& error) {
        return Fail(app, error.what(), kFailure);
    }
}

}  // namespace boltyard
