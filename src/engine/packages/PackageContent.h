#pragma once

#include "engine/core/Data.h"
#include "engine/io/Bitmap.h"
#include "engine/packages/Model.h"

namespace mavu {

enum class AssetKind { Template, Picture, Sound, Text, Material };

/// A package, unpacked and decoded as far as can be done away from the main thread.
struct PackageContent {
    static constexpr int format = 1;
    static constexpr std::string_view indexPath = "index.json";

    struct Asset {
        std::string path;
        AssetKind kind = AssetKind::Text;
        Data data;  ///< A template's scene data or a material's values.
        /// Decoded ahead, until it is handed to the texture made of it.
        Bitmap picture;
        std::shared_ptr<const Bytes> file;  ///< What the picture was decoded from.
        Bytes bytes;                        ///< A sound or a text.
    };

    std::string name;
    std::vector<Asset> assets;
    std::map<std::string, Model> models;  ///< By path.
};

/// `report` hears the progress, 0 to 1. Raises an error that says what is wrong with a bad package.
PackageContent readPackage(
    ByteView bytes, const std::function<void(float)>& report = [](float) {});

}  // namespace mavu
