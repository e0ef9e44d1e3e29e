#pragma once

#include <string>

namespace mavu {

/// Both raise an `IoError` when they fail.
struct SystemIOEx {
    /// Gives `path` back, so that it can wrap any folder's path. A file that stands where the folder or one of its
    /// parents belongs is renamed to its name + ".file", and the user is told.
    static std::string autoCreatePath(const std::string& path);
    /// Replaces files of the same names. Every file is copied, whatever `searchPattern` says.
    static void directoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs,
                              const std::string& searchPattern = "*");
};

}  // namespace mavu
