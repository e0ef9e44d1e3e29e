#pragma once

#include <string>

namespace mavu {

/// Copies a file, given by path or "file:" URL, into a folder that is made if need be. Nothing is overwritten: a name
/// that is taken gets a number. Gives the path of the copy, and raises an `IoError` when there is none.
std::string copyInto(const std::string& folder, const std::string& url);

/// A canvas for which the view is the reference. Its folder lies in the album, where other programs can reach it.
struct HostPainting {
    int width = 0, height = 0;
    std::string folder;
    std::string front, back;  ///< Pictures before and behind the scene; empty for none.

    /// Makes its folder.
    static HostPainting create(const std::string& album, int width, int height);
    std::string reference() const { return folder + "/reference.png"; }
    void setReference(const std::string& url) const;
};

}  // namespace mavu
