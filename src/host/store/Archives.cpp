/*
 * Lists the archives in the view's data folder and exchanges them with a sync folder that has one
 * subfolder for each model. An archive is a set of files with the same stem and different endings,
 * and `fileOf` leads from any of them to the others. In the sync folder the record decides what is
 * listed and relabelled, while a download asks for the scene and the thumbnail. The order in which
 * files are written or removed matters, since a file that marks an archive as present should not
 * be there without the rest.
 */
#include "host/store/Archives.h"

#include "engine/core/Data.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

#include <algorithm>
#include <set>

namespace mavu {
namespace {

constexpr const char *scene = ".json", *record = ".ainfo", *thumbnail = ".jpg", *backdrop = "_bg.png";

// The extension is cut off and the ending appended, because "_bg.png" is more than an extension:
// "a.json" gives "a_bg.png".
std::string fileOf(const std::string& archive, const char* ending) { return Path::withExtension(archive, "") + ending; }
Data readRecord(const std::string& archive) { return Data::parseJson(Files::readText(fileOf(archive, record))); }

/// A damaged or missing record costs only the name: the owner is also on the scene's second line, "ID;NAME".
Data listedRecord(const std::string& archive) {
    try {
        return readRecord(archive);
    } catch (const std::exception& error) {
        Log::warning("cannot read the record of ", archive, "  ", error.what());
    }
    const std::vector<std::string> lines = Files::readLines(archive);
    // Without this first line and a second one there is nothing to fall back on. The error ends in
    // `savedArchives`, which logs it and leaves the archive out.
    if (lines.size() < 2 || lines[0] != "mavu v2.00") throw DataError(archive + " is no archive");
    const size_t split = lines[1].find(';');
    return Data::map({{"name", "未命名"}, {"figuroId", split == std::string::npos ? "" : lines[1].substr(0, split)}});
}

void writeRecord(const std::string& archive, const Data& info) {
    Files::writeText(fileOf(archive, record), info.json(), Timestamp::Keep);
}

// Targets that exist stay as they are and endings that the source lacks are skipped, so a repeated
// call just fills the gaps.
void copyIfMissing(const std::string& from, const std::string& to, std::initializer_list<const char*> endings) {
    Folders::create(Path::folder(to));
    for (const char* ending : endings)
        if (Files::exists(fileOf(from, ending)) && !Files::exists(fileOf(to, ending)))
            Files::copy(fileOf(from, ending), fileOf(to, ending), Timestamp::Keep);
}

std::vector<std::string> filesIn(const std::string& folder, const char* ending) {
    // A folder that has not been made yet counts as empty.
    return Folders::exists(folder) ? Folders::files(folder, concat("*", ending)) : std::vector<std::string>();
}

}  // namespace

std::string archiveFolder() { return Paths::data() + "/modelresource/archive"; }

std::vector<SavedArchive> savedArchives() {
    std::vector<SavedArchive> all, listed;
    for (const std::string& path : filesIn(archiveFolder(), scene))
        all.push_back(
            {.path = path, .time = Files::creationTime(path), .automatic = Path::stem(path).starts_with("temp_")});
    // The loop below depends on newest first: the first automatic archive that it meets of a group
    // is then the latest.
    std::ranges::stable_sort(all, std::greater(), &SavedArchive::time);

    // Every drag leaves an automatic archive, so those are told apart by name and not read.
    std::set<std::string> automatic;
    for (SavedArchive& archive : all) {
        // Cuts the path at its last underscore, so files named "temp_A_1.json" and "temp_A_2.json"
        // fall into one group.
        const std::string nameWithoutGuid = archive.path.substr(0, archive.path.rfind('_'));
        if (archive.automatic && automatic.contains(nameWithoutGuid)) continue;
        try {
            const Data info = listedRecord(archive.path);
            archive.name = info["name"].asText();
            archive.figuroId = info["figuroId"].asText();
            listed.push_back(archive);
            // Noted after the archive has been read, so when the latest of a group is unreadable
            // the next older one takes its place.
            if (archive.automatic) automatic.insert(nameWithoutGuid);
        } catch (const std::exception& error) {
            Log::warning("cannot list ", archive.path, "  ", error.what());
        }
    }
    return listed;
}

SyncFolder::SyncFolder(const std::string& root, const std::string& figuroId) {
    const std::string name = Path::asNamePart(figuroId);
    // The underscore goes in front when the name made from the id still does not pass as a plain
    // one.
    folder_ = Path::combine(root, Path::isPlainName(name) ? name : "_" + name);
}

std::string SyncFolder::copyOf(const std::string& archive) const {
    return Path::combine(folder_, Path::stem(archive) + scene);
}

void SyncFolder::upload(const std::string& archive) const {
    const std::string copy = copyOf(archive);
    // Read before anything is copied, so a missing or damaged record raises its error while the
    // sync folder is still untouched.
    Data info = readRecord(archive);
    Folders::create(folder_);
    // These two belong to each upload and are copied without a check. The backdrop is optional, so
    // it goes through `copyIfMissing`.
    for (const char* ending : {scene, thumbnail})
        Files::copy(fileOf(archive, ending), fileOf(copy, ending), Timestamp::Keep);
    copyIfMissing(archive, copy, {backdrop});
    // Last, since the record is what lists an archive.
    info.set("upload", true);
    writeRecord(copy, info);
}

bool SyncFolder::download(const std::string& archive) const {
    const std::string copy = copyOf(archive);
    // The view asks again for as long as it lacks one of these.
    for (const char* ending : {scene, thumbnail})
        if (!Files::exists(fileOf(copy, ending)) && !Files::exists(fileOf(archive, ending))) return false;
    // The scene goes last, since `savedArchives` finds archives by it: one appears there after its
    // thumbnail and backdrop are in place.
    copyIfMissing(copy, archive, {backdrop, thumbnail, scene});
    return true;
}

void SyncFolder::relabel(const std::string& archive, const std::string& name, const std::string& tag) const {
    const std::string copy = copyOf(archive);
    if (!Files::exists(fileOf(copy, record))) return;
    Data info = readRecord(copy);
    info.set("name", name);
    info.set("tag", tag);
    writeRecord(copy, info);
}

void SyncFolder::remove(const std::string& archive) const {
    // The record goes first, so a removal that fails half way leaves files that `listInto` no
    // longer lists.
    for (const char* ending : {record, scene, thumbnail, backdrop}) Files::remove(fileOf(copyOf(archive), ending));
}

void SyncFolder::listInto(const std::string& folder) const {
    // The scene stays behind until `download` is asked for it. The thumbnail goes before the
    // record, so the record does not arrive without its picture.
    for (const std::string& copy : filesIn(folder_, record))
        copyIfMissing(copy, Path::combine(folder, Path::fileName(copy)), {thumbnail, record});
}

}  // namespace mavu
