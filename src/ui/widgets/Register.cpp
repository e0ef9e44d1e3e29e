#include "ui/widgets/Register.h"

#include "ui/events/UIMultiTouchInput.h"
#include "ui/widgets/drag/DragBNButton.h"
#include "ui/widgets/drag/DragPosition.h"
#include "ui/widgets/drag/DragPositionButton.h"
#include "ui/widgets/drag/DragSizeButton.h"
#include "ui/widgets/drag/PageIndex.h"
#include "ui/widgets/layout/HexagonLayoutGroupA.h"
#include "ui/widgets/layout/HexagonLayoutGroupB.h"
#include "ui/widgets/layout/LayoutGroup.h"
#include "ui/widgets/lists/ButtonGroup.h"
#include "ui/widgets/lists/ButtonGroupAnimation.h"
#include "ui/widgets/lists/ScrollEdges.h"
#include "ui/widgets/lists/TypeList.h"
#include "ui/widgets/lists/TypeListAnimation.h"
#include "ui/widgets/shapes/Polygon.h"
#include "ui/widgets/shapes/PolygonUVTransition.h"
#include "ui/widgets/shapes/Trapezoidal.h"
#include "ui/widgets/values/ColorPalette.h"
#include "ui/widgets/values/CoolDown.h"
#include "ui/widgets/values/UI3DPanel.h"
#include "ui/widgets/values/UIImageValue.h"
#include "ui/widgets/values/ValueBar3d.h"
#include "ui/widgets/values/Version.h"

namespace mavu {

void registerUiWidgets() {
    registerClasses<UIMultiTouchInput>();
    registerClasses<DragPositionButton, PageIndex, PageIndex2, DragPosition, DragPosition2, DragSizeButton>();
    registerClasses<DragBNButton, _DragBNButtonInScrollRect>();
    registerClasses<TypeList, TypeList_Title, TypeList_List, TypeListAnimation, ButtonGroup, ButtonGroupAnimation>();
    registerClasses<ScrollEdges>();
    registerClasses<HorizontalLayoutGroup2, VerticalLayoutGroup2, ContentSizeFitter2>();
    registerClasses<HexagonLayoutGroupA, HexagonLayoutGroupB, HexagonLayoutGroupB_Animiton>();
    registerClasses<Polygon, PolygonFringe, PolygonUVTransition, Example_Polygon_UVTween, Trapezoidal>();
    registerClasses<UIImageValue, ValueBar3d, ValueUVBar3d, CoolDown, Version, UI3DPanel, ColorPalette>();
}

}  // namespace mavu
