/*
 * Turns the member list that NAMED_ENUM keeps as text into names and values, counting on as the
 * language does.
 */
#include "engine/core/named_enum.h"

#include "engine/core/text.h"

namespace boltyard::detail {

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    int value = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const auto sides = Split(entry, '=');
        // Throws when the value is not a plain number, such as another member's name.
        if (sides.size() > 1) value = ParseInt(sides[1]).value();
        // The blank entry after a trailing comma adds no member and uses up no number.
        if (const auto name = Trim(sides[0]); !name.empty()) members.push_back({name, value++});
    }
    return members;
}

}  // namespace boltyard::detail
