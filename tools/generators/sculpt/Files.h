#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace mavu::sculpt {

/// Writes a file and the folders that lead to it, or throws.
inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!stream.write(bytes.data(), std::streamsize(bytes.size())).flush())
        throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace mavu::sculpt
