#include "foundation/files/SystemIOEx.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "foundation/files/FileTrouble.h"

namespace mavu {

namespace {

/// A file where a folder belongs, as damage leaves one, would stop all that is kept in the folder. It is moved aside
/// and kept, and the user is told.
void clearWayFor(const std::string& path) {
    for (std::string at = path; !at.empty() && !Folders::exists(at); at = Path::folder(at)) {
        if (!Files::exists(at)) continue;
        std::string aside = at + ".file";
        for (int n = 2; Files::exists(aside) || Folders::exists(aside); ++n) aside = concat(at, ".file", n);
        Files::move(at, aside);
        FileTrouble::setAside(at, aside);
        return;
    }
}

}  // namespace

std::string SystemIOEx::autoCreatePath(const std::string& path) {
    if (Folders::exists(path)) return path;
    clearWayFor(path);
    Folders::create(path);
    return path;
}

void SystemIOEx::directoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs,
                               const std::string& /*searchPattern*/) {
    if (!Folders::exists(sourceDirName))
        throw IoError("Source directory does not exist or could not be found: " + sourceDirName);

    // All folders are listed before any is made, since the destination may lie anywhere inside the source.
    std::vector<std::pair<std::string, std::string>> folders{{sourceDirName, destDirName}};
    for (size_t i = 0; copySubDirs && i < folders.size(); ++i)
        for (const std::string& folder : Folders::folders(folders[i].first))
            folders.emplace_back(folder, Path::combine(folders[i].second, Path::fileName(folder)));

    for (const auto& [from, to] : folders) {
        Folders::create(to);
        for (const std::string& file : Folders::files(from)) Files::copy(file, Path::combine(to, Path::fileName(file)));
    }
}

}  // namespace mavu
