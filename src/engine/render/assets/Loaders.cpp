/*
 * Turns scene data into textures, sprites, shaders, materials and meshes through loader functions
 * that `setRenderLoaders` registers with `Resources`. The loaders build on each other: a material
 * reads its shader and textures, a sprite its texture. Pictures may be decoded beforehand on other
 * threads by `readPicturesAhead`; the texture loader takes such a result by its path, or does the
 * work itself on the spot. Both sides must spell a path alike, or the early work goes unused.
 */
#include "engine/render/assets/Loaders.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/ReadAhead.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/assets/Patterns.h"
#include "engine/widgets/IconSprite.h"

namespace mavu {
namespace {

template <class T>
T read(const Data& data, const ReadContext& context) {
    T value{};
    Codec<T>::read(value, data, context);
    return value;
}

template <class T>
Ref<T> named(Ref<T> asset, const std::string& path) {
    // The name is the last part of the path without its extension: "textures/wall.png" gives
    // "wall". A null asset passes through, so a failed lookup stays null.
    if (asset) asset->setName(std::filesystem::path(path).stem());
    return asset;
}

/// A picture and, if it was read from one, its file.
struct Picture {
    Bitmap pixels;
    std::shared_ptr<const Bytes> file;
};

Picture decodeFile(const std::string& path) {
    auto file = std::make_shared<const Bytes>(Files::readBytes(path));
    // Braces evaluate from left to right, so the file is decoded before its pointer is moved away.
    return {decodeImage(*file), std::move(file)};
}

/// Pictures being decoded or computed on other threads: files by their full path, patterns by theirs.
ReadAhead<Picture>& picturesAhead() {
    static ReadAhead<Picture> pictures;
    return pictures;
}

Ref<Texture2D> textureOfFile(const std::string& path, bool mipmaps) {
    // This yields nothing if the file was not queued, and it is then decoded here. Either way the
    // texture gets the file's bytes too, which lets it drop its pixels when packed.
    std::optional<Picture> early = picturesAhead().take(path);
    Picture picture = early ? std::move(*early) : decodeFile(path);
    return make<Texture2D>(std::move(picture.pixels), std::move(picture.file), mipmaps);
}

Ref<Texture2D> textureAt(const Data& source, bool mipmaps) {
    const std::string path = source.asText();
    // A file wins over a pattern of the same path. Without a file, an empty picture makes
    // `makePattern` compute the pixels itself, and a path that is no pattern gives null. `mipmaps`
    // counts only for files.
    const auto file = Resources::locate(path, {".png", ".jpg"});
    // An `IoError` is reported at the data that named the picture, with the path in front.
    try {
        return named(file ? textureOfFile(*file, mipmaps)
                          : makePattern(path, picturesAhead().take(path).value_or(Picture()).pixels),
                     path);
    } catch (const IoError& error) {
        source.fail(path + ": " + error.what());
    }
}

/// A path, or `{file: PATH, wrapMode: Repeat, filterMode: Point, mipmaps: true}`.
/// Materials that ask for the same file with the same settings, in any order, share one picture of it.
Ref<Entity> loadTexture(const Data& source, const ReadContext& context) {
    if (!source.isMap()) return textureAt(source, false);
    Data settings = source;
    // Sorted keys give one JSON text and so one cache key: {wrapMode: Repeat, file: a} and {file:
    // a, wrapMode: Repeat} end in the same texture.
    std::ranges::sort(settings.entries(), {}, &Data::Entry::key);
    return Resources::shared(typeid(Texture2D), settings.json(), [&]() -> Ref<Entity> {
        const Ref<Texture2D> texture = textureAt(source["file"], source.has("mipmaps") && source["mipmaps"].asBool());
        Data sampling = source;
        // `textureAt` has used these two already; what remains is for the texture's own fields.
        sampling.erase("file");
        sampling.erase("mipmaps");
        if (texture) Codec<Texture2D>::read(*texture, sampling, context);
        return texture;
    });
}

/// The path of a picture, or the sprite's fields.
Ref<Entity> loadSprite(const Data& source, const ReadContext& context) {
    if (constexpr std::string_view icon = "icon:"; source.isText() && source.asText().starts_with(icon))
        return IconSprite::named(source.asText().substr(icon.size()));
    // Text is tried as a texture path first. If that gives no texture, it goes on to the described
    // loader, as a map does.
    const Ref<Texture> texture = source.isMap() ? nullptr : Resources::load<Texture>(source.asText());
    if (texture) return named(make<Sprite>(texture), source.asText());
    return Resources::describedLoader(classOf<Sprite>())(source, context);
}

Ref<Entity> loadShader(const Data& source, const ReadContext&) {
    const std::string path = "shaders/" + source.asText() + ".glsl";
    return Resources::locate(path) ? make<Shader>(source.asText(), Resources::text(path)) : nullptr;
}

/// A property that the shader does not declare is kept for another shader; the value's looks give its type.
Shader::Type typeOf(const Material& material, const Data::Entry& entry) {
    // The declaration goes first because looks can mislead: a list passes for a colour unless the
    // shader declares, say, a vector.
    if (const auto* declared = material.shader()->property(entry.key)) return declared->type;
    if (entry.value.isNumber()) return Shader::Type::Float;
    return entry.value.isList() || (entry.value.isText() && entry.value.asText().starts_with('#'))
               ? Shader::Type::Color
               : Shader::Type::Texture;
}

void setProperty(Material& material, const Data::Entry& entry, const ReadContext& context) {
    const auto& [name, value] = entry;
    switch (typeOf(material, entry)) {
        case Shader::Type::Float: return material.setFloat(name, value.asFloat());
        case Shader::Type::Vector: return material.setVector(name, read<Vector4>(value, context));
        case Shader::Type::Color: return material.setColor(name, read<Color>(value, context));
        case Shader::Type::Texture: return material.setTexture(name, read<Ref<Texture>>(value, context));
    }
}

/// Keys that start with "_" are shader properties, the others the material's own fields.
Ref<Material> readMaterial(const Data& data, const ReadContext& context) {
    const Ref<Material> material = make<Material>(read<Ref<Shader>>(data["shader"], context));
    // `typeOf` looks into the shader, so this check must come before the first property is set.
    if (!material->shader()) data.fail("a material needs a shader");
    Data fields = data;
    for (const Data::Entry& entry : data.entries()) {
        if (!entry.key.starts_with('_')) continue;
        setProperty(*material, entry, context);
        fields.erase(entry.key);
    }
    Codec<Material>::read(*material, fields, context);
    return material;
}

/// In place, by the path of a YAML file, or by the name of a shader for that shader's defaults.
Ref<Entity> loadMaterial(const Data& source, const ReadContext& context) {
    if (source.isMap()) return readMaterial(source, context);
    const std::string path = source.asText();
    // "metal" and "metal.yaml" both name the file. The second test sends a missing "metal.yaml" to
    // the YAML reader too, instead of taking it for a shader's name.
    if (Resources::locate(path + ".yaml") || path.ends_with(".yaml")) {
        const Data data = SceneData::withTheme(Resources::yaml(path));
        // A file with a `name` key is not renamed after its path.
        return data.has("name") ? readMaterial(data, context) : named(readMaterial(data, context), path);
    }
    const Ref<Shader> shader = Resources::load<Shader>(path);
    return shader ? make<Material>(shader) : nullptr;
}

/// Null for an unknown shape.
Ref<Mesh> makeShape(const std::string& shape, const Data& options) {
    const auto option = [&]<class T>(std::string_view key, T fallback) {
        // The fallback also sets the type, hence 2.f and not 2. {shape: cone, height: 3} reads the
        // height as a float and keeps the radius of 0.5.
        return options.has(key) ? fromData<T>(options[key]) : fallback;
    };
    if (shape == "quad") return Primitives::quad(option("size", Vector2(1, 1)));
    if (shape == "plane") return Primitives::plane(option("size", Vector2(10, 10)));
    if (shape == "cube") return Primitives::cube(option("size", Vector3::one));
    if (shape == "sphere") return Primitives::sphere(option("radius", 0.5f));
    if (shape == "cylinder") return Primitives::cylinder(option("radius", 0.5f), option("height", 2.f));
    if (shape == "capsule") return Primitives::capsule(option("radius", 0.5f), option("height", 2.f));
    if (shape == "cone") return Primitives::cone(option("radius", 0.5f), option("height", 1.f));
    if (shape == "torus") return Primitives::torus(option("radius", 0.5f), option("thickness", 0.15f));
    if (shape == "grid") return Primitives::grid(option("radius", 5.f), option("spacing", 0.5f));
    return nullptr;
}

/// A shape's name, `{shape: NAME, ...sizes}`, or the mesh's own fields in place or in a file.
Ref<Entity> loadMesh(const Data& source, const ReadContext& context) {
    // An unknown shape in a map gives null, whereas unknown text goes on to the described loader,
    // which may take it as a file.
    if (source.isMap() && source.has("shape")) return makeShape(source["shape"].asText(), source);
    const Ref<Mesh> shape = source.isMap() ? nullptr : makeShape(source.asText(), Data::map());
    return shape ? Ref<Entity>(shape) : Resources::describedLoader(classOf<Mesh>())(source, context);
}

}  // namespace

void readPicturesAhead(const std::vector<std::string>& folders) {
    std::vector<std::string> pictures;
    for (const std::string& folder : folders) {
        for (std::string& file : Resources::ownFiles(folder))
            if (file.ends_with(".png") || file.ends_with(".jpg")) pictures.push_back(std::move(file));
        std::ranges::move(patternsIn(folder), std::back_inserter(pictures));
    }
    picturesAhead().start(pictures, [](const std::string& picture) {
        // Stored files come with full paths and patterns do not, so the leading slash tells them
        // apart. A pattern leaves the picture's file null.
        return picture.starts_with('/') ? decodeFile(picture) : Picture{patternPicture(picture)};
    });
}

void stopReadingPicturesAhead() { picturesAhead().stop(); }

void setRenderLoaders() {
    Resources::setLoader<Texture2D>(loadTexture);
    // Both names for a picture share one copy of it.
    Resources::setLoader<Texture>([](const Data& source, const ReadContext& context) {
        return Resources::load(typeid(Texture2D), source, context);
    });
    Resources::setLoader<Sprite>(loadSprite);
    Resources::setLoader<Shader>(loadShader);
    Resources::setLoader<Material>(loadMaterial);
    Resources::setLoader<Mesh>(loadMesh);
    Resources::setLoader<Flare>();
}

}  // namespace mavu
