// The worker pool runs every part of every job exactly once, on several
// threads, and hands back a part's exception after all parts have ended.
#include "cli/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace trisym::cli {
namespace {

TEST(WorkerPool, EveryPartOnceJobAfterJob) {
    for (const std::size_t threads : {0, 1, 3, 7}) {
        WorkerPool pool(threads);
        EXPECT_EQ(pool.Threads(), threads + 1);
        for (const std::size_t parts : {1, 2, 5, 64}) {
            for (int job = 0; job < 50; ++job) {
                std::vector<std::atomic<int>> runs(parts);
                pool.Run(parts, [&](std::size_t part) { ++runs[part]; });
                for (std::size_t part = 0; part < parts; ++part) {
                    ASSERT_EQ(runs[part].load(), 1) << threads << " threads, part " << part << " of " << parts;
                }
            }
        }
    }
}

TEST(WorkerPool, PartsRunOnSeveralThreads) {
    WorkerPool pool(3);
    std::mutex mutex;
    std::set<std::thread::id> seen;
    std::atomic<int> waiting{0};
    // Each part waits until all four run at once: only four threads can.
    pool.Run(4, [&](std::size_t) {
        {
            const std::lock_guard lock(mutex);
            seen.insert(std::this_thread::get_id());
        }
        ++waiting;
        while (waiting.load() < 4) {
            std::this_thread::yield();
        }
    });
    EXPECT_EQ(seen.size(), 4u);
}

TEST(WorkerPool, AFailingPartIsRethrownAfterTheOthersEnd) {
    WorkerPool pool(2);
    std::atomic<int> ended{0};
    EXPECT_THROW(pool.Run(6,
                          [&](std::size_t part) {
                              ++ended;
                              if (part == 2) {
                                  throw std::runtime_error("part 2");
                              }
                          }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), 6);
    std::atomic<int> next{0};
    pool.Run(3, [&](std::size_t) { ++next; });  // the pool goes on
    EXPECT_EQ(next.load(), 3);
}

}  // namespace
}  // namespace trisym::cli
