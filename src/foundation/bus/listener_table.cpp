/*
 * Keeps one chain of listeners per event key, in order of subscription, in one global table. A
 * dispatch walks a copy of the chain and skips listeners whose owner is gone; these are swept out
 * when the next one is added to that chain.
 */
#include "foundation/bus/listener_table.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace boltyard::detail {
namespace {

using Chain = std::vector<std::shared_ptr<const BusListener>>;

struct ListenerTable {
    std::map<BusKey, Chain> Chains;
};

Chain& ChainOf(const BusKey& key) { return Global<ListenerTable>().Chains[key]; }

}  // namespace

std::function<void()> AddListener(const BusKey& key, BusListener listener) {
    Chain& chain = ChainOf(key);
    std::erase_if(chain, [](const auto& each) { return !each->Owner; });
    chain.push_back(std::make_shared<const BusListener>(std::move(listener)));
    // The weak pointer names this one entry, so undoing twice, or after the sweep, removes
    // nothing: `lock` then gives null, which no entry equals.
    return [key, added = std::weak_ptr(chain.back())] { std::erase(ChainOf(key), added.lock()); };
}

void RemoveLastListener(const BusKey& key, const Tracked* owner, MethodId method) {
    Chain& chain = ChainOf(key);
    const auto last = std::find_if(chain.rbegin(), chain.rend(), [&](const auto& each) {
        return each->Owner == owner && each->Method == method;
    });
    // A reverse iterator's base lies one past its element: for a match at index 1, `last.base()`
    // is index 2 and `std::next(last).base()` is 1.
    if (last != chain.rend()) chain.erase(std::next(last).base());
}

void Dispatch(const BusKey& key, const void* payload, const std::function<std::string()>& describe) {
    // A copy: what the listeners subscribe and unsubscribe counts from the next dispatch on.
    const Chain chain = ChainOf(key);
    try {
        for (const auto& listener : chain) {
            if (listener->Owner) listener->Call(payload);
        }
    } catch (const std::exception& error) {
        LogError("Error while invoking event type : {}! Error : {}", describe(), error.what());
        ReportFault(std::current_exception());
    }
}

}  // namespace boltyard::detail
