#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/Layout.h"

namespace mavu {

class Sprite;

/// A box, which may be rounded, outlined and shadowed and may show a sprite; or an icon. Lengths are in units.
///
///     Image: {color: $color.card, radius: 12, shadow: 16}
///     Image: {icon: undo}
class Image : public Graphic, public ILayoutElement {
public:
    /// How `fillAmount` uncovers it.
    enum class FillMethod {
        Horizontal,  ///< From the left.
        Vertical,    ///< From the bottom.
        Radial,      ///< Clockwise from the top.
    };

    /// One with a border is drawn in nine slices, a pixel of the border to a unit.
    Ref<Sprite> sprite() const { return _sprite; }
    void setSprite(Ref<Sprite> sprite);
    /// The name of the icon that is its sprite, or "". An icon is as large as fits the rectangle.
    std::string icon() const;
    void setIcon(const std::string& name);
    bool preserveAspect() const { return _preserveAspect; }
    void setPreserveAspect(bool value) { change(_preserveAspect, value); }

    /// Of the corners. Anything beyond half the shorter side makes a pill or a disc.
    float radius() const { return _radius; }
    void setRadius(float radius) { change(_radius, radius); }
    /// Width of a line along the inside of the edge. It shows also when the image is clear; a sprite tints it.
    float border() const { return _border; }
    void setBorder(float width) { change(_border, width); }
    Color borderColor() const { return _borderColor; }
    void setBorderColor(Color color) { change(_borderColor, color); }
    /// How far a soft shadow reaches. It falls a quarter of that downwards.
    float shadow() const { return _shadow; }
    void setShadow(float reach) { change(_shadow, reach); }
    Color shadowColor() const { return _shadowColor; }
    void setShadowColor(Color color) { change(_shadowColor, color); }

    /// The share that shows, 0..1.
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount) { change(_fillAmount, clamp01(amount)); }
    FillMethod fillMethod() const { return _fillMethod; }
    void setFillMethod(FillMethod method) { change(_fillMethod, method); }
    /// Fills from the other end, or the other way round.
    bool fillReversed() const { return _fillReversed; }
    void setFillReversed(bool value) { change(_fillReversed, value); }

    Ref<Texture> mainTexture() const override;
    LayoutSizes layoutSizes(int axis) override;

    static void describe(Class<Image>& c);

protected:
    void fillMesh(UiMesh& mesh) override;

private:
    Vector2 nativeSize() const;
    void addWhole(UiMesh& mesh) const;
    void addSlicedSprite(UiMesh& mesh, const Rect& area) const;
    void addFilled(UiMesh& mesh, const UiMesh& whole) const;

    Ref<Sprite> _sprite;
    bool _preserveAspect = false;
    float _radius = 0, _border = 0, _shadow = 0;
    Color _borderColor = Color::white, _shadowColor{0, 0, 0, 0.4f};
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _fillReversed = false;
};

}  // namespace mavu
