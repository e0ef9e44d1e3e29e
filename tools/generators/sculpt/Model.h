#pragma once

#include "sculpt/Source.h"
#include "sculpt/Surface.h"

namespace mavu::sculpt {

/// One placement for each node of a model.
using Posture = std::vector<Placement>;

/// What a glTF file holds: a tree of nodes with surfaces, and clips that move them. Lengths are metres.
struct Model {
    struct Paint {
        std::string name;
        vec3 color{1};  ///< as it is displayed, 0..1
        float roughness = 1, metallic = 0;
        int toneOf = -1;  ///< the paint whose material it shares, darkened to its own colour by the points' tints
    };
    struct Piece {
        int paint;
        Surface surface;  ///< in the model's space at rest, whichever node holds it
    };
    struct Node {
        std::string name;
        int parent = -1;  ///< always an earlier node
        Placement rest;   ///< relative to the parent
        bool hidden = false, skinned = false;
        std::vector<Piece> pieces;
    };
    struct Clip {
        std::string name;
        float frameRate = 24;
        std::vector<Posture> frames;
        std::vector<int> turned, moved;  ///< the nodes whose rotation, and whose position, it keys
    };

    std::vector<Paint> paints;
    std::vector<Node> nodes;
    std::vector<Clip> clips;

    /// The index of a node; throws when there is none of that name.
    int find(std::string_view name) const;
    bool shown(int node) const;
    Posture rest() const;
    /// Turns placements relative to the parents into placements in the model's space.
    Posture inModelSpace(const Posture& local) const;
    /// Makes `local` the rest posture, taking the surfaces along.
    void settle(const Posture& local);
    void scale(float factor);
};

/// Sculpts the model that a content file describes. The notation is explained in assets/content/README.md.
Model readModel(const Source& source);

}  // namespace mavu::sculpt
