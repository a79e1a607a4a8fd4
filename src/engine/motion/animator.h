#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace boltyard {

/// Named states, each a tween, of which one plays at a time and only while the component is enabled.
class Animator : public Component {
public:
    using Component::Component;

    /// The first state that is added is the current one.
    Animator& AddState(const std::string& name, std::function<Tween()> start);
    /// Plays the state from its beginning; an unknown name just stops the current one.
    void Play(const std::string& name);
    const std::string& State() const { return _state; }

    void SetFlag(const std::string& name, bool isSet);
    bool Flag(const std::string& name) const { return _flags.contains(name); }

private:
    void OnEnabled() override { Play(_state); }
    void OnDisabled() override { _tween.Kill(); }

    std::map<std::string, std::function<Tween()>> _states;
    std::set<std::string> _flags;
    std::string _state;
    Tween _tween;
};

}  // namespace boltyard
