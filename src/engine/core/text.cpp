/*
 * Locale-free text helpers. Trim and Split return views into the caller's text and TakeCodepoint
 * moves the caller's view forward, so that text has to outlive them, whereas Join and ToLower
 * build new strings. ParseInt trims its input before converting it.
 */
#include "engine/core/text.h"

#include <bit>
#include <charconv>

namespace boltyard {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const auto end = text.find(separator);
        // At the last piece `end` is npos, which substr takes as everything left.
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, so a later piece equal to the first still gets its separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus; "+-5" keeps its plus here and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

char32_t TakeCodepoint(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 is 11100010, so three bytes.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t codepoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text` and starts the next call.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        codepoint = codepoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return codepoint;
}

}  // namespace boltyard
