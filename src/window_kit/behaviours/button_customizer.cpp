/*
 * Scales one or two icons when the button goes down and back when it is released.
 */
#include "window_kit/behaviours/button_customizer.h"

#include "foundation/audio/feedback.h"

namespace boltyard {

ButtonCustomizer::ButtonCustomizer(Button& button, Object& icon) : Component(button), Icon(icon) {
    button.Pressed.Add([this] { ShowPressed(true); });
    button.Released.Add([this] { ShowPressed(false); });
}

void ButtonCustomizer::ShowPressed(bool isPressed) {
    if (!IsActive) return;
    if (Icon) Icon->SetScale(isPressed ? DownScale : UpScale);
    if (SecondImageIcon) SecondImageIcon->SetScale(isPressed ? SecondImageDownScale : SecondImageUpScale);
    // Only the press gives feedback; the release just restores the scales.
    if (isPressed) PlayFeedback(SoundType, HapticType);
}

}  // namespace boltyard
