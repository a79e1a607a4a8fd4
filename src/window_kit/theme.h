#pragma once

#include "engine/ui/text_layout.h"

namespace boltyard {

namespace theme {

inline constexpr Color kInk = Rgb(0x1B2559);
/// Goes on.
inline constexpr Color kGreen = Rgb(0x4CC93A);
/// Neutral.
inline constexpr Color kBlue = Rgb(0x2F7BF5);
/// Closes.
inline constexpr Color kRed = Rgb(0xF0443C);
/// Titles.
inline constexpr Color kPurple = Rgb(0x893DFF);
/// Rewards.
inline constexpr Color kGold = Rgb(0xFFC62E);
/// Panels.
inline constexpr Color kCream = Rgb(0xFFF5DF);
inline constexpr Color kOrange = Rgb(0xFF9233);
inline constexpr Color kPink = Rgb(0xE543D6);
inline constexpr Color kTeal = Rgb(0x1FC2C9);
inline constexpr Color kNavy = Rgb(0x2F3B85);
inline constexpr Color kGrey = Rgb(0x9AA3BD);
inline constexpr Color kSand = Rgb(0xE9E0CC);
inline constexpr Color kSky = Rgb(0x57B8FF);
inline constexpr Color kGrass = Rgb(0x8FDC68);
/// Lies over the game behind a window.
inline constexpr Color kDim = Rgb(0x0E1433, 0.8f);

inline constexpr float kOutlineWidth = 6;

}  // namespace theme

/// The sorting orders of the canvases. A scene's own interface is at 0.
namespace SortingLayer {
inline constexpr int InputBlocker = 5;
/// A window may lift parts of itself up to 15.
inline constexpr int Windows = 8;
/// Coins and rewards on their way to the top bar.
inline constexpr int Flights = 20;
inline constexpr int Loading = 30;
inline constexpr int Toasts = 40;
inline constexpr int Ads = 50;
inline constexpr int Developer = 60;
}  // namespace SortingLayer

// The two kinds of text. Sizes start at 32.
/// White with the dark outline, for any coloured ground.
constexpr TextStyle Outlined(float size, Color paint = kWhite) { return {size, paint, theme::kInk}; }
/// Dark, for cream and other light grounds.
constexpr TextStyle Inked(float size) { return {size, theme::kInk}; }

}  // namespace boltyard
