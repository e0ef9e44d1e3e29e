// Looking at objects and their described fields.

#include "engine/automation/Locate.h"
#include "engine/core/Strings.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Match.h"
#include "tools/drive/Target.h"

namespace mavu {
namespace {

// Used by expect and expect-not when the script gives no TOLERANCE.
constexpr float usualTolerance = 1e-4f;

std::string classesOf(const SceneObject& object) {
    std::vector<std::string> names;
    for (const auto& component : object.components()) names.push_back(component->classInfo().name);
    return join(names, " ");
}

void printTree(const SceneObject& object) {
    // An inactive object hides its whole subtree, so the tree of a "~" target that is inactive
    // prints nothing.
    if (!object.active()) return;
    const auto rect = Locate::onScreen(object);
    fmt::print("{}  {}  {}\n", object.path(), rect ? describeRect(*rect) : "-", classesOf(object));
    for (const auto& child : object.transform()->childList()) printTree(*child->object());
}

/// The component of that class or of one derived from it, or the object itself.
Instance partOf(SceneObject& object, const std::string& className) {
    // The object's own class must match by its exact name; bases are tried for components only.
    if (className == object.classInfo().name) return object.instance();
    // Components are tried in their order, each from its own class up through its bases, so of two
    // that fit the first one wins.
    for (const auto& component : object.components())
        for (const ClassInfo* info = &component->classInfo(); info; info = info->base)
            if (info->name == className) return component->instance();
    // Nothing is returned after this, so failCommand must not come back; fieldOf and pieceOf rely
    // on the same.
    failCommand(concat(object.path(), " has no ", className, ", only ", classesOf(object)));
}

Data fieldOf(Instance part, const std::string& name) {
    if (const Field* field = part.info->field(name)) return field->write(part.object);
    // The failure lists the fields of this class info, so that a script's author can pick the
    // right name.
    std::string known;
    for (const Field& field : part.info->fields) known += " " + field.name;
    failCommand(concat(part.info->name, " has no field ", name, ", only", known));
}

/// A key of a map, an index of a list, or a list's "size".
Data pieceOf(const Data& value, const std::string& name) {
    if (value.isMap() && value.has(name)) return value[name];
    if (value.isList() && name == "size") return int(value.size());
    // A negative index becomes a huge size_t and fails the bounds check below, so -1 does not mean
    // the last element.
    const auto index = parseInt(name);
    if (value.isList() && index && size_t(*index) < value.size()) return value[size_t(*index)];
    failCommand(concat("there is no ", name, " in ", value.json()));
}

/// Reads "TARGET CLASS.FIELD[.PIECE...]".
Data readValue(Arguments& a) {
    // Words are consumed from left to right, so the object has to be read before the field's name.
    const auto object = objectOf(a.word());
    const auto names = split(a.word(), '.');
    if (names.size() < 2) failCommand("a field is named CLASS.FIELD");
    // In "A.b.size", A picks the component, b its field, and size goes to pieceOf; each further
    // piece looks inside the result of the one before.
    Data value = fieldOf(partOf(*object, names[0]), names[1]);
    for (size_t i = 2; i < names.size(); ++i) value = pieceOf(value, names[i]);
    return value;
}

void expectMatch(Arguments& a, bool wanted) {
    // The declarators are evaluated in order, so the value's two words are taken before the JSON,
    // and the tolerance after both.
    const Data actual = readValue(a), expected = a.json();
    if (matches(actual, expected, a.number(usualTolerance)) != wanted) failCommand("it is " + actual.json());
}

void expectCount(const std::string& target, size_t count) {
    // No match is a count of 0 here and not a failure, which is what expect-absent builds on.
    const size_t found = Locate::all(target).size();
    if (found != count) failCommand(concat(found, " active objects match"));
}

}  // namespace

void addValueCommands(Driver& driver) {
    driver.add("tree [TARGET]", [](Arguments& a) {
        for (const auto& top : a.empty() ? SceneObject::roots() : std::vector{objectOf(a.word())}) printTree(*top);
    });
    driver.add("get TARGET CLASS.FIELD", [](Arguments& a) { fmt::print("{}\n", readValue(a).json()); });
    driver.add("remember NAME TARGET CLASS.FIELD", [&](Arguments& a) {
        // Taken in a statement of its own, since C++ does not fix the order in which the arguments
        // of one call are evaluated.
        const std::string name = a.word();
        driver.define(name, readValue(a).json());
    });

    driver.add("expect TARGET CLASS.FIELD JSON [TOLERANCE]", [](Arguments& a) { expectMatch(a, true); });
    driver.add("expect-not TARGET CLASS.FIELD JSON [TOLERANCE]", [](Arguments& a) { expectMatch(a, false); });
    driver.add("expect-above TARGET CLASS.FIELD NUMBER", [](Arguments& a) {
        const Data actual = readValue(a);
        // Written as a negated comparison so that NaN fails too; an equal value fails as well. The
        // same holds for expect-below.
        if (!(actual.asFloat() > a.number())) failCommand("it is " + actual.json());
    });
    driver.add("expect-below TARGET CLASS.FIELD NUMBER", [](Arguments& a) {
        const Data actual = readValue(a);
        if (!(actual.asFloat() < a.number())) failCommand("it is " + actual.json());
    });

    // The object found is dropped, as the lookup itself is the check.
    driver.add("expect-active TARGET", [](Arguments& a) { Locate::one(a.word()); });
    driver.add("expect-absent TARGET", [](Arguments& a) { expectCount(a.word(), 0); });
    driver.add("expect-inactive TARGET", [](Arguments& a) {
        // Inactive objects are included in the search, or the one expected could not be found.
        if (Locate::one(a.word(), Inactive::Include)->active()) failCommand("it is active");
    });
    driver.add("expect-count TARGET COUNT", [](Arguments& a) {
        // Read before the count for the same reason as the name in remember.
        const std::string target = a.word();
        expectCount(target, size_t(a.number()));
    });
}

}  // namespace mavu
