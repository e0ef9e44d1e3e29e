#pragma once

#include "engine/widgets/RectTransform.h"
#include "ui/events/UIScreenEvent.h"

namespace mavu {

/// On the UI root: gives it, and the watermark's canvas beside it, the units that suit the screen's shape.
class QmUI : public TSingleton<QmUI> {
public:
    float circularCornerUIOffset = 40;
    Vector2 defaultReferenceResolution_3x4{900, 2048}, defaultReferenceResolution_4x3{2048, 900};
    Vector2 defaultReferenceResolution_9x16{900, 1600}, defaultReferenceResolution_16x9{1600, 900};

    void onUIScreenChange(UIScreenEvent::Resolution r);
    /// The fifth press opens the log.
    void on_reporter();

    static void describe(Class<QmUI>& c);

protected:
    void onCreate() override;
    void onFrame() override { fitUnits(); }

private:
    /// A window narrower than its class grows taller in units, so that a portrait screen is never less than its
    /// units wide. Only the smaller drawing is left to a narrow window, and the window keeps from being so narrow
    /// that text could not be read.
    void fitUnits();

    int i = 0;
    Vector2 units_, fitted_;
};

/// On the main screen: sizes its float menu for the screen's shape.
class QmFloatMenu : public Component {
public:
    Vector2 sizeDelta_3_4, sizeDelta_4_3, sizeDelta_10_16, sizeDelta_16_10, sizeDelta_9_16, sizeDelta_16_9;
    Vector2 sizeDelta_1_2, sizeDelta_2_1, sizeDelta_9x19, sizeDelta_19x9;

    void onUIScreenChange(UIScreenEvent::Resolution r);
    static void describe(Class<QmFloatMenu>& c);

protected:
    void onStart() override { UIScreenEvent::singleton()->add(this); }
};

/// Keeps a stretched rectangle clear of the round corners of a tall phone.
class QmCircularCornerUIOffset : public UiComponent {
public:
    void onUIScreenChange(UIScreenEvent::Resolution r);
    static void describe(Class<QmCircularCornerUIOffset>& c);

protected:
    void onCreate() override { UIScreenEvent::singleton()->add(this); }
};

}  // namespace mavu
