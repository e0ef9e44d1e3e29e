#pragma once

#include "app/Application.h"

namespace mavu {

/// An option ("--data") or a plain argument ("script") of one program.
struct ExtraArgument {
    std::string name, help;
    std::string& value;
};

/// Reads the options that Mavu's programs share (--size, --language, --verbose, --version, --help) and the extra ones.
/// Gives an exit status when that was all there is to do.
std::optional<int> readCommandLine(int argc, char** argv, const std::string& about, Application::Options& options,
                                   std::initializer_list<ExtraArgument> extras = {});

/// Reads "1280x720" into the options. Raises an error for anything else.
void readSize(std::string_view text, Engine::Options& options);

}  // namespace mavu
