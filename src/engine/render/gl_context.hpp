// Which GL context is current, as a number that changes whenever a context is made or dropped. GPU copies remember
// the number they were made in, so a copy from a context that is gone is made again rather than used.
#pragma once

#include <cstdint>

namespace engine::gl {
// 0 while no context is current.
std::uint64_t CurrentContext();
// The window calls these as it makes and drops its context.
std::uint64_t BeginContext();
void EndContext();
}  // namespace engine::gl
