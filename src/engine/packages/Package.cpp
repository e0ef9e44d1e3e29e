/*
 * Turns decoded package content into entities on demand, and runs the decoding on a worker. A
 * request's Work delivers the shared content, packageOf wraps it in a Package, and the loading
 * methods then go through loadAt, once and makeAsset, so an asset is made at its first use and
 * kept in `made`. Building a template or a material can call back into resolve, which loads
 * further assets or cuts parts out of a model. Making an entity moves pixels, vertices or tracks
 * out of the content, so the content shrinks as the cache fills. One global slot holds a load
 * prepared ahead, and the next request empties it.
 */
#include "engine/packages/Package.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"
#include "engine/io/ThreadPool.h"
#include "engine/io/Url.h"
#include "engine/media/AudioClip.h"
#include "engine/packages/PackageContent.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace mavu {
namespace {

using Content = std::shared_ptr<PackageContent>;

Bytes readPackageFile(const std::string& path) { return Files::readBytes(Url::localPath(path).value_or(path)); }

// `read` and the Package constructor both run inside the try, so an error from either becomes a
// warning and null.
template <class Read>
Ref<Package> packageOf(Read read) {
    try {
        return make<Package>(read());
    } catch (const std::exception& error) {
        Log::warning("cannot load the package: ", error.what());
        return nullptr;
    }
}

// Types are compared exactly, not by inheritance: asking for a plain Entity matches no kind.
bool loadsAs(AssetKind kind, const std::type_info& type) {
    switch (kind) {
        case AssetKind::Template: return type == typeid(SceneObject);
        case AssetKind::Picture: return type == typeid(Texture) || type == typeid(Texture2D) || type == typeid(Sprite);
        case AssetKind::Sound: return type == typeid(AudioClip);
        case AssetKind::Text: return type == typeid(TextAsset);
        case AssetKind::Material: return type == typeid(Material);
    }
    return false;
}

/// `key` is in lower case: the whole path, or its last steps with or without the extension.
bool answersTo(const std::string& path, const std::string& key) {
    // The slash in front makes a match start at a whole step. For "Models/Hero.json" the key
    // "hero" matches "/models/hero" once the extension is off, while "ero" does not.
    const std::string whole = "/" + toLower(path), tail = "/" + key;
    return whole.ends_with(tail) || Path::withExtension(whole, "").ends_with(tail);
}

/// A package may be newer than the program; its figure is still worth showing.
void dropUnknownComponents(Data& node, std::set<std::string>& dropped) {
    std::erase_if(node.entries(), [&](const Data::Entry& entry) {
        // What follows a '#' only tells entries apart: "Light#2" is looked up as "Light". Without
        // a '#', substr takes the whole key.
        const std::string name = entry.key.substr(0, entry.key.find('#'));
        // Only keys that begin with a capital letter count as components, so "children" and other
        // plain fields stay.
        const bool unknown = !name.empty() && name[0] >= 'A' && name[0] <= 'Z' && !ClassInfo::named(name);
        if (unknown) dropped.insert(name);
        return unknown;
    });
    if (Data* children = node.find("children"))
        for (Data& child : children->items()) dropUnknownComponents(child, dropped);
}

/// With `take`, the mesh takes the surface's channels over and leaves it empty.
Ref<Mesh> makeMesh(const Model& model, const Model::Node& node, Model::Surface& surface, bool take) {
    // The result is a value either way: moved out of the surface with `take`, copied without it.
    const auto give = [take](auto& channel) { return take ? std::exchange(channel, {}) : channel; };
    const Ref<Mesh> mesh = make<Mesh>();
    mesh->setName(node.name);
    mesh->setVertices(give(surface.vertices));
    mesh->setNormals(give(surface.normals));
    mesh->setColors(give(surface.colors));
    mesh->setUv(give(surface.uv));
    for (const Model::Patch& patch : give(surface.patches)) mesh->addSubMesh(patch.indices);
    // Comes after the submeshes, since normals are worked out from the triangles.
    if (mesh->normals().empty()) mesh->recalculateNormals();
    // A negative skin means the node is not skinned. The bind poses stay in the model, because
    // other nodes may use the same skin.
    if (node.skin >= 0) {
        mesh->setBoneWeights(give(surface.weights));
        mesh->setBindPoses(model.skins[node.skin].bindPoses);
    }
    // Empty where the reader did not thin the surface; the mesh then gets no list of its own.
    if (!surface.shadowTriangles.empty()) mesh->setShadowTriangles(surface.shadowTriangles);
    return mesh;
}

// Counts elements in use, not reserved room, so channels that makeMesh has taken over add nothing.
size_t bytesOf(const Model::Surface& surface) {
    size_t bytes = std::span(surface.vertices).size_bytes() + std::span(surface.normals).size_bytes() +
                   std::span(surface.colors).size_bytes() + std::span(surface.uv).size_bytes() +
                   std::span(surface.weights).size_bytes();
    for (const Model::Patch& patch : surface.patches) bytes += std::span(patch.indices).size_bytes();
    return bytes;
}

}  // namespace

