#include <latch>

#include "engine/io/Files.h"
#include "engine/io/ThreadPool.h"
#include "foundation/FoundationTest.h"
#include "foundation/tasks/Task.h"

namespace mavu {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using Vy::Threading::InvalidOperation;
using Vy::Threading::Task;
using Tasks = FoundationTest;

TEST_F(Tasks, EndWithTheirResultOrTheirError) {
    Task good([] { return 7; });
    Task bad([] { throw std::runtime_error("broken"); });
    good.start();
    bad.startInShareThread();
    ASSERT_TRUE(stepUntil([&] { return !good.wait() && !bad.wait(); }));
    EXPECT_EQ(good.result(), 7);
    EXPECT_TRUE(bad.isFaulted());
    EXPECT_EQ(bad.exceptionText(), "broken");
    EXPECT_THAT([&] { good.start(); },
                ThrowsMessage<InvalidOperation>(StrEq("Invalid state transition; Successful=Running")));
}

TEST_F(Tasks, OneThatNoWorkerTakesEndsFaulted) {
    ThreadPool refusing(0);
    Task<int> task([] { return 7; });
    task.startOn(refusing);
    EXPECT_TRUE(task.isFaulted());
    EXPECT_EQ(task.exceptionText(), "ThreadPool.post == false");
    EXPECT_EQ(takeErrors("ThreadPool.post == false"), 1);
    EXPECT_EQ(task.result(), 0);
}

TEST_F(Tasks, TwoShareTheWorkersAndTheRestAreFinishedBeforeTheEnd) {
    std::latch release(1);
    std::atomic<int> started = 0;
    for (int i = 0; i < 5; ++i) {
        Task task([&, path = file(toText(i))] {
            ++started;
            release.wait();
            Files::writeText(path, "complete");
        });
        task.startInShareThread();
        EXPECT_THAT([&] { task.start(); }, ThrowsMessage<InvalidOperation>(StrEq("Invalid state transition; Running")));
    }
    EXPECT_TRUE(stepUntil([&] { return started >= 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(started, 2);

    release.count_down();
    restart();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Files::readText(file(toText(i))), "complete");
}

}  // namespace
}  // namespace mavu
