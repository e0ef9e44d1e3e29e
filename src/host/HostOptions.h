#pragma once

#include "engine/core/Data.h"

namespace mavu {

struct HostOptions {
    /// A stock model's id or a package file, to open at once.
    std::string model;
    /// Takes the place of the user's own folders, when it is not empty.
    std::string home;
    /// Settings that hold until the user changes them, in place of the system's suggestions.
    Data defaults = Data::map();
    /// "English", "Chinese" or "TChinese" for this run, whatever the settings say.
    std::string language;
    /// The view opens a model by itself.
    bool silent = false;
};

}  // namespace mavu
