/*
 * Detects two hidden tap gestures, a quick double tap and an ordered sequence over three buttons,
 * and both end in the settings controller's `OnDoubleTap`.
 */
#include "interface/settings/hidden_gestures.h"

#include "interface/settings/settings_screen.h"

namespace boltyard {

void DoubleTapHelper::OnDoubleTap() { _settingsScreenController.OnDoubleTap(); }

void DoubleTapHelper::OnClicked() {
    constexpr Seconds kDoubleTapTime = 0.5s;
    if (_lastTapTime && Time::Now() - *_lastTapTime < kDoubleTapTime) {
        // Forgets the pair, so a third quick tap starts a new one.
        _lastTapTime.reset();
        OnDoubleTap();
    } else {
        _lastTapTime = Time::Now();
    }
}

TripleTapSequenceHelper::TripleTapSequenceHelper(Object& owner, SettingsScreenController& screen,
                                                 Button& settingsObj, Button& hapticObj, Button& soundObj)
    : Component(owner), _settingsScreenController(screen), _targets{&settingsObj, &hapticObj, &soundObj} {
    for (Button* target : _targets) target->Attach<TapRelay>(*this);
}

void TripleTapSequenceHelper::OnTap(const Object& tapped) {
    // The step advances only on the awaited target; the first two matches return here.
    if (&tapped != _targets[_currentStep] || ++_currentStep < _targets.size()) return;
    // Without this the step would stay at 3, past the array's end, for the next tap.
    ResetSequence();
    _settingsScreenController.OnDoubleTap();
}

}  // namespace boltyard
