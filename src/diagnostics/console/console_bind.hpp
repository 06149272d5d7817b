// Binds a button of a page to one of the page's own operations, for as long as the page lives.
#pragma once

#include "engine/ui/selectable.hpp"

namespace Norvale::Utils::Debug::Console {

template <class T>
void OnClick(const engine::Ref<engine::Button>& _button, T& _owner, void (T::*_operation)()) {
    if (!_button) return;
    engine::Ref<T> self(_owner);
    _button->onClick.Connect(self, [self, _operation] {
        if (self) ((*self).*_operation)();
    });
}

}  // namespace Norvale::Utils::Debug::Console
