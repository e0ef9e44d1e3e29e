/*
 * Turns a model into a binary glTF file. The constructor of Writer does the whole conversion:
 * paints become materials, then come the skin, the nodes with their meshes and last the clips. The
 * skin has to precede the nodes, because it fills the table that turns node indices into joint
 * indices. Paints and nodes keep their order, so their indices in the model serve as glTF indices
 * unchanged. All numbers go through one function into a single buffer, and the result is encoded
 * in memory before the file is written.
 */
#include "sculpt/Gltf.h"

#include "sculpt/Files.h"

#include <tiny_gltf.h>
#include <glm/gtc/color_space.hpp>
#include <set>
#include <sstream>

namespace mavu::sculpt {
namespace {

std::vector<double> listOf(vec3 v) { return {v.x, v.y, v.z}; }
// glTF stores a quaternion as x, y, z, w, so the parts are named rather than copied as they lie in
// memory.
vec4 packed(quat q) { return glm::normalize(vec4(q.x, q.y, q.z, q.w)); }

class Writer {
public:
    explicit Writer(const Model& model) : _model(model), _world(model.inModelSpace(model.rest())) {
        gltf.asset.version = "2.0";
        gltf.asset.generator = "Mavu";
        gltf.buffers.emplace_back();
        gltf.scenes.emplace_back();
        gltf.defaultScene = 0;
        for (const Model::Paint& paint : model.paints) addPaint(paint);
        addSkin();
        for (size_t i = 0; i < model.nodes.size(); ++i) addNode(int(i));
        for (const Model::Clip& clip : model.clips) addClip(clip);
    }

    tinygltf::Model gltf;

private:
    /// Returns the accessor of these values. Equal lists share one, which spares most of the keys of poses.
    template <class Value>
    int store(const std::vector<Value>& values, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT,
              int target = 0) {
        // The raw bytes are both the data and part of the key, so Value must be laid out exactly
        // as `type` and `component` say.
        const std::string bytes(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value));
        auto [known, isNew] = _stored.try_emplace({type, component, target, bytes}, int(gltf.accessors.size()));
        if (!isNew) return known->second;

        auto& data = gltf.buffers[0].data;
        tinygltf::BufferView& view = gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = bytes.size();
        view.target = target;
        data.insert(data.end(), bytes.begin(), bytes.end());
        // Pads to a multiple of 4, so 13 bytes become 16 and the next view starts aligned;
        // byteLength leaves the padding out.
        data.resize((data.size() + 3) / 4 * 4);

        tinygltf::Accessor& accessor = gltf.accessors.emplace_back();
        accessor.bufferView = int(gltf.bufferViews.size()) - 1;
        accessor.type = type;
        accessor.componentType = component;
        accessor.count = values.size();
        return known->second;
    }

