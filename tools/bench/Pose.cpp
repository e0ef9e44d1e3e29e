#include "app/Application.h"
#include "engine/automation/Locate.h"
#include "engine/automation/SimulatedUser.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/Gl.h"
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

/// The figure as it stands, drawn once by bare GL calls: lit and multisampled, without shadows or anything around it.
class BareFigure {
public:
    explicit BareFigure(const QmActor& actor) {
        const View view = Camera::main()->view();
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        for (const auto& renderer : actor.renderers()) {
            if (!renderer->active()) continue;
            const Shape shape = renderer->shape(view);
            for (int index : shape.mesh->triangles()) indices.push_back(int(vertices.size() / 2) + index);
            for (int i = 0; i < shape.mesh->vertexCount(); ++i)
                vertices.insert(vertices.end(), {shape.toWorld.point(shape.mesh->vertices()[i]),
                                                 shape.toWorld.vector(shape.mesh->normals()[i])});
        }
        indexCount = int(indices.size());

        const GLuint program = gl::linkProgram("floor", R"(#version 300 es
            layout(location = 0) in vec3 position;
            layout(location = 1) in vec3 normal;
            uniform mat4 toClip;
            out vec3 facing;
            void main() { facing = normal; gl_Position = toClip * vec4(position, 1.0); })",
                                               R"(#version 300 es
            precision highp float;
            in vec3 facing;
            out vec4 color;
            void main() { color = vec4(vec3(0.3 + 0.7 * max(dot(normalize(facing), vec3(0.4, 0.7, 0.6)), 0.0)), 1.0); })");
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "toClip"), 1, GL_FALSE, view.worldToClip.data());
        upload(vertices, indices);

        glGenFramebuffers(1, &resolved);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved);
        gl::attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, 0);
    }

    void draw() const {
        glBindFramebuffer(GL_FRAMEBUFFER, samples.framebuffer);
        glViewport(0, 0, width, height);
        gl::clearColor(Color::gray);
        gl::clearDepth();
        for (GLenum capability : {GL_BLEND, GL_STENCIL_TEST}) glDisable(capability);
        for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE}) glEnable(capability);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        gl::copy(samples.framebuffer, resolved, {0, 0, width, height});
    }

private:
    static void upload(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
        GLuint layout, buffers[2];
        glGenVertexArrays(1, &layout);
        glBindVertexArray(layout);
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vector3), vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(int), indices.data(), GL_STATIC_DRAW);
        for (size_t i : {0, 1}) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, 3, GL_FLOAT, GL_FALSE, 2 * sizeof(Vector3),
                                  reinterpret_cast<void*>(i * sizeof(Vector3)));
        }
    }

    gl::MultisampleBuffer samples{width, height};
    GLuint resolved = 0;
    int indexCount = 0;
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
