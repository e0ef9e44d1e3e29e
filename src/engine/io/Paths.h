#pragma once

#include <string>
#include <string_view>

namespace mavu {

/// The application's folders, absolute and without a closing "/". The settings outlast a restart of the engine.
struct Paths {
    /// What the user made. $MAVU_DATA_DIR, else "mavu" in the XDG data folder. Created on first use.
    static std::string data();
    /// What may be thrown away. $MAVU_CACHE_DIR, else "mavu" in the XDG cache folder. Created on first use.
    static std::string cache();
    /// The first folder of installed, read-only data. `Resources::locate` searches the generated ones too.
    static std::string assets();

    /// An empty path goes back to the default.
    static void setData(const std::string& path);
    static void setCache(const std::string& path);
};

/// Pieces of a path, by text alone.
struct Path {
    /// For "a/b/c.tar.gz": "a/b", "c.tar.gz", "c.tar" and ".gz".
    static std::string folder(std::string_view path);
    static std::string fileName(std::string_view path);
    static std::string stem(std::string_view path);
    static std::string extension(std::string_view path);

    static std::string withExtension(std::string_view path, std::string_view extension);
    /// Joined by exactly one "/".
    static std::string combine(std::string_view folder, std::string_view name);
    /// Whether a path from outside leads to something below `folder`, its links followed. A NUL, which would cut the
    /// path short, never does.
    static bool isInside(std::string_view path, std::string_view folder);
    /// Whether a name from outside can be one entry of a folder, and so cannot lead out of it.
    static bool isPlainName(std::string_view name);
    /// A text from outside, fit to be part of a file name: separators and control characters become "_".
    static std::string asNamePart(std::string text);
};

}  // namespace mavu
