/*
 * Checks the figure built from the content folder, once for each build, by walking its clips frame
 * by frame: poses against the ground and the limits of the joints, animations for steady turning
 * and a closed loop. A frame holds one joint for each node, under the node's index in the model.
 */
#include "figure/Figure.h"

#include <gtest/gtest.h>

namespace mavu::sculpt {
namespace {

class StockFigure : public testing::TestWithParam<Build> {
protected:
    Figure figure{MAVU_CONTENT "/figure", GetParam()};
};

float lowestOfBody(Model model) {
    // The model is a copy, so hiding the hair does not reach the caller's figure.
    model.nodes[model.find("Hair")].hidden = true;
    return Studio(model).extent().min.y;
}

// q and -q are the same rotation, hence the absolute value; the cap at 1 keeps rounding from
// taking acos out of its domain.
float degreesBetween(quat a, quat b) { return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f))); }

TEST_P(StockFigure, RestsOnTheGroundInEveryPoseAndKeepsItsJointsWithinNature) {
    const Model& model = figure.model;
    for (const Model::Clip& clip : model.clips)
        for (size_t frame = 0; frame < clip.frames.size(); ++frame) {
            SCOPED_TRACE(clip.name + " frame " + std::to_string(frame));
            const float lowest = lowestOfBody(figure.inClip(clip.name, frame));
            EXPECT_GT(lowest, -0.012f);
            if (clip.name != "p_jump" && clip.name != "a_run") EXPECT_LT(lowest, 0.005f);

            for (const std::string side : {"Left", "Right"}) {
                auto turn = [&](const char* bone) { return clip.frames[frame][model.find(side + bone)].rotation; };
                // The forearm folds the opposite way to the calf, so its inverse is held against
                // the same axis.
                for (quat hinge : {turn("Calf"), glm::conjugate(turn("Forearm"))}) {
                    EXPECT_NEAR(glm::axis(hinge).x, 1, 1e-3f) << side;
                    // Allows a bend from 4.9 to 159.1 degrees, so a straight joint fails too.
                    EXPECT_NEAR(glm::degrees(glm::angle(hinge)), 82, 77.1f) << side;
                }
                EXPECT_GT((turn("Hand") * axisY).y, 0) << side << " wrist is bent beyond a right angle";
                EXPECT_LT(degreesBetween(turn("Foot"), unturned), 75) << side;
            }
        }
}

TEST_P(StockFigure, AnimationsLoopWithoutAJerk) {
    for (const Source& animation : figure.animations.items()) {
        const auto& [name, rate, frames, turned, moved] = figure.clip(animation["id"].text());
        for (int node : turned) {
            SCOPED_TRACE(name + " " + figure.model.nodes[node].name);
            // Exact equality: the last frame repeats the first, so the loop has no seam.
            EXPECT_EQ(frames.front()[node].rotation, frames.back()[node].rotation);
            for (size_t i = 1; i < frames.size(); ++i)
                EXPECT_LT(degreesBetween(frames[i - 1][node].rotation, frames[i][node].rotation), 40) << "frame " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, StockFigure, testing::Values(Build::Male, Build::Female),
                         [](auto& info) { return info.param == Build::Male ? "Male" : "Female"; });

}  // namespace
}  // namespace mavu::sculpt
