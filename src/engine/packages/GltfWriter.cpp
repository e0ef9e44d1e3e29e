/*
 * Turns a model into binary glTF held in memory. The constructor walks nodes, surfaces, skins and
 * clips in that order, filling a tinygltf document while the numbers of each table are appended to
 * one shared byte buffer; bytes() then hands that buffer over and serializes. Nodes, surfaces and
 * skins keep their list positions, so the model's own indices serve as glTF indices. The space
 * changes on the way: x is negated, which also reverses triangle winding, and the second texture
 * coordinate is flipped.
 */
#include "engine/packages/GltfWriter.h"

#include <tiny_gltf.h>

#include <sstream>

namespace mavu {
namespace {

std::array<float, 3> mirrored(Vector3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x reverses turns about y and z but not those about x, hence the two signs.
std::array<float, 4> mirrored(Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }
// Used for scales, which the mirror leaves alone: applied on both sides of a diagonal matrix, its
// signs cancel.
std::array<float, 3> plain(Vector3 v) { return {v.x, v.y, v.z}; }

// Applies the mirror on both sides of the matrix, so an element changes sign when exactly one of
// its two indices is 0. Element 12, at [3][0], is the x translation in glTF's column order and is
// negated; element 0, at [0][0], would be negated twice and stays.
std::array<float, 16> mirrored(const Matrix4& m) {
    std::array<float, 16> numbers;
    for (int i = 0; i < 16; ++i) numbers[i] = m[i / 4][i % 4] * ((i / 4 == 0) != (i % 4 == 0) ? -1 : 1);
    return numbers;
}

template <size_t N>
std::vector<double> doubles(std::array<float, N> numbers) {
    return {numbers.begin(), numbers.end()};
}

class Writer {
public:
    explicit Writer(const Model& model) {
        file.asset.generator = "mavu-pack";
        // glTF has no empty lists: what has nothing is left out.
        if (!model.nodes.empty()) {
            file.defaultScene = 0;
            file.scenes.emplace_back();
        }
        // Nodes go before clips because addClip finds its targets through nodeAt.
        for (int i = 0; i < int(model.nodes.size()); ++i) {
            addNode(model.nodes[i]);
            nodeAt[model.path(i)] = i;
        }
        for (const auto& surface : model.surfaces) addSurface(surface);
        for (const auto& skin : model.skins) addSkin(skin);
        for (const auto& clip : model.clips)
            if (!clip.tracks.empty()) addClip(clip);
    }

    // Call this once: the data is moved into the document. A model that produced no tables gets no
    // buffer.
    Bytes bytes() {
        if (!data.empty()) file.buffers.emplace_back().data = std::move(data);
        std::ostringstream out;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, out, false, true)) throw IoError("cannot write glTF");
        const std::string text = out.str();
        return {text.begin(), text.end()};
    }

private:
    /// An accessor with one row, an array of numbers, for each item. Vertex and index tables name their GL target.
    template <class List, class Row>
    int addTable(const List& list, Row rowOf, bool withRange = false, int target = 0) {
        using Numbers = decltype(rowOf(list[0]));
        using Number = typename Numbers::value_type;
        constexpr size_t width = std::tuple_size_v<Numbers>;

        tinygltf::Accessor& table = file.accessors.emplace_back();
        table.bufferView = int(file.bufferViews.size());
        table.count = list.size();
        // The tinygltf vector types have their widths, 2 to 4, as values, so the width can stand
        // for them.
        table.type = width == 1 ? TINYGLTF_TYPE_SCALAR : width == 16 ? TINYGLTF_TYPE_MAT4 : int(width);
        table.componentType = std::is_same_v<Number, float> ? TINYGLTF_COMPONENT_TYPE_FLOAT
                              : sizeof(Number) == 2         ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                                            : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        // Taken before the rows are appended, so it marks their start. Nothing is padded: offsets
        // stay on four-byte steps, which glTF wants for floats, only while each row's size is a
        // multiple of four bytes.
        view.byteOffset = data.size();
        view.byteLength = list.size() * sizeof(Numbers);
        view.target = target;

        if (withRange) {
            // Starting from infinities lets the first row set both ends: times 0.5 and 2 give
            // exactly that range. Without a range both lists stay empty and the inner loop below
            // does nothing.
            table.minValues.assign(width, HUGE_VAL);
            table.maxValues.assign(width, -HUGE_VAL);
        }
        for (const auto& item : list) {
            const Numbers row = rowOf(item);
            const auto* first = reinterpret_cast<const uint8_t*>(row.data());
            data.insert(data.end(), first, first + sizeof row);
            for (size_t i = 0; i < table.minValues.size(); ++i) {
                table.minValues[i] = std::min<double>(table.minValues[i], row[i]);
                table.maxValues[i] = std::max<double>(table.maxValues[i], row[i]);
            }
        }
        return int(file.accessors.size()) - 1;
    }

