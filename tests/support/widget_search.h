#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace boltyard {

/// Every widget of a kind under `root` that holds `wanted`, from the root down.
template <class T>
std::vector<const T*> FindAll(const Object& root, const std::function<bool(const T&)>& wanted) {
    std::vector<const T*> found;
    const auto* self = dynamic_cast<const T*>(&root);
    if (self && wanted(*self)) found.push_back(self);
    for (const auto& child : root.Children())
        std::ranges::copy(FindAll<T>(*child, wanted), std::back_inserter(found));
    return found;
}

inline Rect OnCanvas(const Widget& widget) { return widget.ToCanvas(widget.Area()); }

}  // namespace boltyard
