/*
 * Turns file and asset addresses into paths, and hands addresses to the desktop or to an opener
 * set in its place. Without such an opener, open() puts the address through localPath() first, so
 * that a local one reaches xdg-open as a plain path and others go as they are.
 */
#include "engine/io/Url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <charconv>
#include <thread>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace mavu {
namespace {

Global<std::function<void(const std::string&)>> customOpener;

std::string percentDecoded(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // "%41" becomes "A"; "%4", "%zz" and "%00" stay as written, the last because a NUL would
        // cut the path short.
        const bool isEscape = text[i] == '%' && i + 2 < text.size() &&
                              std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2 && byte != 0;
        result += isEscape ? static_cast<char>(byte) : text[i];
        if (isEscape) i += 2;
    }
    return result;
}

std::string installedFile(std::string_view address) {
    constexpr std::string_view root = "!/assets/";
    const size_t start = address.find(root);
    if (start != address.npos) address.remove_prefix(start + root.size());
    while (address.starts_with('/')) address.remove_prefix(1);
    return Resources::locate(address).value_or(Path::combine(Paths::assets(), address));
}

}  // namespace

std::optional<std::string> Url::localPath(const std::string& url) {
    constexpr std::string_view jar = "jar:", file = "file://";
    if (url.starts_with(jar)) return installedFile(url.substr(jar.size()));
    if (!url.starts_with(file)) return std::nullopt;

    // Callers glue raw paths to the scheme, so a "%" is an escape only where no file has that very name.
    const std::string raw = Path::combine("/", url.substr(file.size()));
    return Files::exists(raw) || Folders::exists(raw) ? raw : percentDecoded(raw);
}

void Url::open(const std::string& url) {
    if (*customOpener) return (*customOpener)(url);

    std::string program = "xdg-open", target = localPath(url).value_or(url);
    char* arguments[] = {program.data(), target.data(), nullptr};
    pid_t child = 0;
    // A target that starts with "-" would be read as an option by the program.
    if (target.empty() || target.starts_with('-') ||
        ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return Log::warning("Could not open ", url);
    // Waiting for the child keeps it from staying behind as a zombie; the detached thread does so
    // without holding up the caller.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

void Url::setOpener(std::function<void(const std::string&)> opener) { *customOpener = std::move(opener); }

}  // namespace mavu
