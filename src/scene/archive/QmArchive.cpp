/*
 * Writes the posing scene as text and reads it back into the open scene. A save walks the camera,
 * sky, grids, lights, actors and objects and writes two lines and a blank one for each node with a
 * record. A load checks the version and the actor before it touches the scene, then finds or
 * creates each node by its path and hands it the second line. The switches, the current path, the
 * error text and the package list are shared state, so a save or load replaces what the one before
 * it left there.
 */
#include "scene/archive/QmArchive.h"

#include <sstream>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/io/TextFile.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/bridge/QmApp.h"
#include "scene/camera/QmCamera.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/objects/QmObjectData.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {

namespace {

constexpr const char* damaged = "动作文件已损坏";

// A line break inside an actor's id or name would push the rest onto a third line, while the
// readers expect the whole actor entry on the second.
std::string onOneLine(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

// Used by both directions: a save writes no record for this node, and a load does not apply the
// one it finds.
bool isLeftOut(const Ref<Transform>& node) {
    const auto& handle = QmSceneRoot::singleton()->selectSubCtrl();
    return !QmArchive::selectEnable() && handle && handle->target == node;
}

/// The grids are read whatever their switch says.
bool isRead(std::string_view type) {
    using A = QmArchive;
    // The last branch also lets through a type that is not listed here.
    return type == A::CameraType    ? A::cameraEnable()
           : type == A::SkyType     ? A::skyEnable()
           : type == A::LightsType  ? A::lightsEnable()
           : type == A::ActorsType  ? A::actorsEnable()
           : type == A::ObjectsType ? A::objectsEnable()
                                    : true;
}

}  // namespace

void QmArchive::HierarchyInfo::describe(Class<HierarchyInfo>& c) {
    c.field("type", &HierarchyInfo::type);
    c.field("hierarchy", &HierarchyInfo::hierarchy);
    c.field("createInfo", &HierarchyInfo::createInfo);
}

void QmArchive::save(std::ostream& writer) {
    // Runs on an exception too, so the switches of a failed save do not carry over to the next
    // one.
    const ScopeExit resetSwitches([] { enables->clear(); });
    save_v2_00(writer);
}

void QmArchive::saveFile(const std::string& path) {
    *curPath = path;
    // The whole text is built in memory first. An exception while a record is being saved
    // therefore comes before the file is opened for writing.
    std::ostringstream writer;
    save(writer);
    Files::writeText(path, writer.str());
}

void QmArchive::save_v2_00(std::ostream& writer) {
    _dependencies->clear();
    const auto app = QmApp::singleton();
    failedIf(app->actorId.empty(), "string.IsNullOrEmpty(QmApp.singleton.actorId) == true");
    // For id "a7" and name "Robot" the line is "a7;Robot". `loadActorId` compares the part up to
    // the first semicolon, and the blank line after it lets `unknownPackagesOf` recognise the
    // first hierarchy line.
    writer << curVersion << '\n' << onOneLine(app->actorId + ";" + app->actorName) << "\n\n";

    const auto scene = QmSceneRoot::singleton();
    const auto visit = [&](bool enabled, std::string_view type, const Ref<Transform>& node, bool withChildren = false) {
        if (enabled && node) saveNode_v2_00(writer, node, scene->transform(), type, withChildren);
    };
    // The order here is the order in which a load applies the nodes. The lights are looked up
    // below the sky, so the sky's lines must come before theirs, for a load may have to create the
    // sky first.
    visit(cameraEnable(), CameraType, QmCamera::singletonT());
    visit(skyEnable(), SkyType, scene->sky());
    visit(linesEnable(), LinesType, scene->find("linesHelper"));
    for (const char* light : {"light A", "light B", "light C"})
        visit(lightsEnable(), LightsType, scene->sky()->find(light));
    visit(actorsEnable(), ActorsType, scene->actorRoot, true);
    visit(objectsEnable(), ObjectsType, scene->objectRoot(), true);
}

// Writes a node and, if asked, everything below it, parents before children, so that a parent is
// there when a load looks for its child. A node without a record, or one that is left out, is
// passed over but its children are still visited.
void QmArchive::saveNode_v2_00(std::ostream& writer, const Ref<Transform>& node, const Ref<Transform>& root,
                               std::string_view type, bool withChildren) {
    const auto arcs = node->getAll<IArchive>();
    if (failedIf(arcs.size() > 1, "arcs.Length > 1  arcs.Length=", arcs.size(), "  node =", node)) return;
    if (!arcs.empty() && !isLeftOut(node)) {
        const HierarchyInfo info{std::string(type), getHierarchy(node, root), arcs.front()->createInfo()};
        // The blank line at the end is part of the format: `unknownPackagesOf` tells a hierarchy
        // line from a record line by it.
        writer << toJson(info) << '\n' << arcs.front()->saveJson() << "\n\n";
        addDependencie(info.createInfo);
    }
    if (withChildren)
        for (auto& child : node->children()) saveNode_v2_00(writer, child, root, type, true);
}

// The checks run from cheap to costly and return before `onAccepted`, so a refused file leaves the
// scene as it was. Once nodes are being applied there is no way back: a damaged pair ends the
// load, and the nodes before it keep their new state.
std::string QmArchive::load(const std::string& path, const std::function<void()>& onAccepted) {
    const ScopeExit resetSwitches([] { enables->clear(); });
    *curPath = path;
    _dependencies->clear();
    error->clear();
    if (!Files::exists(path)) return *error = path + "\n动作文件不存在";

    std::vector<std::string> lines;
    if (!guarded([&] { lines = Files::readLines(path); })) return *error = damaged;
    if (std::string refusal = loadVersion(lines); !refusal.empty()) return refusal;
    if (failedIf(lines.size() < 2, "sr.EndOfStream")) return *error = damaged;
    if (std::string refusal = loadActorId(lines[1]); !refusal.empty()) return refusal;
    if (onAccepted) onAccepted();

    *error = load_v2_00(Lines(lines).subspan(2));
    // Packages that `createNode` missed make the result non-empty although the other nodes were
    // loaded. Missing "A" and "B" alone give "dependencie: [A]  [B] "; after a damaged pair the
    // list starts on a new line.
    if (!_dependencies->empty()) *error += error->empty() ? "dependencie:" : "\ndependencie:";
    for (auto& dependency : *_dependencies) *error += " [" + dependency.actorName + "] ";
    if (!error->empty()) Log::warning(*error);
    return *error;
}

// Looks at the hierarchy lines alone and creates no nodes. An exception ends the scan, and the
// packages found up to then are still returned.
std::vector<QmArchive::DependencieInfo> QmArchive::unknownPackagesOf(const std::string& path) {
    std::vector<DependencieInfo> packages;
    const auto catalogue = QmObjectData::singleton();
    // What cannot be read is left for the load to report.
    try {
        const std::vector<std::string> lines =
            Files::exists(path) ? Files::readLines(path) : std::vector<std::string>();
        // A hierarchy line follows a blank one; the record line after it is no concern here.
        for (size_t i = 3; i < lines.size(); ++i) {
            if (lines[i].empty() || !lines[i - 1].empty()) continue;
            const std::vector<std::string> createInfo = fromJson<HierarchyInfo>(lines[i]).createInfo;
            // Entries 3 and 4 become the package's id and name, so at least five are needed; entry
            // 0 is the kind and entry 1 the file name.
            const bool isPackaged = createInfo.size() > 4 && !createInfo[1].empty() &&
                                    (createInfo[0] == "QmObject" || createInfo[0] == "QmSkyObject");
            if (!isPackaged || catalogue->hasAssetInfo(createInfo[1], createInfo[2])) continue;
            // Several props can come from one package, which is listed once by its file name.
            if (std::ranges::count(packages, createInfo[1], &DependencieInfo::fileName) == 0)
                packages.push_back({createInfo[3], createInfo[4], createInfo[1], createInfo[0]});
        }
    } catch (const std::exception&) {
    }
    return packages;
}

std::optional<QmArchive::Owner> QmArchive::readOwner(const std::string& path) {
    std::string head = Files::readText(path);
    // Cuts the text at its second line break, so a long archive is not split as a whole. In a text
    // without a break the first search gives `npos`, adding 1 wraps it to 0, and the second search
    // fails too; the text stays whole and counts as one line, which the next check refuses.
    std::vector<std::string> lines = splitLines(head.substr(0, head.find('\n', head.find('\n') + 1)));
    if (lines.size() < 2 || lines[0] != curVersion || lines[1].empty()) return std::nullopt;
    const size_t split = lines[1].find(';');
    if (split == std::string::npos) return Owner{.actorName = lines[1]};
    // Splits at the first semicolon, so a name may hold more of them: "a7;Big;Robot" gives the
    // name "Big;Robot".
    return Owner{lines[1].substr(0, split), lines[1].substr(split + 1)};
}

// The comparison is exact, and an empty file counts as an empty version. Unlike `loadActorId`,
// this returns the full details as the refusal.
std::string QmArchive::loadVersion(Lines lines) {
    const std::string version = failedIf(lines.empty(), "sr.EndOfStream") ? "" : lines.front();
    if (version == curVersion) return {};
    // The first line of a file that is no archive can be of any length.
    constexpr size_t longestShown = 80;
    *error = concat("error version\nfileVersion=", version.substr(0, longestShown), "  curVersion=", curVersion);
    Log::error(*error);
    return *error;
}

std::string QmArchive::loadActorId(const std::string& line) {
    const auto app = QmApp::singleton();
    const std::vector<std::string> fields = split(line, ';');
    // A single field is the older form and may match the name, the id or the file name. Otherwise
    // just the id counts, so a renamed actor still matches. With the open id "a7", "a7;Big;Robot"
    // passes although it has three fields, while "a70;Robot" fails at the semicolon.
    const bool accepted = fields.size() == 1
                              ? line == app->actorName || line == app->actorId || line == app->figuroFileName
                              : line.starts_with(onOneLine(app->actorId) + ";");
    if (accepted) return {};

    const std::string open = concat("  actorId=", app->actorId, "  actorName=", app->actorName);
    // More than two fields cannot be told apart into id and name for the message, so the whole
    // line is shown. The caller gets the short text, and `error` keeps the details.
    const bool isKnownForm = fields.size() <= 2;
    const std::string refusal = isKnownForm ? "读取的角色和当前打开的角色不一致" : "未知数据";
    *error = isKnownForm ? concat(fields.size(), refusal, "!\nfileActorId=", fields.front(), open,
                                  "  figuroFileName=", app->figuroFileName)
                         : concat(refusal, "!\nfileActorId=", line, open, "  fileActorIds=", join(fields, " "));
    Log::error(*error);
    return refusal;
}

// Reads pairs of lines and skips blank ones between pairs. The record must follow its hierarchy
// line directly: an end of file or a blank line there means damage.
std::string QmArchive::load_v2_00(Lines lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& jA = lines[i];
        if (jA.empty()) continue;
        if (failedIf(++i == lines.size(), "sr.EndOfStream") || failedIf(lines[i].empty(), "jB.Length <= 0"))
            return damaged;
        if (!guarded([&] { loadNode_v2_00(jA, lines[i], QmSceneRoot::singletonT()); })) return damaged;
    }
    return {};
}

