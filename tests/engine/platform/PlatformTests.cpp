/*
 * Exercises the platform layer against the real process: messages to and from the host, the GL
 * library, the allocator's settings and the screen's orientation. A small component echoes what
 * the host posts, which shows on which frame an answer arrives. The memory tests set the
 * thresholds first and then read glibc's own statistics, so they measure the allocator and not the
 * engine's bookkeeping.
 */
#include "engine/core/Component.h"
#include "engine/platform/HostChannel.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Register.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "support/WorldTest.h"

#include <dlfcn.h>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <latch>
#include <thread>

namespace mavu {
namespace {

using PlatformTest = WorldTest;

// Answers each message from inside its own handler, so that a message delivered too early would
// show up as an extra entry in the list.
struct EchoBridge : Component {
    std::vector<std::string> heard;

    void m2zk(const std::string& text) {
        heard.push_back(text);
        HostChannel::call("zk2m", text);
    }
    static void describe(Class<EchoBridge>& c) { c.handler("m2zk", &EchoBridge::m2zk); }
};

TEST_F(PlatformTest, TheHostsAnswerArrivesInTheNextFrameAndNeverInsideTheCall) {
    registerPlatform();
    // The first name is the one the host's functions are provided under, the second that of the
    // object that receives its posts.
    HostChannel::settings() = {"Host", "bridge"};
    auto bridge = SceneObject::create("bridge")->add<EchoBridge>();
    EXPECT_THROW(HostChannel::call("zk2m", "lost"), std::runtime_error);

    // The host posts its answer while the call is still running, and yet nothing may be heard
    // before the next step.
    HostChannel::provide("Host", "zk2m", [](const std::string& text) { HostChannel::post("m2zk", text + "!"); });
    HostChannel::call("zk2m", "ready");
    EXPECT_TRUE(bridge->heard.empty());
    // The first step delivers "ready!", whose echo makes the host post "ready!!" for the second.
    // The answer to that one is still waiting, so there are exactly two entries.
    step(2);
    EXPECT_EQ(bridge->heard, (std::vector<std::string>{"ready!", "ready!!"}));

    HostChannel::post("unknown", "");
    step();
    EXPECT_EQ(takeErrors("unknown"), 1);
}

// Or the GL loader searches the linker's paths for it at the first call of every GL function.
TEST_F(PlatformTest, AContextLeavesTheGlxLibraryLoadedForTheGlLoaderToFind) {
    Window::useOffscreenContext();
    // RTLD_NOLOAD loads nothing: it yields a handle only if the library is already in the process.
    EXPECT_NE(dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD), nullptr);
}

/// However large the blocks that came and went before, one of the size that gets pages of its own gives them back as
/// soon as it is freed, and a smaller one is taken from the heap.
TEST(Memory, ALargeBlockGivesItsPagesBackAsSoonAsItIsFreed) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer brings an allocator of its own, which these thresholds do not steer";
#endif
#endif
    Memory::fixThresholds();
    // The bytes in blocks that malloc took straight from mmap, outside its heaps.
    const auto ownPages = [] { return mallinfo2().hblkhd; };
    // Left to itself, glibc raises its mmap threshold when such a block is freed, so a later round
    // would find the large block on the heap.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const size_t before = ownPages();
        for (const size_t size : {Memory::ownPagesFrom + 4096, Memory::ownPagesFrom / 4}) {
            char* block = static_cast<char*>(std::malloc(size));
            asm volatile("" : : "r"(block) : "memory");  // Or the pair might be left out.
            EXPECT_EQ(ownPages() > before, size >= Memory::ownPagesFrom) << size;
            std::free(block);
            EXPECT_EQ(ownPages(), before);
        }
    }
}

/// Threads that allocate at once share the few heaps there are, and make no more.
TEST(Memory, ManyThreadsShareFewHeaps) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer brings an allocator of its own, which these settings do not steer";
#endif
#endif
    Memory::fixThresholds();
    const auto heaps = [] {
        char* text = nullptr;
        size_t length = 0;
        FILE* out = open_memstream(&text, &length);
        malloc_info(0, out);
        // Closing the stream completes the text and its terminating zero; the buffer is then ours
        // to free.
        std::fclose(out);
        int count = 0;
        for (const char* at = text; (at = std::strstr(at, "<heap nr=")); ++at) ++count;
        std::free(text);
        return count;
    };
    const int before = heaps();
    constexpr int threads = 3 * Memory::heapsAtMost;
    // Holds each thread, with its block allocated, until the last one has arrived, so that no heap
    // is handed on by a thread that has ended.
    std::latch allHold(threads);
    std::vector<std::jthread> holders;
    for (int i = 0; i < threads; ++i)
        holders.emplace_back([&allHold] {
            std::vector<char> held(4096, 1);
            allHold.arrive_and_wait();
        });
    // Destroying a jthread joins it, so the heaps are counted after the threads are gone.
    holders.clear();
    EXPECT_LE(heaps(), std::max(before, Memory::heapsAtMost));
}

TEST_F(PlatformTest, ARequestedOrientationReshapesTheScreenOnlyWhenItStandsTheOtherWay) {
    using enum ScreenOrientation;
    // The steps build on each other: AutoRotation keeps the portrait that the step before it left
    // behind.
    const std::tuple<ScreenOrientation, ScreenOrientation, int> steps[] = {{LandscapeRight, LandscapeRight, 1280},
                                                                           {Portrait, Portrait, 720},
                                                                           {AutoRotation, Portrait, 720},
                                                                           {LandscapeLeft, LandscapeLeft, 1280}};
    for (const auto& [requested, resulting, width] : steps) {
        Screen::setOrientation(requested);
        EXPECT_EQ(Screen::orientation(), resulting);
        // The sides are 1280 and 720, which add up to 2000, so the width alone gives the height.
        EXPECT_EQ(Screen::size(), Vector2(float(width), float(2000 - width)));
    }
}

}  // namespace
}  // namespace mavu
