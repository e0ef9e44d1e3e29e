#pragma once

#include "engine/io/Files.h"

namespace mavu {

/// The view's folder of archives. An archive goes by the path of its ".json" file.
std::string archiveFolder();

struct SavedArchive {
    std::string path, name, figuroId;
    FileTime time = 0;
    bool automatic = false;
};

/// The archives that can be opened, newest first; of each model's automatic ones only the latest.
/// One whose record is damaged is listed without its name.
std::vector<SavedArchive> savedArchives();

/// One model's part of the sync folder. Failures raise an `IoError`, damaged records a `DataError`.
class SyncFolder {
public:
    SyncFolder(const std::string& root, const std::string& figuroId);

    void upload(const std::string& archive) const;
    /// Restores the files that the archive lacks. False when it is not here.
    bool download(const std::string& archive) const;
    /// Does nothing for an archive that was never uploaded.
    void relabel(const std::string& archive, const std::string& name, const std::string& tag) const;
    void remove(const std::string& archive) const;
    /// Gives the view the record and thumbnail of every archive that is only here.
    void listInto(const std::string& folder) const;

private:
    /// The path that the archive has here.
    std::string copyOf(const std::string& archive) const;

    std::string folder_;
};

}  // namespace mavu
