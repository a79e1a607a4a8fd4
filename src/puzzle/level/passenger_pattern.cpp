/*
 * Reads the text of a passenger pattern into shapes and writes shapes back as text. The parser
 * splits at commas, `ParseEntry` cuts an entry into id, holes and total, and `ParseHoles` walks
 * the holes. All three add to one list of problems, so a fault in one entry does not stop the
 * next. The writers take the total from the holes listed, not from `Total`.
 */
#include "puzzle/level/passenger_pattern.h"

#include <fmt/core.h>

#include "engine/core/text.h"

namespace boltyard {
namespace {

using Problems = std::vector<PatternProblem>;

// Each round takes a run of digits and the one character after it. Text that does not start with a
// digit ends the list without a report: "EMPTY" gives no holes, and "0Rx1B" gives only hole 0.
// Digits with nothing after them end it too.
std::vector<PatternHole> ParseHoles(std::string_view text, int holeCount, Problems& problems) {
    std::vector<PatternHole> holes;
    while (true) {
        const size_t digitCount = text.find_first_not_of("0123456789");
        if (digitCount == 0 || digitCount == std::string_view::npos) return holes;
        const std::string_view digits = text.substr(0, digitCount);
        text.remove_prefix(digitCount);
        std::string_view letter = text;
        TakeCodepoint(text);
        // Cuts off what `TakeCodepoint` left, so that a character of several bytes is reported
        // whole. From "R1B", with "1B" left over, this keeps "R".
        letter.remove_suffix(text.size());

        const std::optional<int> index = ParseInt(digits);
        const std::optional<VehicleColor> color = ColorOfPatternLetter(letter.front());
        if (!index || *index >= holeCount) {
            problems.push_back({false, fmt::format("⚠️ Geçersiz screw index: {}", digits)});
        } else if (!color) {
            problems.push_back({false, fmt::format("⚠️ Geçersiz renk karakteri: {}", letter)});
        } else {
            // A repeated index recolours its earlier entries and is still added: "0R0B" gives hole
            // 0 twice, both blue, and counts as two towards the total.
            for (PatternHole& earlier : holes) {
                if (earlier.Index == *index) earlier.Color = *color;
            }
            holes.push_back({*index, *color});
        }
    }
}

std::optional<PatternShape> ParseEntry(std::string_view entry, const TemplateHoleCount& holeCount,
                                       Problems& problems) {
    // Returns `nullopt` so that a caller can report and give up the entry in one statement.
    const auto reject = [&](std::string message) {
        problems.push_back({true, std::move(message)});
        return std::nullopt;
    };
    const std::vector<std::string_view> parts = Split(entry, '-');
    if (parts.size() != 3) return reject(fmt::format("❌ Pattern formatı hatalı: {}", entry));
    const std::optional<int> id = ParseInt(parts[0]);
    if (!id) return reject(fmt::format("❌ Pattern ID int değil: {}", parts[0]));
    const std::optional<int> total = ParseInt(parts[2]);
    if (!total) return reject(fmt::format("❌ Toplam slot sayısı geçersiz: {}", parts[2]));
    const std::optional<int> count = holeCount(*id);
    if (!count) return reject(fmt::format("❌ ID {} için prefab bulunamadı.", *id));

    PatternShape shape{*id, ParseHoles(parts[1], *count, problems), *total};
    // Holes that were left out make the count differ as well. The shape is kept with its claimed
    // total: "3-0R1R-3" has two holes and a `Total` of 3.
    if (std::ssize(shape.Holes) != shape.Total) {
        problems.push_back(
            {false,
             fmt::format("⚠️ activeScrewList.Count ({}) pattern'daki totalCount ({}) ile uyuşmuyor.",
                         shape.Holes.size(), shape.Total)});
    }
    return shape;
}

}  // namespace

PassengerPattern ParsePassengerPattern(std::string_view pattern, const TemplateHoleCount& holeCount) {
    PassengerPattern result;
    if (Trim(pattern).empty()) result.Problems.push_back({false, "⚠️ Pattern boş, spawn edilmedi."});
    for (const std::string_view piece : Split(pattern, ',')) {
        const std::string_view entry = Trim(piece);
        if (entry.empty()) continue;
        if (auto shape = ParseEntry(entry, holeCount, result.Problems)) {
            result.Shapes.push_back(std::move(*shape));
        }
    }
    return result;
}

std::string FormatPatternEntry(int templateId, const std::vector<PatternHole>& holes) {
    std::string list;
    for (const PatternHole& hole : holes) list += std::to_string(hole.Index) + ColorLetter(hole.Color);
    // "EMPTY" does not start with a digit, so the parser reads it back as a shape without holes.
    return fmt::format("{}-{}-{}", templateId, holes.empty() ? "EMPTY" : list, holes.size());
}

std::string FormatPassengerPattern(const std::vector<PatternShape>& shapes) {
    std::vector<std::string> entries;
    for (const PatternShape& shape : shapes)
        entries.push_back(FormatPatternEntry(shape.TemplateId, shape.Holes));
    return Join(entries, ",");
}

}  // namespace boltyard
