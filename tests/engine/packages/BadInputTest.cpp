/*
 * Feeds damaged glTF texts and package archives to readGltf and readPackage and checks that they
 * throw an IoError that names the reason. Each case starts from a valid input, the triangle or
 * notes(), and spoils one thing in it, so the expected reason belongs to that one change. One test
 * reads the unspoiled triangle to show how a model is turned into the engine's space.
 */
#include "engine/core/Strings.h"
#include "engine/packages/PackageContent.h"
#include "engine/packages/Zip.h"
#include "support/WorldTest.h"

namespace mavu {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

/// The buffer holds the corners (0, 0, 0), (1, 0, 0) and (0, 1, 0), then the bytes 0, 1, 2, 7.
const std::string triangle = R"({"asset":{"version":"2.0"},
"nodes":[{"name":"a/b","children":[1],"translation":[1,2,3],"rotation":[0,0.7071068,0,0.7071068]},{"mesh":0}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
             {"bufferView":0,"byteOffset":36,"componentType":5121,"count":3,"type":"SCALAR"}],
"bufferViews":[{"buffer":0,"byteLength":40}],
"buffers":[{"byteLength":40,"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAECBw=="}]})";

TEST(Gltf, IsMirroredIntoTheEnginesSpace) {
    const Model model = readGltf(asBytes(triangle));
    // A slash separates the names in a path, so the one inside a name becomes an underscore. The
    // second node has no name and is called node.
    EXPECT_EQ(model.path(1), "a_b/node");
    EXPECT_EQ(model.nodes[0].position, Vector3(-1, 2, 3));
    // The file's quarter turn about y takes +z to +x, which the mirrored x axis makes left.
    EXPECT_CLOSE(model.nodes[0].rotation * Vector3::forward, Vector3::left, 1e-5f);
    EXPECT_EQ(model.surfaces[0].vertices[1], Vector3::left);
    // Mirroring turns a triangle over, so two of its corners are swapped to keep its front.
    EXPECT_EQ(model.surfaces[0].patches[0].indices, (std::vector{0, 2, 1}));
}

TEST(Gltf, BadFilesAreRefusedWithTheReason) {
    const std::array<std::string, 3> cases[] = {
        {R"("byteOffset":36)", R"("byteOffset":37)", "index 7 is out of range"},
        {R"("byteOffset":36)", R"("byteOffset":38)", "leaves its buffer view"},
        {R"("buffer":0,)", R"("buffer":0,"byteOffset":9000,)", "leaves its buffer"},
        {R"("count":3,"type":"VEC3")", R"("count":4000000000,"type":"VEC3")", "too much data"},
        {R"("POSITION":0)", R"("POSITION":5)", "accessor 5"},
        {R"("mesh":0)", R"("mesh":3)", "mesh 3"},
        {R"("mesh":0)", R"("mesh":0,"skin":0)", "skin 0"},
        {R"("children":[1])", R"("children":[9])", "node 9"},
        {R"("mesh":0)", R"("children":[0])", "cycle"},
        {R"("mesh":0)", R"("children":[1])", "two parents"},
        {R"("mesh":0)", R"("extras":)" + std::string(100000, '['), "too deeply"},
        {"data:application/octet-stream;base64,", "/etc/hostname#", "bad glTF"},
        {R"({"asset")", "glTF", "cut off"},
        {R"({"asset")", R"({"extensions\u0052equired":["KHR_draco_mesh_compression"],"asset")", "needs the extension"},
    };
    for (const auto& [from, to, reason] : cases) {
        const std::string text = replaceAll(triangle, from, to);
        EXPECT_THAT([&] { readGltf(asBytes(text)); }, ThrowsMessage<IoError>(HasSubstr(reason)));
    }
}

// The path goes only into the index, while the text stays in a.txt, so another path names an entry
// that does not exist.
ZipEntries notes(std::string_view path = "a.txt") {
    return {{"index.json",
             bytesOf(concat(R"({"format":1,"name":"notes","assets":[{"kind":"Text","path":")", path, "\"}]}"))},
            {"a.txt", bytesOf("hello")}};
}

TEST(PackageFile, BadOnesAreRefusedWithTheReason) {
    // Adds an entry, or replaces the index when the path is index.json.
    const auto with = [](const std::string& path, std::string_view text) {
        ZipEntries entries = notes();
        entries[path] = bytesOf(text);
        return writeZip(entries);
    };
    Bytes boastful = writeZip(notes());
    // The top byte of the first entry's size in the archive's directory.
    boastful[asText(boastful).find("PK\1\2") + 27] = 0xF0;

    const std::pair<Bytes, std::string> cases[] = {
        {boastful, "too large"},
        {with("../outside", "x"), "leaves the package"},
        {with("/outside", "x"), "leaves the package"},
        {writeZip(notes("../a.txt")), "no such entry"},
        {with("index.json", R"({"format":2})"), "format 2"},
        {with("index.json", std::string(200000, '[')), "index.json"},
        {with("index.json", R"({"format":1,"assets":[{"kind":"Picture","path":"a.txt"}]})"), "a.txt"},
        {with("index.json", R"({"format":1,"models":["a.txt"]})"), "bad glTF"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { readPackage(row.first); }, ThrowsMessage<IoError>(HasSubstr(row.second)));
}

TEST(PackageFile, IsRefusedWhereverItIsCutOffAndNeverReadWrongAfterDamage) {
    const Bytes whole = writeZip(notes());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_THROW(readPackage(ByteView(whole).first(i)), IoError) << i;
        Bytes damaged = whole;
        // An XOR with a value other than zero changes the byte whatever it was.
        damaged[i] ^= 0x55;
        // Some bytes do not matter to the content, so either the right text or an IoError will do.
        // Wrong text, or another exception such as the one at(0) throws for an empty list, fails
        // the test.
        try {
            EXPECT_EQ(asText(readPackage(damaged).assets.at(0).bytes), "hello") << i;
        } catch (const IoError&) {
        }
    }
}

}  // namespace
}  // namespace mavu
