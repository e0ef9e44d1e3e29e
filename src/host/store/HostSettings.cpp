/*
 * Derives default settings from the system, lays the stored choices over them and writes changes
 * to "host.json" in the data folder. `values_` is the complete set that the run uses, while
 * `chosen_` holds the keys that came from the file or through `set`, and it alone is written.
 * Direct saves and saves on a worker share a mutex and a counter, by which an outdated worker
 * write is dropped.
 */
#include "host/store/HostSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/platform/Desktop.h"

#include <cstdlib>

namespace mavu {
namespace {

std::string environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value ? value : fallback;
}

std::string settingsPath() { return Paths::data() + "/host.json"; }

}  // namespace

std::string picturesFolder(const std::string& home) {
    if (!home.empty()) return home;
    const std::string own = environment("HOME", Paths::data());
    const std::string list = environment("XDG_CONFIG_HOME", own + "/.config") + "/user-dirs.dirs";
    if (Files::exists(list))
        for (const std::string& line : Files::readLines(list))
            if (const auto pieces = split(line, '"'); pieces.size() == 3 && pieces[0] == "XDG_PICTURES_DIR=")
                return replaceAll(pieces[1], "$HOME", own);
    return own + "/Pictures";
}

HostSettings HostSettings::ofSystem(const std::string& home) {
    HostSettings settings;
    settings.language = languageOf(Desktop::language());
    // With the home "/h" the folders are "/h/album", "/h/outbox" and "/h/sync". Without one the
    // outbox lies inside the album, and the sync folder in the data folder.
    settings.album = Path::combine(picturesFolder(home), home.empty() ? "Mavu" : "album");
    settings.outbox = (home.empty() ? settings.album : home) + "/outbox";
    settings.syncFolder = (home.empty() ? Paths::data() : home) + "/sync";
    return settings;
}

std::string HostSettings::languageOf(std::string_view locale) {
    if (!locale.starts_with("zh")) return "English";
    // The region or script may stand anywhere in the locale: "zh_TW" and "zh-Hant" give
    // "TChinese", while "zh_CN" and "zh" fall through to "Chinese".
    for (std::string_view traditional : {"TW", "HK", "MO", "Hant"})
        if (contains(locale, traditional)) return "TChinese";
    return "Chinese";
}

// These names are also the keys in the stored file, so a renamed one no longer finds what was
// saved under the old name.
void HostSettings::describe(Class<HostSettings>& c) {
    c.field("userName", &HostSettings::userName);
    c.field("language", &HostSettings::language);
    c.field("tips", &HostSettings::tips);
    c.field("watermark", &HostSettings::watermark);
    c.field("gentlemanMode", &HostSettings::gentlemanMode);
    c.field("pcMode", &HostSettings::pcMode);
    c.field("optimize", &HostSettings::optimize);
    c.field("screenOrientation", &HostSettings::screenOrientation);
    c.field("album", &HostSettings::album);
    c.field("outbox", &HostSettings::outbox);
    c.field("syncFolder", &HostSettings::syncFolder);
    c.field("modelFiles", &HostSettings::modelFiles);
}

bool SettingsFile::isStored() { return Files::exists(settingsPath()); }

SettingsFile::SettingsFile(HostSettings defaults) : values_(defaults), isNew_(!isStored()) {
    if (isNew_) return;
    try {
        const Data stored = Data::parseJson(Files::readText(settingsPath()));
        // Reads into the copy, so an error half way leaves `values_` with the untouched defaults
        // and `chosen_` empty.
        readData(defaults, stored);
        values_ = defaults;
        if (stored.isMap()) chosen_ = stored;
    } catch (const std::exception& error) {
        Log::error("cannot read the settings  path=", settingsPath(), "  ", error.what());
    }
}

void SettingsFile::setForThisRun(const std::string& key, const Data& value) {
    // Relies on `readData` leaving alone the fields whose keys the map lacks.
    readData(values_, Data::map({{key, value}}));
}

void SettingsFile::set(const std::string& key, const Data& value) {
    setForThisRun(key, value);
    // Entered before saving, so a choice whose save failed goes along with the next one that
    // succeeds.
    chosen_.set(key, value);
    save();
}

void SettingsFile::save() const {
    const std::scoped_lock order(writes_->mutex);
    // Makes the number of any `saveAside` that has not written yet outdated, so its older text
    // cannot replace this one.
    ++writes_->count;
    Files::writeText(settingsPath(), chosen_.json());
}

Background<bool> SettingsFile::saveAside() const {
    unsigned number = 0;
    {
        const std::scoped_lock order(writes_->mutex);
        number = ++writes_->count;
    }
    // The worker gets the text as it is now and a share of the lock and counter, so it does not
    // depend on this object living on.
    return Background<bool>([writes = writes_, number, text = chosen_.json()] {
        const std::scoped_lock order(writes->mutex);
        // If this save drew number 4 and another has since made the count 5, the file is left to
        // the newer one. The result is true in that case too.
        if (writes->count == number) Files::writeText(settingsPath(), text);
        return true;
    });
}

}  // namespace mavu