void QmArchive::loadNode_v2_00(const std::string& jA, const std::string& jB, const Ref<Transform>& root) {
    const auto info = fromJson<HierarchyInfo>(jA);
    // Comes before the lookup, so a group that is switched off does not get missing nodes created
    // either.
    if (!isRead(info.type)) return;
    Ref<Transform> node = root->find(info.hierarchy);
    if (!node && !info.createInfo.empty()) node = createNode(info.hierarchy, info.createInfo);
    // A missing node does not stop the load. If its package was unknown, `createNode` has already
    // listed it for the text that `load` returns.
    if (!node) return Log::warning("node == null  hierarchyInfo.hierarchy=", info.hierarchy);

    const auto arcs = node->getAll<IArchive>();
    if (failedIf(arcs.empty(), "arcs.Length == 0  node=", node)) return;
    failedIf(arcs.size() > 1, "arcs.Length > 1  node=", node);
    if (!isLeftOut(node)) arcs.front()->loadJson(jB);
}

// Goes line by line because a result can mix fixed texts with details such as a path, and a fixed
// text is looked up as a line of its own.
std::string QmArchive::translated(const std::string& result) {
    std::vector<std::string> lines = split(result, '\n');
    for (auto& line : lines) line = Localization::translate(line);
    return join(lines, "\n");
}

