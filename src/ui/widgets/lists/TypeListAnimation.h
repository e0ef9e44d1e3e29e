#pragma once

#include "engine/core/Component.h"
#include "foundation/IVisible.h"

namespace mavu {

/// Fades the list of a group in and out. Its object needs a canvas group and a layout element.
class TypeListAnimation : public Component, public IVisible {
public:
    float fadeTime = 0.5f;   ///< Real seconds in; out takes half.
    bool moveEnable = true;  ///< False makes it jump to its place while it fades in, and glide with its siblings else.

    /// True until a fade-out has ended.
    bool visible() const override { return activeSelf(); }
    /// A list that is being hidden leaves the layout at once.
    void setVisible(bool value) override;
    void fadin() { run(fadinE()); }
    void fadout() { run(fadoutE()); }
    void test() { fadin(); }
    bool fadingIn() const { return _fadingIn; }

    static void describe(Class<TypeListAnimation>& c);

protected:
    void release() override;

private:
    Routine fadinE();
    Routine fadoutE();
    void run(Routine fade);

    Routine coroutine;
    bool _fadingIn = false;
};

}  // namespace mavu