Ref<Package> Package::loadFromFile(const std::string& path) {
    return packageOf([&] { return std::make_shared<PackageContent>(readPackage(readPackageFile(path))); });
}

// The parameter hides the member and is empty after the move, so the name is read through `this`.
Package::Package(Content content) : content(std::move(content)) { setName(this->content->name); }

std::vector<std::string> Package::assetPaths() const {
    std::vector<std::string> paths;
    for (const auto& asset : content->assets) paths.push_back(asset.path);
    return paths;
}

// Ignores the kind of asset: with "sounds/hit.wav" in the index, "hit" is contained, yet loading
// it as a texture gives null.
bool Package::contains(std::string_view pathOrName) const {
    const std::string key = toLower(pathOrName);
    return std::ranges::any_of(content->assets, [&](const auto& asset) { return answersTo(asset.path, key); });
}

// A missing, null or destroyed entry is made again. If `make` throws, the key keeps a null entry
// and the next call tries afresh. `make` may itself call this with other keys, as a material does
// for its textures, so the entry is looked up again afterwards.
Ref<Entity> Package::once(const std::string& key, const std::function<Ref<Entity>()>& make) {
    if (!made[key]) made[key] = make();
    return made[key];
}

Ref<Entity> Package::load(std::string_view pathOrName, const std::type_info& type) {
    const std::string key = toLower(pathOrName);
    for (size_t i = 0; i < content->assets.size(); ++i) {
        const auto& asset = content->assets[i];
        // The kind is tested along with the name, so a template and a picture may share a stem:
        // asking for the Sprite "hero" passes over the template "hero" and goes on.
        if (!loadsAs(asset.kind, type) || !answersTo(asset.path, key)) continue;
        const Ref<Entity> loaded = loadAt(i);
        // A broken match ends the search with null; a later asset of the same name is not tried.
        if (!loaded || type != typeid(Sprite)) return loaded;
        // The sprite needs a key of its own, because its texture is already kept under the plain
        // path.
        return once(asset.path + "#sprite", [&] {
            const Ref<Sprite> sprite = make<Sprite>(loaded.as<Texture>());
            sprite->setName(loaded->name());
            return sprite;
        });
    }
    return nullptr;
}

// The one place where loading errors stop: makeAsset and all it calls may throw, and callers here
// see null. The name is set inside `once`, so an asset that is already cached is not renamed.
Ref<Entity> Package::loadAt(size_t index) {
    const std::string& path = content->assets[index].path;
    try {
        return once(path, [&] {
            const Ref<Entity> asset = makeAsset(index);
            asset->setName(Path::stem(path));
            return asset;
        });
    } catch (const std::exception& error) {
        Log::error("cannot load ", path, " of the package ", name(), ": ", error.what());
        return nullptr;
    }
}

