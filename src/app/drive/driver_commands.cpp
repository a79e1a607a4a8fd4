// The text form of the driver's operations.
#include <array>
#include <charconv>
#include <istream>
#include <ostream>

#include "app/drive/driver.h"
#include "app/drive/state_report.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace boltyard {
namespace {

constexpr double kMaxCoordinate = 1e6;
// Roughly 31,700 years in seconds. That is more than any span MoveClock accepts, so the calendar
// range there has the final say.
constexpr double kMaxClockMove = 1e12;

void Require(bool isRight, std::string_view usage) {
    // The exception reaches Execute, which turns it into an answer with the usage text as its
    // error.
    if (!isRight) throw std::invalid_argument(fmt::format("usage: {}", usage));
}

/// Splits at the first blank. What follows it is kept as it is, since typed text may begin with another.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // For a text of blanks alone the search gives npos; taking the smaller of that and the length
    // empties the view instead of cutting past its end.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const std::size_t blank = text.find_first_of(" \t");
    if (blank == std::string_view::npos) return {text, {}};
    // Just one separator is dropped: "type", two blanks and "hi" leave a blank and "hi".
    return {text.substr(0, blank), text.substr(blank + 1)};
}

/// Exactly `Count` numbers, none further from 0 than `limit`.
template <std::size_t Count>
std::array<double, Count> ParseNumbers(std::string_view text, double limit, std::string_view usage) {
    std::array<double, Count> numbers{};
    for (double& number : numbers) {
        auto [word, rest] = SplitWord(text);
        // from_chars accepts no leading plus, so +20 is read as 20.
        if (word.starts_with('+')) word.remove_prefix(1);
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // When a number is missing the word is empty and from_chars fails, so "tap 10" ends here.
        // The end test refuses 10px, and the limit also refuses inf and nan, since nan compares
        // false.
        Require(error == std::errc() && end == word.end() && std::abs(number) <= limit, usage);
        text = rest;
    }
    // Text that is left over means too many numbers, as the 3 in "tap 1 2 3".
    Require(Trim(text).empty(), usage);
    return numbers;
}

}  // namespace

void Driver::Serve(std::istream& commands, std::ostream& answers) {
    // The tests run from left to right, so once the game has quit no further line is taken from
    // the input.
    for (std::string line; answers && !Engine::Current().IsQuitRequested() && std::getline(commands, line);) {
        // endl flushes each answer, so a caller at the other end of a pipe can read it before
        // sending its next command.
        answers << Execute(line).Dump() << std::endl;
    }
}

Json Driver::Execute(std::string_view line) {
    // Input with Windows line ends keeps a carriage return after getline, which would otherwise
    // become part of typed text.
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        return Run(line);
    } catch (const FatalError&) {
        // A FatalError gets no answer: it passes through Execute and also ends Serve.
        throw;
    } catch (const std::exception& error) {
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

// The answer starts out as ok and is returned only when the operation has not thrown. Most
// commands use the trimmed argument; type uses the untrimmed rest, so that blanks around the text
// are typed too.
Json Driver::Run(std::string_view line) {
    const auto [command, rest] = SplitWord(line);
    const std::string argument(Trim(rest));
    Json answer = Json::Object{{"ok", true}};

    if (command == "step") {
        // Text that is not a number becomes -1 and fails the same check as a negative count. A
        // count of 0 is valid and runs no frame.
        const int frames = ParseInt(argument).value_or(-1);
        Require(frames >= 0, "step N");
        Step(frames);
    } else if (command == "tap") {
        const auto [x, y] = ParseNumbers<2>(argument, kMaxCoordinate, "tap X Y");
        Tap(Vec2(x, y));
    } else if (command == "drag") {
        const auto [x1, y1, x2, y2] = ParseNumbers<4>(argument, kMaxCoordinate, "drag X1 Y1 X2 Y2");
        Drag(Vec2(x1, y1), Vec2(x2, y2));
    } else if (command == "type") {
        Require(!rest.empty(), "type TEXT");
        Type(std::string(rest));
    } else if (command == "key") {
        Require(!argument.empty(), "key NAME");
        PressKey(argument);
    } else if (command == "clock") {
        MoveClock(Seconds(ParseNumbers<1>(argument, kMaxClockMove, "clock SECONDS")[0]));
    } else if (command == "network") {
        Require(argument == "on" || argument == "off", "network on|off");
        SetNetwork(argument == "on");
    } else if (command == "shot") {
        Require(!argument.empty(), "shot FILE.png");
        Shot(argument);
    } else if (command == "state") {
        Require(argument.empty(), "state");
        AddStateReport(answer);
    } else {
        throw std::invalid_argument(command.empty() ? "empty command"
                                                    : fmt::format("unknown command: {}", command));
    }
    return answer;
}

}  // namespace boltyard
