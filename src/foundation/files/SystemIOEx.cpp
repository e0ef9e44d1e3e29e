#include "foundation/files/SystemIOEx.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace mavu {

std::string SystemIOEx::autoCreatePath(const std::string& path) {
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
