#include "app/Application.h"
#include "engine/automation/Locate.h"
#include "engine/automation/SimulatedUser.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/render/pipeline/Painter.h"
#include "scene/actor/QmActor.h"
#include "scene/objects/QmSceneRoot.h"
#include "tools/bench/Bench.h"

namespace mavu::bench {
namespace {

constexpr int width = 1280, height = 720;
constexpr int framesPerDrag = 60, framesAfterRelease = 30;

void wait(float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) Engine::step();
}

Ref<QmActor> openMannequin() {
    wait(8);
    const Ref<QmSceneRoot> root = QmSceneRoot::singleton();
    root->setSelectObject(root->firstActor());
    wait(1);
    return root->firstActor();
}

struct Drag {
    double frame;    ///< Median seconds while the hand moves.
    double release;  ///< Of the longest frame afterwards.
};

/// Takes the hand once round a circle that leads out of its reach and back. Undrawn frames still skin the figure.
Drag dragHand(bool drawn) {
    std::vector<double> frames;
    const auto skins = SceneObject::findAll<SkinnedMeshRenderer>();
    // Unlike the engine's own step, this one does not wait for the workers, as a window's frame would not.
    SimulatedUser user([&] {
        frames.push_back(seconds([&] {
            World::step(SimulatedUser::frameSeconds);
            if (drawn) return Rendering::drawScreen();
            for (const auto& skin : skins) skin->posedMesh();
        }));
    });
    const Vector2 start = Locate::onScreen(*Locate::one("IK RightHand/posHelper")).value().center();
    user.press(start);
    for (int i = 1; i <= framesPerDrag; ++i) {
        const float turn = 2 * Pi * float(i) / framesPerDrag;
        user.moveMouse(start + Vector2(std::cos(turn) - 1, std::sin(turn)) * 70);
    }
    const double frame = median(std::exchange(frames, {}));
    user.release();
    for (int i = 0; i < framesAfterRelease; ++i) user.moveMouse(start);
    wait(0.5f);
    return {frame, std::ranges::max(frames)};
}

/// The figure as it stands, drawn once as the program draws it: the scene's own lights on the figure's own materials,
/// multisampled, but without shadows and without anything around it.
class BareFigure {
public:
    explicit BareFigure(const QmActor& actor) : view_(Camera::main()->view()) {
        for (const auto& renderer : actor.renderers())
            if (renderer->active()) renderers_.push_back(renderer);
        glGenFramebuffers(1, &resolved_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
        gl::attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, 0);
    }

    void draw() const {
        glBindFramebuffer(GL_FRAMEBUFFER, samples_.framebuffer);
        gl::clearColor(Color::gray);
        gl::clearDepth();
        const Lighting lighting;  // its shadow maps are never prepared
        Painter painter({samples_.framebuffer, {{0, 0}, {width, height}}}, view_, &lighting);
        painter.begin();
        for (const auto& renderer : renderers_) {
            const Shape shape = renderer->shape(view_);
            const auto& materials = renderer->sharedMaterials();
            if (!shape.mesh || materials.empty()) continue;
            for (int subMesh = 0; subMesh < shape.mesh->subMeshCount(); ++subMesh)
                if (const auto& material = materials[std::min<size_t>(subMesh, materials.size() - 1)])
                    painter.draw(
                        {.shape = shape, .material = material->state(), .subMesh = subMesh, .receivesShadows = false});
        }
        gl::copy(samples_.framebuffer, resolved_, {0, 0, width, height});
    }

private:
    View view_;
    std::vector<Ref<Renderer>> renderers_;
    gl::MultisampleBuffer samples_{width, height};
    GLuint resolved_ = 0;
};

}  // namespace

void measurePose(Arguments) {
    const Application application({.engine = {.offscreen = true, .width = width, .height = height},
                                   .host = {.model = "ch_001", .defaults = Data::map({{"tips", false}})}});
    const Ref<QmActor> actor = openMannequin();
    report("pose.logic_ms", 1e3 * medianOf(5, [] { return dragHand(false).frame; }));
    const double frame = medianOf(3, [] { return dragHand(true).frame; });
    report("pose.frame_ms", 1e3 * frame);
    report("pose.release_ms", 1e3 * medianOf(3, [] { return dragHand(true).release; }));

    // Last, since it leaves GL in a state that the renderer does not expect.
    const BareFigure figure(*actor);
    const double floor = medianSeconds(41, [&] { figure.draw(); });
    report("pose.floor_ms", 1e3 * floor);
    report("pose.frame_over_floor", frame / floor);
}

}  // namespace mavu::bench
