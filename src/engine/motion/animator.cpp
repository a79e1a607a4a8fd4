/*
 * Keeps one tween running for the current named state and kills it before another starts.
 */
#include "engine/motion/animator.h"

namespace boltyard {

Animator& Animator::AddState(const std::string& name, std::function<Tween()> start) {
    _states[name] = std::move(start);
    if (_state.empty()) Play(name);
    return *this;
}

void Animator::Play(const std::string& name) {
    // Stored even while the component is disabled or hidden, so that `OnEnabled` can start this
    // state later.
    _state = name;
    _tween.Kill();
    const auto state = _states.find(name);
    if (state != _states.end() && IsEnabled() && IsShown()) _tween = state->second();
}

void Animator::SetFlag(const std::string& name, bool isSet) {
    if (isSet) {
        _flags.insert(name);
    } else {
        _flags.erase(name);
    }
}

}  // namespace boltyard
