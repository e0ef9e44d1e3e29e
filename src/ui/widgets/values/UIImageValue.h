#pragma once

#include "engine/core/Component.h"
#include "ui/widgets/values/IValue.h"

namespace mavu {

class Image;

/// Shows a value by the fill, the alpha or one scale of the image beside it.
class UIImageValue : public Component, public IValue {
public:
    enum class _Enum { FillAmount, Transparent, ScaleX, ScaleY, ScaleZ };

    _Enum Enum = _Enum::FillAmount;
    float tweenTime = 0.5f;  ///< Real seconds that a change takes.

    float value() const override;
    void setValue(float value) override;

    static void describe(Class<UIImageValue>& c);

protected:
    void onCreate() override;

private:
    Ref<Image> image() const;
    int scaleAxis() const { return int(Enum) - int(_Enum::ScaleX); }
    void show(float value);
};

}  // namespace mavu
