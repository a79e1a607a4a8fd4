#include <gmock/gmock.h>

#include "platform/device/haptics.h"
#include "platform/device/rumble.h"

namespace boltyard {
namespace {

TEST(Haptics, TheSwitchStandsInFrontOfTheMotor) {
    std::vector<HapticType> felt;
    SwitchedHaptics haptics([&](HapticType pattern) { felt.push_back(pattern); });
    haptics.Play(HapticType::Light);
    haptics.SetOn(false);
    EXPECT_FALSE(haptics.IsOn());
    haptics.Play(HapticType::Heavy);
    haptics.SetOn(true);
    haptics.Play(HapticType::Warning);
    EXPECT_THAT(felt, testing::ElementsAre(HapticType::Light, HapticType::Warning));
}

TEST(Haptics, EveryPatternPlaysThroughWithOrWithoutADeviceThatRumbles) {
    Rumble rumble;
    for (int pattern = 0; pattern <= static_cast<int>(HapticType::Warning); ++pattern) {
        rumble.Play(HapticType(pattern));
        const auto end = std::chrono::steady_clock::now() + 50ms;
        while (std::chrono::steady_clock::now() < end) rumble.Update();
    }
    rumble.Play(HapticType::Vibrate);
    rumble.Update();
}

}  // namespace
}  // namespace boltyard
