#pragma once
// A button's press that calls a component's method, for as long as the component lives: the button may
// outlast it (a scene being torn down), and then the press does nothing.
#include <functional>

#include "engine/core/ref.h"

namespace UiKit {
template <typename C>
std::function<void()> Call(C* component, void (C::*method)()) {
    Ref<C> self = component;
    return [self, method] {
        if (C* c = self.get()) (c->*method)();
    };
}

template <typename C>
std::function<void()> Call(C& component, void (C::*method)()) {
    return Call(&component, method);
}
}  // namespace UiKit
