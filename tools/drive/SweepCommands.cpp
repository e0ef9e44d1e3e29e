// Pressing every control of a screen in turn.

#include "engine/automation/Locate.h"
#include "engine/core/Strings.h"
#include "engine/io/ImageCodec.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/events/EventSystem.h"
#include "engine/widgets/text/Text.h"
#include "host/screens/HostScreens.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Target.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"

#include <set>

namespace mavu {
namespace {

/// The names of the controls that lead back from a page, a sheet or a question, most likely first.
constexpr std::string_view waysBack[] = {"_back", "_cancel", "_no", "_close", "_resume",
                                         "_quit", "_done",   "_ok", "_yes"};

/// The kinds of control that a press acts on. A bare `Selectable` is a handle to drag.
bool isControl(const Selectable& control) {
    return dynamic_cast<const Button*>(&control) || dynamic_cast<const Toggle*>(&control) ||
           dynamic_cast<const Slider*>(&control) || dynamic_cast<const InputField*>(&control);
}

/// What one sees of the pages and screens that are open.
std::set<std::string> openScreens() {
    std::set<std::string> open;
    for (const auto& panel : SceneObject::findAll<UIPanel>())
        if (panel->activeAndEnabled() && panel->visible()) open.insert(panel->object()->path());
    for (const auto& screen : SceneObject::findAll<HostScreen>()) open.insert(screen->object()->path());
    return open;
}

/// Every value a press may change but the picture: what is active, on, typed and written.
std::string state() {
    std::string all;
    for (const auto& root : SceneObject::roots()) {
        if (!root->active()) continue;
        for (const auto& transform : root->getAllInChildren<Transform>()) {
            const auto& object = *transform->object();
            all += object.path();
            if (const auto toggle = object.get<Toggle>()) all += toggle->isOn() ? "+" : "-";
            if (const auto slider = object.get<Slider>()) all += concat("=", slider->value());
            if (const auto field = object.get<InputField>()) all += concat("=", field->text(), field->focused());
            if (const auto text = object.get<Text>(); text && text->enabled()) all += "'" + text->text();
            if (const auto control = object.get<Selectable>()) all += control->usable() ? "" : "!";
            all += '\n';
        }
    }
    return all;
}

int changedPixels(const Bitmap& a, const Bitmap& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int changed = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4)
        changed += std::max({std::abs(a.pixels[i] - b.pixels[i]), std::abs(a.pixels[i + 1] - b.pixels[i + 1]),
                             std::abs(a.pixels[i + 2] - b.pixels[i + 2])}) > 8;
    return changed;
}

/// Cut off by a list or a folded group that it belongs to: a place it is kept on purpose, not a fault.
bool isFoldedAway(const SceneObject& control, Vector2 point) {
    const auto canvas = Canvas::of(control);
    const auto camera = canvas ? canvas->eventCamera() : nullptr;
    for (const auto& mask : control.getAllInParent<RectMask>())
        if (mask->enabled() && !mask->letsThrough(point, camera)) return true;
    return false;
}

/// Whether what shows of the rectangle, after the lists and folds above it have cut it, stays inside the window.
/// A pixel over is allowed, for the rounding of a stretched bar's edge.
bool liesOnScreen(const SceneObject& control, Rect rect) {
    for (const auto& mask : control.getAllInParent<RectMask>())
        if (mask->enabled()) rect = rect.intersection(Locate::onScreen(*mask->object()).value_or(rect));
    const Rect window = Screen::rect();
    return rect.x >= window.x - 1 && rect.y >= window.y - 1 && rect.xMax() <= window.xMax() + 1 &&
           rect.yMax() <= window.yMax() + 1;
}

/// The object under the point that a press would reach, or none.
Ref<SceneObject> hitAt(Vector2 point) {
    const auto events = EventSystem::current();
    if (!events) return nullptr;
    const auto hits = events->raycastAll(point);
    return hits.empty() ? nullptr : hits.front().object;
}

bool reaches(const Ref<SceneObject>& hit, const SceneObject& control) {
    return hit && (hit.get() == &control || hit->transform()->isBelow(control.transform()));
}

/// Active, on the screen and uncovered, though it may be switched off.
bool isShown(const SceneObject& object) {
    if (!object.active()) return false;
    const Vector2 centre = Locate::onScreen(object).value_or(Rect()).center();
    return Screen::rect().contains(centre) && reaches(hitAt(centre), object);
}

/// What a press reaches: a control that is shown and usable.
bool isReachable(const SceneObject& object) {
    const auto control = object.get<Selectable>();
    return control && control->usable() && isShown(object);
}

/// A usable control that a list has scrolled out of sight, as the way back at the foot of a long page.
bool inScrolledList(const SceneObject& object) {
    const auto control = object.get<Selectable>();
    return control && control->usable() && object.getInParent<ScrollView>() &&
           isFoldedAway(object, Locate::onScreen(object).value_or(Rect()).center());
}

/// Whether the name is one of a way back: "_back", "_closeMirror", "_vrClose", "_colors_close", "_no".
bool isWayBack(std::string_view name) {
    for (const std::string_view stem : {"_back", "_close", "_quit"})
        if (name.starts_with(stem)) return true;
    if (name.ends_with("Close") || name.ends_with("_close") || name.ends_with("Exit")) return true;
    return std::ranges::count(waysBack, name) > 0;
}

std::set<std::string> usableControls() {
    std::set<std::string> paths;
    for (const auto& control : SceneObject::findAll<Selectable>())
        if (control->usable()) paths.insert(control->object()->path());
    return paths;
}

/// Each control below a root in turn: it must be on the screen and uncovered, a press must change something and log no
/// error, and then the screen must come back as it was.
class Sweep {
public:
    Sweep(Driver& driver, std::string opener, std::vector<std::string> skipped)
        : driver_(driver), opener_(std::move(opener)), skipped_(std::move(skipped)) {}

