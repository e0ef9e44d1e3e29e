#pragma once

#include <optional>
#include <string>

namespace mavu {

/// What the user is told when the files that keep their work cannot be written. A full disk is told once, when the
/// first write fails, and again only after every folder that failed has taken a write since, so that a full disk does
/// not ask at every stroke or drag. Usable from any thread; the screens take the notices on the main thread.
struct FileTrouble {
    /// A write of work to `path` failed. The work is kept and will be written again.
    static void writeFailed(const std::string& path, const std::string& error);
    /// A step that the user took, such as a new layer, could not be written and was not made. Once the user has been
    /// told of the trouble, each such step says so in a toast.
    static void stepFailed(const std::string& path, const std::string& error);
    /// A write to `path` went through, which mends the trouble of its folder.
    static void writeWorked(const std::string& path);
    /// Something that stood where the folder `path` belongs was moved to `movedTo`.
    static void setAside(const std::string& path, const std::string& movedTo);
    /// Whether the last write of some folder failed.
    static bool failing();

    struct Notice {
        /// A key of the localization table, whose "{0}" is `detail`.
        std::string text;
        std::string detail;
        /// Stays until it is dismissed.
        bool lasting = false;
    };
    /// What is to be told now, each notice once.
    static std::optional<Notice> takeNotice();
    static bool hasNotice();
    /// Forgets all, for a fresh start.
    static void reset();
};

}  // namespace mavu
