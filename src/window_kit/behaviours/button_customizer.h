#pragma once

#include "engine/machine/machine.h"
#include "engine/ui/controls/control.h"
#include "foundation/audio/sound_type.h"

namespace boltyard {

/// Makes a button answer the finger: its picture shrinks while pressed, with a sound and a haptic tick.
class ButtonCustomizer : public Component {
public:
    ButtonCustomizer(Button& button, Object& icon);

    Handle<Object> Icon;
    Vec3 UpScale{1};
    Vec3 DownScale{0.95f};
    /// Optional.
    Handle<Object> SecondImageIcon;
    Vec3 SecondImageUpScale{1};
    Vec3 SecondImageDownScale{0.95f};
    boltyard::SoundType SoundType = boltyard::SoundType::Button_Click;
    boltyard::HapticType HapticType = boltyard::HapticType::Selection;
    bool IsActive = true;

private:
    void ShowPressed(bool isPressed);
};

}  // namespace boltyard
