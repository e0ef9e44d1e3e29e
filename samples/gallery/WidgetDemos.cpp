/*
 * Holds the small components that drive the toolkit's widgets in the gallery's scenes. They do not
 * know each other: a scene connects them through fields, handler names and the widgets on the same
 * object or below it. They live in an unnamed namespace, so registerWidgetDemos() is the one way
 * for the rest of the program to make them known. Several find their partners with get, find or
 * getInParent and use the result unchecked, so the scene must supply those partners.
 */
#include "samples/gallery/WidgetDemos.h"

#include "engine/core/SceneData.h"
#include "engine/io/Localization.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "ui/events/UIMultiTouchInput.h"
#include "ui/widgets/layout/LayoutGroup.h"
#include "ui/widgets/lists/TypeList.h"
#include "ui/widgets/shapes/Trapezoidal.h"
#include "ui/widgets/values/ColorPalette.h"
#include "ui/widgets/values/CoolDown.h"
#include "ui/widgets/values/IValue.h"
#include "ui/widgets/values/UI3DPanel.h"

namespace mavu {
namespace {

/// Answers the messages that widgets insist on.
class MessageLog : public Component {
public:
    static void describe(Class<MessageLog>& c) {
        // One handler serves the four messages, and the log line names the receiver and the sender
        // but not the message.
        for (auto message : {"onBeginDrag", "onEndDrag", "onColorBegin", "onColorEnd"})
            c.handler(message, &MessageLog::note);
        c.handler("onViewLoadComplete", &MessageLog::onViewLoadComplete);
    }

private:
    void note(Ref<Component> sender) { Log::info(name(), " heard from ", sender); }
    void onViewLoadComplete() { Log::info(name(), " is loaded"); }
};

/// One pointer moves its target; two also scale and turn it.
class GestureDemo : public Component {
public:
    Ref<RectTransform> target;

    static void describe(Class<GestureDemo>& c) {
        c.field("target", &GestureDemo::target);
        c.handler("onOneTouchMove", &GestureDemo::onOneTouchMove);
        c.handler("onTwoTouchMove", &GestureDemo::onTwoTouchMove);
        for (auto message : {"onOneTouchBegin", "onOneTouchEnd", "onTwoTouchBegin", "onTwoTouchEnd"})
            c.handler(message, &GestureDemo::ignore);
    }

private:
    void ignore() {}
    void moveBy(Vector2 pixels) {
        // Pointer moves come in screen pixels and anchored positions in canvas units: at a scale
        // factor of 1.5, 30 pixels move the target by 20 units.
        target->setAnchoredPosition(target->anchoredPosition() + pixels / Canvas::of(*this)->scaleFactor());
    }
    void onOneTouchMove(Ref<UIMultiTouchInput> input) { moveBy(input->pointerADelta()); }
    void onTwoTouchMove(Ref<UIMultiTouchInput> input) {
        moveBy(input->towPointersDelta());
        // The exponent makes equal moves apart and together cancel out. From scale 1, 150 pixels
        // apart give about 1.65, and the same distance back gives 1 again.
        const float scale = target->localScale().x * std::exp(input->towPointersDistance1DDelta() / 300);
        // One factor, taken from x, goes to all three axes, so the target keeps no uneven scale.
        // From scale 2, another 150 pixels would give 3.3, which is held at 3.
        target->setLocalScale(Vector3::one * clamp(scale, 0.5f, 3));
        target->rotateLocal(input->towPointersRotationDelta());
    }
};

/// Fills a grouped list with items whose icons come when their group opens.
class GroupsDemo : public Component {
public:
    Ref<TypeList> list;
    Ref<SceneObject> itemMold;

    static void describe(Class<GroupsDemo>& c) {
        c.field("list", &GroupsDemo::list);
        c.field("itemMold", &GroupsDemo::itemMold);
    }

protected:
    void onStart() override {
        Ref<LayoutGroup> layout = list->get<LayoutGroup>();
        // Fading is off while the list is filled and laid out, and comes back after the forced
        // rebuild, so only later changes can fade.
        layout->fadeEnable = false;
        addItem("pose", "stand", "accessibility");
        addItem("pose", "walk", "directions_walk");
        addItem("pose", "run", "directions_run");
        addItem("pose", "sit", "self_improvement");
        addItem("props", "chair", "chair");
        addItem("props", "umbrella", "umbrella");
        addItem("lights", "keyLight", "wb_sunny");
        addItem("lights", "fillLight", "lightbulb");
        Layout::rebuildNow(layout->rectTransform());
        layout->fadeEnable = true;
    }

private:
    // Takes the icon name by value, because the routine goes on after its wait, when a reference
    // to the caller's string might be dead.
    static Routine loadIconE(Ref<Transform> item, std::string icon) {
        co_await realSeconds(0.05f);
        item->find<Image>("icon")->setIcon(icon);
    }

