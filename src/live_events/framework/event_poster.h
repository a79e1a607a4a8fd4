#pragma once

#include "window_kit/kit.h"

namespace boltyard {

/// The dialog that introduces an event: its picture, a cream sheet for what there is to say, and room for one
/// button below.
class EventPoster : public Dialog {
public:
    static constexpr float kSheetWidth = 840;

    EventPoster(std::string title, Sprite banner, Color tint, float sheetHeight);

    /// The place of the button, on `Body`.
    static Place ButtonPlace() { return At(0, 140, 540, 164).From(Anchor::Bottom); }
    /// A text across the sheet, its middle `depth` below the sheet's top.
    Label& AddText(float depth, float height, const TextStyle& style, std::string text = "");

    Image& Banner;
    Card& Sheet;
};

}  // namespace boltyard
