#pragma once

#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "window_kit/kit.h"

namespace boltyard {

/// What tells the two parts apart, beside the pictures that their data names.
struct RocketsLook {
    static const RocketsLook& Of(const WinStreakRocketsEventDataBase& part);

    const char* Title;
    const char* PartName;
    Color Panel;
    Color SkyTop;
    Color SkyBottom;
    Color Ground;
    const char* Rocket;
    const char* Platform;
};

/// A sky over the whole window, through which the part's clouds or stars sink slowly.
class RocketSky : public Backdrop {
public:
    void ShowPart(const WinStreakRocketsEventDataBase& part);
    void Paint(Painter& painter) const override;

    /// The pattern follows this object's height a little, which gives depth behind something that scrolls.
    const Object* Foreground = nullptr;

private:
    Sprite _pattern;
};

/// The part's name and emblem on a ribbon.
class RocketsTitle : public Image {
public:
    explicit RocketsTitle(Vec2 position);
    void ShowPart(const WinStreakRocketsEventDataBase& part);

private:
    Label& _name;
    Image& _emblem;
};

/// A heap of coins on a floating platform, with its amount. The platform's surface is at the origin.
class PrizeIsland : public Widget {
public:
    PrizeIsland(Vec2 position, const RocketsLook& look, bool isGrand, int amount);
};

Sprite PrizeSprite(bool isGrand);

}  // namespace boltyard
