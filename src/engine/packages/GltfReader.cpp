/*
 * Turns the bytes of a glTF file, text or binary, into a Model. readGltf() sends them through
 * parse(), which checks nesting and required extensions before tinygltf sees the text, and hands
 * the result to a Reader that is used once. The Reader takes the nodes first, because skins and
 * animations refer to them through placeOf, and drops empty surfaces near the end. Numbers pass
 * through expect() for their type, then table() and rows(), which check bounds and return floats.
 * Large data draws on one shared budget, and input that breaks a rule ends in refuse(), which
 * throws.
 */
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/packages/Model.h"

#include <tiny_gltf.h>
#include <nlohmann/json.hpp>

#include <cstring>

namespace mavu {
namespace {

// maxNumbers comes to 67108864 for the whole file, not for each accessor, so accessors that share
// the same bytes are counted each time.
constexpr size_t maxNumbers = 64 << 20, maxNodes = 20000;
// Limits the nesting of the JSON and that of the nodes, as both are walked by recursion.
constexpr int maxDepth = 100;

template <class... Values>
[[noreturn]] void refuse(const Values&... values) {
    // Never returns, which lets functions such as readNumber() end here without a value.
    throw IoError(concat("bad glTF: ", values...));
}

template <class List>
const auto& checked(const List& list, int index, const char* what) {
    // The sign is tested before the cast, which would turn -1 into a huge number. The result
    // refers into the list, so the list must outlive it.
    if (index < 0 || size_t(index) >= list.size()) refuse(what, " ", index, " is out of range");
    return list[index];
}

/// The parser recurses, so nesting is measured first.
void checkNesting(std::string_view json) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // Brackets inside a string do not count. In "a\"[" the backslash skips the quote after it,
        // so the string is still open at the bracket.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            i += c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > maxDepth)
            refuse("nested too deeply");
    }
}

template <class T>
T peek(const uint8_t* at) {
    T value;
    // Copied, since a number in the file may stand at an address that does not suit its type.
    std::memcpy(&value, at, sizeof value);
    return value;
}

/// The JSON chunk of a binary file, once both chunks are known to lie inside it.
std::string_view jsonChunk(ByteView bytes) {
    if (bytes.size() < 20 || peek<uint32_t>(&bytes[8]) > bytes.size()) refuse("the file is cut off");
    // The total length stands at byte 8, the length of the JSON at byte 12 and its text from byte
    // 20. With 100 bytes of text, end is 120: a total of 120 means there is no second chunk, and
    // any more must hold at least its 8 byte header. Testing end > total first keeps the
    // subtraction from wrapping and the read inside the file.
    const size_t total = peek<uint32_t>(&bytes[8]), end = 20 + size_t(peek<uint32_t>(&bytes[12]));
    if (end > total || (end < total && (end + 8 > total || peek<uint32_t>(&bytes[end]) > total - end - 8)))
        refuse("a chunk is cut off");
    return asText(bytes.subspan(20, end - 20));
}

void checkExtension(const std::string& name) {
    if (name != "KHR_mesh_quantization" && !name.starts_with("KHR_materials_")) refuse("it needs the extension ", name);
}

/// Before the parse, which would stumble over what such an extension leaves out and name that instead.
void checkExtensions(std::string_view json) {
    // The text is parsed a second time only where it names them: a figure's takes as long as the parse itself. A name
    // spelt with escapes is caught after the parse.
    if (json.find("extensionsRequired") == json.npos) return;
    // Broken text gives a discarded value here instead of an exception; it is no object, so the
    // check ends and the real parser reports the error.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object() || !root.contains("extensionsRequired") || !root["extensionsRequired"].is_array()) return;
    for (const auto& extension : root["extensionsRequired"])
        checkExtension(extension.is_string() ? extension.get<std::string>() : extension.dump());
}

