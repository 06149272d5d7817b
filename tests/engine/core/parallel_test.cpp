// Pieces of a frame's work shared out over the workers: each runs once, all are done on return, and a throw reaches
// the caller only after the rest ran.
#include "engine/core/parallel.hpp"
#include "engine/core/log.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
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

class SideBySide : public testing_support::EngineTest {};

TEST_F(SideBySide, WhatAPieceThrowsIsReportedForItsOwnerOnceAllHaveRun) {
    std::vector<engine::Object*> owners;
    for (int i = 0; i < 6; ++i)
        owners.push_back(&scene().Create("Owner" + std::to_string(i)));
    std::vector<std::string> reports;
    std::uint64_t listening = engine::log::Listen(
        [&](const std::string& text, const std::string&, engine::LogType) { reports.push_back(text); });
    ExpectErrors(2);
    engine::log::SetQuiet(true);
    std::vector<std::atomic<int>> runs(owners.size());
    engine().GuardSideBySide(
        owners.size(), [&](std::size_t i) { return owners[i]->id(); },
        [&](std::size_t i) {
            runs[i].fetch_add(1);
            if (i == 1 || i == 4) throw std::runtime_error("piece " + std::to_string(i));
        });
    engine::log::SetQuiet(false);
    engine::log::Unlisten(listening);
    for (const std::atomic<int>& run : runs)
        EXPECT_EQ(run.load(), 1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("Owner1"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("piece 1"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("Owner4"), std::string::npos) << reports[1];
}

}  // namespace
