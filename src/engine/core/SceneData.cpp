/*
 * Builds object trees from YAML nodes in two passes. `makeTree` first creates inert objects and
 * components and notes which data belongs to which component; `fill` then reads the fields, when
 * every object they may refer to exists, and only after that do the trees come to life. Children
 * marked `later` are put in the shared `waiting` state instead, together with their place among
 * their siblings. `buildWaiting` makes all of them at once, and the lookup functions let callers
 * find out cheaply whether that is needed.
 */
#include "engine/core/SceneData.h"

#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <map>
#include <set>

namespace mavu::SceneData {
namespace {

constexpr std::string_view AssetPrefix = "asset:";

/// A child that is made later, after `after`, the sibling made before it, or first if there was none.
struct Waiting {
    // `after` may be null, and either may be gone by the time the node is built.
    Ref<Transform> parent, after;
    std::string name;
    Data node;
};

// `names` and `classes` are an index over `nodes`, including everything nested in them. They are
// cleared only when all nodes are taken, so a hit means "perhaps", as the parent of that node may
// have died.
struct WaitingState {
    std::vector<Waiting> nodes;
    /// Of every object and component that they will have.
    std::set<std::string, std::less<>> names;
    std::set<const ClassInfo*> classes;
    Event<Ref<SceneObject>> arrives;
};
Global<WaitingState> waiting;

// Gives null for a plain key such as `name`. "ButtonHandler#2" is looked up as "ButtonHandler"; a
// capitalised key that names no class, or a class that is no component or cannot be constructed,
// is an error.
const ClassInfo* componentClass(const Data::Entry& entry) {
    const std::string_view name = std::string_view(entry.key).substr(0, entry.key.find('#'));
    const ClassInfo* info = ClassInfo::named(name);
    if (!info && (name.empty() || name[0] < 'A' || name[0] > 'Z')) return nullptr;
    if (!info || !info->construct || !info->derivesFrom(classOf<Component>()))
        entry.value.fail("unknown class " + std::string(name));
    return info;
}

void collectContents(const Data& node, WaitingState& state) {
    for (auto& entry : node.entries())
        if (auto info = componentClass(entry)) state.classes.insert(info);
    state.names.insert(node["name"].asText());
    for (const Data& child : node["children"].items()) collectContents(child, state);
}

/// Makes inert trees, then fills them in, so that references may point forwards.
class Builder {
public:
    explicit Builder(const Options& options) : options(options) {}
    /// Takes back what a mistake in the data left half built.
    ~Builder() {
        // After a success `tops` has been emptied, so this destroys something only when an
        // exception cut the build short.
        for (auto& top : tops) destroyNow(top);
    }

    std::vector<Ref<SceneObject>> build(const std::vector<Data>& nodes) {
        for (const Data& node : nodes) makeTree(expanded.emplace_back(expand(node)), options.parent, true);
        return finish();
    }

    std::vector<Ref<SceneObject>> buildExpanded(const std::vector<Data>& nodes) {
        for (const Data& node : nodes) makeTree(node, options.parent, true);
        return finish();
    }

    /// Each in its place: after the one that came before it in the data, which by now is made too.
    void buildWaiting(const std::vector<Waiting>& nodes) {
        // Keyed by parent and earlier sibling. For children a, b, c, d with b and c waiting, both
        // have a as `after`: b goes to index 1, then c finds b here and goes to 2, which leaves d
        // at 3.
        std::map<std::pair<Transform*, Transform*>, Ref<Transform>> lastPlaced;
        for (const Waiting& node : nodes) {
            if (!node.parent) continue;
            const Ref<Transform> top = makeTree(node.node, node.parent, true);
            Ref<Transform>& placed = lastPlaced[{node.parent.get(), node.after ? node.after.get() : nullptr}];
            const Ref<Transform> before = placed ? placed : node.after;
            // If the sibling has moved to another parent, its index means nothing here and the
            // node goes first.
            top->setSiblingIndex(before && before->parent() == node.parent ? before->siblingIndex() + 1 : 0);
            placed = top;
        }
        for (auto& [component, fields] : pending) fill(*component, *fields);
        // Handing over `tops` keeps the destructor from destroying them. Those destroyed during
        // the filling have become null and are dropped.
        auto built = std::exchange(tops, {});
        std::erase(built, nullptr);
        SceneObject::bringToLife(built, [&] {
            for (auto& top : built) waiting->arrives(top);
        });
    }

private:
    std::vector<Ref<SceneObject>> finish() {
        for (auto& [component, fields] : pending) fill(*component, *fields);
        auto built = std::exchange(tops, {});
        for (auto& top : built)
            if (top) top->setTemplate(options.asTemplate);
        return built;
    }

