/*
 * Gives a scene object and its components one shared set of answers: state is read and written
 * through `owner`, so a call on a component acts on the whole object. Typed searches from the
 * header come down to `visit`, which takes a plain function pointer and an untyped result, and
 * `visitSome` puts a limit on the same walk. Messages go on to the object's `deliver`, and only a
 * missing answer is handled here.
 */
#include "engine/core/SceneNode.h"

#include "engine/core/Component.h"
#include "engine/core/SceneData.h"

namespace mavu {
namespace {

bool reported(bool answered, std::string_view message, const SceneNode* node, Receiver receiver) {
    failedIf(!answered && receiver == Receiver::Required, "message ", message, " has no receiver  this=", node);
    return answered;
}

}  // namespace

void SceneNode::setActive(bool value) {
    // Setting the value it already has does nothing, so no component runs its steps twice for one
    // change.
    if (std::exchange(owner->isActiveSelf, value) != value) owner->refreshActivity();
}

void SceneNode::setLayer(int layer) {
    if (!FAILED_IF(layer < 0 || layer > 31, layer)) owner->layerIndex = layer;
}

const std::string& SceneNode::tag() const { return owner->tagName; }

void SceneNode::setTag(std::string tag) { owner->tagName = std::move(tag); }

std::string SceneNode::path() const {
    auto parent = transform()->parent();
    return parent ? parent->path() + "/" + name() : name();
}

Ref<Component> SceneNode::addComponent(const ClassInfo& info, const std::function<void(Component&)>& prepare) {
    if (info.derivesFrom(classOf<Transform>())) throw std::logic_error("a transform is chosen when its object is made");
    Ref<Component> component = owner->attach(info);
    if (prepare) prepare(*component);
    // `prepare` may have destroyed the component, so the handle is tested again.
    if (component) component->catchUp();
    return component;
}

Ref<Transform> SceneNode::find(std::string_view path) const {
    Transform* node = owner->place;
    while (!path.empty()) {
        const size_t end = std::min(path.find('/'), path.size());
        const auto named = [&](auto& child) { return child->name() == path.substr(0, end); };
        auto match = std::ranges::find_if(node->below, named);
        // What is looked for by name may be among the children that are still to be made.
        if (match == node->below.end() && SceneData::anyWaiting()) {
            SceneData::buildWaitingNamed(*node, path.substr(0, end));
            match = std::ranges::find_if(node->below, named);
        }
        if (match == node->below.end()) return nullptr;
        node = match->get();
        // For "arm/hand" `end` is 3 and four characters go, leaving "hand"; then `end` is 4, and
        // the minimum keeps the cut within the text.
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return node;
}

Ref<SceneNode> SceneNode::findNode(std::string_view path) const { return find(path); }

bool SceneNode::visit(Scope scope, Inactive inactive, Visitor visitor, void* result) const {
    const SceneObject& object = *owner;
    for (auto& part : object.parts)
        if (!part->doomed() && visitor(part.get(), result)) return true;
    // Ancestors are visited whatever their flags; `inactive` matters only on the way down, and
    // there not for the starting object.
    if (scope == Scope::Above)
        return object.place->above && object.place->above->visit(scope, inactive, visitor, result);
    if (scope == Scope::Below)
        for (auto& child : object.place->below)
            if ((inactive == Inactive::Include || child->activeSelf()) &&
                child->visit(scope, inactive, visitor, result))
                return true;
    return false;
}

bool SceneNode::visitSome(Inactive inactive, Visitor visitor, void* result, size_t most) const {
    struct Budget {
        Visitor visitor;
        void* result;
        size_t left;
        bool spent = false;
    } budget{visitor, result, most};
    const Visitor counted = [](SceneNode* c, void* out) {
        auto& budget = *static_cast<Budget*>(out);
        // With `most` at 64 the 65th component ends the walk. A visitor that ends it earlier
        // leaves `spent` false, so its result counts as final.
        if (budget.left-- == 0) return budget.spent = true;
        return budget.visitor(c, budget.result);
    };
    visit(Scope::Below, inactive, counted, &budget);
    return !budget.spent;
}

bool SceneNode::send(std::string_view message, const Value& argument, Receiver receiver) {
    return reported(owner->deliver(message, argument, false), message, this, receiver);
}

bool SceneNode::broadcast(std::string_view message, const Value& argument, Receiver receiver) {
    return reported(owner->deliver(message, argument, true), message, this, receiver);
}

}  // namespace mavu