Ref<Entity> Package::makeAsset(size_t index) {
    PackageContent::Asset& asset = content->assets[index];
    switch (asset.kind) {
        case AssetKind::Template: {
            Data tree = SceneData::expand(asset.data);
            // A set, so a class missing from many nodes is warned of once for each template. The
            // components are dropped whether or not the warning is on.
            std::set<std::string> dropped;
            dropUnknownComponents(tree, dropped);
            if (warnsOfMissingClasses)
                for (const std::string& unknown : dropped)
                    Log::warning("unknown component ", unknown, " in ", asset.path);
            return SceneData::build(tree, {.asTemplate = true, .resolve = std::bind_front(&Package::resolve, this)});
        }
        case AssetKind::Material: {
            // Looks in this package first and in the program's resources second. A wanted Material
            // skips the package and goes straight to the resources.
            const auto texture = [this](const Data& source, const std::type_info& wanted, bool (*)(Entity*)) {
                const Ref<Entity> own = wanted == typeid(Material) ? nullptr : resolve(source, wanted);
                return (own ? own : Resources::load(wanted, source)).get();
            };
            // Only a map makes a material of the package's own; a path would give one of the program's.
            if (!asset.data.isMap()) asset.data.fail("a material is a map");
            return Resources::load(typeid(Material), asset.data, {.strict = true, .resolve = texture});
        }
        case AssetKind::Picture: {
            // The folder decides how the picture is used: "textures/brick.png" repeats,
            // "ui/button.png" keeps the texture's own wrap mode.
            const bool onSurface = asset.path.starts_with("textures/");
            // The texture keeps the only copy of the pixels.
            Bitmap picture = asset.picture.empty() ? decodeImage(*asset.file) : std::exchange(asset.picture, {});
            const Ref<Texture2D> texture = make<Texture2D>(std::move(picture), asset.file, onSurface);
            if (onSurface) texture->setWrapMode(WrapMode::Repeat);
            return texture;
        }
        case AssetKind::Sound: return AudioClip::fromWav(asset.bytes);
        case AssetKind::Text: break;
    }
    const Ref<TextAsset> text = make<TextAsset>();
    text->text = asText(asset.bytes);
    return text;
}

Ref<Entity> Package::resolve(const Data& source, const std::type_info& wanted) {
    // A text that names an object is a path in the template.
    if (!source.isText() || wanted == typeid(SceneObject)) return nullptr;
    const std::string address = source.asText();
    // Meshes and clips are not in the asset index but inside models, so their addresses take the
    // other way.
    if (wanted != typeid(Mesh) && wanted != typeid(AnimationClip)) return load(address, wanted);
    // The type is part of the key, since a mesh and a clip of one model can have the same address.
    return once(concat(wanted.name(), address), [&] { return makeModelPart(address, wanted); });
}

Ref<Entity> Package::makeModelPart(const std::string& address, const std::type_info& wanted) {
    // An address is a model's path and a part: "models/hero.glb#Body/Head" means the node
    // "Body/Head" of that model. The model's path must match exactly, case included. A missing '#'
    // has to be caught before `mark + 1` is used, as npos + 1 wraps to 0.
    const size_t mark = address.find('#');
    const auto found = content->models.find(address.substr(0, mark));
    if (mark == address.npos || found == content->models.end()) return nullptr;
    Model& model = found->second;
    const std::string part = address.substr(mark + 1);
    // A part is made once, so what it is made of goes over to it, unless another part shares that. One asked for
    // again, after it was destroyed, finds nothing.
    const std::string key = concat(wanted.name(), address);
    if (handedOver.contains(key)) {
        Log::error("cannot make ", part, " of the package ", name(), " again: it was destroyed");
        return nullptr;
    }

    if (wanted == typeid(AnimationClip)) {
        const auto clip = std::ranges::find(model.clips, part, &Model::Clip::name);
        if (clip == model.clips.end()) return nullptr;
        const Ref<AnimationClip> made = make<AnimationClip>();
        made->setName(clip->name);
        made->tracks = std::exchange(clip->tracks, {});
        handedOver.insert(key);
        return made;
    }
    for (int i = 0; i < int(model.nodes.size()); ++i) {
        const Model::Node& node = model.nodes[i];
        if (node.surface < 0 || model.path(i) != part) continue;
        // If two nodes use surface 3, each gets a copy and neither key is recorded, so both meshes
        // can be made again. A surface with a single user is moved out, which works only once.
        const bool shared = std::ranges::count(model.nodes, node.surface, &Model::Node::surface) > 1;
        if (!shared) handedOver.insert(key);
        return makeMesh(model, node, model.surfaces[node.surface], !shared);
    }
    return nullptr;
}

