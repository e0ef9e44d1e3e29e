/*
 * Turns YAML into a tree of values for one build, with fallbacks for what is missing. Loading
 * copies the whole node tree at once and drops entries meant for other builds, while slashed
 * numbers stay text until `number` picks the build's share. Values keep their file and line, so
 * that a later reader can report a fault where it was written.
 */
#include "sculpt/Source.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>
#include <charconv>
#include <stdexcept>

namespace mavu::sculpt {

Source Source::load(const std::filesystem::path& file, int build) {
    try {
        return convert(YAML::LoadFile(file.string()), std::make_shared<std::string>(file.string()), build);
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

Source Source::parse(const std::string& text, int build) {
    return convert(YAML::Load(text), std::make_shared<std::string>("text"), build);
}

Source Source::convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int build) {
    Source source;
    source._file = file;
    source._line = std::max(node.Mark().line + 1, 1);
    source._build = build;
    if (node.IsScalar()) source._text = node.Scalar();
    for (const auto& entry : node) {
        Source item = convert(node.IsMap() ? entry.second : YAML::Node(entry), file, build);
        if (node.IsMap()) item._key = entry.first.Scalar();
        if (item._key == "only") {
            // The empty Source counts as absent, so the enclosing call leaves this whole map out
            // of its items.
            if (int(item.number()) != build) return {};
        } else if (item) {
            source._items.push_back(std::move(item));
        }
    }
    return source;
}

const Source& Source::operator[](std::string_view key) const {
    // Lookups in it find nothing either, so optional keys can be read without a test first.
    static const Source absent;
    for (const Source& item : _items)
        if (item._key == key) return item;
    return absent;
}

const Source& Source::require(std::string_view key) const {
    const Source& item = (*this)[key];
    if (!item) fail(fmt::format("'{}' is missing", key));
    return item;
}

float Source::number(float fallback) const {
    if (!*this) return fallback;
    std::string_view text = _text;
    // In build 1, "18/16" loses "18/" and gives 16. A build past the last slash gets the last
    // number, and a plain "18" serves every build.
    for (int skip = _build; skip > 0 && text.find('/') != text.npos; --skip) text.remove_prefix(text.find('/') + 1);
    text = text.substr(0, text.find('/'));
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be used up whole, so "3cm" fails, and so does an empty value.
    if (error != std::errc() || end != text.data() + text.size()) fail(fmt::format("'{}' is not a number", _text));
    return value;
}

std::vector<float> Source::numbers(size_t least, size_t most) const {
    if (_items.size() < least || _items.size() > most) fail(fmt::format("expected {} to {} numbers", least, most));
    std::vector<float> values;
    for (const Source& item : _items) values.push_back(item.number());
    return values;
}

vec3 Source::vector(vec3 fallback) const {
    if (!*this) return fallback;
    if (_items.empty()) return vec3(number());
    auto values = numbers(3, 3);
    return {values[0], values[1], values[2]};
}

void Source::allowKeys(std::string_view keys) const {
    // The blanks make whole words match: "at" is not found within "rotate".
    const std::string padded = fmt::format(" {} ", keys);
    for (const Source& item : _items)
        if (padded.find(' ' + item._key + ' ') == padded.npos) item.fail(fmt::format("unknown key '{}'", item._key));
}

void Source::fail(const std::string& problem) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", _file ? *_file : "", _line, problem));
}

}  // namespace mavu::sculpt
