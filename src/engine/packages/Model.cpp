/*
 * Searches a model's nodes and clips by name, follows parent links, and repairs node names. Paths
 * are built from names, so settleNames must run before any path is stored or compared.
 */
#include "engine/packages/Model.h"

#include "engine/core/Strings.h"

namespace mavu {

std::string Model::path(int node) const {
    return nodes[node].parent < 0 ? nodes[node].name : path(nodes[node].parent) + "/" + nodes[node].name;
}

int Model::find(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? -1 : int(found - nodes.begin());
}

// Parents have lower indices, so the climb can stop at or below the ancestor: from 5 through 2 to
// 0 proves 5 is not below 1.
bool Model::isBelow(int node, int ancestor) const {
    while (node > ancestor) node = nodes[node].parent;
    return node == ancestor;
}

const Model::Clip* Model::clip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

void Model::settleNames() {
    // Names are taken per parent. If nodes 3 and 7 are siblings named "arm", the second becomes
    // "arm_7", or "arm_7_7" if that is taken too.
    std::set<std::pair<int, std::string>> taken;
    for (size_t i = 0; i < nodes.size(); ++i) {
        std::string& name = nodes[i].name;
        // Scene data and archives give these characters a meaning.
        std::ranges::replace_if(
            name, [](unsigned char c) { return c < ' ' || contains("/$@;", std::string(1, c)); }, '_');
        // Also true for an empty name.
        if (name.find_first_not_of('.') == name.npos) name = "node";
        while (!taken.emplace(nodes[i].parent, name).second) name += "_" + std::to_string(i);
    }
}

}  // namespace mavu
