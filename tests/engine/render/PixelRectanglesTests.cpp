#include <gtest/gtest.h>

#include "engine/render/pipeline/PictureFit.h"

namespace mavu {
namespace {

/// How many of the rectangles hold the centre of each pixel of a 300 x 300 field.
std::vector<int> coverage(const std::vector<Rect>& rects) {
    std::vector<int> counts(300 * 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            for (const Rect& rect : rects) counts[y * 300 + x] += rect.contains({x + 0.5f, y + 0.5f});
    return counts;
}

TEST(PixelRectangles, SeparatedOnesCoverEveryPixelOnceAndFewMore) {
    struct Case {
        std::string_view what;
        std::vector<Rect> given;
        size_t count;  ///< of the rectangles made
        int extra;     ///< pixels covered beyond the given ones, at most
    };
    const Case cases[]{
        {"none", {}, 0, 0},
        {"an empty one", {Rect(10, 10, 0, 5)}, 0, 0},
        {"one", {Rect(10, 20, 30, 40)}, 1, 0},
        {"far apart", {Rect(0, 0, 20, 20), Rect(200, 200, 30, 30)}, 2, 0},
        {"one inside another", {Rect(10, 10, 100, 100), Rect(20, 20, 10, 10)}, 1, 0},
        {"close together", {Rect(0, 0, 100, 100), Rect(104, 0, 100, 100)}, 1, 400},
        // A standing figure over the wide patch of floor that its shadow can reach.
        {"a tall one over a wide one", {Rect(120, 40, 60, 250), Rect(20, 10, 260, 60)}, 4, 0},
        {"crossing", {Rect(100, 0, 40, 300), Rect(0, 120, 300, 40)}, 3, 0},
        {"a third that two make worth joining",
         {Rect(0, 0, 60, 60), Rect(63, 0, 60, 123), Rect(0, 63, 60, 60)},
         1,
         600},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::vector<Rect> made = separated(each.given);
        EXPECT_EQ(made.size(), each.count);
        const std::vector<int> given = coverage(each.given), covered = coverage(made);
        int extra = 0;
        for (size_t pixel = 0; pixel < given.size(); ++pixel) {
            ASSERT_LE(covered[pixel], 1) << "twice at " << pixel % 300 << ", " << pixel / 300;
            ASSERT_TRUE(covered[pixel] || !given[pixel]) << "left out at " << pixel % 300 << ", " << pixel / 300;
            extra += covered[pixel] && !given[pixel];
        }
        EXPECT_LE(extra, each.extra);
        for (const Rect& rect : made) EXPECT_FALSE(rect.empty());
    }
}

}  // namespace
}  // namespace mavu
