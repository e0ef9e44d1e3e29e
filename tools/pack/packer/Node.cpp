/*
 * Builds a template's tree of nodes and turns it into scene data. While the tree grows, fields may
 * name other nodes as "@NAME". Those names are looked up during toSceneData, so a reference may be
 * written before its target exists.
 */
#include "packer/Node.h"

#include "engine/core/Type.h"
#include "packer/Sources.h"

#include <deque>

namespace mavu::pack {
namespace {

// Climbs from `from` until the wanted node lies at or below the scope, and adds one "/.." for each
// step. From /root/model/Hips to /root/model/ik it climbs once and gives "../ik". The node itself
// gives ".".
std::string pathBetween(Node& from, const Data& reference) {
    const std::string wanted = reference.asText().substr(1);
    std::string up;
    for (Node* scope = &from; scope; scope = scope->parent, up += "/..") {
        if (const Node* found = scope->find(wanted)) {
            const std::string path = up + found->path().substr(scope->path().size());
            return path.empty() ? "." : path.substr(1);
        }
    }
    reference.fail("there is no node \"" + wanted + "\"");
}

void resolveReferences(Node& from, Data& data) {
    if (data.isText() && data.asText().starts_with('@')) data = pathBetween(from, data);
    if (data.isList())
        for (Data& item : data.items()) resolveReferences(from, item);
    if (data.isMap())
        for (auto& entry : data.entries()) resolveReferences(from, entry.value);
}

}  // namespace

// The list keeps its elements where they are, so the returned reference and the children's parent
// pointers survive later additions.
Node& Node::add(std::string childName, Vector3 localPosition, Quaternion localRotation) {
    Node& child = children.emplace_back(std::move(childName), this);
    child.position = localPosition;
    child.rotation = localRotation;
    return child;
}

Node& Node::with(std::string_view component, const Data& fields) {
    layOver(keys, Data::map({{std::string(component), fields}}));
    return *this;
}

std::string Node::path() const { return (parent ? parent->path() : "") + "/" + name; }

// Goes breadth first, which makes the match the nearest one. The leading slash forces whole names:
// "Hand" does not match "LeftHand".
Node* Node::find(std::string_view pathEnd) {
    const std::string end = "/" + std::string(pathEnd);
    for (std::deque<Node*> queue{this}; !queue.empty(); queue.pop_front()) {
        Node* node = queue.front();
        // The name test comes first because it is cheap, whereas path() builds a string up to the
        // root.
        if (end.ends_with(node->name) && node->path().ends_with(end)) return node;
        for (Node& child : node->children) queue.push_back(&child);
    }
    return nullptr;
}

Data Node::toSceneData() {
    Data place = Data::map();
    if (!identical(position, Vector3::zero)) place.set("localPosition", toData(position));
    if (!identical(rotation, Quaternion::identity)) place.set("localRotation", toData(rotation));
    if (scale != Vector3::one) place.set("localScale", toData(scale));

    Data data = Data::map({{"name", name}});
    if (place.size() > 0) data.set("Transform", place);
    // Resolves a copy, so the node keeps its "@" references.
    Data own = keys;
    resolveReferences(*this, own);
    // Laid over last, so a "Transform" among the keys wins over the fields above.
    layOver(data, own);

    std::set<std::string> names;
    Data below = Data::list();
    for (Node& child : children) {
        // Nodes are addressed by path, so siblings must differ in name.
        if (!names.insert(child.name).second) throw DataError("two nodes are called " + child.path());
        below.add(child.toSceneData());
    }
    if (below.size() > 0) data.set("children", std::move(below));
    return data;
}

}  // namespace mavu::pack
