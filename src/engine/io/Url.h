#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mavu {

struct Url {
    /// The file that a "file://" or "jar:" address stands for; none for any other address.
    /// A "jar:" address names an installed asset: by what follows its "!/assets/", or else by all that follows "jar:".
    static std::optional<std::string> localPath(const std::string& url);

    /// Hands an address or an absolute path to the desktop, without a shell.
    static void open(const std::string& url);
    /// Takes the desktop's place until the world ends.
    static void setOpener(std::function<void(const std::string& url)> opener);
};

}  // namespace mavu
