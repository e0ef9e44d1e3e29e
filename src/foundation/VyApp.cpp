/*
 * Runs the application's play, pause and quit states and keeps two holder objects for temporary
 * things. Each state change ends in `enter`, which stores the state, sets the time scale and sends
 * a message. Quitting then clears the holders and the tweens as far as the two flags ask for it.
 * The fixed step recorded at creation is the base for later scaling.
 */
#include "foundation/VyApp.h"

#include "foundation/NodusEx.h"
#include "foundation/Services.h"

namespace mavu {

void VyApp::onCreate() {
    // A duplicate stops here, before it could pull the holders away from the registered instance.
    if (!registerSingleton()) return;
    adopt(temp, "__temp__");
    if (foundationServices->tweens) foundationServices->tweens->ensureManager(*this);
    adopt(tweenTemp, "__tweenTemp__");
    defaultFixedDeltaTime = Time::fixedStep();
}

void VyApp::adopt(Ref<Transform>& holder, const char* name) {
    // A holder that is already set is kept. Otherwise an object of that name is reused, and one is
    // created only when there is none.
    if (!holder) {
        const Ref<SceneObject> existing = SceneObject::findNamed(name);
        holder = (existing ? existing : SceneObject::create(name))->transform();
    }
    holder->setParent(transform());
}

void VyApp::onStart() {
    if (autoPlay) startRoutine(autoPlayE());
}

Routine VyApp::autoPlayE() {
    co_await seconds(0.2f);
    play();
}

// Replaces the base's handling: the whole object goes, not just the component.
void VyApp::doubleHandle() { NodusEx::destroyGO(this); }

void VyApp::play() {
    FAILED_IF(_state == STATE::Playing);
    FAILED_IF(_state == STATE::Pausing);
    enter(STATE::Playing, "onPlay");
}

void VyApp::pause() {
    FAILED_IF(_state == STATE::Pausing);
    FAILED_IF(_state == STATE::Prepare);
    enter(STATE::Pausing, "onPause");
}

void VyApp::resume() {
    FAILED_IF(_state == STATE::Prepare);
    FAILED_IF(_state == STATE::Playing);
    enter(STATE::Playing, "onResume");
}

// Expects the paused state. Entering `Prepare` puts the time scale back to 1, so time runs on
// after quitting.
void VyApp::quit() {
    FAILED_IF(_state == STATE::Prepare);
    FAILED_IF(_state == STATE::Playing);
    enter(STATE::Prepare, "onQuit");
    cleanTempAndTween();
}

// Does nothing in `Prepare`.
void VyApp::pause_or_resume() {
    if (isPause())
        resume();
    else if (isPlaying())
        pause();
}

void VyApp::enter(STATE state, const char* message) {
    // Must come before the time scale, because `isPause()` reads the new state.
    _state = state;
    // Overwrites a scale set by `setTimeScale`: 0.2 becomes 0 on pause and 1 on resume.
    Time::setScale(isPause() ? 0.f : 1.f);
    send(message, this, Receiver::Required);
}

void VyApp::cleanTempAndTween() {
    ITweenServices* tweens = foundationServices->tweens.get();
    if (autoClearTween && tweens) tweens->removeAll();
    if (!autoClearTemp) return;

    for (const Ref<Transform>& child : temp->childList()) Log::warning("leak temp nodus g=", child);
    NodusEx::destroyChildrenGO(temp);
    // The tweens are looked up by these children, so they are removed while the children are still
    // in place.
    if (tweens)
        for (const Ref<Transform>& child : tweenTemp->children()) tweens->removeById(child);
    NodusEx::destroyChildrenGO(tweenTemp);
}

void VyApp::setTimeScale(float scale) {
    Time::setScale(scale);
    // Starts from the recorded step, not the current one, so repeated calls do not multiply. A
    // recorded step of 0.02 at scale 0.2 gives 0.004 each time.
    Time::setFixedStep(defaultFixedDeltaTime * Time::scale());
}

void VyApp::testFixedDeltaTime() { setTimeScale(0.2f); }

void VyApp::printFixedDeltaTime() { Log::info("Time.fixedStep=", Time::fixedStep()); }

void VyApp::describe(Class<VyApp>& c) {
    c.base<TSingleton>();
    c.field("dontDestroyOnLoad", &VyApp::dontDestroyOnLoad);
    c.field("autoPlay", &VyApp::autoPlay);
    c.field("temp", &VyApp::temp);
    c.field("tweenTemp", &VyApp::tweenTemp);
    c.field("autoClearTween", &VyApp::autoClearTween);
    c.field("autoClearTemp", &VyApp::autoClearTemp);
    c.property("_state", &VyApp::_state);
    c.property("timeScale", &VyApp::timeScale, &VyApp::setTimeScale);
    c.handler("pause_or_resume", &VyApp::pause_or_resume);
    c.handler("testFixedDeltaTime", &VyApp::testFixedDeltaTime);
    c.handler("printFixedDeltaTime", &VyApp::printFixedDeltaTime);
}

}  // namespace mavu
