// The mouse, fingers, keys and sensors.

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Target.h"

#include <ranges>

namespace mavu {
namespace {

/// The value whose name comes next.
template <class T>
T choice(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices)
        if (name == word) return value;
    // Does not return, so the function needs no value after it.
    failCommand(concat(word, " is not one of the choices"));
}

int readButton(Arguments& a) {
    // A missing button means the left one.
    return choice<int>(a.word("0"), {{"0", 0}, {"left", 0}, {"1", 1}, {"right", 1}, {"2", 2}, {"middle", 2}});
}

KeyCode keyOf(const std::string& name) {
    static const std::map<std::string, KeyCode> shortNames = {
        {"ctrl", KeyCode::LeftControl}, {"control", KeyCode::LeftControl}, {"shift", KeyCode::LeftShift},
        {"alt", KeyCode::LeftAlt},      {"enter", KeyCode::Return},        {"esc", KeyCode::Escape}};
    // Only the short names ignore case; keyByName() gets the name as it was written.
    if (const auto found = shortNames.find(toLower(name)); found != shortNames.end()) return found->second;
    if (const auto key = keyByName(name)) return *key;
    failCommand("there is no key named " + name);
}

/// "Z" or "ctrl+Z".
std::vector<KeyCode> readKeys(Arguments& a) {
    std::vector<KeyCode> keys;
    for (const std::string& name : split(a.word(), '+')) keys.push_back(keyOf(name));
    return keys;
}

void setKeys(SimulatedUser& user, std::vector<KeyCode> keys, bool down) {
    // Keys are released in the opposite order: ctrl+Z presses ctrl, then Z, and releases Z, then
    // ctrl, so the modifier is held for as long as the key it modifies.
    if (!down) std::ranges::reverse(keys);
    for (KeyCode key : keys) user.setKey(key, down);
}

void addPointerCommands(Driver& driver) {
    SimulatedUser& user = driver.user;
    // A local of this function, so the commands below must hold a copy, which [=] gives them. They
    // name user by reference because [=] would copy the SimulatedUser itself.
    auto readPoint = [&](Arguments& a) { return pointOf(driver, a.word()); };

    driver.add("click TARGET [BUTTON]", [=, &user](Arguments& a) {
        // Read in a statement of its own, here and below: C++ leaves the order in which a call's
        // arguments are evaluated open, and the button could otherwise be read off the line before
        // the target.
        const Vector2 point = readPoint(a);
        user.click(point, readButton(a));
    });
    driver.add("quick-click TARGET [BUTTON]", [=, &user](Arguments& a) {
        const Vector2 point = readPoint(a);
        user.quickClick(point, readButton(a));
    });
    driver.add("hold TARGET SECONDS", [=, &user](Arguments& a) {
        const Vector2 point = readPoint(a);
        user.hold(point, a.number());
    });
    driver.add("drag TARGET DX,DY [BUTTON]", [=, &user](Arguments& a) {
        const Vector2 point = readPoint(a);
        const auto by = a.numbers(2, 2);
        // Scripts count y downwards and the application upwards: "10,20" drags by (10, -20).
        user.drag(point, {by[0], -by[1]}, readButton(a));
    });
    driver.add("drag-to TARGET TARGET", [=, &user](Arguments& a) {
        const Vector2 point = readPoint(a);
        // Both targets are located before the drag begins, so the second is where it stood at that
        // time. From (10, 10) to (30, 15) the drag is by (20, 5).
        user.drag(point, readPoint(a) - point);
    });
    driver.add("press TARGET [BUTTON]", [=, &user](Arguments& a) {
        const Vector2 point = readPoint(a);
        user.press(point, readButton(a));
    });
    driver.add("move TARGET", [=, &user](Arguments& a) { user.moveMouse(readPoint(a)); });
    driver.add("release [BUTTON]", [&](Arguments& a) { user.release(readButton(a)); });
    driver.add("wheel TARGET STEPS", [=, &user](Arguments& a) {
        const Vector2 point = readPoint(a);
        user.turnWheel(point, a.number());
    });

    driver.add("stroke X,Y[,PRESSURE] ...", [&](Arguments& a) {
        std::vector<PointerSample> points;
        // Runs at least once, so a stroke without points fails in numbers() with "an argument is
        // missing".
        do {
            const auto numbers = a.numbers(2, 3);
            // Each point has its own pressure, 1 if left out: "10,20 30,40,0.5" presses fully at
            // first and half at the second point.
            points.push_back({fromTopLeft(numbers[0], numbers[1]), numbers.size() == 3 ? numbers[2] : 1});
        } while (!a.empty());
        user.stroke(points);
    });
    driver.add("touch ID down|move|up TARGET [PRESSURE]", [=, &user](Arguments& a) {
        const int id = int(a.number());
        const auto phase = choice<TouchPhase>(
            a.word(), {{"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}});
        const Vector2 point = readPoint(a);
        // The pressure is the last thing on the line, so reading it inside the call cannot disturb
        // the order.
        user.touch(id, phase, point, a.number(1));
    });
}

}  // namespace

void addInputCommands(Driver& driver) {
    addPointerCommands(driver);

    driver.add("key NAME[+NAME] [down|up]", [&](Arguments& a) {
        const auto keys = readKeys(a);
        // With "down" the keys stay pressed after the command, until a later "up" releases them.
        if (!a.empty()) return setKeys(driver.user, keys, choice<bool>(a.word(), {{"down", true}, {"up", false}}));
        setKeys(driver.user, keys, true);
        setKeys(driver.user, keys, false);
    });
    driver.add("with KEY[+KEY] COMMAND...", [&](Arguments& a) {
        const auto keys = readKeys(a);
        setKeys(driver.user, keys, true);
        // Hands over the same line, already without the keys, so the inner command uses up the
        // rest and the outer execute() finds nothing left to complain about. It may be another
        // "with".
        driver.execute(a);
        setKeys(driver.user, keys, false);
    });
    driver.add("type TEXT", [&](Arguments& a) { driver.user.typeText(a.text()); });
    driver.add("clipboard TEXT", [&](Arguments& a) { Input::setClipboard(a.text()); });

    driver.add("tilt X,Y,Z", [&](Arguments& a) {
        const auto degrees = a.numbers(3, 3);
        InputFeed::setAttitude(Quaternion::euler(degrees[0], degrees[1], degrees[2]));
        // A frame is run so that the new attitude is in place for at least one step before the
        // next line.
        driver.step();
    });
    driver.add("accelerate X,Y,Z", [&](Arguments& a) {
        const auto g = a.numbers(3, 3);
        InputFeed::setAcceleration({g[0], g[1], g[2]});
        driver.step();
    });
}

}  // namespace mavu
