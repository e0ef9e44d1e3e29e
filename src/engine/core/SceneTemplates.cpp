// Resolves what scene data abbreviates: templates, includes, parameters, overrides and theme values.

#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"
#include "engine/core/Strings.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace mavu {
namespace {

// Both a nested template and a step down to a child count as one level. Level 100 still passes and
// 101 fails, which also ends a template that includes itself.
constexpr int DeepestNesting = 100;
/// A node that includes so many files among its children has them expanded on several threads: the main scene holds
/// tens of screens, each of hundreds of nodes. Those inside do not spread out further.
constexpr long IncludesToSpread = 8;
constexpr int SpreadThreads = 4;
// Kept per thread: it is set on the helpers and on the thread that started them while they work,
// so an include met inside is expanded in line.
thread_local bool spreading = false;

/// Read when first asked for, on whichever thread expands first.
class Templates {
public:
    const std::map<std::string, const Data*>& byName() {
        // The map is built aside and moved in when complete. If reading throws, the flag stays
        // unset and the next call begins again with nothing half filled.
        std::call_once(read_, [this] {
            std::map<std::string, const Data*> all;
            for (auto& file : Resources::list("templates")) {
                for (auto& [name, node] : Resources::yaml(file).entries())
                    if (!all.emplace(name, &node).second)
                        node.fail("the template " + name + " is also at " + all[name]->where());
            }
            byName_ = std::move(all);
        });
        return byName_;
    }

private:
    std::once_flag read_;
    std::map<std::string, const Data*> byName_;
};
Global<Templates> templates;

/// The few classes whose names have no capital are known by being registered.
bool isComponent(std::string_view key) {
    return (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') || ClassInfo::named(key);
}

// These keys stay with the node that gives them and are not used up as parameters. In an override
// any other key is an error.
bool isNodeKey(std::string_view key) {
    static const std::set<std::string_view> keys{"name",  "layer", "tag",    "active", "children",
                                                 "later", "at",    "remove", "slot"};
    return isComponent(key) || keys.contains(key);
}

// A key such as "a.b" is followed one map at a time; a missing step gives null.
const Data* themeValue(std::string_view key) {
    if (!Resources::locate("theme.yaml")) return nullptr;
    const Data* value = &Resources::yaml("theme");
    for (auto& name : split(key, '.'))
        if (value) value = value->find(name);
    return value;
}

using Lookup = std::function<const Data*(const std::string& name, const Data& place)>;

/// Replaces "$name", "-$name" and "${name}" by what `lookup` knows.
void substitute(Data& data, const Lookup& lookup) {
    if (data.isList())
        for (Data& item : data.items()) substitute(item, lookup);
    if (data.isMap()) {
        // An entry that becomes null through substitution is dropped, while one written as null
        // stays. "if" and "unless" are kept even then, because `addChild` would take a child whose
        // "if" had vanished for an unconditional one.
        std::erase_if(data.entries(), [&](Data::Entry& entry) {
            const bool wasNull = entry.value.isNull();
            substitute(entry.value, lookup);
            return !wasNull && entry.value.isNull() && entry.key != "if" && entry.key != "unless";
        });
    }
    if (!data.isText()) return;

    std::string text = data.asText();
    if (!contains(text, "$")) return;
    // Copied because `data` is about to be overwritten and the new value should still report where
    // the text stood.
    const Data place = data;
    const bool negated = text.starts_with("-$");
    if (contains(text, "${")) {
        // For "a${n}b" with n as "xy", `at` is 1 and `end` is 4; the text becomes "axyb" and the
        // search goes on at 3. Inserted text is therefore not searched again, and an unknown name
        // stays as written for a later pass.
        for (size_t at = 0, end; (at = text.find("${", at)) != text.npos && (end = text.find('}', at)) != text.npos;) {
            const Data* value = lookup(text.substr(at + 2, end - at - 2), place);
            const std::string piece = value ? value->asText() : text.substr(at, end + 1 - at);
            text.replace(at, end + 1 - at, piece);
            at += piece.size();
        }
        data = text;
    } else if (text.size() > 1 && (negated || text[0] == '$')) {
        const Data* value = lookup(text.substr(negated ? 2 : 1), place);
        if (!value) return;
        // A lone "$name" takes over the whole value, which may be a map or a list. For "-$name" a
        // number is negated, while a text gets a leading "-", so a parameter that holds "$gap"
        // becomes "-$gap" and can still be resolved from the theme.
        data = !negated ? *value : value->isText() ? Data("-" + value->asText()) : Data(-value->asDouble());
        // The copied value is not given the place of the reference.
        if (!negated) return;
    }
    data.placeAt(place);
}

bool holds(const Data& condition) { return !(condition.isNull() || condition == Data(false) || condition == Data("")); }

/// Overridden fields move to the end, so that they are set after the ones they may depend on.
void mergeFields(Data& component, Data fields) {
    for (auto& [key, value] : fields.entries()) {
        component.erase(key);
        component.set(key, std::move(value));
    }
}

Data& descendant(Data& node, const std::string& path, const Data& place) {
    Data* found = &node;
    for (auto& name : split(path, '/')) {
        // Empty parts and "." are skipped, so an empty path, such as that of a node without a
        // slot, means the node itself.
        if (name.empty() || name == ".") continue;
        Data* children = found->find("children");
        if (!children) place.fail("there is no child " + path);
        auto match =
            std::ranges::find_if(children->items(), [&](Data& child) { return child["name"].asText() == name; });
        if (match == children->items().end()) place.fail("there is no child " + path);
        found = &*match;
    }
    return *found;
}

Data expandNode(Data node, int depth);

void addChild(Data& parent, Data child, int depth) {
    // Makes one child per variant. A component that both have is merged field by field, and any
    // other key of the variant replaces the child's. "each" is erased first, or the call for a
    // variant would repeat it without end.
    if (const Data each = child["each"]; child.has("each")) {
        child.erase("each");
        for (const Data& variant : each.items()) {
            Data one = child;
            for (auto& [key, value] : variant.entries()) {
                if (isComponent(key) && one.has(key))
                    mergeFields(*one.find(key), value);
                else
                    one.set(key, value);
            }
            addChild(parent, std::move(one), depth);
        }
        return;
    }
    // Tested after "each" is spread, so a variant can bring its own condition, and before
    // expanding, so a dropped child never has its template looked up. A missing "if" lets the
    // child through, but one that is null, false or empty does not.
    if ((child.has("if") && !holds(child["if"])) || holds(child["unless"])) return;
    child.erase("if");
    child.erase("unless");
    Data expanded = expandNode(std::move(child), depth + 1);
    (parent.has("children") ? *parent.find("children") : parent.set("children", Data::list())).add(std::move(expanded));
}

/// The same as adding them one by one. Expanding reads only what is loaded already, and files through `Resources`,
/// which may be asked from any thread.
void addChildrenSpread(Data& parent, std::vector<Data>& children, int depth) {
    // Each child is expanded into a holder of its own, so the threads share no output. A holder
    // may end up with no child or with several, and joining them by index keeps the written order.
    std::vector<Data> made(children.size(), Data::map());
    std::vector<std::exception_ptr> errors(children.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        const bool wasSpreading = std::exchange(spreading, true);
        // The counter gives each index to one thread only, and a thread that finishes early simply
        // takes the next.
        for (size_t at; (at = next++) < children.size();) try {
                addChild(made[at], std::move(children[at]), depth);
            } catch (...) {
                // An exception leaving a helper thread would end the program. Stored by index, the
                // error of the earliest child is the one thrown, whichever thread was faster.
                errors[at] = std::current_exception();
            }
        spreading = wasSpreading;
    };
    std::vector<std::jthread> helpers;
    try {
        // Counts from 1 because the calling thread does its share as well: three helpers at most.
        for (int i = 1; i < SpreadThreads; ++i) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // The threads there are do it all.
    }
    work();
    // Clearing joins the threads; `made` and `errors` must not be read before that.
    helpers.clear();
    for (auto& error : errors)
        if (error) std::rethrow_exception(error);
    for (Data& holder : made)
        if (Data* some = holder.find("children"))
            for (Data& child : some->items())
                (parent.has("children") ? *parent.find("children") : parent.set("children", Data::list()))
                    .add(std::move(child));
}

// The order matters: removals come first, so a key can be removed and given anew in one patch;
// then the keys in turn; then "at", whose paths may lead to children that the same patch has just
// added.
void applyOverrides(Data& node, Data patch, int depth) {
    for (const Data& name : patch["remove"].items()) {
        if (!node.has(name.asText())) name.fail("there is no " + name.asText() + " to remove");
        node.erase(name.asText());
    }
    for (auto& [key, value] : patch.entries()) {
        if (!isNodeKey(key)) value.fail("unknown key " + key);
        if (key == "children" && !spreading && std::ranges::count_if(value.items(), [](const Data& child) {
                                                   return child.has("include");
                                               }) >= IncludesToSpread) {
            // A global is made on the thread that expands, not on the helpers.
            (void)*templates;
            // The slot is read from the node as defined so far, so a user's children go where the
            // definition wants them.
            addChildrenSpread(descendant(node, node["slot"].asText(), value), value.items(), depth);
        } else if (key == "children") {
            for (Data& child : value.items())
                addChild(descendant(node, node["slot"].asText(), value), std::move(child), depth);
        } else if (isComponent(key) && node.has(key)) {
            mergeFields(*node.find(key), std::move(value));
        } else if (key != "remove" && key != "at" && key != "slot") {
            node.set(key, std::move(value));
        }
    }
    if (Data* at = patch.find("at"))
        for (auto& [path, overrides] : at->entries()) {
            Data& target = descendant(node, path, overrides);
            applyOverrides(target, std::move(overrides), depth);
        }
    // Set last, since the patch's own slot is meant for whoever uses the result, not for the
    // children in this patch.
    if (patch.has("slot")) node.set("slot", patch["slot"]);
}

const Data& definitionOf(const Data& node) {
    // "include" wins when a node has both.
    if (node.has("include")) {
        const std::string path = node["include"].asText();
        if (!Resources::locate(path, {".yaml"})) node["include"].fail("there is no file " + path);
        return Resources::yaml(path);
    }
    auto found = templates->byName().find(node["use"].asText());
    if (found == templates->byName().end()) node["use"].fail("unknown template " + node["use"].asText());
    return *found->second;
}

/// Fills in the definition's parameters, taking those that `user` gives out of it.
Data withParameters(Data definition, Data& user) {
    // The values under "params" are the defaults. With params {size: 1} and a user giving {size:
    // 2, tint: red}, size becomes 2 and is taken from the user. "tint" is handed on if the
    // definition itself uses or includes another; otherwise it stays with the user and fails later
    // as an unknown key.
    Data parameters = definition["params"], passedOn;
    definition.erase("params");
    const bool passesOn = definition.has("use") || definition.has("include");
    std::erase_if(user.entries(), [&](Data::Entry& entry) {
        // A parameter named like a node key, for instance "name", is filled in but also stays with
        // the user, so that it still acts as an override.
        const bool own = parameters.has(entry.key), taken = (own || passesOn) && !isNodeKey(entry.key);
        if (own)
            parameters.set(entry.key, taken ? std::move(entry.value) : entry.value);
        else if (taken)
            passedOn.set(entry.key, std::move(entry.value));
        return taken;
    });
    if (parameters.size() > 0)
        substitute(definition, [&](const std::string& name, const Data&) { return parameters.find(name); });
    // Added after the substitution, so that values from the user are not read against this
    // definition's parameters.
    for (auto& [key, value] : passedOn.entries()) definition.set(key, std::move(value));
    return definition;
}

Data expandNode(Data node, int depth) {
    if (depth > DeepestNesting) node.fail("templates are nested too deeply");
    // Parameters still present here belong to a node that no user has filled in, so their defaults
    // apply.
    if (node.has("params")) {
        Data noUser;
        node = withParameters(std::move(node), noUser);
    }
    Data result = Data::map();
    if (node.has("use") || node.has("include")) {
        const Data& definition = definitionOf(node);
        const Data templateName = node["use"];
        node.erase("use");
        node.erase("include");
        // The definition is expanded in full before the node's remaining keys are laid over it.
        // What was taken as a parameter has left `node` by then.
        result = expandNode(withParameters(definition, node), depth + 1);
        // A nameless result is called after its template; a name in the node itself still replaces
        // this below.
        if (!result.has("name") && !templateName.isNull()) result.set("name", templateName);
    }
    if (!node.where().empty()) result.placeAt(node);
    applyOverrides(result, std::move(node), depth);
    return result;
}

/// Each theme value is looked up and resolved once.
Global<std::unordered_map<std::string, Data>> resolvedTheme;

const Data& resolveTheme(const std::string& key, const Data& place) {
    // The entry exists before its value is resolved, so a theme value that refers back to itself
    // meets a null entry and fails below instead of recursing forever. Resolving may add further
    // entries, but references into an unordered_map survive that.
    auto [slot, isNew] = resolvedTheme->try_emplace(key);
    Data& resolved = slot->second;
    if (const Data* value = isNew ? themeValue(key) : nullptr) resolved = SceneData::withTheme(*value);
    if (resolved.isNull()) place.fail("unknown parameter or theme value $" + key);
    return resolved;
}

void substituteTheme(Data& data) {
    substitute(data, [](const std::string& key, const Data& place) { return &resolveTheme(key, place); });
}

}  // namespace

Data SceneData::withTheme(const Data& data) {
    Data result = data;
    substituteTheme(result);
    return result;
}

void SceneData::allowExpandingAside() {
    (void)*templates;
    (void)*resolvedTheme;
}

Data SceneData::expand(const Data& node) {
    Data result = expandNode(node, 0);
    // The theme comes after all parameters are filled in, so a parameter hides a theme value of
    // the same name, and defaults may themselves name theme values.
    substituteTheme(result);
    return result;
}

const Data& Theme::value(std::string_view key) { return resolveTheme(std::string(key), {}); }

}  // namespace mavu
