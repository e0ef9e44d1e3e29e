#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace mavu {

class Data;

/// The texts that a user sees, from all of "translations/*.yaml" in the installed data. A key is the Chinese text,
/// and its entry is `[English, traditional]`, or `[English, traditional, Chinese]` where the key is only a name.
struct Localization {
    /// The key itself when there is no entry.
    static std::string translate(const std::string& key);
    /// None when there is no entry.
    static std::optional<std::string> find(const std::string& key);

    /// "English" (at first), "Chinese" or "TChinese". Any other name warns and changes nothing.
    static std::string language();
    static void setLanguage(const std::string& name);
    static Event<>& onLanguageChanged();

    /// Adds one more table. Raises a DataError for a broken entry.
    static void addEntries(const Data& entries);
};

}  // namespace mavu
