/*
 * Gives the foundation tests their registered types, file paths and a way to run routines.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/SceneData.h"
#include "foundation/Register.h"
#include "support/EngineTest.h"
#include "support/Patience.h"

namespace mavu {

class FoundationTest : public EngineTest {
protected:
    FoundationTest() { registerFoundation(); }

    std::string file(const std::string& name) const { return folder() + "/" + name; }

    /// Runs it to its end, and gives its last value.
    Value finish(Routine routine) {
        // The host is made on first use and kept, so later routines share it.
        if (!_host) _host = SceneObject::create("host");
        _host->transform()->startRoutine(routine);
        EXPECT_TRUE(stepUntil([&] { return !routine.running(); }));
        return routine.value();
    }

private:
    Ref<SceneObject> _host;
};

}  // namespace mavu