// Encoded files, sounds and texts are not counted. A surface shared by several nodes stays in the
// sum, because it is copied rather than taken.
size_t Package::waitingBytes() const {
    size_t bytes = 0;
    for (const auto& asset : content->assets) bytes += asset.picture.pixels.size();
    for (const auto& [path, model] : content->models) {
        for (const Model::Surface& surface : model.surfaces) bytes += bytesOf(surface);
        for (const Model::Clip& clip : model.clips)
            for (const AnimationTrack& track : clip.tracks)
                bytes += std::span(track.times).size_bytes() + std::span(track.values).size_bytes();
    }
    return bytes;
}

std::vector<Ref<Entity>> Package::loadAll() {
    std::vector<Ref<Entity>> assets;
    for (size_t i = 0; i < content->assets.size(); ++i) {
        const Ref<Entity> asset = loadAt(i);
        // Whoever opens the first asset must not be handed the second in its place.
        if (!asset && i == 0) break;
        // Broken assets leave no gap: if the second of three fails, the result holds the first and
        // the third.
        if (asset) assets.push_back(asset);
    }
    return assets;
}

Routine Package::loadAllE() {
    const size_t count = content->assets.size();
    // True once something was made in the current frame. For template, picture, picture, template,
    // the first three are made together; then 3/4 is yielded and the last template starts a new
    // frame with the flag cleared.
    bool madeSinceFrame = false;
    // The package may be destroyed while the routine is suspended, so `doomed` is asked again
    // after each yield, before anything is made.
    for (size_t i = 0; i < count && !doomed(); ++i) {
        // A template is built in a frame of its own, but one that nothing was made in yet is its own already.
        if (content->assets[i].kind == AssetKind::Template && std::exchange(madeSinceFrame, false))
            co_yield float(i) / float(count);
        if (!doomed() && !loadAt(i)) break;
        madeSinceFrame = true;
    }
}

void Package::unload(bool destroyLoaded) {
    // The map is emptied before the first entity is destroyed, so nothing that runs meanwhile
    // finds a half-destroyed cache.
    if (destroyLoaded)
        for (const auto& [key, asset] : std::exchange(made, {})) mavu::destroyNow(asset);
    destroyNow();
}

namespace {

Content decoded(ByteView bytes, std::atomic<float>& progress) {
    return std::make_shared<PackageContent>(readPackage(bytes, [&](float done) { progress = done; }));
}

/// A file that is read and decoded ahead of the request that will want it.
struct Prepared {
    // Guards the flags, the bytes, the content and the error. The progress is atomic and needs no
    // lock.
    std::mutex mutex;
    std::condition_variable changed;
    // Two stages, so that a request can compare bytes before the decoding ends. Both are set even
    // after a failure, or a waiting request would never wake.
    bool isRead = false, isDone = false;
    Bytes bytes;
    Content content;
    std::exception_ptr error;
    std::atomic<float> progress = 0;

    void make(const std::string& path) {
        Bytes read;
        try {
            read = Files::readBytes(path);
        } catch (...) {
            // The request reads the file itself, and says what is wrong with it.
        }
        Content made;
        std::exception_ptr failure;
        {
            const std::lock_guard lock(mutex);
            bytes = std::move(read);
            isRead = true;
        }
        changed.notify_all();
        try {
            // Read without the lock, which holds since nothing writes the bytes after `isRead` is
            // set. A file that could not be read leaves them empty, and nothing is decoded.
            if (!bytes.empty()) made = decoded(bytes, progress);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex);
            content = std::move(made);
            error = failure;
            isDone = true;
        }
        changed.notify_all();
    }

