#pragma once

#include "engine/widgets/layout/LayoutComponent.h"

namespace mavu {

/// Gives its own rectangle the size that it asks of the layout, growing it around the pivot.
class ContentSizeFitter : public LayoutComponent, public ILayoutController, public IRectListener {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return _fit[0]; }
    void setHorizontalFit(FitMode value) { setProperty(_fit[0], value); }
    FitMode verticalFit() const { return _fit[1]; }
    void setVerticalFit(FitMode value) { setProperty(_fit[1], value); }
    /// The most that a fit may take of the parent's width and height; 0 sets no limit.
    Vector2 maxShare() const { return _maxShare; }
    void setMaxShare(Vector2 value) { setProperty(_maxShare, value); }

    void arrange(int axis) override;
    bool arrangesChildren() const override { return false; }

    static void describe(Class<ContentSizeFitter>& c);

protected:
    void onRectChanged() override { setProperty(_knownSize, rectTransform().size()); }
    void onLateFrame() override;

private:
    Vector2 parentSize() const;

    FitMode _fit[2]{FitMode::Unconstrained, FitMode::Unconstrained};
    Vector2 _maxShare;
    Vector2 _knownSize, _knownParentSize;
};

}  // namespace mavu
