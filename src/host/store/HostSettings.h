#pragma once

#include "engine/core/Class.h"
#include "engine/io/ThreadPool.h"

#include <mutex>

namespace mavu {

struct HostSettings {
    std::string userName;
    std::string language;  ///< "English", "Chinese" or "TChinese".
    bool tips = true, watermark = true, gentlemanMode = false, pcMode = true, optimize = false;
    int screenOrientation = 5;  ///< As in the message: 1 portrait, 3 landscape, 5 free.
    std::string album, outbox, syncFolder;
    std::vector<std::string> modelFiles;  ///< Packages of the user's own that have opened, the latest first.

    /// What this system suggests. `home`, unless it is empty, takes the place of the user's own folders.
    static HostSettings ofSystem(const std::string& home);
    /// The language for a locale such as "zh_TW".
    static std::string languageOf(std::string_view locale);

    static void describe(Class<HostSettings>& c);
};

/// The settings of a run. Only what the user has chosen is stored, so the rest goes on following the system.
class SettingsFile {
public:
    SettingsFile() = default;
    /// A damaged file is logged, and stays as it is until the next change.
    explicit SettingsFile(HostSettings defaults);

    /// There was no file: the program has not run before.
    bool isNew() const { return isNew_; }
    /// A file is there, so that one made now would not be new.
    static bool isStored();
    const HostSettings& values() const { return values_; }

    /// Raises an `IoError` when it cannot be stored; it holds for this run all the same.
    void set(const std::string& key, const Data& value);
    void setForThisRun(const std::string& key, const Data& value);
    void save() const;
    /// Stores the file on a worker, for the disk may take long to promise to keep it. A `save` meanwhile wins,
    /// whichever of the two would reach the disk first. An `IoError` comes out of `take`.
    Background<bool> saveAside() const;

private:
    /// Ordered, so that the newer of two writes is the one that stays.
    struct Writes {
        std::mutex mutex;
        unsigned count = 0;
    };

    HostSettings values_;
    Data chosen_ = Data::map();
    bool isNew_ = true;
    std::shared_ptr<Writes> writes_ = std::make_shared<Writes>();
};

/// `home` unless it is empty, else the user's pictures folder.
std::string picturesFolder(const std::string& home);

}  // namespace mavu