    void run(const SceneObject& root) {
        // A path and which of the objects of that path, since siblings may share a name.
        std::vector<std::pair<std::string, size_t>> paths;
        for (const auto& control : root.getAllInChildren<Selectable>()) {
            if (!control->usable() || !isControl(*control)) continue;
            const std::string path = "/" + control->object()->path();
            paths.emplace_back(path, std::ranges::count(paths, path, &std::pair<std::string, size_t>::first));
        }
        // Ways back last, so that what the screen shows stays until then.
        std::ranges::stable_partition(paths, [](const auto& entry) {
            return !isWayBack(std::string_view(entry.first).substr(entry.first.rfind('/') + 1));
        });
        const std::set<std::string> screens = openScreens();
        const std::string rootPath = root.path();
        for (const auto& [path, index] : paths) {
            visit(path, index);
            if (openScreens() != screens && !opener_.empty()) {
                fmt::print("  in again by {}\n", opener_);
                driver_.user.click(pointOf(driver_, opener_));
                rest(1);
            }
            if (const auto now = openScreens(); now != screens) {
                fault(path, "leaves the screen, and no way back was found: " + difference(now, screens));
                break;
            }
        }
        fmt::print("swept {}: {} pressed, {} folded away, {} left alone, {} gone\n", rootPath, pressed_, folded_,
                   alone_, gone_);
        if (!faults_.empty()) failCommand(concat(faults_.size(), " controls fall short:\n  ", join(faults_, "\n  ")));
    }

private:
    static std::string difference(const std::set<std::string>& a, const std::set<std::string>& b) {
        std::vector<std::string> names;
        std::ranges::set_symmetric_difference(a, b, std::back_inserter(names));
        return join(names, ", ");
    }

    void rest(float seconds) {
        driver_.step(roundToInt(seconds / SimulatedUser::frameSeconds));
        driver_.settle();
    }

    void fault(const std::string& path, const std::string& problem) { faults_.push_back(path + ": " + problem); }