    // The parent must already have been added. The size before the append is the new node's own
    // index, so the link is made first.
    void addNode(const Model::Node& source) {
        (source.parent < 0 ? file.scenes[0].nodes : file.nodes[source.parent].children)
            .push_back(int(file.nodes.size()));
        tinygltf::Node& node = file.nodes.emplace_back();
        node.name = source.name;
        node.translation = doubles(mirrored(source.position));
        node.rotation = doubles(mirrored(source.rotation));
        node.scale = doubles(plain(source.scale));
        node.mesh = source.surface;
        node.skin = source.skin;
    }

    void addSurface(const Model::Surface& surface) {
        // Skipping such a surface would shift the later meshes away from the indices that nodes
        // hold.
        if (surface.patches.empty()) throw IoError("cannot write a mesh without triangles");
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        // An empty channel gets no attribute. Only positions carry a range, which glTF demands of
        // them.
        const auto channel = [&](std::string name, const auto& list, auto rowOf) {
            if (!list.empty())
                primitive.attributes[name] = addTable(list, rowOf, name == "POSITION", TINYGLTF_TARGET_ARRAY_BUFFER);
        };
        channel("POSITION", surface.vertices, [](Vector3 v) { return mirrored(v); });
        channel("NORMAL", surface.normals, [](Vector3 v) { return mirrored(v); });
        channel("COLOR_0", surface.colors, [](Color c) { return std::array{c.r, c.g, c.b, c.a}; });
        // glTF counts this coordinate from the top of the image, so 0.25 becomes 0.75.
        channel("TEXCOORD_0", surface.uv, [](Vector2 v) { return std::array{v.x, 1 - v.y}; });
        channel("JOINTS_0", surface.weights, [](const BoneWeight& w) { return w.bones; });
        channel("WEIGHTS_0", surface.weights, [](const BoneWeight& w) { return w.weights; });

        tinygltf::Mesh& mesh = file.meshes.emplace_back();
        mesh.name = "surface";
        // Patches share the vertex tables: the same primitive is copied in each time with only its
        // indices replaced.
        for (const Model::Patch& patch : surface.patches) {
            std::vector<int> corners = patch.indices;
            // The mirror turned the triangles inside out; swapping two corners, 0 1 2 to 0 2 1,
            // restores their facing. Adding to i instead of subtracting from the unsigned size
            // keeps an empty list from wrapping round.
            for (size_t i = 0; i + 2 < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
            primitive.indices = addTable(
                corners, [](int corner) { return std::array{uint32_t(corner)}; }, false,
                TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            mesh.primitives.push_back(primitive);
        }
    }

    void addSkin(const Model::Skin& source) {
        if (source.joints.empty()) throw IoError("cannot write a skin without joints");
        tinygltf::Skin& skin = file.skins.emplace_back();
        // Joints can be copied as they are, since the file's nodes keep the model's order.
        skin.joints = source.joints;
        skin.inverseBindMatrices = addTable(source.bindPoses, [](const Matrix4& m) { return mirrored(m); });
    }

    void addClip(const Model::Clip& clip) {
        tinygltf::Animation& animation = file.animations.emplace_back();
        animation.name = clip.name;
        for (const AnimationTrack& track : clip.tracks) {
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            channel.sampler = int(animation.samplers.size());
            // With at(), a path that matches no node throws; [] would quietly animate node 0.
            channel.target_node = nodeAt.at(track.path);

            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.interpolation = track.stepped ? "STEP" : "LINEAR";
            // Tracks with equal times share one table, even across clips. A new key starts with a
            // placeholder 0 that is replaced at once.
            const auto [times, isNew] = timeTables.try_emplace(track.times);
            if (isNew)
                times->second = addTable(
                    track.times, [](float time) { return std::array{time}; }, true);
            sampler.input = times->second;
            // Animated values replace the node's own, so they need the same mirroring as in
            // addNode.
            switch (track.property) {
                case AnimationTrack::Property::Position:
                    channel.target_path = "translation";
                    sampler.output = addTable(track.values, [](Vector4 v) { return mirrored(v.xyz()); });
                    break;
                case AnimationTrack::Property::Rotation:
                    channel.target_path = "rotation";
                    sampler.output = addTable(track.values, [](Vector4 v) { return mirrored(asQuaternion(v)); });
                    break;
                case AnimationTrack::Property::Scale:
                    channel.target_path = "scale";
                    sampler.output = addTable(track.values, [](Vector4 v) { return plain(v.xyz()); });
                    break;
            }
        }
    }

    tinygltf::Model file;
    Bytes data;
    std::map<std::string, int> nodeAt;
    std::map<std::vector<float>, int> timeTables;
};

}  // namespace

Bytes writeGltf(const Model& model) { return Writer(model).bytes(); }

}  // namespace mavu
