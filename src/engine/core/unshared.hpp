// State that a component keeps for itself alone: its place in a runtime, or what it made from its own transform and
// settings. A copy of the component starts with none of it, and assigning another component's settings leaves the
// component's own as it was; each part of it must therefore check what it was made from before it is used.
#pragma once

namespace engine {

template <class T>
struct Unshared : T {
    Unshared() = default;
    Unshared(const Unshared&) : T() {}
    Unshared& operator=(const Unshared&) { return *this; }
    using T::operator=;
};

}  // namespace engine
