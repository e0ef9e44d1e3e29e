/*
 * Gathers the files of a package in memory and finally writes them as one zip. The bytes are kept
 * by path, with separate lists of the assets and the models from which finish() makes the index,
 * so finish() has to come last. Adding a model also fills in the scene nodes that show it and adds
 * its materials and textures. Most paths are built from names in the description or the model, so
 * the common add() checks them for clashes.
 */
#include "packer/Contents.h"

#include "engine/core/Format.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"
#include "engine/packages/GltfWriter.h"

namespace mavu::pack {
namespace {

Bytes bytesOf(const Data& data) {
    const std::string text = data.json();
    return {text.begin(), text.end()};
}

}  // namespace

Contents::Contents(Sources& sources, const Data& description)
    : sources(sources),
      iconFolder(description.has("iconFolder") ? description["iconFolder"].asText() : "icons"),
      materials(description["materials"]) {
    // Each described material is stored under its own name, with the "lit" shader unless its
    // values say otherwise.
    for (const auto& [name, values] : materials.entries()) {
        Data material = Data::map({{"shader", "lit"}});
        layOver(material, values);
        add("materials/" + name + ".mat", AssetKind::Material, material);
    }
}

void Contents::add(const std::string& path, AssetKind kind, Bytes bytes) {
    if (!staysInside(path)) throw DataError("\"" + path + "\" would leave the package");
    if (const auto known = entries.find(path); known != entries.end()) {
        // The same bytes under the same path are taken as one asset, so rows can share an icon and
        // patches a paint. Different bytes are an error, as one would silently replace the other.
        if (known->second != bytes) throw DataError("two assets are called \"" + path + "\"");
        return;
    }
    try {
        // The decoded picture is thrown away; this is to refuse an unreadable one now, with its
        // path in the message, and before anything is stored.
        if (kind == AssetKind::Picture) decodeImage(bytes);
    } catch (const IoError& error) {
        throw IoError(path + ": " + error.what());
    }
    entries[path] = std::move(bytes);
    assets.emplace_back(path, kind);
}

void Contents::add(const std::string& path, AssetKind kind, const Data& data) { add(path, kind, bytesOf(data)); }

std::string Contents::addFile(const std::string& folder, AssetKind kind, const Data& source) {
    if (source.isMap()) allowKeys(source, {"file", "name"});
    const Data& file = source.isMap() ? source["file"] : source;
    // "voice/hello.ogg" in the folder "sounds" becomes "sounds/hello.ogg". Files of the same name
    // from different folders would clash, and a map with "name" sets them apart.
    const std::string name = source.isMap() && source.has("name") ? source["name"].asText() : Path::stem(file.asText());
    const std::string path = folder + "/" + name + Path::extension(file.asText());
    add(path, kind, sources.read(file));
    return path;
}

void Contents::addIcon(const std::string& name, const std::string& pathStem) {
    // The first match ends the search, so a .png is preferred to a .jpg. Finding neither is no
    // error.
    for (const std::string extension : {".png", ".jpg"}) {
        const std::string file = Path::combine(iconFolder, name + extension);
        if (sources.find(file)) return add(pathStem + extension, AssetKind::Picture, sources.read(file));
    }
}

std::string Contents::addPaint(const Model& model, int index, const std::string& modelStem) {
    // A negative index stands for a patch without a paint, which gets a plain light grey.
    const Model::Paint paint = index < 0 ? Model::Paint{"plain", {0.8f, 0.8f, 0.8f}} : model.paints[index];
    Data material = Data::map(
        {{"shader", "lit"}, {"_Color", Data::list({paint.color.r, paint.color.g, paint.color.b, paint.color.a})}});
    if (paint.twoSided) material.set("_Cull", 0);
    if (paint.image >= 0) {
        const Bytes& image = model.images[paint.image];
        // The ending follows the image's first bytes: the PNG signature gives .png, anything else
        // .jpg.
        const std::string path =
            concat("textures/", modelStem, "_", paint.image, asText(image).starts_with("\x89PNG") ? ".png" : ".jpg");
        add(path, AssetKind::Picture, image);
        material.set("_MainTex", path);
    }
    // Comes after the model's own values, so a described material of the same name can replace its
    // colour or texture.
    if (materials.has(paint.name)) layOver(material, materials[paint.name]);

    const std::string name = Path::isPlainName(paint.name) && staysInside(paint.name) ? paint.name : "paint";
    // The number keeps paints of the same name apart. Index 2 named "skin" in the first model
    // gives "materials/model0/3/skin.mat", and the plain paint, with index -1, gets 0.
    const std::string path = concat("materials/", modelStem, "/", index + 1, "/", name, ".mat");
    add(path, AssetKind::Material, material);
    return path;
}

std::string Contents::addModel(const Model& model, Node& parent) {
    const std::string stem = concat("model", models.size()), file = "models/" + stem + ".glb";
    models.push_back(file);
    // Goes past add(), so the model is not among the assets; the index lists it under "models".
    entries[file] = writeGltf(model);

    std::vector<Node*> nodes;
    for (int i = 0; i < int(model.nodes.size()); ++i) {
        const Model::Node& source = model.nodes[i];
        // A parent must stand before its children in the list, since its node is looked up here.
        // The pointers also have to stay valid while further nodes are added.
        Node& node =
            (source.parent < 0 ? parent : *nodes[source.parent]).add(source.name, source.position, source.rotation);
        node.scale = source.scale;
        // Done before the continue, so that nodes without a surface count too and the positions
        // match the model's.
        nodes.push_back(&node);
        if (source.surface < 0) continue;

        const std::string mesh = file + "#" + model.path(i);
        Data paints = Data::list();
        for (const Model::Patch& patch : model.surfaces[source.surface].patches)
            paints.add(addPaint(model, patch.material, stem));
        if (source.skin < 0) {
            node.with("MeshFilter", Data::map({{"mesh", mesh}}))
                .with("MeshRenderer", Data::map({{"materials", paints}}));
            continue;
        }
        Data bones = Data::list();
        // Joints are named by their path below the parent, such as "@model/Hips", with the
        // parent's name in front.
        for (int joint : model.skins[source.skin].joints) bones.add("@" + parent.name + "/" + model.path(joint));
        node.with("SkinnedMeshRenderer", Data::map({{"mesh", mesh}, {"materials", paints}, {"bones", bones}}));
    }
    return file + "#";
}

Bytes Contents::finish(const std::string& name) {
    // Templates move to the front of the index, and otherwise the order of adding is kept.
    std::ranges::stable_partition(assets, [](const auto& asset) { return asset.second == AssetKind::Template; });
    Data index = Data::map(
        {{"format", PackageContent::format}, {"name", name}, {"models", toData(models)}, {"assets", Data::list()}});
    for (const auto& [path, kind] : assets)
        index.find("assets")->add(Data::map({{"path", path}, {"kind", enumName(kind)}}));
    // Stored directly, so the index does not list itself.
    entries[std::string(PackageContent::indexPath)] = bytesOf(index);
    return writeZip(entries);
}

}  // namespace mavu::pack
