#pragma once

#include "sculpt/Studio.h"

namespace mavu::sculpt {

enum class Build { Male, Female };

/// A mannequin with all its clips, made from the files of a content folder.
class Figure {
public:
    Figure(const std::filesystem::path& folder, Build build);

    const Model::Clip& clip(std::string_view name) const;
    /// The figure as it looks in one frame of a clip, holding the node `weapon` if that is not empty.
    Model inClip(std::string_view name, size_t frame = 0, const std::string& weapon = {}) const;
    /// Its left hand and wrist in a hand clip, fingers up and palm to the front.
    Studio handIn(std::string_view name) const;

    Build build;
    Source poses, pairs, hands, animations;
    Model model;
};

/// The name of the clip for the first (0) or second (1) part of a pair pose.
std::string pairClip(const Source& pair, int part);

}  // namespace mavu::sculpt
