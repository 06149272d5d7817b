// Pieces of a frame's work shared out over the workers: each runs once, all are done on return, and a throw reaches
// the caller only after the rest ran.
#include "engine/core/parallel.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(Parallel, EveryPieceRunsOnceBeforeTheCallReturnsJobAfterJob) {
    // Many small jobs in a row: a worker that wakes late for one must not run a piece of the next twice or miss it.
    std::vector<std::atomic<int>> runs(97);
    for (int job = 0; job < 500; ++job) {
        std::size_t count = 1 + std::size_t(job) % runs.size();
        engine::parallel::For(count, [&](std::size_t i) { runs[i].fetch_add(1); });
        for (std::size_t i = 0; i < runs.size(); ++i)
            ASSERT_EQ(runs[i].exchange(0), i < count ? 1 : 0) << "piece " << i << " of job " << job;
    }
    engine::parallel::For(0, [](std::size_t) { FAIL() << "no piece of an empty job runs"; });
}

TEST(Parallel, AThrowingPieceReachesTheCallerOnceTheOthersAreDone) {
    std::atomic<int> done{0};
    EXPECT_THROW(engine::parallel::For(64,
                                       [&](std::size_t i) {
                                           if (i == 5) throw std::runtime_error("piece five");
                                           done.fetch_add(1);
                                       }),
                 std::runtime_error);
    EXPECT_EQ(done.load(), 63);
    // The pool is still whole afterwards.
    engine::parallel::For(8, [&](std::size_t) { done.fetch_add(1); });
    EXPECT_EQ(done.load(), 71);
}

}  // namespace
