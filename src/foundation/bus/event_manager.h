#pragma once

#include <bit>
#include <tuple>
#include <type_traits>

#include "engine/scene/component.h"
#include "foundation/bus/listener_table.h"
#include "foundation/bus/ui_events.h"

// The game's event bus. Most code needs only the short forms at the end of this file:
//
//     Listen(UIEvents::OnCoinChanged, this, &CoinCounter::Refresh);  // in OnEnabled
//     Listen(UIEvents::BlockInput, this, [this](bool isBlocked) { ... });
//     Raise(UIEvents::BlockInput, true);
namespace boltyard {

/// `EventManager<>` carries events without a payload, `EventManager<T>` those with a T; the two never meet.
/// Listeners run in the order of subscription, except those whose owner is destroyed. One that throws is a
/// fault and ends that dispatch, but the caller goes on.
template <class... Payload>
class EventManager {
    static_assert(sizeof...(Payload) <= 1 && (... && !std::is_pointer_v<std::decay_t<Payload>>),
                  "a payload is one value; pass a text as std::string");

public:
    /// `listener` is a method of `owner`, or any callable. Returns a function that undoes the subscription.
    template <class Listener>
    static std::function<void()> Subscribe(NamedEnum auto key, auto* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            return Add(key, owner, std::bit_cast<detail::MethodId>(listener),
                       std::bind_front(listener, owner));
        } else {
            return Add(key, owner, {}, std::move(listener));
        }
    }

    /// Removes the last subscription of that method of `owner`, if there is one.
    static void Unsubscribe(NamedEnum auto key, const Tracked* owner, auto method) {
        detail::RemoveLastListener(KeyOf(key), owner, std::bit_cast<detail::MethodId>(method));
    }

    static void Execute(NamedEnum auto key, const Payload&... payload) {
        const Arguments arguments{payload...};
        detail::Dispatch(KeyOf(key), &arguments,
                         [&] { return (EnumName(key) + ... + (" with event data : " + Describe(payload))); });
    }

private:
    // Copies, since a listener may change or destroy what the caller passed.
    using Arguments = std::tuple<Payload...>;

    static detail::BusKey KeyOf(NamedEnum auto key) {
        return {typeid(Arguments), typeid(key), static_cast<int>(key)};
    }

    static std::function<void()> Add(NamedEnum auto key, const Tracked* owner, detail::MethodId method,
                                     auto call) {
        return detail::AddListener(KeyOf(key), {owner, method, [call](const void* arguments) {
                                                    std::apply(call,
                                                               *static_cast<const Arguments*>(arguments));
                                                }});
    }

    static std::string Describe(bool payload) { return payload ? "true" : "false"; }
    static std::string Describe(const std::string& payload) { return payload; }
    template <class T>
    static std::string Describe(const std::vector<T>& payload) {
        return "a list of " + std::to_string(payload.size());
    }
};

namespace detail {

// The bus that a listener belongs to, by its parameters.
template <class Result, class Class, class... Args>
EventManager<std::remove_cvref_t<Args>...> BusOf(Result (Class::*)(Args...));
template <class Result, class Class, class... Args>
EventManager<std::remove_cvref_t<Args>...> BusOf(Result (Class::*)(Args...) const);
template <class Lambda>
auto BusOf(const Lambda&) -> decltype(BusOf(&Lambda::operator()));

}  // namespace detail

template <class... Payload>
void Raise(UIEvents key, const Payload&... payload) {
    EventManager<Payload...>::Execute(key, payload...);
}

/// Subscribes until `owner` is next disabled.
template <std::derived_from<Component> Owner>
void Listen(UIEvents key, Owner* owner, auto listener) {
    owner->WhenDisabled(decltype(detail::BusOf(listener))::Subscribe(key, owner, listener));
}

/// Subscribes until `Unsubscribe`, or for as long as `owner` lives.
void Subscribe(UIEvents key, auto* owner, auto listener) {
    decltype(detail::BusOf(listener))::Subscribe(key, owner, listener);
}

void Unsubscribe(UIEvents key, const Tracked* owner, auto method) {
    decltype(detail::BusOf(method))::Unsubscribe(key, owner, method);
}

}  // namespace boltyard