tinygltf::Model parse(ByteView bytes, std::function<Bytes(const std::string&)> readFile) {
    tinygltf::TinyGLTF parser;
    // The callbacks get readFile as a plain pointer, which is valid because the parser does not
    // outlive this function. An empty readFile makes every outside file count as missing.
    parser.SetFsCallbacks({[](const std::string&, void* read) { return bool(*static_cast<decltype(readFile)*>(read)); },
                           [](const std::string& path, void*) { return path; },
                           [](std::vector<unsigned char>* out, std::string*, const std::string& uri, void* read) {
                               *out = (*static_cast<decltype(readFile)*>(read))(uri);
                               return true;
                           },
                           nullptr, &readFile});
    // Pictures stay encoded. Those in a buffer view are read later, when the view has been checked.
    parser.SetImageLoader(
        [](tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* data, int size,
           void*) {
            if (image->bufferView < 0) image->image.assign(data, data + size);
            return true;
        },
        nullptr);

    const bool binary = asText(bytes).starts_with("glTF");
    const std::string_view json = binary ? jsonChunk(bytes) : asText(bytes);
    checkNesting(json);
    checkExtensions(json);
    tinygltf::Model file;
    std::string error, warning;
    const bool parsed =
        binary ? parser.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(), bytes.size())
               : parser.LoadASCIIFromString(&file, &error, &warning, asText(bytes).data(), bytes.size(), "");
    if (!parsed) refuse(error.substr(0, error.find('\n')));
    for (const std::string& extension : file.extensionsRequired) checkExtension(extension);
    return file;
}

// glTF is right-handed; mirroring x makes it the engine's space.
Vector3 mirrored(Vector3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps a turn about x and reverses those about y and z: a quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Quaternion mirrored(Quaternion q) { return Quaternion(q.x, -q.y, -q.z, q.w).normalized(); }

template <class Number>
Matrix4 mirroredMatrix(const Number* numbers) {
    Matrix4 m;
    // Mirroring on both sides of the matrix flips the numbers that lie in just one of the first
    // row and first column: 1, 2, 3, 4, 8 and 12, the last being the x of the translation. Number
    // 0 lies in both and keeps its sign.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = float(numbers[i]) * ((i / 4 == 0) != (i % 4 == 0) ? -1 : 1);
    return m;
}

Vector4 vectorOf(const std::vector<double>& numbers, Vector4 fallback) {
    for (size_t i = 0; i < numbers.size() && i < 4; ++i) fallback[int(i)] = float(numbers[i]);
    return fallback;
}

float displayed(float linear) {
    // Linear light to sRGB: 0.5 becomes about 0.735. Negative input gives 0.
    return linear <= 0.0031308f ? std::max(0.f, linear) * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

float readNumber(const uint8_t* at, int type, bool normalized) {
    // A signed type reaches one further below zero than above: a byte of -128 gives -1.008, which
    // is raised to -1.
    const auto whole = [&](float value, float most) { return normalized ? std::max(value / most, -1.f) : value; };
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return whole(peek<int8_t>(at), 127);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return whole(*at, 255);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return whole(peek<int16_t>(at), 32767);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return whole(peek<uint16_t>(at), 65535);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return float(peek<uint32_t>(at));
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return peek<float>(at);
    }
    refuse("unknown component type ", type);
}

std::string_view shapeName(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR: return "SCALAR";
        case TINYGLTF_TYPE_VEC2: return "VEC2";
        case TINYGLTF_TYPE_VEC3: return "VEC3";
        case TINYGLTF_TYPE_VEC4: return "VEC4";
        case TINYGLTF_TYPE_MAT2: return "MAT2";
        case TINYGLTF_TYPE_MAT3: return "MAT3";
        case TINYGLTF_TYPE_MAT4: return "MAT4";
    }
    return "nothing";
}

/// What the numbers of an accessor may be.
enum class Numbers {
    Any,
    Fractions,  ///< Floats or normalized integers.
    Floats,
    Counts,  ///< Unsigned integers that are not normalized.
};

