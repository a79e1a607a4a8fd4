#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

namespace boltyard {

/// What handles, tweens and routines keep of the thing that they depend on.
struct Life {
    bool IsAlive = true;
    /// Counts how often the thing was hidden or disabled.
    std::uint32_t TimesHidden = 0;
};

/// Base of everything that can be held by a `Handle`, own a routine or be the target of a tween.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { _life->IsAlive = false; }

    bool IsAlive() const { return _life->IsAlive; }
    const std::shared_ptr<Life>& GetLife() const { return _life; }

private:
    std::shared_ptr<Life> _life = std::make_shared<Life>();
};

/// A pointer that reads as empty once its object is destroyed. Following an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->GetLife() : nullptr) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return _life && _life->IsAlive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw std::logic_error("followed an empty handle");
        return *_target;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const Life> _life;
};

}  // namespace boltyard
