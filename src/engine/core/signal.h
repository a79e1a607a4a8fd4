#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace boltyard {

/// A list of listeners. They run in the order added; one that is removed during a call is skipped.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    /// Takes the listener off again; harmless once it or the signal is gone.
    using Remover = std::function<void()>;

    Signal() = default;
    Signal(const Signal&) = delete;

    Remover Add(Listener listener) {
        std::erase_if(_slots, [](const auto& slot) { return slot->IsRemoved; });
        const auto& slot = _slots.emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
        return [weak = std::weak_ptr(slot)] {
            if (const auto held = weak.lock()) held->IsRemoved = true;
        };
    }

    void Clear() {
        for (const auto& slot : _slots) slot->IsRemoved = true;
        _slots.clear();
    }

    void operator()(Args... args) const {
        for (const auto slots = _slots; const auto& slot : slots) {
            if (!slot->IsRemoved) slot->Call(args...);
        }
    }

private:
    struct Slot {
        Listener Call;
        bool IsRemoved = false;
    };
    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace boltyard