/// The numbers of one accessor. Floats hold every index that fits the budget.
struct Table {
    // A vertex costs 3 numbers for its position and 4 more in readSurface(), so at most about 9.6
    // million fit, well below 16777216, up to which a float holds every whole number.
    std::vector<float> numbers;
    size_t width = 1;

    size_t size() const { return numbers.size() / width; }
    Vector4 operator[](size_t row) const {
        // A row of three leaves the last number at 1, which makes a colour without alpha opaque.
        Vector4 v{0, 0, 0, 1};
        for (size_t i = 0; i < width && i < 4; ++i) v[int(i)] = numbers[row * width + i];
        return v;
    }
};

class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : file(file) {}

    Model read() {
        // Fills placeOf and settles the names, which readSkin() and readClip() rely on.
        readNodes();
        for (const auto& image : file.images) {
            const ByteView bytes = image.bufferView < 0 ? ByteView(image.image) : view(image.bufferView);
            // Four bytes of a picture weigh as much as one float.
            spend(bytes.size() / 4);
            model.images.emplace_back(bytes.begin(), bytes.end());
        }
        for (const auto& material : file.materials) model.paints.push_back(readPaint(material));
        for (const auto& mesh : file.meshes) model.surfaces.push_back(readSurface(mesh, int(model.surfaces.size())));
        for (const auto& skin : file.skins) model.skins.push_back(readSkin(skin));
        for (const auto& animation : file.animations) model.clips.push_back(readClip(animation));
        // Until here a surface has the index of its mesh, which readNode() stored in the nodes, so
        // nothing may be dropped earlier. checkSkinning() needs the new indices and comes after.
        leaveOutEmptySurfaces();
        for (Model::Node& node : model.nodes) checkSkinning(node);
        return std::move(model);
    }

