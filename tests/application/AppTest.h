#pragma once

#include "scene/bridge/HostMessages.h"
#include "scene/objects/QmSceneRoot.h"
#include "support/EngineTest.h"

namespace mavu {

/// The application's own scene with all its screens. The test plays the host; no model is open until it says so.
class AppTest : public EngineTest {
protected:
    AppTest();

    /// Quits, and starts again on the same data with no model open.
    void restart();
    /// Frames that wait for the worker threads, so that runs repeat exactly.
    static void step(int frames = 1);
    static void wait(float seconds) { step(ceilToInt(seconds * 60)); }
    /// Raises an error when that has not come true within a minute of the application's time.
    static void stepUntil(const std::function<bool()>& condition);
    /// Until no fade, toast or loading scope is left.
    static void settle();

    /// The path of a stock package.
    static std::string package(const std::string& id);
    /// The message that opens a stock model, with no object packages and no tips.
    static QmZk2m::OpenFiguroJ visit(const std::string& model = "ch_001");
    /// Both wait until the screen and the view stand still, and give the error that the host was told.
    std::string open(const std::string& model = "ch_001") { return open(visit(model)); }
    std::string open(const QmZk2m::OpenFiguroJ& message);

    /// Sends "method^JSON" as the host does, and steps one frame.
    static void host(const std::string& method_json);
    /// Removes the messages of that name from `sent` and gives them.
    std::vector<Data> take(std::string_view method);

    static Ref<QmSceneRoot> root() { return QmSceneRoot::singleton(); }
    static Ref<QmApp> app() { return QmApp::singleton(); }
    /// The first object of that name below the open model.
    static Ref<Transform> node(std::string_view name);
    /// The text of the toast that is showing, if any.
    static std::string toast();

    /// What the host was told, oldest first.
    std::vector<Data> sent;

private:
    void start();
};

}  // namespace mavu
