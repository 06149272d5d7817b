// Shared by the tween makers: the runner, and tweens that read their start from a getter when they begin.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/tween/tween_service.hpp"

#include <functional>
#include <memory>

namespace engine::tweening {

inline TweenService& Runner() {
    return Engine::Current().Get<TweenService>();
}

template <class T>
T Mix(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

template <>
inline Color Mix(const Color& from, const Color& to, float share) {
    return Lerp(from, to, share);
}

// A tween from whatever `get` reads at its start to `to`.
template <class T>
Tween Setter(const TweenOwner& owner, std::function<bool(T&)> get, std::function<bool(const T&)> set, T to,
             float duration) {
    TweenState& state = Runner().Add(owner, duration);
    auto from = std::make_shared<T>();
    state.begin = [from, get = std::move(get)] { return get(*from); };
    state.apply = [from, to, set = std::move(set)](float eased) { return set(Mix(*from, to, eased)); };
    return Tween(state.id);
}

}  // namespace engine::tweening