    // Adds one item and hands the list a loader for its icon. The item's name and the group's name
    // also give the label keys, such as "gallery.walk" and "gallery.pose", so both need an entry
    // in the translations.
    void addItem(const std::string& group, const std::string& name, std::string icon) {
        auto item = NodusEx::instantiateEx<Transform>(itemMold, list->transform(), false);
        item->setName(name);
        item->getInChildren<Text>()->setLabel("gallery." + name);
        // The lambda holds its own copy of the icon name, since the list may call it long after
        // addItem() has returned.
        auto header = list->addItem(group, item, [icon](Ref<Transform> it) { return loadIconE(it, icon); });
        // Each item of a group sets the group's label again, to the same text.
        header->getInChildren<Text>()->setLabel("gallery." + group);
    }
};

/// Gives the polygon beside it that many corners, whatever its size.
class RegularShape : public Component, public IRectListener {
public:
    int corners = 6;

    static void describe(Class<RegularShape>& c) { c.field("corners", &RegularShape::corners); }

protected:
    // Builds the shape once at the start, without waiting for a first change of size.
    void onCreate() override { onRectChanged(); }
    void onRectChanged() override { get<Polygon>()->build(corners); }
};

/// A tap cuts the frame in two.
class CutDemo : public Component, public IPointerClickHandler {
public:
    // Copies this object, then lets TrapezoidalMatch divide the old shape at the pointer between
    // the original and the copy.
    void onPointerClick(PointerEvent& event) override {
        Ref<Trapezoidal> base = get<Trapezoidal>();
        auto top = NodusEx::instantiateEx<Trapezoidal>(this, transform()->parent(), false);
        // The sibling index keeps the names of the pieces apart after repeated cuts.
        top->setName(concat("frame", top->transform()->siblingIndex()));
        // Moves the copy's colour 40 percent of the way to the accent colour, so that the two
        // pieces can be told apart.
        top->setColor(lerp(base->color(), Theme::color("color.accent"), 0.4f));
        const Vector2 pointer = event.currentRaycast.worldPosition.xy();
        Trapezoidal::TrapezoidalMatch(*base->points, base->worldRect(), pointer, base, top);
        // The outlines come last, because they are built from the points that the cut has just
        // set.
        for (auto& frame : {base, top}) frame->find<Trapezoidal>("outline")->Build(frame->points);
    }
};

/// One slider drives every value widget of the page and of the scene in its picture.
class ValuesDemo : public Component {
public:
    Ref<Slider> share;
    Ref<Camera> sceneCamera;
    Ref<RawImage> picture;

    static void describe(Class<ValuesDemo>& c) {
        c.field("share", &ValuesDemo::share);
        c.field("sceneCamera", &ValuesDemo::sceneCamera);
        c.field("picture", &ValuesDemo::picture);
        c.property("color", &ValuesDemo::color);
        c.handler("coolDown", &ValuesDemo::coolDown);
        c.handler("showBars", &ValuesDemo::showBars);
    }

protected:
    void onCreate() override {
        Ref<ColorPalette> palette = getInChildren<ColorPalette>();
        // The palette reads and writes this component's colour through the two lambdas and is
        // linked in onCreate, ahead of onStart.
        palette->getColor = [this] { return color; };
        palette->setColor = [this](Color value) { color = value; };
    }
    void onStart() override {
        // The camera gets its texture before it is enabled, so it does not begin by drawing
        // elsewhere. The picture then shows that same texture.
        sceneCamera->setTargetTexture(make<RenderTexture>(640, 312, 24));
        sceneCamera->setEnabled(true);
        picture->setTexture(sceneCamera->targetTexture());
        share->onValueChanged.add(this, &ValuesDemo::show);
        // Brings the widgets to the slider's starting value, which no change event would report.
        show(share->value());
    }

private:
    // The panel is looked up from the camera, which must therefore lie inside it.
    Ref<UI3DPanel> scenePanel() const { return sceneCamera->getInParent<UI3DPanel>(); }
    void show(float value) {
        // Covers the page and the separate scene of the picture. Inactive widgets are included, so
        // they have the right value when they appear.
        for (auto& root : {object(), scenePanel()->object()})
            for (auto& widget : root->getAllInChildren<IValue>(Inactive::Include)) widget->setValue(value);
    }
    void coolDown(Ref<Button> button) {
        Ref<CoolDown> cover = button->get<CoolDown>();
        // A second press stops the running cover first, so it starts over and two routines do not
        // compete.
        cover->stopAllRoutines();
        cover->play(2);
    }
    void showBars(Ref<Toggle> toggle) { scenePanel()->setVisible(toggle->isOn()); }

    Color color = Theme::color("color.accent");
};

}  // namespace

void registerWidgetDemos() {
    registerClasses<MessageLog, GestureDemo, GroupsDemo, RegularShape, CutDemo, ValuesDemo>();
}

}  // namespace mavu
