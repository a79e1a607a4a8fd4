#pragma once

#include <functional>

#include "engine/core/time.h"
#include "engine/data/record.h"

namespace boltyard {

struct AdCreative {
    std::string Headline;
    std::string Text;
    /// The name of a picture in art/.
    std::string Picture;
    Color Tint;
    RECORD(Headline, Text, Picture, Tint)
};

/// One card of the mediation debugger.
struct AdDebugSection {
    std::string Title;
    std::vector<std::pair<std::string, std::string>> Facts;
};

/// Where an ad service that draws nothing itself puts its ads. It holds no rules.
class IAdSurface {
public:
    virtual ~IAdSurface() = default;

    /// Covers the game and takes all taps until `HideFullScreen`; `askToClose` runs when the player wants
    /// out.
    virtual void ShowFullScreen(const AdCreative& creative, std::function<void()> askToClose) = 0;
    /// Shows how long the full-screen ad has yet to run for its reward.
    virtual void ShowCountdown(Seconds left, Seconds whole) = 0;
    virtual void HideFullScreen() = 0;

    /// In a strip of its own at the bottom, which covers nothing.
    virtual void ShowBanner(const AdCreative& creative, Color background) = 0;
    virtual void HideBanner() = 0;

    /// Stays until the player closes it.
    virtual void ShowDebugger(const std::vector<AdDebugSection>& sections) = 0;
};

}  // namespace boltyard
