#pragma once

#include "engine/core/Data.h"
#include "engine/math/Math.h"

#include <list>

namespace mavu::pack {

/// A node of a template while it is put together.
struct Node {
    std::string name;
    Vector3 position, scale = Vector3::one;
    Quaternion rotation;
    Data keys = Data::map();  ///< Its components and whatever else scene data says of it.
    Node* parent = nullptr;
    std::list<Node> children;

    explicit Node(std::string name, Node* parent = nullptr) : name(std::move(name)), parent(parent) {}
    Node(const Node&) = delete;

    Node& add(std::string childName, Vector3 localPosition = {}, Quaternion localRotation = {});
    /// Adds the component, or lays the fields over those that it has.
    Node& with(std::string_view component, const Data& fields = Data::map());

    /// The nearest node at or below this one whose path ends so; null for none.
    Node* find(std::string_view pathEnd);
    std::string path() const;

    /// Scene data. "@NAME" becomes the path to that node, looked for below the one that says it, then further and
    /// further up.
    Data toSceneData();
};

}  // namespace mavu::pack
