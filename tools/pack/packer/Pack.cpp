/*
 * Turns a package description into the bytes of the package. Templates and objects become node
 * trees through buildNode, which calls itself for children and attachments, and addTemplate stores
 * each finished tree as scene data. Objects also give rows for a catalogue. Loose files follow,
 * and everything gathers in one Contents, whose finish call comes last.
 */
#include "packer/Pack.h"

#include "engine/core/Format.h"
#include "engine/io/Paths.h"
#include "packer/Actor.h"

namespace mavu::pack {
namespace {

// The name becomes part of paths in the package and of node paths, hence the check for a plain
// name.
std::string nameOf(const Data& node) {
    if (!node.isMap() || !node.has("name")) node.fail("a node needs a \"name\"");
    const std::string name = node["name"].asText();
    if (!Path::isPlainName(name)) node["name"].fail("\"" + name + "\" cannot be a name");
    return name;
}

void buildModel(Node& node, const Data& file, Contents& contents) {
    Model source = contents.sources.model(file);
    // Done before addModel, so that clips without tracks are neither packed nor listed as states.
    std::erase_if(source.clips, [](const Model::Clip& clip) { return clip.tracks.empty(); });
    Node& model = node.add("model");
    const std::string clipPrefix = contents.addModel(source, model);
    if (source.clips.empty()) return;

    Data states = Data::list();
    for (const Model::Clip& clip : source.clips)
        states.add(Data::map({{"name", clip.name}, {"clip", clipPrefix + clip.name}}));
    // One layer holds a state for each remaining clip, in the order of the clips. A model without
    // clips gets no Animator.
    model.with("Animator", Data::map({{"layers", Data::list({Data::map({{"states", states}})})}}));
}

/// Moves the node to that point of its model, which stays where it is.
void movePivot(Node& node, const Data& pivot) {
    Node* model = node.find("model");
    if (!model) pivot.fail("a pivot needs a model");
    const auto point = fromData<Vector3>(pivot);
    // The two moves cancel out. With the point (0, 1, 0), a scale of 2 and no rotation, the model
    // goes down by 1 in the node's space and the node goes up by 2, so the model ends at 2 - 2 * 1
    // = 0. The node's own place must therefore be read before.
    model->position -= point;
    node.position += node.rotation * (point * node.scale);
}

// Also runs on nodes that exist already, through "attach". A key that is absent leaves the node's
// value as it is.
void buildNode(Node& node, const Data& data, Contents& contents) {
    allowKeys(data, {"name", "position", "rotation", "scale", "active", "layer", "tag", "model", "pivot", "actor",
                     "components", "children", "attach"});
    if (data.has("position")) readData(node.position, data["position"]);
    if (data.has("rotation")) readData(node.rotation, data["rotation"]);
    if (const Data& scale = data["scale"]; !scale.isNull())
        node.scale = scale.isNumber() ? Vector3::one * scale.asFloat() : fromData<Vector3>(scale);
    for (const char* key : {"active", "layer", "tag"})
        if (data.has(key)) node.keys.set(key, data[key]);

    // An actor takes precedence: with both keys present, "model" is not read here.
    if (data.has("actor"))
        buildActor(node, data["actor"], contents);
    else if (data.has("model"))
        buildModel(node, data["model"], contents);
    if (data.has("pivot")) movePivot(node, data["pivot"]);

    // Comes after the actor or model, so that the description's fields lie over those that the
    // builders set.
    for (const auto& [component, fields] : data["components"].entries()) node.with(component, fields);
    for (const Data& child : data["children"].items()) buildNode(node.add(nameOf(child)), child, contents);
    // Comes last, so that it can reach the nodes of the model and the children just built. The
    // name may be the end of a path, and the nearest match is taken.
    for (const auto& [name, additions] : data["attach"].entries()) {
        Node* found = node.find(name);
        if (!found) additions.fail("there is no node \"" + name + "\"");
        buildNode(*found, additions, contents);
    }
}

void addTemplate(const std::string& folder, const Data& data, Contents& contents) {
    Node root(nameOf(data));
    buildNode(root, data, contents);
    contents.add(folder + "/" + root.name + ".prefab", AssetKind::Template, root.toSceneData());
}

/// Gives its row of the catalogue.
Data addObject(const std::string& package, const std::string& folder, Data object, Contents& contents) {
    const std::string name = nameOf(object);
    // Takes the key out of the object, because buildNode would reject title, tag and icon as
    // unknown. That is why addObject works on its own copy. An object "Lamp" without further keys
    // has the title "Lamp" and looks for an icon "Lamp".
    const auto take = [&](std::string_view key, const std::string& fallback) {
        const std::string value = object.has(key) ? object[key].asText() : fallback;
        object.erase(key);
        return value;
    };
    const std::string title = take("title", name), tag = take("tag", "角色");
    contents.addIcon(take("icon", name), folder + "/" + name);

    // An object that is no sky object always gets a QmObject. The description's components are
    // laid over it, so its own QmObject fields win.
    if (!object["components"].has("QmSkyObject")) {
        Data components = Data::map({{"QmObject", Data::map()}});
        layOver(components, object["components"]);
        object.set("components", components);
    }
    addTemplate(folder, object, contents);
    return Data::map({{"name", title}, {"tag", tag}, {"assetBundleName", package}, {"prefab", name}});
}

void addObjects(const std::string& package, const Data& description, Contents& contents) {
    const std::string folder = "assets/mavu/objects/_ab/" + package;
    Data rows = Data::list();
    for (const Data& object : description["objects"].items()) rows.add(addObject(package, folder, object, contents));

    const std::string form = description.has("catalogue") ? description["catalogue"].asText() : "info";
    if (form == "info") return contents.add(folder + "/info.txt", AssetKind::Text, Data::map({{"assetInfos", rows}}));
    if (form != "names") description["catalogue"].fail("a catalogue is \"info\" or \"names\"");
    // In this form the file names carry the rows and the files are empty: prefab, title and tag,
    // as in "Lamp;Desk lamp;角色.txt".
    for (const Data& row : rows.items())
        contents.add(
            concat(folder, "/", row["prefab"].asText(), ";", row["name"].asText(), ";", row["tag"].asText(), ".txt"),
            AssetKind::Text, Bytes());
}

}  // namespace

Bytes pack(const std::string& path, Sources& sources) {
    const Data description = sources.description(path);
    allowKeys(description, {"name", "templates", "objects", "catalogue", "iconFolder", "textures", "sprites", "sounds",
                            "texts", "materials"});
    if (description.size() == 0) throw DataError(path + ": the description is empty");
    // Without a name in the description, the package is called after the description's file,
    // without folder and extension.
    const std::string name = description.has("name") ? nameOf(description) : Path::stem(path);

    Contents contents(sources, description);
    for (const Data& node : description["templates"].items()) addTemplate("templates", node, contents);
    // Without this key no catalogue is written at all, whereas an empty list still leads to an
    // "info" catalogue with no rows.
    if (description.has("objects")) addObjects(name, description, contents);

    // Each key of the description is also the folder in the package.
    const std::pair<const char*, AssetKind> files[] = {{"textures", AssetKind::Picture},
                                                       {"sprites", AssetKind::Picture},
                                                       {"sounds", AssetKind::Sound},
                                                       {"texts", AssetKind::Text}};
    for (const auto& [folder, kind] : files)
        for (const Data& file : description[folder].items()) contents.addFile(folder, kind, file);
    return contents.finish(name);
}

}  // namespace mavu::pack
