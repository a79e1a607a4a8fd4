/*
 * Parses passenger patterns, prints what was kept in its normal form and compares the reported
 * problems in order. A bad entry costs only itself or its shape, and the rest is still read. The
 * key made from a vehicle's type and colour is checked as well.
 */
#include "puzzle/level/passenger_pattern.h"

namespace boltyard {
namespace {

// Stands in for the shape lookup: IDs up to 5 have 13 holes, so indices 0 to 12 are valid, and
// higher IDs do not exist.
PassengerPattern Parse(std::string_view pattern) {
    return ParsePassengerPattern(pattern, [](int id) { return id <= 5 ? std::optional(13) : std::nullopt; });
}

TEST(PassengerPattern, KeepsWhatIsSoundAndReportsTheRest) {
    const struct {
        const char* Pattern;
        const char* Shapes;
        std::vector<std::string> Problems;
    } cases[] = {
        {" 3-0R1r2B-3 ,, 5-0G1Y-2,", "3-0R1R2B-3,5-0G1Y-2", {}},
        {"1-0O1V2T3p-4", "1-0O1V2T3P-4", {}},
        {"1-12R3-1", "1-12R-1", {}},
        {"1-R1G-0", "1-EMPTY-0", {}},
        {"1-0R1G0B-3", "1-0B1G0B-3", {}},
        {" \t", "", {"warning ⚠️ Pattern boş, spawn edilmedi."}},
        {"4-0R1B-3",
         "4-0R1B-2",
         {"warning ⚠️ activeScrewList.Count (2) pattern'daki totalCount (3) ile uyuşmuyor."}},
        {"1-13R99999999999R0G-1",
         "1-0G-1",
         {"warning ⚠️ Geçersiz screw index: 13", "warning ⚠️ Geçersiz screw index: 99999999999"}},
        {"1-0C1ğ2G-1",
         "1-2G-1",
         {"warning ⚠️ Geçersiz renk karakteri: C", "warning ⚠️ Geçersiz renk karakteri: ğ"}},
        {"1-0R,x-0R-1,1-0R-y,9-0R-1,2-0R-1",
         "2-0R-1",
         {"error ❌ Pattern formatı hatalı: 1-0R", "error ❌ Pattern ID int değil: x",
          "error ❌ Toplam slot sayısı geçersiz: y", "error ❌ ID 9 için prefab bulunamadı."}},
    };
    for (const auto& [text, shapes, expectedProblems] : cases) {
        const PassengerPattern pattern = Parse(text);
        std::vector<std::string> problems;
        // In these cases an error drops a whole shape, while a warning drops one hole or corrects
        // a total.
        for (const PatternProblem& problem : pattern.Problems) {
            problems.push_back((problem.IsError ? "error " : "warning ") + problem.Message);
        }
        // A hole named twice takes its last colour in both places: 0R1G0B comes back as 0B1G0B.
        EXPECT_EQ(FormatPassengerPattern(pattern.Shapes), shapes) << text;
        EXPECT_EQ(problems, expectedProblems) << text;
    }
}

TEST(TemplateKey, IsTheInitialsOfColourAndType) {
    // Colour comes first in the key, though it is the second argument.
    EXPECT_EQ(TemplateKey(VehicleType::Minivan, VehicleColor::Pink), "PM");
    EXPECT_EQ(TemplateKey(VehicleType::Bus, VehicleColor::Closed), "CB");
}

}  // namespace
}  // namespace boltyard
