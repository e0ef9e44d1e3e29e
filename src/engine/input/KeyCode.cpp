/*
 * Turns keys into names and back through one table built from `MAVU_KEYS`, whose order matches the
 * enumerators, so that a key's number is its index there.
 */
#include "engine/input/KeyCode.h"

#include "engine/core/Strings.h"

namespace mavu {
namespace {

struct Names {
    std::string_view name, label;
};
#define MAVU_KEY(name, label) {#name, label},
constexpr Names names[] = {{"None", "None"}, MAVU_KEYS(MAVU_KEY)};
#undef MAVU_KEY

}  // namespace

std::optional<KeyCode> keyByName(std::string_view name) {
    const std::string wanted = toLower(name);
    // The entry's offset in the table is the key's value, so "left" gives `LeftArrow` through its
    // label.
    for (const Names& key : names)
        if (wanted == toLower(key.name) || wanted == toLower(key.label)) return KeyCode(&key - names);
    return std::nullopt;
}

template <>
std::string enumName(KeyCode key) {
    return std::string(names[int(key)].name);
}

void Codec<KeyCode>::read(KeyCode& key, const Data& data, const ReadContext&) {
    const auto found = keyByName(data.asText());
    if (!found) data.fail("there is no key named " + data.asText());
    key = *found;
}

}  // namespace mavu
