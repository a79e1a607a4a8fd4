/*
 * Prepares the debug options for display: ByCategory groups and sorts them, and SpacedName turns
 * an identifier into a readable caption. Both are plain functions of their arguments and keep no
 * state.
 */
#include "debug_options/debug_option.h"

#include <algorithm>
#include <cctype>

namespace boltyard {

std::vector<std::pair<std::string, std::vector<const DebugOption*>>> ByCategory(
    const std::vector<DebugOption>& options) {
    std::vector<std::pair<std::string, std::vector<const DebugOption*>>> categories;
    for (const DebugOption& option : options) {
        // A linear search over a vector, where a map would lose the order of first appearance.
        auto category =
            std::ranges::find(categories, option.Category, [](const auto& entry) { return entry.first; });
        // The iterator is taken from insert, since growing the vector invalidates the old one.
        if (category == categories.end()) category = categories.insert(category, {option.Category, {}});
        // Points into the caller's vector, which must outlive the result and stay unchanged.
        category->second.push_back(&option);
    }
    for (auto& [name, members] : categories) std::ranges::stable_sort(members, {}, &DebugOption::Sort);
    return categories;
}

std::string SpacedName(std::string_view name) {
    std::string spaced;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char letter = name[at];
        if (letter == '_') {
            spaced += ' ';
            continue;
        }
        // A capital starts a word after a small letter or a digit, and ends a run of capitals before a small
        // one.
        const auto isAt = [&](std::size_t place, int (*test)(int)) {
            // The range check lets the caller ask about the letter after the last one, and the
            // cast keeps negative chars away from the ctype functions.
            return place < name.size() && test(static_cast<unsigned char>(name[place]));
        };
        // In "ChangeABGroup", A follows a small letter and G stands before one, while B does
        // neither: "Change AB Group".
        const bool startsWord = at > 0 && isAt(at, std::isupper) &&
                                (isAt(at - 1, std::islower) || isAt(at - 1, std::isdigit) ||
                                 (isAt(at - 1, std::isupper) && isAt(at + 1, std::islower)));
        if (startsWord && !spaced.ends_with(' ')) spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

}  // namespace boltyard