    Ref<Transform> makeTree(const Data& node, const Ref<Transform>& parent, bool isTop) {
        // Each key is looked up once: a large scene has tens of thousands of them.
        std::vector<std::pair<const ClassInfo*, const Data*>> parts;
        parts.reserve(node.entries().size());
        for (auto& entry : node.entries())
            if (auto info = componentClass(entry)) parts.emplace_back(info, &entry.value);
        // A template may say Transform where its user says RectTransform: the most derived one is made.
        // Children take after their parent, so the nodes of a screen need not all say so.
        const ClassInfo* transformClass = parent ? &parent->classInfo() : &classOf<Transform>();
        for (auto [info, fields] : parts)
            if (info->derivesFrom(*transformClass)) transformClass = info;

        auto object = SceneObject::create(*transformClass, node["name"].asText(), parent);
        // Inert until all fields are set; otherwise components would start with defaults and
        // unresolved references.
        if (isTop) tops.emplace_back(object)->setTemplate(true);
        object->setLayer(node.has("layer") ? Layer::read(node["layer"]) : parent ? parent->layer() : Layer::Default);
        object->setTag(node["tag"].asText());
        object->setActive(!node.has("active") || node["active"].asBool());

        // A node has one transform, so the fields under `Transform` and `RectTransform` both go to
        // it. They are queued ahead of the other components of this node.
        for (auto [info, fields] : parts)
            if (transformClass->derivesFrom(*info)) pending.emplace_back(object->transform(), fields);
        for (auto [info, fields] : parts)
            if (!transformClass->derivesFrom(*info)) pending.emplace_back(object->addComponent(*info), fields);
        Ref<Transform> made;
        // A template has no later moment of its own, so its children are all made now. Otherwise
        // `made` is the last sibling made so far, which stays the same for several waiting
        // children in a row.
        for (const Data& child : node["children"].items())
            if (!options.asTemplate && child.has("later") && child["later"].asBool()) {
                collectContents(child, *waiting);
                waiting->nodes.push_back({object->transform(), made, child["name"].asText(), child});
            } else {
                made = makeTree(child, object->transform(), false);
            }
        return object->transform();
    }

    // Handles are resolved in order: the caller's own rule, then the loader of the wanted type,
    // then an object path. Where a path leads to an object but a component is wanted, the first
    // component that fits is taken.
    void fill(Component& component, const Data& fields) {
        ReadContext context{.strict = true};
        context.resolve = [&](const Data& source, const std::type_info& wanted, bool (*fits)(Entity*)) -> Entity* {
            if (auto own = options.resolve ? options.resolve(source, wanted) : nullptr) return own.get();
            if (wanted != typeid(SceneObject) && Resources::hasLoader(wanted))
                return Resources::load(wanted, source, context).get();
            Ref<SceneObject> object = objectAt(source.asText(), component.transform());
            if (!object || fits(object.get())) return object.get();
            auto match = std::ranges::find_if(object->components(), [&](auto& part) { return fits(part.get()); });
            return match == object->components().end() ? nullptr : match->get();
        };
        try {
            detail::readRecord(component.instance().object, component.classInfo(), fields, context);
        } catch (const DataError&) {
            // It already tells its place in the data; other errors are given that of the
            // component's fields below.
            throw;
        } catch (const std::exception& error) {
            fields.fail(error.what());
        }
    }

