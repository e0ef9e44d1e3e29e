#pragma once

#include "engine/automation/Locate.h"
#include "engine/automation/ScratchFolder.h"
#include "engine/automation/SimulatedUser.h"
#include "engine/io/Bitmap.h"
#include "support/WorldTest.h"

namespace mavu {

/// The whole engine without a display: a 1280 x 720 screen with real GL, data and cache folders of its own,
/// a fixed random seed, and a `user` at the mouse and the keys.
class EngineTest : private ScratchFolder, public WorldTest {
protected:
    EngineTest();

    /// Quits and starts a new, empty world on the same data. Floors above the engine must be registered again.
    void restart();

    /// Holds "data" and "cache", and whatever else the test puts there.
    const std::string& folder() const { return path(); }

    /// Where the user sees the middle of an object: `user.click(at("bottom/_undo"))`.
    static Vector2 at(std::string_view name) { return at(Locate::one(name)); }
    static Vector2 at(const Ref<SceneNode>& node) { return Locate::onScreen(*node->object()).value().center(); }

    static Bitmap screen();
    /// From the bottom left.
    static Color32 pixel(Vector2 position);
    /// For looking at while writing a test.
    static void saveScreen(const std::string& pngPath);

    SimulatedUser user{[this] { step(); }};
};

}  // namespace mavu