private:
    void spend(size_t numbers) {
        // Compared before subtracting, for an unsigned budget would wrap instead of going below
        // zero.
        if (numbers > budget) refuse("it holds too much data");
        budget -= numbers;
    }

    ByteView view(int index) const {
        const auto& range = checked(file.bufferViews, index, "buffer view");
        const auto& data = checked(file.buffers, range.buffer, "buffer").data;
        // Written as a subtraction because the sum of two large numbers from the file could wrap
        // and seem to fit.
        if (range.byteOffset > data.size() || range.byteLength > data.size() - range.byteOffset)
            refuse("buffer view ", index, " leaves its buffer");
        return ByteView(data).subspan(range.byteOffset, range.byteLength);
    }

    Table rows(int viewIndex, size_t offset, size_t count, size_t width, int type, bool normalized) {
        // The count comes from the file and could overflow when multiplied. Capped one above the
        // limit, it is still refused by spend().
        spend(std::min(count, maxNumbers + 1) * width);
        Table table{{}, width};
        // Without a buffer view the numbers are all zero, as glTF has it; sparse changes may be
        // laid over them.
        if (viewIndex < 0 || count == 0) return {std::vector<float>(count * width), width};

        const ByteView bytes = view(viewIndex);
        const size_t size = std::max(1, tinygltf::GetComponentSizeInBytes(type));
        // A stride of 0 means the rows are packed: three floats then take 12 bytes a row.
        const size_t stride = std::max(file.bufferViews[viewIndex].byteStride, width * size);
        // The last row needs no full stride: 3 rows of 12 bytes at a stride of 32 take 2 * 32 + 12
        // = 76 bytes, not 96.
        if (offset > bytes.size() || (count - 1) * stride + width * size > bytes.size() - offset)
            refuse("an accessor leaves its buffer view");
        table.numbers.reserve(count * width);
        for (size_t row = 0; row < count; ++row)
            for (size_t i = 0; i < width; ++i)
                table.numbers.push_back(readNumber(&bytes[offset + row * stride + i * size], type, normalized));
        if (!std::ranges::all_of(table.numbers, [](float n) { return std::isfinite(n); }))
            refuse("a number is not finite");
        return table;
    }

    Table table(int index) {
        const auto& a = checked(file.accessors, index, "accessor");
        const size_t width = std::max(1, tinygltf::GetNumComponentsInType(a.type));
        Table result = rows(a.bufferView, a.byteOffset, a.count, width, a.componentType, a.normalized);
        if (!a.sparse.isSparse) return result;

        const auto& [count, isSparse, indices, values] = a.sparse;
        const Table places = rows(indices.bufferView, indices.byteOffset, count, 1, indices.componentType, false);
        const Table changes = rows(values.bufferView, values.byteOffset, count, width, a.componentType, a.normalized);
        // Each change replaces a whole row: with a width of 3, place 5 covers numbers 15 to 17.
        // indexIn() keeps the copy inside the table.
        for (size_t i = 0; i < places.size(); ++i)
            std::copy_n(&changes.numbers[i * width], width,
                        &result.numbers[indexIn(places.numbers[i], a.count) * width]);
        return result;
    }

    /// Refuses an accessor whose rows are not one of these types or hold the wrong kind of number.
    void expect(int index, std::initializer_list<int> types, Numbers numbers, std::string_view what) const {
        // Has to run before table(), which turns everything into floats and no longer tells the
        // types apart.
        const auto& a = checked(file.accessors, index, "accessor");
        std::string allowed;
        for (int type : types) allowed += std::string(allowed.empty() ? "" : " or ") + std::string(shapeName(type));
        if (std::ranges::find(types, a.type) == types.end())
            refuse(what, ": a ", shapeName(a.type), " where a ", allowed, " belongs");
        const bool isFloat = a.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
        const bool isCount = !a.normalized && (a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                               a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                                               a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        const bool fits = numbers == Numbers::Any         ? true
                          : numbers == Numbers::Fractions ? isFloat || a.normalized
                          : numbers == Numbers::Floats    ? isFloat
                                                          : isCount;
        if (!fits)
            refuse(what, ": numbers of the wrong kind (component type ", a.componentType,
                   a.normalized ? ", normalized)" : ")");
    }

    static size_t indexIn(float index, size_t count) {
        // The negated form also refuses NaN. The count is compared as a double, since a float
        // would round 16777217 down to 16777216.
        if (!(index >= 0 && double(index) < double(count))) refuse("index ", index, " is out of range");
        return size_t(index);
    }

    void readNodes() {
        if (file.nodes.size() > maxNodes) refuse("it has too many nodes");
        std::vector<bool> isChild(file.nodes.size());
        for (const auto& node : file.nodes) {
            for (int child : node.children) {
                checked(file.nodes, child, "node");
                if (isChild[child]) refuse("node ", child, " has two parents");
                isChild[child] = true;
            }
        }
        placeOf.resize(file.nodes.size());
        for (size_t i = 0; i < file.nodes.size(); ++i)
            if (!isChild[i]) readNode(int(i), -1, 0);
        // With at most one parent each, nodes that no root reaches must lie on or below a cycle.
        // Two nodes that name each other are both children, so neither is read and 0 < 2 is
        // refused.
        if (model.nodes.size() < file.nodes.size()) refuse("its nodes form a cycle");
        model.settleNames();
    }

    void readNode(int index, int parent, int depth) {
        if (depth > maxDepth) refuse("its nodes are nested too deeply");
        const tinygltf::Node& source = file.nodes[index];
        Model::Node node{
            .name = source.name.substr(0, 120), .parent = parent, .surface = source.mesh, .skin = source.skin};
        if (source.mesh != -1) checked(file.meshes, source.mesh, "mesh");
        if (source.skin != -1) checked(file.skins, source.skin, "skin");
        // A matrix takes the place of the three separate parts, and absent parts default to no
        // change.
        if (source.matrix.size() == 16) {
            mirroredMatrix(source.matrix.data()).decompose(node.position, node.rotation, node.scale);
        } else {
            node.position = mirrored(vectorOf(source.translation, {}).xyz());
            node.rotation = mirrored(asQuaternion(vectorOf(source.rotation, {0, 0, 0, 1})));
            // A scale along an axis is the same after mirroring.
            node.scale = vectorOf(source.scale, {1, 1, 1, 1}).xyz();
        }
        if (!node.position.finite() || !node.scale.finite()) refuse("node ", index, " is not finite");
        // Set before the children are read, which take it as their parent, so in the model a
        // parent always precedes its children. If node 0 of three is the child of node 2, nodes 1,
        // 2 and 0 come to stand at 0, 1 and 2.
        placeOf[index] = int(model.nodes.size());
        model.nodes.push_back(std::move(node));
        for (int child : source.children) readNode(child, placeOf[index], depth + 1);
    }

    Model::Paint readPaint(const tinygltf::Material& material) const {
        const Vector4 c = vectorOf(material.pbrMetallicRoughness.baseColorFactor, {1, 1, 1, 1});
        // The file's colour factors are linear and are converted for display; alpha is no colour
        // and stays.
        Model::Paint paint{
            material.name, {displayed(c.x), displayed(c.y), displayed(c.z), c.w}, -1, material.doubleSided};
        if (const int texture = material.pbrMetallicRoughness.baseColorTexture.index; texture != -1)
            paint.image = checked(file.textures, texture, "texture").source;
        if (paint.image != -1) checked(file.images, paint.image, "image");
        return paint;
    }

    Model::Surface readSurface(const tinygltf::Mesh& mesh, int meshIndex) {
        Model::Surface surface;
        // Primitives that share their attributes share their vertices here too.
        std::map<std::map<std::string, int>, std::pair<size_t, size_t>> ranges;
        int undrawable = 0;
        for (const auto& primitive : mesh.primitives) {
            if (primitive.mode < TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
                ++undrawable;
                continue;
            }
            if (primitive.material != -1) checked(file.materials, primitive.material, "material");
            const auto [range, isNew] = ranges.try_emplace(primitive.attributes);
            if (isNew) range->second = addVertices(surface, primitive.attributes, meshIndex);
            std::vector<int> triangles = readTriangles(primitive, range->second.first, range->second.second, meshIndex);
            if (triangles.empty()) continue;
            surface.patches.push_back({std::move(triangles), primitive.material});
        }
        if (undrawable > 0)
            Log::warning("glTF: mesh ", meshIndex, mesh.name.empty() ? "" : " (" + mesh.name + ")", " leaves out ",
                         undrawable, undrawable == 1 ? " primitive" : " primitives",
                         " of points or lines, or without positions, which cannot be drawn");
        const size_t count = surface.vertices.size();
        spend(count * 4);
        if (surface.normals.size() != count) surface.normals.clear();
        // A channel ends short when the last primitives lack it. Colours are then filled up with
        // white and weights with bone 0 alone, but a channel that no primitive has stays empty.
        if (!surface.colors.empty()) surface.colors.resize(count, Color::white);
        if (!surface.uv.empty()) surface.uv.resize(count);
        if (!surface.weights.empty()) surface.weights.resize(count, {{}, {1}});
        mendNormals(surface, meshIndex);
        return surface;
    }

    /// Normals of no length, which some exporters write for what they could not work out, are worked out again from
    /// the triangles; all others are made unit.
    static void mendNormals(Model::Surface& surface, int meshIndex) {
        bool lacking = false;
        for (Vector3& normal : surface.normals) {
            const float length = normal.length();
            if (length > 1e-6f)
                normal /= length;
            else
                lacking = true;
        }
        if (!lacking) return;
        Log::warning("glTF: mesh ", meshIndex, " has normals of no length; they are worked out from its triangles");
        std::vector<Vector3> sums(surface.vertices.size());
        for (const Model::Patch& patch : surface.patches) {
            for (size_t i = 0; i + 2 < patch.indices.size(); i += 3) {
                const int a = patch.indices[i], b = patch.indices[i + 1], c = patch.indices[i + 2];
                // Its length is twice the area of the triangle, so larger triangles count for more
                // in the sum.
                const Vector3 area =
                    cross(surface.vertices[b] - surface.vertices[a], surface.vertices[c] - surface.vertices[a]);
                for (int corner : {a, b, c}) sums[corner] += area;
            }
        }
        // A vertex in no triangle, or one whose triangles cancel out, gets up.
        for (Vector3& sum : sums) sum = sum.length() > 0 ? sum / sum.length() : Vector3::up;
        surface.normals = std::move(sums);
    }

    /// Gives the first new vertex and their number.
    std::pair<size_t, size_t> addVertices(Model::Surface& surface, const std::map<std::string, int>& attributes,
                                          int mesh) {
        // Only quantized files may store positions and texture coordinates as plain integers, which would otherwise
        // lie far outside the model and the picture.
        const bool quantized =
            std::ranges::find(file.extensionsUsed, "KHR_mesh_quantization") != file.extensionsUsed.end();
        const std::map<std::string, std::pair<std::vector<int>, Numbers>> shapes{
            {"POSITION", {{TINYGLTF_TYPE_VEC3}, quantized ? Numbers::Any : Numbers::Floats}},
            {"NORMAL", {{TINYGLTF_TYPE_VEC3}, quantized ? Numbers::Fractions : Numbers::Floats}},
            {"TEXCOORD_0", {{TINYGLTF_TYPE_VEC2}, quantized ? Numbers::Any : Numbers::Fractions}},
            {"COLOR_0", {{TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4}, Numbers::Fractions}},
            {"JOINTS_0", {{TINYGLTF_TYPE_VEC4}, Numbers::Counts}},
            {"WEIGHTS_0", {{TINYGLTF_TYPE_VEC4}, Numbers::Fractions}}};
        for (const auto& [name, index] : attributes) {
            const auto shape = shapes.find(name);
            // Attributes not listed, such as TANGENT, are ignored.
            if (shape == shapes.end()) continue;
            const auto& [types, numbers] = shape->second;
            const std::string what = concat(name, " of mesh ", mesh);
            if (types.size() == 1)
                expect(index, {types[0]}, numbers, what);
            else
                expect(index, {types[0], types[1]}, numbers, what);
        }
        const Table positions = table(attributes.at("POSITION"));
        const size_t first = surface.vertices.size(), count = positions.size();
        const auto column = [&](const char* name) {
            const auto found = attributes.find(name);
            Table values = found == attributes.end() ? Table() : table(found->second);
            if (found != attributes.end() && values.size() != count) refuse(name, " does not match POSITION");
            return values;
        };
        const auto append = [&](auto& channel, const Table& values, auto filler, auto convert) {
            // Fills the gap left by earlier primitives without this channel: if they brought 100
            // vertices and no colours, 100 white ones go in before the first colour here.
            if (values.size() > 0) channel.resize(first, filler);
            for (size_t i = 0; i < values.size(); ++i) channel.push_back(convert(values[i]));
        };
        const auto direction = [](Vector4 v) { return mirrored(v.xyz()); };
        append(surface.vertices, positions, Vector3(), direction);
        append(surface.normals, column("NORMAL"), Vector3::up, direction);
        append(surface.colors, column("COLOR_0"), Color::white, [](Vector4 v) { return Color(v.x, v.y, v.z, v.w); });
        // glTF counts v from the top of the picture, so 0.25 becomes 0.75.
        append(surface.uv, column("TEXCOORD_0"), Vector2(), [](Vector4 v) { return Vector2(v.x, 1 - v.y); });

        const Table joints = column("JOINTS_0");
        size_t row = 0;
        // append() converts the rows in order, so row keeps the joints in step with the weights.
        // Either one without the other gives no weights at all.
        append(surface.weights, joints.size() > 0 ? column("WEIGHTS_0") : Table(), BoneWeight{{}, {1}},
               [&](Vector4 weights) { return boneWeight(joints[row++], weights); });
        return {first, count};
    }

    static BoneWeight boneWeight(Vector4 joints, Vector4 weights) {
        // Weights are scaled to a sum of 1: (1, 1, 0, 0) becomes (0.5, 0.5, 0, 0). With a sum near
        // zero, bone 0 takes it all. The joint beside a zero weight is not read and stays 0.
        const float sum = weights.x + weights.y + weights.z + weights.w;
        BoneWeight result{{}, {1}};
        for (int i = 0; i < 4 && sum > 1e-6f; ++i) {
            result.weights[i] = weights[i] / sum;
            if (weights[i] != 0) result.bones[i] = uint16_t(indexIn(joints[i], 65536));
        }
        return result;
    }

    std::vector<int> readTriangles(const tinygltf::Primitive& primitive, size_t first, size_t count, int mesh) {
        std::vector<int> corners;
        if (primitive.indices == -1) {
            // No accessor is read here, so the corners made up are charged by hand.
            spend(count);
            for (size_t i = 0; i < count; ++i) corners.push_back(int(first + i));
        } else {
            expect(primitive.indices, {TINYGLTF_TYPE_SCALAR}, Numbers::Counts, concat("the indices of mesh ", mesh));
            // Indices count from the primitive's own vertices; checked against their number first,
            // they cannot reach those of another.
            for (float index : table(primitive.indices).numbers) corners.push_back(int(first + indexIn(index, count)));
        }
        // An empty list of triangles passes, but a strip or fan needs three corners.
        const bool whole = primitive.mode == TINYGLTF_MODE_TRIANGLES ? corners.size() % 3 == 0 : corners.size() >= 3;
        if (!whole) refuse("mesh ", mesh, " has ", corners.size(), " corners, which make no whole triangles");
        std::vector<int> triangles;
        // A list moves on by 3 corners, a strip or fan by 1. Corners 0 1 2 3 of a strip give (0,
        // 2, 1) and (1, 2, 3), and those of a fan (0, 2, 1) and (0, 3, 2).
        for (size_t i = 0; i + 2 < corners.size(); i += primitive.mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
            const int a = corners[primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i], b = corners[i + 1],
                      c = corners[i + 2];
            // The engine's fronts run clockwise, as every second triangle of a strip does already.
            const bool clockwise = primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP && i % 2 == 1;
            triangles.insert(triangles.end(), {a, clockwise ? b : c, clockwise ? c : b});
        }
        return triangles;
    }

    Model::Skin readSkin(const tinygltf::Skin& source) {
        Model::Skin skin;
        for (int joint : source.joints) skin.joints.push_back(checked(placeOf, joint, "joint"));
        skin.bindPoses.resize(skin.joints.size());
        if (source.inverseBindMatrices == -1) return skin;
        expect(source.inverseBindMatrices, {TINYGLTF_TYPE_MAT4}, Numbers::Floats, "the bind matrices of a skin");
        const Table matrices = table(source.inverseBindMatrices);
        if (matrices.width != 16 || matrices.size() < skin.joints.size()) refuse("a skin lacks bind matrices");
        for (size_t i = 0; i < skin.joints.size(); ++i) skin.bindPoses[i] = mirroredMatrix(&matrices.numbers[i * 16]);
        return skin;
    }

    void leaveOutEmptySurfaces() {
        std::vector<int> placeOfSurface;
        std::vector<Model::Surface> kept;
        for (Model::Surface& surface : model.surfaces) {
            // If the second of three surfaces is empty, this becomes 0, -1, 1, and a node that
            // showed the third now points to 1.
            placeOfSurface.push_back(surface.patches.empty() ? -1 : int(kept.size()));
            if (!surface.patches.empty()) kept.push_back(std::move(surface));
        }
        model.surfaces = std::move(kept);
        for (Model::Node& node : model.nodes) {
            if (node.surface >= 0) node.surface = placeOfSurface[node.surface];
            if (node.surface < 0) node.skin = -1;
        }
    }

    void checkSkinning(Model::Node& node) {
        if (node.surface < 0 || model.surfaces[node.surface].weights.empty()) node.skin = -1;
        if (node.skin < 0) return;
        // Nodes may share a surface, and each one scans all its weights. With a million vertices
        // the budget ends that after at most 67 nodes.
        spend(model.surfaces[node.surface].weights.size());
        // Slots without weight hold bone 0, so checking the largest covers the whole row.
        for (const BoneWeight& weight : model.surfaces[node.surface].weights)
            checked(model.skins[node.skin].joints, std::ranges::max(weight.bones), "skin joint");
    }

    Model::Clip readClip(const tinygltf::Animation& animation) {
        using Property = AnimationTrack::Property;
        static const std::map<std::string, Property> properties{
            {"translation", Property::Position}, {"rotation", Property::Rotation}, {"scale", Property::Scale}};

        Model::Clip clip{animation.name.empty() ? concat("animation", model.clips.size()) : animation.name, {}};
        for (const auto& channel : animation.channels) {
            const auto property = properties.find(channel.target_path);
            if (property == properties.end() || channel.target_node == -1) continue;
            const auto& sampler = checked(animation.samplers, channel.sampler, "sampler");
            const std::string what = concat("animation \"", clip.name, "\"");
            expect(sampler.input, {TINYGLTF_TYPE_SCALAR}, Numbers::Floats, what + "'s times");
            expect(sampler.output, {property->second == Property::Rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3},
                   property->second == Property::Rotation ? Numbers::Fractions : Numbers::Any,
                   concat(what, "'s ", channel.target_path));
            AnimationTrack track{model.path(checked(placeOf, channel.target_node, "node")),
                                 property->second,
                                 table(sampler.input).numbers,
                                 {},
                                 sampler.interpolation == "STEP"};
            // Every channel has its own copy of the path, which can be long in a deep tree.
            spend(track.path.size());
            // A spline's keys stand between their two tangents, which are left out.
            const size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
            const Table values = table(sampler.output);
            if (track.times.empty() || values.size() != track.times.size() * stride ||
                !std::ranges::is_sorted(track.times))
                refuse("the keys of animation \"", clip.name, "\" do not match their times");
            // stride / 2 is the first key: 1 for a spline, whose two keys fill 6 rows and stand at
            // 1 and 4, and 0 otherwise.
            for (size_t i = stride / 2; i < values.size(); i += stride) {
                const Vector4 v = values[i];
                track.values.push_back(track.property == Property::Rotation   ? asVector(mirrored(asQuaternion(v)))
                                       : track.property == Property::Position ? Vector4(mirrored(v.xyz()), 0)
                                                                              : v);
            }
            clip.tracks.push_back(std::move(track));
        }
        return clip;
    }

    const tinygltf::Model& file;
    Model model;
    std::vector<int> placeOf;  ///< For each node of the file, its index in the model.
    size_t budget = maxNumbers;
};

}  // namespace

Model readGltf(ByteView bytes, const std::function<Bytes(const std::string&)>& readFile) {
    if (bytes.empty() || bytes.size() > INT32_MAX) refuse("the file is empty or too large");
    // The Reader keeps a reference to the parsed file, a temporary that lives until the end of
    // this statement. Storing the Reader first and reading in a later line would leave it pointing
    // at nothing.
    return Reader(parse(bytes, readFile)).read();
}

}  // namespace mavu
