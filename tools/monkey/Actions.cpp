// What the monkey does, and how often.

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "tools/monkey/Monkey.h"

namespace mavu::monkey {
namespace {

/// The window's sizes: landscape, portrait, square and thin.
const std::vector<std::pair<int, int>> sizes = {{1280, 720},  {720, 1280}, {1024, 768}, {768, 1024},
                                                {1920, 1080}, {600, 600},  {1600, 500}, {480, 900}};

/// The application's own single keys first, then the keys of editing, then a few that mean nothing.
const std::vector<std::string> keys = {
    "Q",         "A",      "W",      "E",         "R",  "Delete", "B",    "K",   "Z",      "Y",      "X",      "F",
    "C",         "Tab",    "1",      "2",         "3",  "4",      "5",    "6",   "O",      "P",      "Escape", "Return",
    "Backspace", "Space",  "Left",   "Right",     "Up", "Down",   "Home", "End", "ctrl+Z", "ctrl+Y", "ctrl+C", "ctrl+V",
    "ctrl+X",    "ctrl+A", "ctrl+S", "shift+Tab", "G",  "M",      "F1",   "F11", "7",      "0"};

const std::vector<std::string> texts = {"a",           "Hello",   "姿势 3",
                                        "  ",          "0",       "-1",
                                        "99999999999", "../../x", "名字很长很长很长很长很长很长很长很长很长很长",
                                        "\\n%s{}"};

// Keeps a point on the centres of the outermost pixels at the furthest. On a screen 600 wide, x
// stays within 0.5 and 599.5, which floor to pixels 0 and 599.
Vector2 clampToScreen(Vector2 at) {
    return {clamp(at.x, 0.5f, float(Screen::width()) - 0.5f), clamp(at.y, 0.5f, float(Screen::height()) - 0.5f)};
}

template <class T>
bool has(const SceneObject& object) {
    return bool(object.get<T>());
}

/// Distances that a hand moves: mostly short, now and then across the screen.
Vector2 anyMove(Monkey& monkey) {
    const float reach = monkey.chance(0.2f) ? float(std::max(Screen::width(), Screen::height())) : 200;
    return {monkey.between(-reach, reach), monkey.between(-reach, reach)};
}

}  // namespace

// Makes one weighted draw and does what it falls on. The weights add up to 100, so each reads as a
// percentage; a new entry shifts the share of all the others, and also what a given seed does.
void Monkey::act() {
    struct Choice {
        float weight;
        std::function<void()> act;
    };
    const std::vector<Choice> choices = {
        {34, [&] { clickControl(false); }},
        {4, [&] { clickControl(true); }},
        {7, [&] { dragControl(); }},
        {6, [&] { dragHandle(); }},
        {7, [&] { clickPixel(); }},
        {6, [&] { dragPixel(""); }},
        {7, [&] { strokePixels(); }},
        {4, [&] { turnWheel(); }},
        {9, [&] { tapKey(); }},
        {2, [&] { typeText(); }},
        {3, [&] { twoFingers(); }},
        {3,
         [&] {
             dragPixel(pick(std::vector<const char*>{"ctrl", "ctrl+shift", "shift", "alt", "Space"}));
         }},
        {1, [&] { resize(); }},
        {4, [&] { sendHostMessage(); }},
        {0.5f,
         [&] {
             // One journal line stands for the whole trip: into the background, one frame there,
             // and back.
             write("background");
             World::setInBackground(true);
             step();
             World::setInBackground(false);
         }},
        {2.5f,
         [&] {
             // The loop calls step directly, which journals nothing, so the count is written here
             // beforehand.
             const int frames = below(120);
             write(concat("step ", frames));
             for (int i = 0; i < frames; ++i) step();
         }},
    };
    float total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    // Each weight is taken off until the draw falls below zero. A draw of 40 leaves 6 after the
    // first entry, 2 after the second and -5 after the third, so a control is dragged.
    float at = between(0, total);
    for (const Choice& choice : choices)
        if ((at -= choice.weight) < 0) return choice.act();
    // Reached only when rounding leaves the draw at or above zero after the last weight.
    choices.front().act();
}

// With no control in reach it clicks a pixel instead, so the action is not wasted. About 3 clicks
// in 100 use button 1, which the journal calls right.
void Monkey::clickControl(bool holding) {
    const auto controls = reachableControls();
    if (controls.empty()) return clickPixel();
    const Control& control = pick(controls);
    if (!holding) return click(control.point, chance(0.03f) ? 1 : 0);
    // From 1 to 80 sixtieths of a second, so from a mere tap up to about 1.33 s.
    hold(control.point, float(1 + below(80)) / 60);
}

void Monkey::dragControl() {
    // Sliders, lists and sheets are what take drags.
    auto controls = reachableControls([](const SceneObject& object) {
        return has<Slider>(object) || has<ScrollView>(object) || object.name() == "drag";
    });
    // Now and then any control is dragged, also those not made for it; the same search serves when
    // nothing draggable is in reach.
    if (controls.empty() || chance(0.3f)) controls = reachableControls();
    if (controls.empty()) return dragPixel("");
    drag(pick(controls).point, anyMove(*this));
}

// Aims at the manipulators in the scene, which are found by projecting their positions through the
// main camera rather than among the reachable controls.
void Monkey::dragHandle() {
    std::vector<Vector2> handles;
    for (const auto& helper : SceneObject::findAll<QmBaseHelper>()) {
        if (!helper->activeAndEnabled()) continue;
        const Vector3 point =
            Camera::main() ? Camera::main()->worldToScreenPoint(helper->transform()->position()) : Vector3();
        // A point behind the camera can project onto the screen too, so its depth must be above 0.
        // Without a camera the zero vector fails the same test. The point is then moved to its
        // pixel's centre: at height 720, a y of 700.3 is row 19, which gives 700.5.
        if (point.z > 0 && Screen::rect().contains(point.xy()))
            handles.push_back(fromTopLeft({std::floor(point.x), std::floor(float(Screen::height()) - point.y)}));
    }
    if (handles.empty()) return dragPixel("");
    const Vector2 from = pick(handles);
    if (chance(0.2f)) return click(from);
    drag(from, anyMove(*this));
}

void Monkey::clickPixel() { click(anyPixel(), chance(0.05f) ? 1 : 0); }

void Monkey::dragPixel(const char* modifiers) { drag(anyPixel(), anyMove(*this), modifiers); }

// Works out the whole stroke first, as samples and as a journal line side by side, and plays it
// only once the line is written.
void Monkey::strokePixels() {
    const bool pen = chance(0.5f);
    Vector2 at = anyPixel();
    const Vector2 heading = anyMove(*this) / 10;
    std::vector<PointerSample> points;
    std::string line = "stroke";
    for (int i = 0, count = 2 + below(30); i < count; ++i) {
        // Rounding to a pixel comes before both uses, so the stroke played is exactly the one in
        // the journal.
        const Vector2 pixel = {std::floor(at.x), std::floor(float(Screen::height()) - at.y)};
        // Hundredths from 0.01 to 0.99, which the two decimals in the line hold in full. Without a
        // pen the pressure is 1 and is left out of the line.
        const float pressure = pen ? float(1 + below(99)) / 100 : 1;
        points.push_back({.position = fromTopLeft(pixel), .pressure = pressure});
        line +=
            pen ? fmt::format(" {},{},{:.2f}", pixel.x, pixel.y, pressure) : fmt::format(" {},{}", pixel.x, pixel.y);
        // The heading carries the stroke along and the random part makes it shake. At the screen's
        // edge it is held back and slides along it.
        at = clampToScreen(at + heading + Vector2(between(-8, 8), between(-8, 8)));
    }
    write(line);
    user_.stroke(points);
}

void Monkey::turnWheel() {
    // Half the turns go to a control, if there is one, and the rest to any pixel.
    const Vector2 at = chance(0.5f) && !reachableControls().empty() ? pick(reachableControls()).point : anyPixel();
    const int steps = pick(std::vector<int>{-3, -1, 1, 2, 5});
    write(fmt::format("wheel {} {}", placeOf(at), steps));
    user_.turnWheel(at, float(steps));
}

void Monkey::tapKey() { key(pick(keys)); }

void Monkey::typeText() {
    // Into a field, most of the time.
    const auto fields = reachableControls([](const SceneObject& object) { return has<InputField>(object); });
    // One time in five, or with no field in reach, the text is typed without a click before it.
    if (!fields.empty() && chance(0.8f)) click(pick(fields).point);
    const std::string text = pick(texts);
    write("type " + text);
    user_.typeText(text);
    if (chance(0.5f)) key(chance(0.5f) ? "Return" : "Escape");
}

// Moves two touches along straight paths of their own, for 2 to 11 moves each. Every phase is
// journalled on a line of its own, and the ids 1 and 2 keep the fingers apart.
void Monkey::twoFingers() {
    Vector2 first = anyPixel(), second = anyPixel();
    const Vector2 firstBy = anyMove(*this) / 8, secondBy = anyMove(*this) / 8;
    const auto touch = [&](int id, const char* phase, TouchPhase kind, Vector2 at) {
        // Only the copy is clamped. The finger's own position may run on past the edge, while the
        // touch that is sent stays on the screen.
        at = clampToScreen(at);
        at = fromTopLeft({std::floor(at.x), std::floor(float(Screen::height()) - at.y)});
        write(fmt::format("touch {} {} {}", id, phase, placeOf(at)));
        user_.touch(id, kind, at);
    };
    touch(1, "down", TouchPhase::Began, first);
    touch(2, "down", TouchPhase::Began, second);
    for (int i = 0, count = 2 + below(10); i < count; ++i) {
        first += firstBy;
        second += secondBy;
        touch(1, "move", TouchPhase::Moved, first);
        touch(2, "move", TouchPhase::Moved, second);
    }
    // Now one lifts first, now the other.
    const bool secondFirst = chance(0.5f);
    // Both fingers lift where their last move left them, each with the id it went down with.
    touch(secondFirst ? 2 : 1, "up", TouchPhase::Ended, secondFirst ? second : first);
    touch(secondFirst ? 1 : 2, "up", TouchPhase::Ended, secondFirst ? first : second);
}

// The size may be the one already in use. The three frames afterwards give the interface time to
// follow before anything else is done.
void Monkey::resize() {
    const auto [width, height] = pick(sizes);
    write(fmt::format("resize {}x{}", width, height));
    Screen::resize(width, height);
    for (int i = 0; i < 3; ++i) step();
}

}  // namespace mavu::monkey
