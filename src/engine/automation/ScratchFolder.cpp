/*
 * Points the data and cache paths into one folder for the lifetime of the object, then resets both
 * and deletes the folder if it was temporary.
 */
#include "engine/automation/ScratchFolder.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace mavu {

ScratchFolder::ScratchFolder(const std::string& path) : isTemporary_(path.empty()) {
    if (isTemporary_) {
        path_ = std::filesystem::temp_directory_path() / "mavu-XXXXXX";
        // mkdtemp replaces the X's in place, so path_ then holds the real name.
        if (!mkdtemp(path_.data())) throw IoError("cannot make " + path_);
    } else {
        Folders::create(path);
        path_ = std::filesystem::canonical(path);
    }
    Paths::setData(path_ + "/data");
    Paths::setCache(path_ + "/cache");
}

ScratchFolder::~ScratchFolder() {
    Paths::setData({});
    Paths::setCache({});
    if (std::error_code ignored; isTemporary_) std::filesystem::remove_all(path_, ignored);
}

}  // namespace mavu
