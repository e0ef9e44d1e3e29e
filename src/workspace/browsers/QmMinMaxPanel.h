#pragma once

#include "engine/widgets/RectTransform.h"

namespace mavu {

class DragPositionButton;

/// Makes a browser's grid a sheet that is pulled up over its list, the one fading into the other. The browser beside
/// it is told "onMaxViewVisible"; pushing the sheet below its rest closes the page.
class QmMinMaxPanel : public UiComponent {
public:
    Ref<RectTransform> max;     ///< The sheet.
    Ref<RectTransform> max_bg;  ///< Its plate and grid.
    Ref<RectTransform> min;     ///< The list.

    void onViewLoadComplete();
    void onViewUnload();
    Routine onUIScreenChange();
    void onPanelVisible(bool v);
    void onBeginDrag(Ref<DragPositionButton> button);
    void onEndDrag(Ref<DragPositionButton> button);
    void onPointerUp(Ref<DragPositionButton> button);

    static void describe(Class<QmMinMaxPanel>& c);

private:
    Ref<DragPositionButton> grip() const;
    Routine crossFadeE(Ref<DragPositionButton> button);
    void showGrid(float share);
};

}  // namespace mavu
