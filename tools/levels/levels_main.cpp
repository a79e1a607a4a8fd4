/*
 * A command line tool that either generates all levels or checks given level files. Run chooses
 * the command and loads the catalog from the working directory, so the tool depends on where it is
 * started. The exit code is 0 for success, 1 for an unsound level or an exception, and 2 for
 * arguments it does not understand.
 */
#include <algorithm>
#include <thread>

#include <fmt/core.h>

#include "levels/checker.h"
#include "levels/generator/generator.h"
#include "levels/level_file.h"
#include "levels/rules/casual_player.h"
#include "platform/storage/files.h"

namespace boltyard::levels {
namespace {

constexpr const char* kUsage = R"(Run from the project's folder:
  boltyard-levels generate [THREADS]   remakes all level files and their winning orders
  boltyard-levels check FILE...        says what is wrong with each level file, or how it plays
)";

// A level's number is its place in the generated sequence, counted from 1. The same number names
// its file, keys its winning order and looks up its difficulty, so the sequence must not be
// reordered here.
int Generate(const Catalog& catalog, int threadCount) {
    WinningOrders orders;
    std::map<LevelDifficulty, std::vector<float>> grades;
    int number = 0;
    for (const GeneratedLevel& level : GenerateAllLevels(catalog, threadCount)) {
        WriteFileAtomically(LevelPath(".", ++number), level.Text);
        orders[number] = level.WinningOrder;
        grades[catalog.SagaMap.GetLevelDifficulty(number)].push_back(level.Grade);
    }
    WriteFileAtomically(kWinningOrdersPath, FormatWinningOrders(orders));
    for (auto& [difficulty, rates] : grades) {
        std::ranges::sort(rates);
        // With 5 rates both indices are 2, and with 4 they are 1 and 2, so one formula serves odd
        // and even counts. It needs the sorted list, as do front and back below. No list is empty,
        // because a difficulty enters the map with its first rate.
        const float median = (rates[(rates.size() - 1) / 2] + rates[rates.size() / 2]) / 2;
        fmt::print("{:>9}: {:3} levels; a casual player wins {:.1f} to {:.1f} %, the median {:.1f} %\n",
                   EnumName(difficulty), rates.size(), rates.front(), rates.back(), median);
    }
    return 0;
}

// Goes on after a bad file, so one run reports on every file, and a single bad one makes the
// result 1.
int Check(const Catalog& catalog, std::span<const std::string> files) {
    bool isSound = true;
    for (const std::string& file : files) {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) {
            fmt::print("{}: {}: cannot read it\n", file, EnumName(FaultKind::Unreadable));
            isSound = false;
            continue;
        }
        const CheckedLevel level = CheckLevel(*text, catalog);
        for (const Fault& fault : level.Faults)
            fmt::print("{}: {}: {}\n", file, EnumName(fault.Kind), fault.Message);
        isSound &= level.Faults.empty();
        // Only a level without faults is graded and has its winning order printed.
        if (!level.Faults.empty()) continue;
        fmt::print("{}: sound; a casual player wins {:.1f} %; won by {}\n", file, Grade(level.Puzzle),
                   FormatTapOrder(level.WinningOrder));
    }
    return isSound ? 0 : 1;
}

int Run(const std::vector<std::string>& arguments) {
    const std::string command = arguments.empty() ? "" : arguments.front();
    // A check without files falls through to the usage text.
    if (command == "check" && arguments.size() > 1)
        return Check(Catalog::Load("."), std::span(arguments).subspan(1));
    if (command == "generate" && arguments.size() <= 2) {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        // Both branches become an optional. The core count always has a value, while an argument
        // that does not parse leaves it empty and leads to the usage text.
        if (const auto threads = arguments.size() == 2 ? ParseInt(arguments[1]) : cores) {
            return Generate(Catalog::Load("."), *threads);
        }
    }
    fmt::print(stderr, "{}", kUsage);
    return 2;
}

}  // namespace
}  // namespace boltyard::levels

int main(int argc, char** argv) {
    try {
        return boltyard::levels::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
