#pragma once

#include "window_kit/widgets/buttons.h"

namespace boltyard {

/// Tells the player that the game needs a connection; returns its one button.
Button& AddNoInternetDialog(Widget& root, std::string buttonName, std::string buttonText);

}  // namespace boltyard