    template <class Value>
    int attribute(const Surface& surface, Value Point::*member, int type,
                  int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<Value> values;
        for (const Point& point : surface.points) values.push_back(point.*member);
        return store(values, type, component, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    void addPaint(const Model::Paint& paint) {
        tinygltf::Material& material = gltf.materials.emplace_back();
        // glTF takes the base colour as linear light, while paints hold it as displayed: 0.5
        // becomes about 0.21.
        const vec3 linear = glm::convertSRGBToLinear(paint.color);
        material.name = paint.name;
        material.pbrMetallicRoughness.baseColorFactor = {linear.r, linear.g, linear.b, 1};
        material.pbrMetallicRoughness.metallicFactor = paint.metallic;
        material.pbrMetallicRoughness.roughnessFactor = paint.roughness;
    }

    /// One skin serves every skinned node. Its joints are the nodes that bear weight and all above them.
    void addSkin() {
        std::set<int> joints;
        // The climb towards the root stops at a joint already in the set, since everything above
        // it went in with it. Weights are read up to the first 0, which relies on their being
        // sorted with the strongest first.
        for (const Model::Node& node : _model.nodes)
            for (const Model::Piece& piece : node.pieces)
                for (const Point& point : piece.surface.points)
                    for (int k = 0; node.skinned && k < 4 && point.weights[k] > 0; ++k)
                        for (int joint = point.nodes[k]; joint >= 0 && joints.insert(joint).second;)
                            joint = _model.nodes[joint].parent;
        if (joints.empty()) return;

        tinygltf::Skin skin;
        std::vector<glm::mat4> inverses;
        for (int joint : joints) {
            // A skinned point is stored in the model's space at rest; this matrix takes it into
            // the space of the joint, from where the joint's current placement carries it back.
            const Placement inverse = _world[joint].inverse();
            inverses.push_back(glm::mat4_cast(inverse.rotation));
            inverses.back()[3] = vec4(inverse.position, 1);
            // With joints 2, 5 and 7, node 5 becomes joint 1.
            _jointOf[joint] = uint16_t(skin.joints.size());
            skin.joints.push_back(joint);
        }
        skin.inverseBindMatrices = store(inverses, TINYGLTF_TYPE_MAT4);
        gltf.skins.push_back(skin);
    }

    void addNode(int index) {
        // Nodes are added in the model's order, parents first, so the entry of the parent is
        // already there.
        const Model::Node& node = _model.nodes[index];
        (node.parent < 0 ? gltf.scenes[0].nodes : gltf.nodes[node.parent].children).push_back(index);
        tinygltf::Node& out = gltf.nodes.emplace_back();
        out.name = node.name;
        if (node.rest.position != vec3(0)) out.translation = listOf(node.rest.position);
        if (const vec4 q = packed(node.rest.rotation); q.w != 1) out.rotation = {q.x, q.y, q.z, q.w};
        if (node.pieces.empty()) return;

        out.mesh = int(gltf.meshes.size());
        if (node.skinned) out.skin = 0;
        tinygltf::Mesh& mesh = gltf.meshes.emplace_back();
        mesh.name = node.name;
        for (const Model::Piece& piece : byMaterial(node.pieces)) mesh.primitives.push_back(primitiveOf(piece, index));
    }

    /// A tone joins the piece of its base paint, and so follows whatever colour or material that is given.
    std::vector<Model::Piece> byMaterial(const std::vector<Model::Piece>& pieces) const {
        std::vector<Model::Piece> joined;
        for (Model::Piece piece : pieces) {
            if (const Model::Paint& paint = _model.paints[piece.paint]; paint.toneOf >= 0) {
                for (Point& point : piece.surface.points) point.tint *= paint.color / _model.paints[paint.toneOf].color;
                piece.paint = paint.toneOf;
            }
            if (const auto same = std::ranges::find(joined, piece.paint, &Model::Piece::paint); same != joined.end())
                same->surface.append(piece.surface);
            else
                joined.push_back(std::move(piece));
        }
        return joined;
    }

    tinygltf::Primitive primitiveOf(const Model::Piece& piece, int holder) {
        // A copy, since joint numbers or positions are rewritten for the file.
        Surface surface = piece.surface;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = piece.paint;
        auto& attributes = primitive.attributes;
        if (_model.nodes[holder].skinned) {
            // Joint numbers count within the skin, not among the nodes. Slots without weight get
            // joint 0, because their node may have no place in the skin.
            for (Point& point : surface.points)
                for (int k = 0; k < 4; ++k) point.nodes[k] = point.weights[k] > 0 ? _jointOf[point.nodes[k]] : 0;
            attributes["JOINTS_0"] =
                attribute(surface, &Point::nodes, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
            attributes["WEIGHTS_0"] = attribute(surface, &Point::weights, TINYGLTF_TYPE_VEC4);
        } else {
            // An unskinned mesh is moved by its node, so its points must be relative to it. A
            // skinned one stays in the model's space, as glTF places it by its joints alone.
            surface.move(_world[holder].inverse());
        }
        attributes["COLOR_0"] = attribute(surface, &Point::tint, TINYGLTF_TYPE_VEC3);
        attributes["NORMAL"] = attribute(surface, &Point::normal, TINYGLTF_TYPE_VEC3);
        attributes["POSITION"] = attribute(surface, &Point::position, TINYGLTF_TYPE_VEC3);
        // glTF requires the bounds of positions. If the accessor is shared, equal bytes give equal
        // bounds.
        gltf.accessors[attributes["POSITION"]].minValues = listOf(surface.extent().min);
        gltf.accessors[attributes["POSITION"]].maxValues = listOf(surface.extent().max);
        primitive.indices = store(surface.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        return primitive;
    }

    void addClip(const Model::Clip& clip) {
        // Needs at least one frame, as front() and back() are read below. At 24 frames a second,
        // frame 12 falls at 0.5 s.
        std::vector<float> times;
        for (size_t i = 0; i < clip.frames.size(); ++i) times.push_back(float(i) / clip.frameRate);
        const int input = store(times, TINYGLTF_TYPE_SCALAR);
        gltf.accessors[input].minValues = {times.front()};
        gltf.accessors[input].maxValues = {times.back()};

        tinygltf::Animation& animation = gltf.animations.emplace_back();
        animation.name = clip.name;
        auto key = [&](int node, const char* path, int output) {
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            // Read before the sampler is added, so the count is the new sampler's index.
            channel.sampler = int(animation.samplers.size());
            channel.target_node = node;
            channel.target_path = path;
            animation.samplers.emplace_back().input = input;
            animation.samplers.back().output = output;
        };
        for (int node : clip.turned) {
            std::vector<vec4> rotations;
            for (const Posture& frame : clip.frames) {
                const vec4 q = packed(frame[node].rotation);
                // q and -q are the same rotation. Taking the sign closer to the key before, itself
                // already adjusted, keeps a blend between keys from going the long way round.
                rotations.push_back(!rotations.empty() && glm::dot(q, rotations.back()) < 0 ? -q : q);
            }
            key(node, "rotation", store(rotations, TINYGLTF_TYPE_VEC4));
        }
        for (int node : clip.moved) {
            std::vector<vec3> positions;
            for (const Posture& frame : clip.frames) positions.push_back(frame[node].position);
            key(node, "translation", store(positions, TINYGLTF_TYPE_VEC3));
        }
    }

    const Model& _model;
    Posture _world;
    std::map<int, uint16_t> _jointOf;
    std::map<std::tuple<int, int, int, std::string>, int> _stored;
};

}  // namespace

void saveGltf(const Model& model, const std::filesystem::path& file) {
    Writer writer(model);
    std::ostringstream bytes;
    // The last two arguments ask for compact output and for the binary container.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&writer.gltf, bytes, false, true))
        throw std::runtime_error(file.string() + ": cannot be encoded");
    writeFile(file, bytes.str());
}

}  // namespace mavu::sculpt