    Ref<SceneObject> objectAt(std::string_view path, Ref<Transform> from) const {
        if (path.starts_with(AssetPrefix)) return Resources::load<SceneObject>(path.substr(AssetPrefix.size()));
        if (path.starts_with('/')) return objectFromTop(path.substr(1), from->root());
        // Walks step by step from the component's own transform: "../c" goes to the parent, then
        // to its child c. A step that finds nothing makes the result null.
        for (auto& name : split(path, '/'))
            if (from) from = name == ".." ? from->parent() : name == "." ? from : from->find(name);
        return from ? from->object() : nullptr;
    }

    // "/ui/x" is first sought as ui/x below the own top, then as x below a top named ui, with the
    // tops of this build ahead of those already in the world.
    Ref<SceneObject> objectFromTop(std::string_view path, const Ref<Transform>& ownTop) const {
        if (auto found = ownTop->find(path)) return found->object();
        const size_t slash = path.find('/');
        for (auto& candidates : {tops, SceneObject::roots()})
            for (auto& top : candidates)
                if (top->name() == path.substr(0, slash))
                    if (auto found = top->find(slash == path.npos ? "" : path.substr(slash + 1)))
                        return found->object();
        return nullptr;
    }

    // A reference, so the options must outlive the builder. `Builder({})` is therefore used within
    // a single expression, at whose end the temporary dies.
    const Options& options;
    // `pending` points into these nodes, and a deque does not move its elements when it grows at
    // the end, as a vector would.
    std::deque<Data> expanded;
    std::vector<Ref<SceneObject>> tops;
    std::vector<std::pair<Ref<Component>, const Data*>> pending;
};

}  // namespace

// What is still waiting when the world quits is never made.
bool anyWaiting() { return !waiting->nodes.empty() && !World::quitting(); }

void buildWaiting() {
    if (!anyWaiting()) return;
    // Taken first: what they look for while they are filled must not make them again.
    const std::vector<Waiting> nodes = std::exchange(waiting->nodes, {});
    // Cleared before the build, since waiting children found inside these nodes are queued and
    // indexed anew for the next call.
    waiting->classes.clear();
    waiting->names.clear();
    Builder({}).buildWaiting(nodes);
}

// Climbs from each waiting node's parent to the root. One match makes all waiting nodes, not just
// those below `place`, and the return is needed because the list being looped over has then been
// emptied.
void buildWaitingBelow(const Transform& place) {
    for (const Waiting& node : waiting->nodes)
        for (const Transform* above = node.parent ? node.parent.get() : nullptr; above; above = above->parent().get())
            if (above == &place) return buildWaiting();
}

void buildWaitingNamed(const Transform& parent, std::string_view name) {
    for (const Waiting& node : waiting->nodes)
        if (node.parent && node.parent.get() == &parent && node.name == name) return buildWaiting();
}

bool mayWait(std::string_view name) { return waiting->names.contains(name); }

// Asking for a base class also finds the classes derived from it.
bool mayWait(const ClassInfo& info) {
    return std::ranges::any_of(waiting->classes, [&](const ClassInfo* one) { return one->derivesFrom(info); });
}

Event<Ref<SceneObject>>& waitingArrives() { return waiting->arrives; }

// One node gives one top, so `front` has an element to return.
Ref<SceneObject> build(const Data& node, const Options& options) { return Builder(options).build({node}).front(); }

Ref<SceneObject> load(std::string_view path, const Options& options) { return build(Resources::yaml(path), options); }

std::vector<Ref<SceneObject>> loadScene(std::string_view path) {
    const Data& scene = Resources::yaml(path);
    return Builder({}).build(scene.isList() ? scene.items() : std::vector{scene});
}

std::vector<Data> expandScene(std::string_view path) {
    const Data& scene = Resources::yaml(path);
    std::vector<Data> nodes;
    for (const Data& node : scene.isList() ? scene.items() : std::vector{scene}) nodes.push_back(expand(node));
    return nodes;
}

// The nodes are used in place, without a copy or a second `expand`, and must stay unchanged until
// this returns.
std::vector<Ref<SceneObject>> loadExpanded(const std::vector<Data>& nodes) { return Builder({}).buildExpanded(nodes); }

Ref<SceneObject> parse(std::string_view yaml, const Options& options) {
    return build(Data::parseYaml(yaml, "text"), options);
}

}  // namespace mavu::SceneData
