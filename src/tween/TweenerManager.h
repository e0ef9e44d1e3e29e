#pragma once

#include "foundation/TSingleton.h"
#include "tween/Tweener.h"

namespace mavu {

/// Owns the program's two tweeners and steps them.
class TweenerManager : public TSingleton<TweenerManager> {
public:
    /// In scaled time; it rests while the application is paused. Both give null once the application is quitting.
    static Tweener* tweener();
    /// In real time, late in the frame.
    static Tweener* tweenerInRealtime();
    static void autoCreate();

protected:
    void onFrame() override;
    void onLateFrame() override;

private:
    static TweenerManager* available();

    Tweener _tweener, _tweenerInRealtime;
};

}  // namespace mavu
