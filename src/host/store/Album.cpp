/*
 * Copies pictures into folders and makes the folders of paintings under names that are still free.
 * `freePath` picks the name for both, and the file or folder is made after that.
 */
#include "host/store/Album.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Url.h"

namespace mavu {
namespace {

// Text that is no file URL is taken to be a path already.
std::string pathOf(const std::string& url) { return Url::localPath(url).value_or(url); }

std::string freePath(const std::string& folder, const std::string& name) {
    std::string path = Path::combine(folder, name);
    // The number goes on the original name each time, so endings do not pile up: with "a.png" and
    // "a_2.png" taken, the result is "a_3.png".
    for (int number = 2; Files::exists(path) || Folders::exists(path); ++number)
        path = Path::combine(folder, concat(Path::stem(name), "_", number, Path::extension(name)));
    return path;
}

}  // namespace

std::string copyInto(const std::string& folder, const std::string& url) {
    const std::string source = pathOf(url), copy = freePath(folder, Path::fileName(source));
    Folders::create(folder);
    Files::copy(source, copy);
    return copy;
}

HostPainting HostPainting::create(const std::string& album, int width, int height) {
    const std::string folder = freePath(album, "painting");
    Folders::create(folder);
    return {width, height, folder};
}

void HostPainting::setReference(const std::string& url) const { Files::copy(pathOf(url), reference()); }

}  // namespace mavu
