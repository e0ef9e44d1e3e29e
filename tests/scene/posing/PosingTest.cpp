/*
 * Builds a small scene without screens and puts one selected figure into it for the posing tests.
 * The constructor registers the classes, parses the stage, installs the workspace services and
 * opens the first model, in that order, as each step uses the one before. Later calls of open
 * replace the figure within the same scene, and the remaining methods look up nodes and measure
 * the skeleton.
 */
#include "scene/posing/PosingTest.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"
#include "engine/packages/Package.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "foundation/Register.h"
#include "scene/Register.h"
#include "scene/Services.h"
#include "tween/Register.h"
#include "ui/Register.h"
#include "workspace/main/ScreenWidgets.h"

namespace mavu {
namespace {

constexpr std::string_view stage = R"(
name: stage
EventSystem:
QmUndoManager:
children:
  - include: scenes/config
  - include: scenes/materials
  - {name: app, VyApp: , QmApp: , children: [{include: scenes/sceneRoot}]}
)";

struct NoScreens : WorkspaceServices {
    NoScreens(Ref<QmUndoManager> history, int& autoSaves) : history(std::move(history)), autoSaves(autoSaves) {}

    Ref<QmUndoManager> undoManager() override { return history; }
    bool handPanelVisible() override { return true; }
    Routine auto_save() override {
        // The co_return makes this a coroutine that ends without waiting, so counting is all that
        // a save does here.
        ++autoSaves;
        co_return;
    }

    Ref<QmUndoManager> history;
    int& autoSaves;
};

}  // namespace

PosingTest::PosingTest() {
    registerFoundation();
    registerTween();
    registerUi();
    registerScene();
    registerClasses<QmBlurUI>();  // The camera rig carries one.
    Rendering::setDrawsScreen(false);
    history = SceneData::parse(stage)->get<QmUndoManager>();
    installWorkspace(std::make_unique<NoScreens>(history, autoSaves));
    root = QmSceneRoot::singleton();
    open("ch_001");
}

void PosingTest::open(const std::string& model, const std::function<void(SceneObject&)>& prepare) {
    // The selection is dropped before its object is destroyed. On the first call, from the
    // constructor, there is no actor yet and nothing to destroy.
    root->setSelectObject(nullptr);
    if (actor) destroyNow(root->actorRoot->object());
    const Ref<Package> package = Package::loadFromFile(Resources::locate("packages/" + model + ".mavu").value());
    root->actorRoot =
        package->loadAll().at(0).as<SceneObject>()->clone(root->transform(), Keep::Local, prepare)->transform();
    actor = root->firstActor();
    root->setSelectObject(actor);
    setMode(CtrlType::SubPositionCtrl);
    // Comes last, so that selecting the actor and setting the mode leave no undo entry behind.
    history->clear();
}

void PosingTest::setMode(CtrlType mode) {
    root->setCtrlType(mode);
    wait(0.4f);
}

Ref<Transform> PosingTest::node(std::string_view name, std::string_view below) const {
    for (const auto& found : actor->getAllInChildren<Transform>(Inactive::Include))
        if (found->name() == name) return found->find(below);
    throw std::invalid_argument(concat("no node ", name));
}

Vector2 PosingTest::seen(Vector3 point) { return Camera::main()->worldToScreenPoint(point).xy(); }

std::vector<Vector3> PosingTest::skeleton() const {
    std::vector<Vector3> places;
    // The ponytail is left out because it swings on its own. The traversal order matters, as
    // largestMoveSince compares the lists index by index.
    for (const auto& bone : node("Hips")->getAllInChildren<Transform>(Inactive::Include))
        if (bone->layer() == 0 && !bone->name().starts_with("Ponytail")) places.push_back(bone->position());
    return places;
}

float PosingTest::largestMoveSince(const std::vector<Vector3>& before) const {
    float largest = 0;
    for (size_t i = 0; Vector3 place : skeleton()) largest = std::max(largest, distance(place, before.at(i++)));
    return largest;
}

}  // namespace mavu