    /// Without waiting: the package, if it is done and was made of these bytes.
    Content ifDoneOn(ByteView wanted) {
        // Only tries the lock, so the calling thread never stalls: a lock held by the worker
        // counts as not done.
        const std::unique_lock lock(mutex, std::try_to_lock);
        if (!lock || !isDone || !content || !std::ranges::equal(bytes, wanted)) return nullptr;
        return content;
    }

    /// On a worker: what `wanted` decodes to, taken from this work if it is done on the same bytes. Other bytes wait
    /// only for the file to be read.
    Content decode(ByteView wanted, std::atomic<float>& shown) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isRead; });
        if (bytes.empty() || !std::ranges::equal(bytes, wanted)) {
            lock.unlock();
            return decoded(wanted, shown);
        }
        while (!changed.wait_for(lock, std::chrono::milliseconds(10), [&] { return isDone; })) shown = progress.load();
        // The same bytes would fail in the same way, so the error is passed on instead of decoding
        // them again.
        if (error) std::rethrow_exception(error);
        return content;
    }
};

// Holds the latest prepared load. The worker has its own reference, so replacing this one leaves
// the running work intact.
Global<std::shared_ptr<Prepared>> prepared;

}  // namespace

// Either `made` is set from the start and `making` stays empty, or `making` runs and delivers the
// content.
struct PackageRequest::Work {
    // Shared with the job, which may still write to it after the request is dropped.
    std::shared_ptr<std::atomic<float>> progress = std::make_shared<std::atomic<float>>(0);
    std::optional<Background<Content>> making;
    Content made;
    std::optional<Ref<Package>> package;

    explicit Work(Content done) : made(std::move(done)) {}
    explicit Work(std::function<Bytes()> read) {
        // The slot is emptied here, on the thread that makes the request, so no second request can
        // take the same work.
        making.emplace([read = std::move(read), progress = progress, ahead = std::exchange(*prepared, nullptr)] {
            const Bytes bytes = read();
            return ahead ? ahead->decode(bytes, *progress) : decoded(bytes, *progress);
        });
    }

    // `made` is tested first because `making` holds nothing when the content came ready.
    bool isDone() const { return made || making->isDone(); }
    Content take() { return made ? made : making->take(); }
};

PackageRequest::PackageRequest(std::function<Bytes()> read) : work(std::make_shared<Work>(std::move(read))) {}

PackageRequest::PackageRequest(std::shared_ptr<Work> work) : work(std::move(work)) {}

PackageRequest PackageRequest::fromFile(std::string path) {
    return PackageRequest([path = Url::localPath(path).value_or(path)] { return Files::readBytes(path); });
}

PackageRequest PackageRequest::fromBytes(Bytes bytes) {
    // Taken over at once when it is ready, without a frame's wait for a worker.
    if (*prepared)
        if (Content done = (*prepared)->ifDoneOn(bytes)) {
            prepared->reset();
            return PackageRequest(std::make_shared<Work>(std::move(done)));
        }
    // std::function copies what it holds, so the bytes sit behind a shared pointer. Reading moves
    // them out and works only once.
    return PackageRequest([bytes = std::make_shared<Bytes>(std::move(bytes))] { return std::move(*bytes); });
}

void PackageRequest::prepare(std::string path) {
    const auto ahead = std::make_shared<Prepared>();
    *prepared = ahead;
    const auto make = [ahead, path = Url::localPath(path).value_or(path)] { ahead->make(path); };
    // If the pool does not accept the job, it runs here and blocks until the file is decoded.
    if (!ThreadPool::shared().post(make)) make();
}

bool PackageRequest::isDone() const { return work->isDone(); }
float PackageRequest::progress() const { return isDone() ? 1 : work->progress->load(); }

Ref<Package> PackageRequest::package() {
    if (!isDone()) return nullptr;
    // The optional tells "not tried yet" from "tried and failed": a null package is kept too, so
    // the content is taken once and the warning comes once.
    if (!work->package) work->package = packageOf([&] { return work->take(); });
    return *work->package;
}

}  // namespace mavu
