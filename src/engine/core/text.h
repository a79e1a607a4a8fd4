#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boltyard {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so the result is never empty.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// A decimal integer with optional sign and surrounding white space; none when it does not fit an int.
std::optional<int> ParseInt(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
/// Takes the first character off UTF-8 text, which must not be empty. A bad byte reads as U+FFFD.
char32_t TakeCodepoint(std::string_view& text);

}  // namespace boltyard
