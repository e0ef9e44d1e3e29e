/*
 * Settles where the application keeps its data and cache, and takes path texts apart and joins
 * them. A Location fixes its folder on the first get(), or earlier through set(), creates it, and
 * from then on hands out the stored text under its mutex. The Path functions work on the text
 * alone, except isInside(), which asks the file system about links.
 */
#include "engine/io/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Resources.h"

namespace mavu {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string normalised(const std::string& path) {
    // "/a/b/../c/" becomes "/a/c/" and then loses its closing slash; the size check keeps the root
    // "/" from becoming empty.
    std::string result = fs::absolute(path).lexically_normal();
    if (result.size() > 1 && result.ends_with('/')) result.pop_back();
    return result;
}

std::string userFolder(const char* xdgVariable, const char* belowHome) {
    const std::string xdg = environment(xdgVariable);
    // A relative XDG value is passed over, as the XDG rules ask, in favour of the folder below
    // HOME.
    return (xdg.starts_with('/') ? xdg : Path::combine(environment("HOME"), belowHome)) + "/mavu";
}

/// A folder that can be chosen by code, then by the environment, and else has a default.
struct Location {
    const char* variable;
    std::string (*byDefault)();
    // Empty means not settled yet. get() consults the environment once and keeps the answer until
    // set() is given an empty path.
    std::string resolved = {};
    std::mutex mutex = {};

    void set(const std::string& path) {
        const std::lock_guard lock(mutex);
        resolved.clear();
        if (!path.empty()) resolve(path);
    }

    std::string get() {
        const std::lock_guard lock(mutex);
        if (resolved.empty()) {
            const std::string chosen = environment(variable);
            resolve(chosen.empty() ? byDefault() : chosen);
        }
        return resolved;
    }

    // Callers already hold the mutex; locking it again here would deadlock.
    void resolve(const std::string& path) {
        resolved = normalised(path);
        std::error_code reportedByTheFirstWrite;
        fs::create_directories(resolved, reportedByTheFirstWrite);
    }
};

Location dataFolder{"MAVU_DATA_DIR", [] { return userFolder("XDG_DATA_HOME", ".local/share"); }};
Location cacheFolder{"MAVU_CACHE_DIR", [] { return userFolder("XDG_CACHE_HOME", ".cache"); }};

}  // namespace

std::string Paths::data() { return dataFolder.get(); }

std::string Paths::cache() { return cacheFolder.get(); }

std::string Paths::assets() { return normalised(Resources::folders().front()); }

void Paths::setData(const std::string& path) { dataFolder.set(path); }

void Paths::setCache(const std::string& path) { cacheFolder.set(path); }

std::string Path::folder(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // "/a" gives "/", since an empty result would mean that there is no folder part.
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string Path::fileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string Path::stem(std::string_view path) {
    const std::string name = fileName(path);
    return name.substr(0, name.rfind('.'));
}

// A name such as ".profile" has an empty stem and is all extension; one without a dot has no
// extension.
std::string Path::extension(std::string_view path) { return fileName(path).substr(stem(path).size()); }

std::string Path::withExtension(std::string_view path, std::string_view newExtension) {
    path.remove_suffix(extension(path).size());
    return std::string(path).append(newExtension);
}

std::string Path::combine(std::string_view folder, std::string_view name) {
    // Tested before the slashes are trimmed, so that "/" and "a" give "/a", while "" and "a" give
    // "a".
    if (folder.empty()) return std::string(name);
    while (folder.ends_with('/')) folder.remove_suffix(1);
    while (name.starts_with('/')) name.remove_prefix(1);
    return std::string(folder).append("/").append(name);
}

// The cast keeps bytes from 0x80 up, which are parts of UTF-8 letters, from counting as negative
// and so as control characters.
std::string Path::asNamePart(std::string text) {
    for (char& c : text)
        if (c == '/' || c == '\\' || c == '\x7F' || static_cast<unsigned char>(c) < ' ') c = '_';
    return text;
}

bool Path::isInside(std::string_view path, std::string_view folder) {
    if (path.find('\0') != std::string_view::npos || folder.empty()) return false;
    // Links are followed, so that none leads out; what does not exist yet is taken as written.
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(normalised(std::string(path)), error);
    const fs::path outer = fs::weakly_canonical(normalised(std::string(folder)), error);
    if (error) return false;
    // Compares whole components, so "/a/bc" is not inside "/a/b". Nor is the folder itself, as the
    // path must have more components.
    const auto [reached, _] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return reached == outer.end() &&
           std::distance(outer.begin(), outer.end()) < std::distance(inner.begin(), inner.end());
}

bool Path::isPlainName(std::string_view name) {
    // The length is given because the NUL would otherwise end the text after two characters.
    constexpr std::string_view separators("/\\\0", 3);
    constexpr size_t longestName = 255;
    return !name.empty() && name != "." && name != ".." && name.size() <= longestName &&
           name.find_first_of(separators) == std::string_view::npos;
}

}  // namespace mavu
