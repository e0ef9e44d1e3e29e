/*
 * Drives the whole application from a test through the host's channel and keeps what the
 * application answers. Messages go in through `host`, the observer set in `start` gathers the
 * answers in `sent`, and `take` removes them by method name. Opening a model chains these steps:
 * drop old answers, send, step until a new one comes, then let the view settle.
 */
#include "application/AppTest.h"

#include "app/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"
#include "engine/platform/HostChannel.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "ui/panels/UIManager.h"
#include "ui/stock/Message.h"

namespace mavu {

AppTest::AppTest() { start(); }

void AppTest::start() {
    registerFloors();
    // Set before the scene loads, so that what is sent during loading is kept too.
    HostChannel::observe([this](const std::string& json) { sent.push_back(Data::parseJson(json)); });
    SceneData::loadScene(Application::mainScene);
    step(2);
}

void AppTest::restart() {
    EngineTest::restart();
    // Cleared between quitting and starting: messages of the old run go, and those of the new one
    // stay.
    sent.clear();
    start();
}

void AppTest::step(int frames) {
    while (frames-- > 0) Engine::step();
}

void AppTest::stepUntil(const std::function<bool()>& condition) {
    for (int framesLeft = 60 * 60; !condition(); step())
        if (framesLeft-- == 0) throw std::runtime_error("waited in vain");
}

void AppTest::settle() {
    int calmFrames = 0;
    // One busy frame sets the count back to 0, so four calm readings in a row are needed.
    stepUntil([&] { return (calmFrames = UIManager::busy() ? 0 : calmFrames + 1) > 3; });
}

std::string AppTest::package(const std::string& id) { return Resources::locate("packages/" + id + ".mavu").value(); }

QmZk2m::OpenFiguroJ AppTest::visit(const std::string& model) {
    return {.figuroId = model,
            .figuroFileName = model + ".mavu",
            .figuroName = "Anna",
            .modelURL = package(model),
            .pcMode = true,
            .tips = false};
}

std::string AppTest::open(const QmZk2m::OpenFiguroJ& message) {
    // An answer left from an earlier opening would end the wait below at once.
    take("openCompleted");
    host("openFiguro^" + toJson(message));
    std::vector<Data> answers;
    stepUntil([&] { return !(answers = take("openCompleted")).empty(); });
    constexpr float flightSeconds = 3;
    wait(flightSeconds);
    settle();
    return answers.front()["error"].asText();
}

void AppTest::host(const std::string& method_json) {
    HostChannel::post("m2zk", method_json);
    step();
}

std::vector<Data> AppTest::take(std::string_view method) {
    const auto named = [=](const Data& message) { return message["method"] == method; };
    std::vector<Data> taken;
    std::ranges::copy_if(sent, std::back_inserter(taken), named);
    std::erase_if(sent, named);
    return taken;
}

Ref<Transform> AppTest::node(std::string_view name) {
    return NodusEx::findObjectsByName(root()->actorRoot, name).at(0);
}

std::string AppTest::toast() {
    const auto message = UIManager::message();
    return message->activeSelf() ? message->getInChildren<Text>(Inactive::Include)->text() : "";
}

}  // namespace mavu
