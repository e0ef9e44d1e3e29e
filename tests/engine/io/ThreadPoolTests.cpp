/*
 * Posts work from several threads at once and checks that each piece runs exactly once, that both
 * a drain and the pool's destructor wait for it, and that a Background hands its value or its
 * exception to the caller of take().
 */
#include <gmock/gmock.h>

#include <latch>
#include <mutex>
#include <thread>

#include "engine/io/ThreadPool.h"

namespace mavu {
namespace {

TEST(ThreadPool, WorkPostedFromManyThreadsRunsOnceEachAndIsFinishedBeforeTheEnd) {
    constexpr int posters = 4, each = 300;
    std::atomic<int> done = 0;
    std::mutex mutex;
    std::vector<int> seen;
    {
        ThreadPool pool(3);
        std::latch go(posters);
        std::vector<std::jthread> threads;
        for (int poster = 0; poster < posters; ++poster)
            threads.emplace_back([&, poster] {
                go.arrive_and_wait();
                for (int i = 0; i < each; ++i)
                    ASSERT_TRUE(pool.post([&, value = poster * each + i] {
                        // The pool's threads share the vector, so the lock guards it. The counter
                        // is atomic because later work raises it without the lock.
                        const std::lock_guard lock(mutex);
                        seen.push_back(value);
                        ++done;
                    }));
            });
        // Destroying the threads joins them, so all 4 * 300 = 1200 posts are made before the drain
        // begins.
        threads.clear();
        pool.drain();
        EXPECT_EQ(done, posters * each);
        // And what is posted last is finished by the pool's end, without a drain.
        for (int i = 0; i < each; ++i) ASSERT_TRUE(pool.post([&] { ++done; }));
    }
    EXPECT_EQ(done, posters * each + each);
    std::ranges::sort(seen);
    EXPECT_EQ(std::ranges::adjacent_find(seen), seen.end());
    EXPECT_EQ(seen.size(), size_t(posters * each));
}

TEST(ThreadPool, ABackgroundValueComesWithItsErrorAndADrainWaitsForEveryPool) {
    ThreadPool own(2);
    std::atomic<bool> ownDone = false;
    ASSERT_TRUE(own.post([&] {
        // The sleep makes it likely that this work is still running when drainAll() is called.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ownDone = true;
    }));
    Background<std::string> good([] { return std::string(1000, 'x'); });
    Background<int> bad([]() -> int { throw std::runtime_error("no such file"); });
    ThreadPool::drainAll();
    EXPECT_TRUE(ownDone);
    ASSERT_TRUE(good.isDone() && bad.isDone());
    EXPECT_EQ(good.take().size(), 1000u);
    EXPECT_THROW(bad.take(), std::runtime_error);
}

}  // namespace
}  // namespace mavu
