/*
 * Works on the node tree of a model: looks nodes up, turns placements relative to parents into
 * placements in the model's space, and reposes or resizes the whole. Composing placements in a
 * single pass relies on each parent coming before its children. Points follow the nodes that their
 * weights name, whichever node holds them.
 */
#include "sculpt/Model.h"

#include <stdexcept>

namespace mavu::sculpt {

int Model::find(std::string_view name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return int(i);
    throw std::runtime_error("no node is called '" + std::string(name) + "'");
}

bool Model::shown(int node) const { return node < 0 || (!nodes[node].hidden && shown(nodes[node].parent)); }

Posture Model::rest() const {
    Posture posture;
    for (const Node& node : nodes) posture.push_back(node.rest);
    return posture;
}

Posture Model::inModelSpace(const Posture& local) const {
    Posture world = local;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent >= 0) world[i] = world[nodes[i].parent] * local[i];
    return world;
}

void Model::settle(const Posture& local) {
    const Posture before = inModelSpace(rest());
    Posture moves = inModelSpace(local);
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Undoes the old rest and applies the new one. `before` has to be taken earlier, since the
        // next line overwrites the rest.
        moves[i] = moves[i] * before[i].inverse();
        nodes[i].rest = local[i];
    }
    for (Node& node : nodes)
        for (Piece& piece : node.pieces)
            for (Point& point : piece.surface.points) {
                vec3 position(0), normal(0);
                // Weights are sorted, so the first 0 ends the list. A point held 0.75 and 0.25 by
                // nodes that move 4 and 0 up moves 3 up.
                for (int k = 0; k < 4 && point.weights[k] > 0; ++k) {
                    position += moves[point.nodes[k]] * point.position * point.weights[k];
                    normal += moves[point.nodes[k]].rotation * point.normal * point.weights[k];
                }
                point.position = position;
                point.normal = glm::normalize(normal);
            }
}

void Model::scale(float factor) {
    for (Node& node : nodes) {
        node.rest.position *= factor;
        for (Piece& piece : node.pieces)
            for (Point& point : piece.surface.points) point.position *= factor;
    }
    for (Clip& clip : clips)
        for (Posture& frame : clip.frames)
            for (Placement& placement : frame) placement.position *= factor;
}

}  // namespace mavu::sculpt
