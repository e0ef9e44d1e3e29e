#pragma once

#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/packages/Zip.h"

namespace mavu {

/// Writes a package that holds one picture, "a.png", and gives its address.
inline std::string writePicturePackage(const std::string& path, const Bitmap& picture) {
    const ByteView index = asBytes(R"({"format":1,"name":"test","assets":[{"path":"a.png","kind":"Picture"}]})");
    Files::writeBytes(path,
                      writeZip({{"index.json", Bytes(index.begin(), index.end())}, {"a.png", encodePng(picture)}}));
    return "file://" + path;
}

}  // namespace mavu
