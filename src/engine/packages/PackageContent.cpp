#include "engine/packages/PackageContent.h"

#include "engine/io/ImageCodec.h"
#include "engine/packages/Zip.h"
#include "engine/render/pipeline/MeshCache.h"

#include <future>
#include <system_error>

namespace mavu {
namespace {

constexpr size_t maxPictureBytes = size_t(1) << 30;

/// Takes the entry out, so that an index cannot multiply a large one by naming it again and again.
Bytes take(ZipEntries& entries, const std::string& path) {
    auto entry = entries.extract(path);
    if (!entry) throw IoError("there is no such entry");
    return std::move(entry.mapped());
}

/// On a thread of its own where one can be had, else when it is waited for. The work is shared, not copied, so that
/// it is still there when no thread could be had.
template <class Work>
auto aside(Work work) {
    const auto run = [shared = std::make_shared<Work>(std::move(work))] { return (*shared)(); };
    try {
        return std::async(std::launch::async, run);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, run);
    }
}

template <class Read>
auto reading(const std::string& path, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw IoError(path + ": " + error.what());
    }
}

PackageContent::Asset readAsset(const Data& row, ZipEntries& entries) {
    PackageContent::Asset asset{.path = row["path"].asText()};
    reading(asset.path, [&] {
        const auto kind = enumFromName<AssetKind>(row["kind"].asText());
        if (!kind) throw IoError("unknown kind " + row["kind"].json());
        asset.kind = *kind;
        Bytes bytes = take(entries, asset.path);
        if (kind == AssetKind::Template || kind == AssetKind::Material)
            asset.data = Data::parseJson(asText(bytes));
        else if (kind == AssetKind::Picture) {
            asset.file = std::make_shared<const Bytes>(std::move(bytes));
            asset.picture = decodeImage(*asset.file);
        } else
            asset.bytes = std::move(bytes);
    });
    return asset;
}

/// Thinning a large mesh for its shadow costs the first frame that shows it dearly, so the worker that reads the
/// package does it. Meshes are skinned or not by the nodes that use them; one used both ways is left to the drawing.
void thinForShadows(Model& model) {
    std::vector<std::future<void>> thinning;
    for (size_t i = 0; i < model.surfaces.size(); ++i) {
        Model::Surface& surface = model.surfaces[i];
        std::vector<int> triangles;
        for (const Model::Patch& patch : surface.patches)
            triangles.insert(triangles.end(), patch.indices.begin(), patch.indices.end() - patch.indices.size() % 3);
        const auto usedAs = [&](bool skinned) {
            return std::ranges::any_of(model.nodes, [&](const Model::Node& node) {
                return node.surface == int(i) && (node.skin >= 0) == skinned;
            });
        };
        const bool skinned = usedAs(true);
        if (!thinsForShadows(triangles.size()) || skinned == usedAs(false)) continue;
        if (std::ranges::any_of(triangles,
                                [&](int index) { return size_t(unsigned(index)) >= surface.vertices.size(); }))
            continue;
        // Each on a thread of its own: a figure has several large meshes.
        thinning.push_back(aside([&surface, skinned, triangles = std::move(triangles)] {
            surface.shadowTriangles = thinnedForShadows(surface.vertices, triangles,
                                                        skinned ? std::span(surface.weights) : std::span<BoneWeight>());
        }));
    }
    for (auto& thinned : thinning) thinned.get();
}

}  // namespace

PackageContent readPackage(ByteView bytes, const std::function<void(float)>& report) {
    ZipEntries entries = readZip(bytes);
    const std::string indexPath(PackageContent::indexPath);
    const Data index = reading(indexPath, [&] { return Data::parseJson(asText(take(entries, indexPath))); });
    if (!index["format"].isNumber() || index["format"].asInt() != PackageContent::format)
        throw IoError("unknown package format " + index["format"].json());

    const float steps = float(1 + index["models"].size() + index["assets"].size());
    float done = 0;
    const auto step = [&] { report(++done / steps); };
    step();

    PackageContent content{.name = index["name"].asText()};
    for (const Data& row : index["models"].items()) {
        const std::string path = row.asText();
        content.models[path] = reading(path, [&] {
            Model model = readGltf(take(entries, path));
            thinForShadows(model);
            return model;
        });
        step();
    }
    size_t pictureBytes = 0;
    for (const Data& row : index["assets"].items()) {
        content.assets.push_back(readAsset(row, entries));
        pictureBytes += content.assets.back().picture.pixels.size();
        if (pictureBytes > maxPictureBytes) throw IoError("its pictures are too large");
        step();
    }
    return content;
}

}  // namespace mavu
