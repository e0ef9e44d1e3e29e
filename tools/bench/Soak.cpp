#include "app/Application.h"
#include "engine/automation/Locate.h"
#include "engine/automation/SimulatedUser.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Rendering.h"
#include "host/Host.h"
#include "scene/actor/QmActor.h"
#include "scene/objects/QmSceneRoot.h"
#include "tools/bench/Bench.h"
#include "ui/panels/UIManager.h"

namespace mavu::bench {
namespace {

constexpr int width = 1280, height = 720;

/// Waits for the workers, so that a visit takes the same frames however busy the machine is.
void frame() {
    Engine::step(SimulatedUser::frameSeconds);
    Rendering::drawScreen();
}

/// Steps until `done`, giving up after that many seconds of the application's time.
void stepUntil(const std::function<bool()>& done, float seconds, std::string_view waitingFor) {
    for (int i = 0; !done(); ++i) {
        if (i > seconds * 60) throw std::runtime_error(concat("soak: no ", waitingFor, " after ", seconds, " s"));
        frame();
    }
}

void settle() {
    int calm = 0;
    stepUntil([&] { return (calm = !InputFeed::waiting() && !UIManager::busy() ? calm + 1 : 0) > 3; }, 60, "rest");
}

Vector2 where(std::string_view target) {
    const Ref<SceneObject> object = Locate::one(target);
    Locate::scrollIntoView(*object);
    return Locate::onScreen(*object).value().center();
}

/// One visit as an artist makes it: the mannequin opens, a hand is dragged, a painting gets a stroke, and the
/// artist leaves both.
void visit(SimulatedUser& user, const ModelEntry& model) {
    Host& host = *Host::current();
    if (host.state() == Host::State::Launcher) host.open(model);
    stepUntil([&] { return host.state() == Host::State::Visiting; }, 60, "model");
    settle();

    const Ref<QmSceneRoot> root = QmSceneRoot::singleton();
    root->setSelectObject(root->firstActor());
    settle();
    user.drag(where("IK RightHand/posHelper"), {60, 80});
    settle();

    user.click(where("top/_createOldPainter"));
    settle();
    user.click(where("_createMultiFramePaint"));
    user.click(where("_1280x720"));
    stepUntil([] { return !Locate::all("content/f0").empty(); }, 20, "painting");
    settle();
    std::vector<PointerSample> points;
    for (int i = 0; i <= 8; ++i) points.push_back({.position = {400.f + 50 * i, 300.f + 10 * i}});
    user.stroke(points);
    settle();
    user.click(where("backs/_back[0]"));
    settle();

    user.click(where("top/_back"));
    settle();
    user.click(where("_yes"));
    stepUntil([&] { return host.state() == Host::State::Launcher; }, 20, "launcher");
    settle();
}

}  // namespace

/// Memory after many visits less that after a few: what each visit leaves behind.
void measureSoak(Arguments) {
    const Application application({.engine = {.offscreen = true, .width = width, .height = height},
                                   .host = {.model = "ch_001", .defaults = Data::map({{"tips", false}})}});
    const ModelEntry model = Catalogue::model("ch_001");
    SimulatedUser user(frame);
    double afterFew = 0;
    for (int round = 1; round <= 50; ++round) {
        visit(user, model);
        if (round == 5) afterFew = residentMiB();
    }
    report("soak.visit_mib", residentMiB());
    report("soak.growth_mib", residentMiB() - afterFew);
}

}  // namespace mavu::bench
