#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace boltyard {

/// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color Mixed(Color to, float t) const {
        return {R + (to.R - R) * t, G + (to.G - G) * t, B + (to.B - B) * t, A + (to.A - A) * t};
    }
    constexpr Color Lighter(float amount) const { return Mixed({1, 1, 1, A}, amount); }
    /// Darkens towards a deep blue, which keeps shaded sides from turning muddy.
    constexpr Color Darker(float amount) const { return Mixed({0.04f, 0.05f, 0.2f, A}, amount); }
    constexpr Color operator*(Color by) const { return {R * by.R, G * by.G, B * by.B, A * by.A}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace boltyard