    void visit(const std::string& path, size_t index) {
        const auto found = Locate::all(path);
        const auto control = index < found.size() ? found[index]->get<Selectable>() : nullptr;
        if (!control || !control->usable()) {
            ++gone_;  // a press before took it away or switched it off, as a list's rows or a finished step
            return;
        }
        const auto object = found[index];
        const auto isSkipped = [&](const std::string& name) {
            return path.ends_with("/" + name) || contains(path, "/" + name + "/");
        };
        if (std::ranges::any_of(skipped_, isSkipped)) {
            ++alone_;
            return;
        }

        if (Locate::scrollIntoView(*object)) driver_.step(2);
        const Rect rect = Locate::onScreen(*object).value_or(Rect());
        const Vector2 centre = rect.center();
        if (isFoldedAway(*object, centre)) {
            ++folded_;
            return;
        }
        if (!Screen::rect().contains(centre)) return fault(path, "off the screen, at " + describeRect(rect));
        if (!liesOnScreen(*object, rect)) fault(path, "partly off the screen, at " + describeRect(rect));
        if (const auto hit = hitAt(centre); !reaches(hit, *object))
            return fault(path, concat("covered by ", hit ? hit->path() : "nothing that takes a press"));

        // Hovered before and after, so that its own highlight is no change.
        driver_.user.moveMouse(centre);
        rest(0.3f);
        const auto screens = openScreens();
        const auto controls = usableControls();
        const std::string stateBefore = state();
        const Bitmap before = Rendering::readScreen();
        const size_t sentBefore = driver_.sent.size();
        const size_t errorsBefore = driver_.errorCount();
        const auto toggle = object->get<Toggle>();
        const bool wasOn = toggle && toggle->isOn();
        // In a group, the one that was on before puts it back.
        const auto group = toggle ? toggle->group() : nullptr;
        const auto wasOnInGroup = group ? group->activeToggle() : nullptr;

        press(*control, rect);
        ++pressed_;
        // A toast or a flash shows soon and goes; the picture is judged when the press's own look has faded.
        driver_.step(18);
        std::vector<std::string> changes;
        if (state() != stateBefore) changes.push_back("controls");
        rest(1);
        if (changes.empty() && state() != stateBefore) changes.push_back("controls");
        if (driver_.sent.size() != sentBefore) changes.push_back("host");
        if (const int pixels = changedPixels(before, Rendering::readScreen()); pixels > 16)
            changes.push_back(concat(pixels, " pixels"));
        // Choosing again what is chosen already may rightly do nothing.
        const bool chosen = wasOn && group && !group->allowSwitchOff;
        if (changes.empty() && !chosen) fault(path, "a press changes nothing");
        if (driver_.errorCount() != errorsBefore) fault(path, "a press logs an error: " + driver_.lastError());
        if (!object) {
            // It went with what it closed.
            fmt::print("pressed {} ({}): {}\n", path, join(changes, ", "), difference(openScreens(), screens));
            return goBack(screens, controls, object, centre);
        }
        if (const auto field = object->get<InputField>(); field && field->focused()) {
            driver_.user.tapKey(KeyCode::Escape);
            rest(0.3f);
        }

        // A control may switch itself off, as one that removes the last of something.
        if (openScreens() != screens || !isShown(*object)) {
            fmt::print("pressed {} ({}): {}\n", path, join(changes, ", "), difference(openScreens(), screens));
            goBack(screens, controls, object, centre);
            // A list that is filled again has new rows.
            if (object && !isShown(*object) && openScreens() == screens) fault(path, "cannot be reached after a press");
        } else if (object && toggle && toggle->isOn() != wasOn) {
            const auto back = wasOnInGroup ? wasOnInGroup->object() : object;
            fmt::print("pressed {} ({}), then {}\n", path, join(changes, ", "), back->name());
            if (Locate::scrollIntoView(*back)) driver_.step(2);
            if (isReachable(*back)) driver_.user.click(centreOf(*back));
            rest(0.3f);
        } else {
            fmt::print("pressed {} ({})\n", path, join(changes, ", "));
        }
    }

    void press(const Selectable& control, const Rect& rect) {
        if (const auto slider = dynamic_cast<const Slider*>(&control)) {
            // Farther from where it stands, so that the value moves.
            const int axis = int(slider->direction) / 2;
            const bool reversed = int(slider->direction) % 2;
            const float share = (slider->normalizedValue() < 0.5f) != reversed ? 0.8f : 0.2f;
            Vector2 point = rect.center();
            point[axis] = lerp(rect.min()[axis], rect.max()[axis], share);
            driver_.user.click(point);
            return;
        }
        driver_.user.click(rect.center());
    }

