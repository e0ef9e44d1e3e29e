// What the application has written. Paths are patterns, and relative ones start in the driver's folder.

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"
#include "tools/drive/Driver.h"

#include <glob.h>

namespace mavu {
namespace {

// Reads one word, so a pattern with blanks needs double quotes.
std::string readPath(const Driver& driver, Arguments& a) {
    const std::string path = a.word();
    return path.starts_with('/') ? path : Path::combine(driver.folder(), path);
}

std::vector<std::string> readMatches(const Driver& driver, Arguments& a) {
    // Starts zeroed because readPath() can throw before glob() has filled it, and globfree() runs
    // even then. With no match the count stays 0 and the result is an empty list.
    glob_t found{};
    const ScopeExit release([&] { globfree(&found); });
    glob(readPath(driver, a).c_str(), 0, nullptr, &found);
    // The strings are copied into the result before the scope's end frees glob's own.
    return {found.gl_pathv, found.gl_pathv + found.gl_pathc};
}

std::vector<std::string> readSomeMatches(const Driver& driver, Arguments& a) {
    auto paths = readMatches(driver, a);
    if (paths.empty()) failCommand("no file matches");
    return paths;
}

}  // namespace

void addFileCommands(Driver& driver) {
    // The commands here are settings, so they do not start the application: a script can look at
    // files after "quit", or prepare them before the first start.
    driver.addSetting("files PATTERN", [&](Arguments& a) {
        for (const std::string& path : readMatches(driver, a)) fmt::print("{}\n", path);
    });
    driver.addSetting("expect-files PATTERN COUNT", [&](Arguments& a) {
        // The pattern is read before the count, since both come off the same line.
        const auto paths = readMatches(driver, a);
        if (paths.size() != size_t(a.number())) failCommand(concat(paths.size(), " match: ", join(paths, " ")));
    });
    driver.addSetting("expect-file PATTERN [TEXT]", [&](Arguments& a) {
        const auto paths = readSomeMatches(driver, a);
        const std::string text = a.text();
        // One match that holds the text is enough. Without a text, it suffices that a file
        // matches.
        auto holdsText = [&](const std::string& path) { return contains(asText(Files::readBytes(path)), text); };
        if (!text.empty() && std::ranges::none_of(paths, holdsText)) failCommand("none holds that text");
    });
    driver.addSetting("expect-image PATTERN WxH", [&](Arguments& a) {
        const auto paths = readSomeMatches(driver, a);
        const std::string expected = a.word();
        // Here every match must have the size, unlike the text in expect-file, which one match may
        // hold for all.
        for (const std::string& path : paths) {
            const Bitmap picture = decodeImage(Files::readBytes(path));
            const std::string size = concat(picture.width, "x", picture.height);
            if (size != expected) failCommand(concat(path, " is ", size));
        }
    });

    driver.addSetting("write-file PATH TEXT", [&](Arguments& a) {
        // The path must be taken first, because text() takes everything that is left.
        const std::string path = readPath(driver, a);
        Folders::create(Path::folder(path));
        Files::writeText(path, a.text());
    });
    driver.addSetting("cut-file PATTERN", [&](Arguments& a) {
        for (const std::string& path : readSomeMatches(driver, a)) {
            const Bytes bytes = Files::readBytes(path);
            // Keeps the first half, rounded down: of 9 bytes 4 remain. The file is replaced by a
            // shorter one under the same path.
            Files::writeBytes(path, ByteView(bytes).first(bytes.size() / 2), Timestamp::Keep);
        }
    });
    driver.addSetting("remove-file PATTERN", [&](Arguments& a) {
        for (const std::string& path : readSomeMatches(driver, a)) Files::remove(path);
    });

    // Shared by the two commands below and kept alive by them after this function returns. The
    // fault exists from fail-writes to allow-writes, also across a restart, and a second
    // fail-writes replaces the first.
    const auto fault = std::make_shared<std::optional<FileFault>>();
    driver.addSetting("fail-writes [PIECE-OF-PATH]",
                      [fault](Arguments& a) { fault->emplace(FileOperation::Write, a.word("")); });
    driver.addSetting("allow-writes", [fault](Arguments&) { fault->reset(); });
}

}  // namespace mavu
