#pragma once

#include "engine/core/Entity.h"
#include "engine/io/Bytes.h"

#include <memory>
#include <set>

namespace mavu {

struct PackageContent;

class TextAsset : public Entity {
public:
    std::string text;
};

/// A loaded package: an ordered index of assets, which become entities when they are first asked for.
///
/// | In the index | Loads as |
/// |---|---|
/// | template | `SceneObject`, inert |
/// | picture | `Texture2D` (or `Texture`), `Sprite` |
/// | sound, text, material | `AudioClip`, `TextAsset`, `Material` |
class Package : public Entity {
public:
    /// On this thread; see `PackageRequest` for the other way. Null, with a warning that says why, for a bad file.
    static Ref<Package> loadFromFile(const std::string& path);

    explicit Package(std::shared_ptr<PackageContent> content);

    /// The paths of its assets, in order.
    std::vector<std::string> assetPaths() const;
    bool contains(std::string_view pathOrName) const;

    /// The first asset with that path or file stem, whatever the case, that is a T. Null if there is none, and with
    /// a logged error if it is broken. Asking again gives the same entity.
    template <class T>
    Ref<T> load(std::string_view pathOrName) {
        return load(pathOrName, typeid(T)).template as<T>();
    }
    /// Every asset that is not broken, in order, pictures as textures; none if the first one is broken.
    std::vector<Ref<Entity>> loadAll();
    /// Makes them over a few frames and yields the progress, below 1: each template in a frame of its own, though one
    /// that comes first is made at once, without a frame's wait. `loadAll` costs nothing afterwards.
    Routine loadAllE();

    /// The bytes of decoded pictures and shapes that wait for their textures, meshes and clips to be made, which take
    /// them over. A texture made again, after the first was destroyed, decodes its picture afresh.
    size_t waitingBytes() const;

    /// Destroys the package. What was loaded from it is destroyed too, or lives on; clones of its templates always do.
    void unload(bool destroyLoaded);

    /// A component of a class that this program lacks is left out of the templates with a warning, since a package may
    /// be newer than the program. A tool that links only the engine, and wants only the shapes, expects that.
    bool warnsOfMissingClasses = true;

private:
    Ref<Entity> load(std::string_view pathOrName, const std::type_info& type);
    Ref<Entity> loadAt(size_t index);
    Ref<Entity> resolve(const Data& source, const std::type_info& wanted);
    Ref<Entity> makeAsset(size_t index);
    Ref<Entity> makeModelPart(const std::string& address, const std::type_info& wanted);
    /// What `make` gives, made only once for each key while it lives.
    Ref<Entity> once(const std::string& key, const std::function<Ref<Entity>()>& make);

    std::shared_ptr<PackageContent> content;
    std::map<std::string, Ref<Entity>> made;
    std::set<std::string> handedOver;  ///< Keys of model parts that took what they were made of.
};

/// Reads and decodes a package off the main thread. Poll it once a frame; dropping it gives the load up.
class PackageRequest {
public:
    /// A "jar:" or "file://" address serves as a path too.
    static PackageRequest fromFile(std::string path);
    static PackageRequest fromBytes(Bytes bytes);
    /// Starts reading and decoding the file at once, for the next request: if that is for the same bytes, it takes
    /// this work over, done or under way, and else the work is dropped.
    static void prepare(std::string path);

    bool isDone() const;
    /// 0 to 1.
    float progress() const;
    /// Once done: the package, or null with a warning that says why. Asking again gives the same.
    Ref<Package> package();

private:
    struct Work;
    explicit PackageRequest(std::function<Bytes()> read);
    explicit PackageRequest(std::shared_ptr<Work> work);

    std::shared_ptr<Work> work;
};

}  // namespace mavu