void QmArchive::addDependencie(const std::vector<std::string>& createInfo) {
    // Info without a package, such as that of a text object or an empty one, is too short and is
    // ignored.
    if (createInfo.size() <= 4) return;
    const DependencieInfo dependency{createInfo[3], createInfo[4], createInfo[1], createInfo[0]};
    // The file name is the key. A package that is already listed is overwritten in place, so the
    // last entry wins and the order stays.
    const auto known = std::ranges::find(*_dependencies, dependency.fileName, &DependencieInfo::fileName);
    (known == _dependencies->end() ? _dependencies->emplace_back() : *known) = dependency;
}

// Joins the names from below the root down to the node: "b" inside "a" gives "a/b". The root
// itself gives "", and `loadNode_v2_00` passes the result to `find` on the scene root.
std::string QmArchive::getHierarchy(const Ref<Transform>& node, const Ref<Transform>& root) {
    if (!node || node == root) return {};
    const Ref<Transform> parent = node->parent();
    return parent && parent != root ? getHierarchy(parent, root) + "/" + node->name() : node->name();
}

Ref<Transform> QmArchive::createNode(const std::string& hierarchy, const std::vector<std::string>& createInfo) {
    const std::string kind = createInfo.empty() ? "" : createInfo.front();
    if (kind == "QmObject" || kind == "QmSkyObject") {
        if (FAILED_IF(createInfo.size() < 3, hierarchy)) return nullptr;
        // Needs three entries. When the catalogue has no match the package is noted as missing,
        // which takes five; with three or four the result is null and nothing is listed.
        if (const auto assetInfo = QmObjectData::singleton()->getAssetInfo(createInfo[1], createInfo[2]))
            return QmApp::singleton()->createObject(hierarchy, *assetInfo);
        addDependencie(createInfo);
    } else if (kind == "QmTextObject") {
        if (FAILED_IF(createInfo.size() < 2, hierarchy)) return nullptr;
        return QmApp::singleton()->createTextObject(createInfo[1]);
    } else {
        Log::error("unknow createInfo[0]=", kind);
    }
    return nullptr;
}

}  // namespace mavu
