#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Image;

/// A cover that drains away over a time.
class CoolDown : public Component {
public:
    Ref<Image> cdImage;  ///< That of the child "cd", else the object's own, unless set.

    /// In scaled seconds.
    StartedRoutine play(float time) { return startRoutine(onPlay(time)); }
    Routine onPlay(float time);

    static void describe(Class<CoolDown>& c);

protected:
    void onCreate() override;
};

}  // namespace mavu
