/*
 * Reads the object list of a package and keeps the lists of all packages for lookup. readCatalogue
 * gives the entries, withTitles can put group rows between them, and addAssetInfos sorts each
 * group and appends the result to the list of its type and to the common one. Lookups by folder
 * and template search the common list and skip title rows.
 */
#include "scene/objects/QmObjectData.h"

#include "engine/core/Strings.h"
#include "engine/io/Collation.h"
#include "engine/io/Paths.h"
#include "engine/packages/Package.h"
#include "scene/objects/QmMaterialData.h"

namespace mavu {

namespace {

// Removes the platform part, so "props_ios" and "props_android" both give the folder "props".
std::string withoutPlatform(std::string packageName) {
    for (const char* suffix : {"_ios", "_android", "_standalonewindows64"})
        packageName = replaceAll(packageName, suffix, "");
    return packageName;
}

/// Each text is called "template;display name;tag.txt".
QmObjectData::AssetInfos entriesFromNames(const Package& package) {
    QmObjectData::AssetInfos entries;
    for (const std::string& n : package.assetPaths()) {
        if (!contains(n, ".txt")) continue;
        const auto info = split(replaceAll(Path::fileName(n), ".txt", ""), ';');
        // "cup;Tea cup;Kitchen.txt" gives the template "cup", the name "Tea cup" and the tag
        // "Kitchen". A name with more than three parts is reported but still used, its extra parts
        // ignored; one with fewer is skipped.
        failedIf(info.size() != 3, "info.Length != 3  info.Length=", info.size(), "  n=", n);
        if (info.size() < 3) continue;
        entries.push_back(
            {.name = info[1], .tag = info[2], .assetBundleName = withoutPlatform(package.name()), .prefab = info[0]});
    }
    return entries;
}

}  // namespace

std::string QmAssetInfo::prefabAssetPath() const {
    return concat("assets/mavu/objects/_ab/", assetBundleName, "/", prefab, ".prefab");
}

std::string QmAssetInfo::iconAssetPath() const {
    return concat("Assets/mavu/objects/_ab/", assetBundleName, "/", prefab, ".jpg");
}

std::string QmAssetInfo::storedIconPath() const {
    const std::string jpg = iconAssetPath();
    // Without a loaded package the JPG cannot be confirmed, so the answer is the PNG path.
    return assetBundle() && assetBundle()->contains(jpg) ? jpg : Path::withExtension(jpg, ".png");
}

std::vector<std::string> QmAssetInfo::createInfo(std::string className) const {
    // The order matters to whoever reads the list: class, folder, template, then the package's id
    // and name.
    return {std::move(className), assetBundleName, prefab, actorId(), actorName()};
}

void QmAssetInfo::describe(Class<QmAssetInfo>& c) {
    c.field("moId", &QmAssetInfo::moId);
    c.field("name", &QmAssetInfo::name);
    c.field("tag", &QmAssetInfo::tag);
    c.field("assetBundleName", &QmAssetInfo::assetBundleName);
    c.field("prefab", &QmAssetInfo::prefab);
    c.field("title", &QmAssetInfo::title);
}

void QmObjectData::clearObjectInfos() {
    allAssetInfos.clear();
    assetInfoDict.clear();
    onAssetInfosChanged();
}

// Appends, so adding the same type again extends its list and does not replace it.
void QmObjectData::addAssetInfos(const std::string& type, AssetInfos infos) {
    for (auto run = infos.begin(); run != infos.end();) {
        // A title stays put and only the entries up to the next title are sorted: title, b, a,
        // title, d, c becomes title, a, b, title, c, d. Entries of equal name keep their order.
        if (run->title) ++run;
        const auto end = std::ranges::find_if(run, infos.end(), &AssetInfo::title);
        std::ranges::stable_sort(run, end, nameBefore, &AssetInfo::name);
        run = end;
    }
    for (AssetInfos* list : {&assetInfoDict[type], &allAssetInfos})
        list->insert(list->end(), infos.begin(), infos.end());
    // Raised once both lists are complete, so a listener sees them agree.
    onAssetInfosChanged();
}

const QmObjectData::AssetInfos& QmObjectData::getAssetInfos(const std::string& type) const {
    // Lets an unknown type be answered by reference without adding an empty list to the
    // dictionary.
    static const AssetInfos none;
    return hasAssetInfos(type) ? assetInfoDict.at(type) : none;
}

std::optional<QmAssetInfo> QmObjectData::getAssetInfo(const std::string& assetBundleName,
                                                      const std::string& prefabName) const {
    for (const AssetInfo& info : allAssetInfos)
        if (!info.title && info.assetBundleName == assetBundleName && info.prefab == prefabName) return info;
    Log::warning("unknow assetBundleName=", assetBundleName, "  prefabName=", prefabName);
    return std::nullopt;
}

// Answers without the warning that getAssetInfo logs, for when absence is an ordinary result.
bool QmObjectData::hasAssetInfo(const std::string& assetBundleName, const std::string& prefabName) const {
    return std::ranges::any_of(allAssetInfos, [&](const AssetInfo& info) {
        return !info.title && info.assetBundleName == assetBundleName && info.prefab == prefabName;
    });
}

QmObjectData::AssetInfos QmObjectData::readCatalogue(const Ref<Package>& package) {
    for (const std::string& path : package->assetPaths()) {
        // The search starts at the second character, so "a/info.txt" counts but a bare "info.txt"
        // does not. The first such path decides.
        if (path.find("info.txt", 1) == std::string::npos) continue;
        const auto file = package->load<TextAsset>(path);
        if (!file) throw DataError(path + " is no text");
        return fromJson<ObjectInfosJ>(file->text).assetInfos;
    }
    return entriesFromNames(*package);
}

QmObjectData::AssetInfos QmObjectData::withTitles(AssetInfos entries) {
    AssetInfos rows;
    std::string group;
    for (AssetInfo& info : entries) {
        // Titles are made only here, so an entry that arrives marked as one is reported and
        // treated as an ordinary entry.
        failedIf(std::exchange(info.title, false), "info.title == true  info.name=", info.name);
        // Compares with the previous entry only, so the entries of a tag must already lie together
        // to share one title. An empty tag at the very start gets none.
        if (std::exchange(group, info.tag) != info.tag)
            rows.push_back({.name = concat(titleRowPrefix, info.tag), .title = true});
        rows.push_back(std::move(info));
    }
    return rows;
}

}  // namespace mavu
