/*
 * Looks texts up by key in one shared table, filled from the YAML resources when it is constructed
 * and extended by later additions. Each entry holds three texts in the order of the Language
 * values, so the current language serves directly as the index.
 */
#include "engine/io/Localization.h"

#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/core/Resources.h"

namespace mavu {
namespace {

/// In the order of an entry.
enum class Language { English, TChinese, Chinese };

struct Table {
    Table() {
        for (const std::string& path : Resources::list("translations"))
            if (path.ends_with(".yaml")) guarded([&] { add(Resources::readYaml(path)); });
    }

    void add(const Data& table) {
        for (const auto& [key, texts] : table.entries()) {
            // Checked before the items are read by position. Entries ahead of a broken one stay in
            // the table.
            if (!texts.isList() || texts.size() < 2 || texts.size() > 3)
                texts.fail("\"" + key + "\" needs [English, traditional] or [English, traditional, Chinese]");
            const std::vector<Data>& items = texts.items();
            // With two items the key itself is the Chinese text. A key that is already there gets
            // the newer texts.
            entries[key] = {items[0].asText(), items[1].asText(), items.size() == 3 ? items[2].asText() : key};
        }
    }

    std::unordered_map<std::string, std::array<std::string, 3>> entries;
};

Global<Table> table;
Global<Language> current;
Global<Event<>> languageChanged;

}  // namespace

std::string Localization::translate(const std::string& key) { return find(key).value_or(key); }

std::optional<std::string> Localization::find(const std::string& key) {
    const auto entry = table->entries.find(key);
    if (entry == table->entries.end()) return std::nullopt;
    return entry->second[static_cast<size_t>(*current)];
}

std::string Localization::language() { return enumName(*current); }

void Localization::setLanguage(const std::string& name) {
    const std::optional<Language> language = enumFromName<Language>(name);
    if (!language) return Log::warning("unknown language  name=", name);
    // The new language is in place before the event is raised, so listeners that translate get the
    // new texts. Setting the same language again raises nothing.
    if (std::exchange(*current, *language) != *language) onLanguageChanged()();
}

Event<>& Localization::onLanguageChanged() { return *languageChanged; }

void Localization::addEntries(const Data& entries) { table->add(entries); }

}  // namespace mavu
