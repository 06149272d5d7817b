// Shares out independent pieces of one frame's work (posing the skeletons) over a few worker threads and the calling
// thread, and returns when every piece is done. A piece may touch only what is its own and read what no piece
// writes: it must not log, change the scene or call game code.
#pragma once

#include <cstddef>
#include <functional>

namespace engine::parallel {

// Runs `piece(i)` once for every i below `count`, then returns; rethrows the first exception a piece threw. One
// piece, or a machine without spare cores, runs them in turn on the caller. With `more_soon`, the workers stay up a
// moment for another job. Main thread.
void For(std::size_t count, const std::function<void(std::size_t)>& piece, bool more_soon = false);

// Wakes the workers ahead of a job that comes in a moment, so that they are up when it does; `more_soon` on a job
// keeps them up for the next. Waking costs a worker tens of microseconds, a piece often less.
void Warm();

// The worker threads beside the caller.
int workers();

}  // namespace engine::parallel
