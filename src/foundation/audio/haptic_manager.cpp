/*
 * Keeps the haptics switch in two places: the saved value, which gates `PlayHaptic`, and the
 * machine's own switch, which is set from it by `CheckHaptics` and at each change.
 */
#include "foundation/audio/haptic_manager.h"

#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard::HapticManager {
namespace {

/// The tick is felt only when haptics are now on.
void Switch(bool isOn) {
    // Must come before the tick, as the machine's switch decides whether that is felt.
    ThisMachine().Haptics.SetOn(isOn);
    ThisMachine().Haptics.Play(HapticType::Selection);
}

}  // namespace

void CheckHaptics() { Switch(DataSaver::GetOrCreate(Constants::HAPTIC_ENABLED, true)); }

void PlayHaptic(HapticType type) {
    if (GetHapticStatus()) ThisMachine().Haptics.Play(type);
}

void ChangeHapticStatus() {
    const bool isOn = !GetHapticStatus();
    Switch(isOn);
    DataSaver::SetData(Constants::HAPTIC_ENABLED, isOn);
}

bool GetHapticStatus() { return DataSaver::GetData<bool>(Constants::HAPTIC_ENABLED); }

}  // namespace boltyard::HapticManager
