// What shows, what can be pressed, and the way back to the main screen.

#include "engine/automation/Locate.h"
#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Selectable.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/events/EventSystem.h"
#include "host/Host.h"
#include "host/screens/Launcher.h"
#include "tools/monkey/Monkey.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"
#include "ui/stock/MessageBox.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu::monkey {
namespace {

/// Takes a press or a click: a control, a list's cell, a picture that opens something.
bool takesPointers(const SceneObject& object) {
    // The components are asked in order and the first that decides ends the search. An unusable
    // Selectable makes the object refuse pointers even if a click handler follows it, while a
    // handler listed before it accepts them.
    for (const Ref<Component>& component : object.components()) {
        if (!component->activeAndEnabled()) continue;
        if (const auto control = component.as<Selectable>()) return control->usable();
        const Component* part = component.get();
        if (dynamic_cast<const IPointerClickHandler*>(part) || dynamic_cast<const IPointerDownHandler*>(part) ||
            dynamic_cast<const IBeginDragHandler*>(part))
            return true;
    }
    return false;
}

/// Whether a press at the point reaches the object, and not something over it.
bool reaches(const SceneObject& object, Vector2 point) {
    const auto events = EventSystem::current();
    if (!events) return false;
    const auto hits = events->raycastAll(point);
    // Only the front hit counts, and it must lie in the object's own hierarchy: a label on a
    // button counts for the button, while a panel in front of the button rules it out.
    return !hits.empty() && hits.front().object->transform()->isBelow(object.transform());
}

Ref<HostScreen> topHostScreen() {
    const auto host = Host::current();
    if (!host) return nullptr;
    Ref<HostScreen> top;
    // A later child replaces an earlier one, so of several active host screens the last in the
    // list is the top. The result stays null when none is active.
    for (const auto& child : host->screens().find("screens")->childList())
        if (child->activeSelf() && child->get<HostScreen>()) top = child->get<HostScreen>();
    return top;
}

bool messageBoxShows() {
    const auto box = UIManager::messageBox();
    return box && box->visible();
}

}  // namespace

std::vector<Control> reachableControls(const std::function<bool(const SceneObject&)>& wanted) {
    std::vector<Control> found;
    const Rect screen = Screen::rect();
    for (const auto& root : SceneObject::roots()) {
        if (!root->active()) continue;
        for (const auto& transform : root->getAllInChildren<RectTransform>()) {
            const SceneObject& object = *transform->object();
            if (!Canvas::of(object) || !takesPointers(object) || (wanted && !wanted(object))) continue;
            const Rect rect = transform->screenRect();
            // Clipped to the screen first, so that the point to press is the middle of what shows.
            // A control from x = -50 to 30 is seen from 0 to 30 and pressed near 15; its own
            // middle, -10, would miss the screen.
            const Vector2 low = max(rect.min(), screen.min()), high = min(rect.max(), screen.max());
            // An object wholly off the screen gets a negative extent here, so this test drops it
            // along with the slivers.
            if (high.x - low.x < 2 || high.y - low.y < 2) continue;
            const Rect seen(low, high - low);
            // Whole pixels, as a journal names them.
            const Vector2 point =
                fromTopLeft({std::floor(seen.center().x), std::floor(float(Screen::height()) - seen.center().y)});
            // Just this one point is tried: a control that is covered there is left out, even if
            // another part of it is free.
            if (reaches(object, point)) found.push_back({transform->object(), seen, point});
        }
    }
    return found;
}

bool isBackControl(const SceneObject& object) {
    static const std::set<std::string_view> names = {"_back", "_close", "_cancel", "_no", "_done", "_quit", "_resume"};
    // The prefix also lets in longer names, such as "_close2", that the set does not hold.
    if (names.contains(object.name()) || object.name().starts_with("_close")) return true;
    for (const auto& image : object.getAllInChildren<Image>())
        if (std::ranges::count(std::array{"arrow_back", "close", "check", "done", "fullscreen_exit"}, image->icon()))
            return true;
    return false;
}

std::string describeScreen() {
    std::vector<std::string> names;
    if (const auto manager = UIManager::singleton())
        for (const auto& panel : manager->getCurPanels()) names.push_back(panel->object()->name());
    // The box may already be among the current panels, and then its own name stands for it.
    if (messageBoxShows() && !std::ranges::count(names, UIManager::messageBox()->object()->name()))
        names.push_back("messageBox");
    if (const auto top = topHostScreen()) names.push_back("host " + top->object()->name());
    if (const auto host = Host::current(); host && host->state() == Host::State::Opening) names.push_back("opening");
    return names.empty() ? "nothing" : join(names, " + ");
}

bool isHome() {
    const auto host = Host::current();
    // Without a host there is nothing to go back from, which also ends the loop in leave() at
    // once.
    if (!host) return true;
    const auto top = topHostScreen();
    if (host->state() == Host::State::Launcher) return top && top.as<Launcher>();
    // An open host screen or a message box over the main panel means not home, as does a host that
    // is still opening.
    if (host->state() != Host::State::Visiting || top || messageBoxShows()) return false;
    const auto main = UIManager::singleton()->getCurPanel(0);
    return main && main->get<QmMainPanel>() && main->visible();
}

bool Monkey::leave() {
    ++leaveChecks_;
    write("# back to the main screen or the launcher, from " + describeScreen());
    const int first = frames_;
    for (int attempt = 0; !isHome(); ++attempt) {
        // The limit is counted in simulated frames, so a slow machine gets as many tries as a fast
        // one. It is tested between tries, so the last try may run past it.
        if (frames_ - first > settings_.leaveSeconds / SimulatedUser::frameSeconds) return false;
        auto ways = reachableControls(isBackControl);
        // A notice has only its one answer.
        if (ways.empty() && messageBoxShows())
            ways = reachableControls([box = UIManager::messageBox()->transform()](const SceneObject& object) {
                return object.transform()->isBelow(box);
            });
        // A sheet or a popup closes by the toggle that opened it, or by a press beside it.
        if (ways.empty())
            ways = reachableControls([](const SceneObject& object) {
                // A popup's backdrop is known by its size. On 1280 x 720, an object of 1280 x 600
                // has a share of 0.83 and counts, while one of 1280 x 500 has 0.69 and does not.
                const auto toggle = object.get<Toggle>();
                const auto rect = RectTransform::of(object);
                const Vector2 size = rect ? rect->screenRect().size() : Vector2();
                const float share = size.x * size.y / float(Screen::width() * Screen::height());
                return (toggle && toggle->isOn()) || share > 0.8f;
            });
        // Tries 0, 3, 6 and so on press Escape even if a control was found, and the others click
        // one at random. A control that leads nowhere, or a screen that ignores Escape, thus does
        // not use up all the tries.
        if (attempt % 3 == 0 || ways.empty())
            key("Escape");
        else
            click(pick(ways).point);
        // Lets the press take effect before isHome() and the search for controls look at the
        // screen again.
        settle();
    }
    return true;
}

}  // namespace mavu::monkey
