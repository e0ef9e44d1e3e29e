#pragma once

#include "engine/core/SceneData.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/events/EventSystem.h"
#include "support/EngineTest.h"

namespace mavu {

/// A black overlay canvas, a pixel to a unit, with an event system.
class CanvasTest : public EngineTest {
protected:
    Ref<SceneObject> add(std::string_view yaml) { return SceneData::parse(yaml, {.parent = canvas->transform()}); }

    Ref<Canvas> canvas = SceneData::parse(R"(
        name: ui
        RectTransform:
        Canvas:
        GraphicRaycaster:
        EventSystem:
        Image: {color: "#000000", raycastTarget: false})")
                             ->get<Canvas>();
    Ref<EventSystem> events = canvas->get<EventSystem>();
};

}  // namespace mavu
