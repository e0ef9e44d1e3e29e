// Runs a harness over kept inputs: fuzz-NAME FILE_OR_FOLDER...

#include "tests/fuzz/Fuzz.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

void replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // The harness's result is ignored: a fault shows itself by ending the process.
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i])) {
            replay(argv[i]);
            ++count;
            continue;
        }
        // Takes the files directly in the folder, in no particular order, and does not enter
        // subfolders.
        for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
            if (entry.is_regular_file()) replay(entry.path()), ++count;
    }
    std::printf("%d inputs replayed\n", count);
    // A run that replayed nothing fails, so an empty folder cannot pass for success.
    return count > 0 ? 0 : 1;
}
