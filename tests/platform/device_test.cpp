/*
 * Plays patterns through the switch into a recording function: the one played while it is off is
 * dropped, not kept for when it goes on again.
 */
#include <gmock/gmock.h>

#include "platform/device/haptics.h"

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

}  // namespace
}  // namespace boltyard
