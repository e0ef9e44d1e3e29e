#pragma once

#include "sculpt/Space.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace YAML {
class Node;
}

namespace mavu::sculpt {

/// A value of a content file. One file can describe several builds of a thing: "18/16" is 18 in build 0 and 16 in
/// build 1, and a list entry with `only: 1` is left out of the others. Faults are thrown with file and line.
class Source {
public:
    static Source load(const std::filesystem::path& file, int build = 0);
    static Source parse(const std::string& text, int build = 0);

    /// False for the answer to a key that is not there.
    explicit operator bool() const { return _line > 0; }
    const Source& operator[](std::string_view key) const;
    const Source& require(std::string_view key) const;
    /// The entries of a list or of a map.
    const std::vector<Source>& items() const { return _items; }
    const std::string& key() const { return _key; }
    const std::string& text() const { return _text; }

    bool flag() const { return _text == "true"; }
    float number(float fallback = 0) const;
    /// A list of `least` to `most` numbers.
    std::vector<float> numbers(size_t least, size_t most) const;
    /// Three numbers, or one that stands for all three.
    vec3 vector(vec3 fallback = vec3(0)) const;

    /// Refuses a map with any key but these, which are separated by blanks.
    void allowKeys(std::string_view keys) const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    static Source convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int build);

    std::string _key, _text;
    std::vector<Source> _items;
    std::shared_ptr<const std::string> _file;
    int _line = 0, _build = 0;
};

}  // namespace mavu::sculpt
