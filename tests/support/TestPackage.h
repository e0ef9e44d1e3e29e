#pragma once

#include "engine/core/Data.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/packages/Zip.h"

namespace mavu {

struct TestAsset {
    std::string path, kind, content;
};

/// Writes a package of these assets and gives its address.
inline std::string writePackage(const std::string& path, const std::vector<TestAsset>& assets) {
    const auto bytesOf = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
    Data index = Data::list();
    ZipEntries entries;
    for (const TestAsset& asset : assets) {
        index.add(Data::map({{"path", asset.path}, {"kind", asset.kind}}));
        entries[asset.path] = bytesOf(asset.content);
    }
    entries["index.json"] = bytesOf(Data::map({{"format", 1}, {"name", "test"}, {"assets", index}}).json());
    Files::writeBytes(path, writeZip(entries));
    return "file://" + path;
}

inline TestAsset pictureAsset(std::string path, const Bitmap& picture) {
    const Bytes png = encodePng(picture);
    return {std::move(path), "Picture", {png.begin(), png.end()}};
}

/// Writes a package that holds one picture, "a.png", and gives its address.
inline std::string writePicturePackage(const std::string& path, const Bitmap& picture) {
    return writePackage(path, {pictureAsset("a.png", picture)});
}

}  // namespace mavu
