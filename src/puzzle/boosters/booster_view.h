#pragma once

#include "window_kit/widgets/buttons.h"

namespace boltyard {

/// A booster's button at the foot of the level, and the panel that covers both buttons while its mode is on.
struct BoosterView {
    struct Content {
        std::string ButtonName;
        /// Of the button, from the middle of the canvas.
        float X;
        Sprite Picture;
        std::string Description;
        int OpeningLevel;
    };

    BoosterView(Widget& root, const Content& content);

    void ShowLocked();
    /// Until its tutorial has ended: usable, and without a count.
    void ShowFree();
    void ShowCount(int count);
    void SetDescriptionOpen(bool isOpen);

    SlabButton& BoosterButton;
    Image& Picture;
    Badge& Counter;
    IconButton& ShopButton;
    Widget& Lock;
    Slab& DescriptionContainer;
    IconButton& ExitButton;

private:
    void ShowLook(bool isLocked, bool isUsable);
};

}  // namespace boltyard
