#include "engine/widgets/Register.h"

#include "engine/core/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Gradient.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Register.h"
#include "engine/widgets/events/EventSystem.h"
#include "engine/widgets/events/Raycaster.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/text/TextMesh.h"

namespace mavu {

void registerWidgets() {
    registerClasses<RectTransform, Canvas, CanvasScaler, CanvasGroup, Mask, RectMask>();
    registerClasses<Graphic, Image, RawImage, Gradient, Text, TextMesh>();
    registerClasses<EventSystem, GraphicRaycaster, PhysicsRaycaster>();
    World::on(Stage::UiEvents, Canvas::fitAll);
    World::on(Stage::UiEvents, EventSystem::process);
    World::on(Stage::Layout, Canvas::fitAll);
    registerControls();
}

}  // namespace mavu
