#pragma once

#include <string>

namespace mavu {

/// Keeps a run away from the user's own files: while it lives, the data and cache folders are "data" and "cache" in it.
class ScratchFolder {
public:
    /// A given folder is made if need be and stays. Without one, a temporary one is made and removed afterwards.
    explicit ScratchFolder(const std::string& path = {});
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    /// Absolute.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool isTemporary_;
};

}  // namespace mavu
