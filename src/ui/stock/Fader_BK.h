#pragma once

#include "engine/core/Component.h"
#include "foundation/IVisible.h"
#include "tween/Equations.h"

namespace mavu {

class IFader_BK : public IVisible {
public:
    virtual void fadin() = 0;
    virtual void fadout() = 0;
    virtual Routine fadinE() = 0;
    virtual Routine fadoutE() = 0;

protected:
    ~IFader_BK() = default;
};

/// Shows and hides its object by routines that run on the UI root; a new one stops the one before.
class FaderBase_BK : public Component, public IFader_BK {
public:
    void fadin() override { replaceFade(fadinE()); }
    void fadout() override { replaceFade(fadoutE()); }
    bool visible() const override { return activeSelf(); }
    void setVisible(bool visible) override { visible ? fadin() : fadout(); }
    void test() { fadin(); }

    static void describe(Class<FaderBase_BK>& c);

private:
    void replaceFade(Routine next);

    Routine fade;
};

/// Fades its canvas group in real time.
class Fader_BK : public FaderBase_BK {
public:
    static constexpr Equations::Enum fadeEquation = Equations::Enum::outCubic;

    float fadeTime = 0.5f;

    Routine fadinE() override { return fadeE(true); }
    Routine fadoutE() override { return fadeE(false); }
    static void describe(Class<Fader_BK>& c);

private:
    Routine fadeE(bool in);
};

}  // namespace mavu