    /// Presses a way back that the press brought, or the toggle again, until the same pages are open as before and
    /// the control can be pressed again.
    void goBack(const std::set<std::string>& screens, const std::set<std::string>& controls,
                const Ref<SceneObject>& pressed, Vector2 centre) {
        int fallbacks = 0;
        const std::string name = pressed ? pressed->name() : "";
        const auto isBack = [&] { return openScreens() == screens && (!pressed || isShown(*pressed)); };
        for (int attempt = 0; attempt < 4 && !isBack(); ++attempt) {
            // What closed the screen itself is for the sweep's opener to undo.
            const auto now = openScreens();
            const bool closed = std::ranges::any_of(screens, [&](const auto& screen) { return !now.contains(screen); });
            if (closed && !opener_.empty()) return;
            Ref<SceneObject> way = findWayBack(controls, name);
            if (!way && pressed && pressed->get<Toggle>() && isReachable(*pressed)) way = pressed;
            // Else Escape leaves a screen of the host, a tap picks what a picker is for or lands on the dimmed rest
            // of the screen, and a choice closes a menu.
            if (!way && fallbacks++ == 0) {
                fmt::print("  back by Escape\n");
                driver_.user.tapKey(KeyCode::Escape);
            } else if (!way && (fallbacks == 2 || !(way = findChoice(controls)))) {
                fmt::print("  back by a tap where it was\n");
                driver_.user.click(centre);
            } else {
                fmt::print("  back by {}\n", way->path());
                if (Locate::scrollIntoView(*way)) driver_.step(2);
                driver_.user.click(centreOf(*way));
            }
            rest(1);
        }
    }

    static Vector2 centreOf(const SceneObject& object) { return Locate::onScreen(object).value_or(Rect()).center(); }

    /// The topmost way back that was not there before, in the order of `waysBack`. A control of the pressed one's name
    /// that stands in for it, as a toggle in a bar that takes the place of another, leads back too.
    static Ref<SceneObject> findWayBack(const std::set<std::string>& before, const std::string& pressed) {
        std::vector<Ref<SceneObject>> ways;
        for (const auto& control : SceneObject::findAll<Selectable>()) {
            const auto object = control->object();
            const bool leadsBack = isWayBack(object->name()) || object->name() == pressed;
            if (leadsBack && !before.contains(object->path()) && (isReachable(*object) || inScrolledList(*object)))
                ways.push_back(object);
        }
        // The latest is drawn on top. A plain way back comes before a question's answers, and a stand-in last.
        std::ranges::reverse(ways);
        std::ranges::stable_sort(ways, {}, [&](const Ref<SceneObject>& way) {
            const auto known = std::ranges::find(waysBack, way->name()) - std::begin(waysBack);
            return way->name() == pressed ? std::size(waysBack) + 1 : size_t(known);
        });
        return ways.empty() ? nullptr : ways.front();
    }

    /// A choice closes a menu: the first button that the press brought.
    static Ref<SceneObject> findChoice(const std::set<std::string>& before) {
        // One in sight first, else one that a long page keeps further down.
        for (const auto shown : {true, false})
            for (const auto& button : SceneObject::findAll<Button>()) {
                const auto& object = button->object();
                const bool found = shown ? isReachable(*object) : inScrolledList(*object);
                if (found && !before.contains(object->path())) return object;
            }
        return nullptr;
    }

    Driver& driver_;
    std::string opener_;  ///< What opens the screen again when a press closed it.
    std::vector<std::string> skipped_;
    std::vector<std::string> faults_;
    int pressed_ = 0, folded_ = 0, alone_ = 0, gone_ = 0;
};

}  // namespace

void addSweepCommands(Driver& driver) {
    driver.add("sweep TARGET [from OPENER] [SKIPPED...]", [&](Arguments& a) {
        const auto root = objectOf(a.word());
        std::string opener;
        std::vector<std::string> skipped;
        while (!a.empty())
            if (std::string word = a.word(); word == "from" && opener.empty())
                opener = a.word();
            else
                skipped.push_back(std::move(word));
        Sweep(driver, std::move(opener), std::move(skipped)).run(*root);
    });
    driver.add("expect-on-screen TARGET", [&](Arguments& a) {
        std::vector<std::string> outside;
        for (const auto& control : objectOf(a.word())->getAllInChildren<Selectable>()) {
            const auto& object = *control->object();
            const Rect rect = Locate::onScreen(object).value_or(Rect());
            if (control->usable() && isControl(*control) && !isFoldedAway(object, rect.center()) &&
                !liesOnScreen(object, rect))
                outside.push_back(concat(object.path(), " at ", describeRect(rect)));
        }
        if (!outside.empty()) failCommand("off the screen:\n  " + join(outside, "\n  "));
    });
}

}  // namespace mavu
