#pragma once

#include "foundation/TSingleton.h"

namespace mavu {

/// The application's state. It drives the time scale and tells the components of its own object of every change.
/// A call in the wrong state is logged and takes effect all the same.
class VyApp : public TSingleton<VyApp> {
public:
    enum class STATE { Prepare, Playing, Pausing };

    /// Kept for scene data; the program has one scene, so the object stays in any case.
    bool dontDestroyOnLoad = true;
    bool autoPlay = true;
    /// Parent of temporary objects.
    Ref<Transform> temp;
    /// Parent of objects that serve as tween ids.
    Ref<Transform> tweenTemp;
    bool autoClearTween = false;
    bool autoClearTemp = true;

    bool isPlaying() const { return _state == STATE::Playing; }
    bool isPause() const { return _state == STATE::Pausing; }
    bool isPrepare() const { return _state == STATE::Prepare; }

    void play();
    void pause();
    void resume();
    void quit();
    void pause_or_resume();
    void cleanTempAndTween();

    float timeScale() const { return Time::scale(); }
    /// Scales the fixed step too, which the state changes do not.
    void setTimeScale(float scale);
    void testFixedDeltaTime();
    void printFixedDeltaTime();

    static void describe(Class<VyApp>& c);

protected:
    void onCreate() override;
    void onStart() override;
    void doubleHandle() override;

private:
    Routine autoPlayE();
    void adopt(Ref<Transform>& holder, const char* name);
    void enter(STATE state, const char* message);

    STATE _state = STATE::Prepare;
    float defaultFixedDeltaTime = 0;
};

}  // namespace mavu
