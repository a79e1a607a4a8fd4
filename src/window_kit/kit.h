#pragma once

// All that a view builds with.
#include "engine/motion/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "window_kit/widgets/buttons.h"
#include "window_kit/widgets/dialog.h"
#include "window_kit/widgets/effects.h"
#include "window_kit/widgets/indicators.h"
#include "window_kit/widgets/portrait.h"
