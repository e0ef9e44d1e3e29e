/*
 * Builds a tween through chained setters and offers drivers the steps to run it. Copies of a
 * handle share one Fields block, whose currentTime is the clock: negative during the delay, then
 * counting on across the runs. For a driver, _start tells which step ends the delay, _startHandle
 * readies the properties, _animate advances the clock and passes them the progress, and _finished
 * and _completeHandle close the tween.
 */
#include "tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/NodusEx.h"
#include "foundation/VyApp.h"
#include "tween/TimeEquation.h"

namespace mavu {
namespace {

/// Actions may add to the chain that runs them.
void run(const std::vector<Tween::Action>& chain) {
    if (chain.empty()) return;
    // Looping over a copy keeps the running action alive when push_back reallocates the chain. An
    // action added meanwhile waits until the chain is run again.
    for (auto& action : std::vector(chain)) action();
}

template <class T>
void playOnTarget(const Tween& tween) {
    Ref<T> player = tween->target.component<T>();
    if (!FAILED_IF(player == null, tween->target)) player->play();
}

}  // namespace

void Tween::InfoA::describe(Class<InfoA>& c) {
    c.field("target", &InfoA::target);
    c.field("time", &InfoA::time);
    c.field("delay", &InfoA::delay);
    c.field("count", &InfoA::count);
    c.field("pingPong", &InfoA::pingPong);
}

void Tween::InfoB::describe(Class<InfoB>& c) {
    c.base<InfoA>();
    c.field("equation", &InfoB::equation);
    c.field("showOnStart", &InfoB::showOnStart);
    c.field("completeHandle", &InfoB::completeHandle);
}

void Tween::InfoC::describe(Class<InfoC>& c) {
    c.base<InfoB>();
    c.field("playAudioOnStart", &InfoC::playAudioOnStart);
    c.field("playAudioOnComplete", &InfoC::playAudioOnComplete);
}

void Tween::InfoD::describe(Class<InfoD>& c) {
    c.base<InfoB>();
    c.field("playParticlesOnStart", &InfoD::playParticlesOnStart);
    c.field("playParticlesOnComplete", &InfoD::playParticlesOnComplete);
}

Tween::Tween(TweenObject target_, float time_, float delay_, int count_, bool pingPong_)
    : fields(new Fields{.id = target_,
                        .target = target_,
                        .time = time_,
                        .currentTime = -delay_,
                        .count = count_,
                        .pingPong = pingPong_}) {
    Equation(Equations::Enum::linear);
}

Tween::Tween(TweenObject target_) : Tween(target_, 1) { failedIf(target_.dead(), "target_.Equals(null)"); }
Tween::Tween(TweenObject id_, const InfoA& info) : Tween(id_, 1) { initA(info); }
Tween::Tween(TweenObject id_, const InfoB& info) : Tween(id_, 1) { initB(info); }

Tween::Tween(TweenObject id_, const InfoC& info) : Tween(id_, 1) { initC(info); }
Tween::Tween(TweenObject id_, const InfoD& info) : Tween(id_, 1) { initD(info); }

void Tween::initA(const InfoA& info) const {
    // Only the target changes here; the id stays the object given to the constructor.
    if (info.target) self().target = info.target;
    Time(info.time).Count(info.count).PingPong(info.pingPong).Delay(info.delay);
}

void Tween::initB(const InfoB& info) const {
    initA(info);
    Equation(info.equation);
    // Must follow initA, because ShowOnStart acts on the target and looks at the clock: a delay of
    // 0.5 has set it to -0.5, so the target is hidden now.
    if (info.showOnStart) ShowOnStart();
    CompleteHandle(info.completeHandle);
}

void Tween::initC(const InfoC& info) const {
    initB(info);
    if (info.playAudioOnStart) PlayAudioOnStart();
    if (info.playAudioOnComplete) PlayAudioOnComplete();
}

void Tween::initD(const InfoD& info) const {
    initB(info);
    if (info.playParticlesOnStart) PlayParticlesOnStart();
    if (info.playParticlesOnComplete) PlayParticlesOnComplete();
}

// The check only reports. The setter that asked still writes its field, and beforeFinish works the
// same way.
Tween Tween::beforeStart() const {
    failedIf(!isDelaying(), "this.isDelaying == false");
    return *this;
}

Tween Tween::beforeFinish() const {
    failedIf(isFinished(), "this.isFinished");
    return *this;
}

// clang-format off
Tween Tween::Id(TweenObject id_) const         { beforeStart()->id = id_;                      return *this; }
Tween Tween::Time(float t) const               { self().time = t;                              return *this; }
Tween Tween::Speed(float s) const              { self().speed = s;                             return *this; }
// The clock advances by speed * deltaTime during the delay too, so a delay of 1 at speed 2 is over
// after half a second.
Tween Tween::Delay(float d) const              { beforeStart()->currentTime = -d;              return *this; }
Tween Tween::CurrentTime(float ct) const       { self().currentTime = ct;                      return *this; }
Tween Tween::Count(int c) const                { beforeStart()->count = c;                     return *this; }
Tween Tween::PingPong(bool pingPong_) const    { beforeStart()->pingPong = pingPong_;          return *this; }
Tween Tween::OnStart(Action action) const      { self().onStart.push_back(std::move(action));    return *this; }
Tween Tween::OnUpdate(Action action) const     { self().onUpdate.push_back(std::move(action));   return *this; }
Tween Tween::OnComplete(Action action) const   { self().onComplete.push_back(std::move(action)); return *this; }
Tween Tween::removeAllPropertys() const        { self()._propertyList.clear();                 return *this; }
// clang-format on

Tween Tween::Equation(Equations::Function e, bool setAll) const {
    // The properties take their copies before the move below gives e away.
    if (setAll)
        for (auto& property : self()._propertyList) property->_equation = e;
    self()._equation = std::move(e);
    return *this;
}

Tween Tween::Equation(Equations::Enum e, bool setAll) const { return Equation(Equations::getEquation(e), setAll); }

// A strong capture would close a cycle from the fields to the chain to the action and back, and
// they would never be freed. The locked handle keeps the fields alive while the action runs.
Tween::Action Tween::own(void (*action)(const Tween&)) const {
    return [weak = std::weak_ptr(fields), action] {
        Tween tween;
        tween.fields = weak.lock();
        action(tween);
    };
}

Tween Tween::ShowOnStart() const {
    if (!isDelaying()) return *this;
    if (self().currentTime < 0) _visible(false);
    return OnStart(own([](const Tween& tween) { tween._visible(true); }));
}

Tween Tween::HideOnComplete() const {
    return beforeFinish().OnComplete(own([](const Tween& tween) { tween._visible(false); }));
}

Tween Tween::CompleteHandle(CompleteHandleEnum ch) const {
    if (ch == CompleteHandleEnum::Hide) return HideOnComplete();
    if (ch == CompleteHandleEnum::Destroy) return DestroyOnComplete();
    return *this;
}

Tween Tween::DestroyOnComplete() const { return beforeFinish().OnComplete(own(_destroyTarget)); }
Tween Tween::PlayAudioOnStart() const { return beforeStart().OnStart(own(_playAudio)); }
Tween Tween::PlayAudioOnComplete() const { return beforeFinish().OnComplete(own(_playAudio)); }
Tween Tween::PlayParticlesOnStart() const { return beforeStart().OnStart(own(_playParticles)); }
Tween Tween::PlayParticlesOnComplete() const { return beforeFinish().OnComplete(own(_playParticles)); }

Tween Tween::SetStartValueOnComplete() const {
    return OnComplete(own([](const Tween& tween) { tween.forEachProperty(&TweenProperty::_setStartValue); }));
}

Tween Tween::SetDestValueOnComplete() const {
    return OnComplete(own([](const Tween& tween) { tween.forEachProperty(&TweenProperty::_setDestValue); }));
}

Tween Tween::addProperty(std::unique_ptr<TweenProperty> tp) const {
    if (!tp->_equation) tp->_equation = self()._equation;
    self()._propertyList.push_back(std::move(tp));
    return *this;
}

// getTime is read before tp is moved, since the object of a member call is evaluated before its
// arguments. The tween has a single time, so the last property added this way decides it.
Tween Tween::addPropertyAndSetTime(std::unique_ptr<TweenProperty> tp, float velocity) const {
    return Time(tp->getTime(velocity)).addProperty(std::move(tp));
}

float Tween::timeTransform() const {
    const Fields& f = self();
    // A single run needs no folding, and a time of 0 cannot be folded. Otherwise, with time 2 and
    // the clock at 2.5, ping-pong gives 1.5 and plain repeating gives 0.5.
    if (f.count == 0 || f.count == 1 || f.time <= 0) return f.currentTime;
    return f.pingPong ? pingPongTime(f.currentTime, f.time) : repeat(f.currentTime, f.time);
}

bool Tween::isAppPause() {
    auto app = VyApp::singleton();
    return app && app->isPause();
}

void Tween::pause() const {
    if (failedIf(!isDelaying() && !isPlaying(), "tween is not playing, pls call tween.play")) return;
    self()._state = STATE::Pausing;
}

void Tween::resume() const {
    if (failedIf(!isPausing(), "tween is not pause, pls call tween.pause")) return;
    // Pausing overwrote the earlier state, so the sign of the clock tells which one to return to.
    self()._state = self().currentTime < 0 ? STATE::Delaying : STATE::Playing;
}

// _animate does not look for ForceFinished, so a driver has to test isFinished itself.
void Tween::finish() const { self()._state = STATE::ForceFinished; }

bool Tween::_start(float deltaTime) const {
    Fields& f = self();
    // True when this step takes the clock from 0 or below to 0 or above, as from -0.01 with a step
    // of 0.016. The clock itself is left for _animate to advance, or the step would count twice.
    if (!(f.currentTime <= 0 && f.currentTime + f.speed * deltaTime >= 0)) return false;
    f._state = STATE::Playing;
    return true;
}

void Tween::_startHandle() const {
    // The actions come first, so a property added by one of them is still initialised below.
    run(self().onStart);
    _onStart();
}

void Tween::_onStart() const { forEachProperty(&TweenProperty::_initStartValue); }

bool Tween::_animate(float deltaTime) const {
    Fields& f = self();
    if (f._state == STATE::Pausing) return false;
    if (failedIf(f._state == STATE::Finished, "Tween._state == STATE.Finished")) return true;

    f.currentTime += f.speed * deltaTime;
    if (f.currentTime < 0) return false;
    // The clock covers all runs: time 2 and count 3 end at 6. The properties are not moved on this
    // step; that is left to _finished.
    if (f.count >= 0 && f.currentTime >= f.time * float(f.count)) return true;
    // Only an endless tween gets here with a time of 0, as the test above has already ended the
    // others.
    _onTransition(f.time > 0 ? timeTransform() / f.time : 1);
    return false;
}

bool Tween::_finished() const {
    Fields& f = self();
    if (f.count < 0) return false;
    --f.count;
    f._state = STATE::Finished;
    _onFinished();
    return true;
}

void Tween::_onFinished() const {
    // _animate skips the step that passes the end. With time 1 and steps of 0.4 the properties get
    // 0.4 and 0.8, and this brings them to 1. A ping-pong tween may be ending on its way back,
    // where 1 would throw it to the far end.
    if (!self().pingPong) _onTransition(1);
}

void Tween::_updateHandle() const { run(self().onUpdate); }
void Tween::_completeHandle() const { run(self().onComplete); }

// Both walk by index: a property's setter may add to the list.
void Tween::_onTransition(float percentage) const {
    auto& list = self()._propertyList;
    // The list holds pointers, so the property being called stays in place if the list grows. The
    // size is read each time, so a new property is reached in the same pass.
    for (size_t i = 0; i < list.size(); ++i) list[i]->onTransition(percentage);
}

void Tween::forEachProperty(void (TweenProperty::*operation)()) const {
    auto& list = self()._propertyList;
    for (size_t i = 0; i < list.size(); ++i) (*list[i].*operation)();
}

Ref<Component> Tween::_getComponent() const {
    const TweenObject& target = self().target;
    // A missing target is reported but the lookup goes ahead, so callers test the result for null.
    failedIf(target.key() == 0, "target == null");
    return target.component<Component>();
}

void Tween::_testTarget() const {
    Ref<Component> component = _getComponent();
    failedIf(component && !component->active(), "targetGO.activeInHierarchy == false");
}

void Tween::_visible(bool v) const {
    if (Ref<Component> component = _getComponent()) NodusEx::visible(component, v);
}

void Tween::_playAudio(const Tween& tween) { playOnTarget<AudioSource>(tween); }
void Tween::_playParticles(const Tween& tween) { playOnTarget<ParticleSystem>(tween); }

void Tween::_destroyTarget(const Tween& tween) {
    // This removes the whole object that carries the component, not the component alone.
    if (Ref<Component> component = tween._getComponent()) destroy(component->object());
}

}  // namespace mavu
