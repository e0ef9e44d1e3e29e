// Data to and from JSON and YAML text.

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Data.h"

namespace mavu {

/// Puts a tree together from a parser's events.
struct DataParser {
    // Also bounds the recursion in `write` and in the destructor for trees that come from a
    // parser.
    static constexpr size_t DeepestNesting = 200;

    Data placed(Data data, int line) const {
        data.file = file;
        data.line = line;
        return data;
    }
    bool expectsKey() const { return !open.empty() && open.back().data.isMap() && !open.back().key; }

    // Takes each finished value to where it belongs: the result if nothing is open, else the
    // innermost open list or map. In a map, values alternate between key and content. Returns true
    // because the JSON parser stops on false.
    bool value(Data data) {
        if (open.empty()) {
            result = std::move(data);
        } else if (open.back().data.isList()) {
            open.back().data.add(std::move(data));
        } else if (expectsKey()) {
            // Any YAML scalar can be a key and keeps its spelling; a list or map used as a key
            // fails in `asText`.
            open.back().key = data.isNull() ? "null" : data.asText();
            open.back().keyLine = data.line;
            // Only input with a file name, which is YAML, is checked for repeated keys.
            if (file && open.back().data.has(*open.back().key))
                data.fail("the key " + *open.back().key + " is given twice");
        } else {
            // Mistakes are looked for at the key, which may stand lines above the value.
            data.line = open.back().keyLine;
            // Taking the key out leaves the map expecting a key again, which is how `value` tells
            // the next two events apart.
            open.back().data.members.push_back({*std::exchange(open.back().key, std::nullopt), std::move(data)});
        }
        return true;
    }
    bool begin(Data container) {
        if (open.size() >= DeepestNesting) container.fail("nested too deeply");
        open.push_back({std::move(container)});
        return true;
    }
    // Pops the container before handing it on, so that `value` sees its parent as the innermost
    // one. A parent thus receives only complete children.
    bool end() {
        Data done = std::move(open.back().data);
        open.pop_back();
        return value(std::move(done));
    }

    /// An unquoted YAML scalar is a boolean or a number if it reads as one, and keeps its spelling.
    static Data plain(const std::string& text) {
        // The number must use up the whole text, so 12px stays a text. `from_chars` also accepts
        // inf and nan, which the finite check leaves as texts.
        auto readsAs = [&](auto& number) {
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            return error == std::errc() && end == text.data() + text.size() && std::isfinite(double(number));
        };
        int64_t whole = 0;
        double number = 0;
        // Integers are tried first: 3 becomes an integer and 3.0 a number. A whole number too
        // large for 64 bits fails the first attempt and is read as a double.
        Data data = text == "true" || text == "false" ? Data(text == "true")
                    : readsAs(whole)                  ? Data(whole)
                    : readsAs(number)                 ? Data(number)
                                                      : Data("");
        // Set for each kind, so that 007 counts as the integer 7 while `asText` still gives 007.
        data.scalar = text;
        return data;
    }

    static void quote(const std::string& text, std::string& out) {
        // Invalid UTF-8 is replaced, where the default handler would throw; valid non-ASCII
        // characters are written as they are.
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    static void write(const Data& data, std::string& out) {
        switch (data.type) {
            case Data::Kind::Null: out += "null"; return;
            case Data::Kind::Bool: out += data.whole ? "true" : "false"; return;
            case Data::Kind::Integer: out += fmt::to_string(data.whole); return;
            case Data::Kind::Text: return quote(data.scalar, out);
            // A number that came from a float is narrowed before printing, so 0.1f gives 0.1 and
            // not 0.10000000149011612. Negative zero is written as 0.
            case Data::Kind::Number:
                // JSON has no word for NaN, and a record that held one could never be read again.
                if (data.number == 0 || !std::isfinite(data.number))
                    out += '0';
                else
                    out += data.isSingle ? fmt::to_string(float(data.number)) : fmt::to_string(data.number);
                return;
            case Data::Kind::List:
            case Data::Kind::Map: break;
        }
        out += data.isList() ? '[' : '{';
        for (size_t i = 0; i < data.size(); ++i) {
            if (i > 0) out += ',';
            if (data.isMap()) {
                quote(data.members[i].key, out);
                out += ':';
            }
            write(data.isMap() ? data.members[i].value : data.elements[i], out);
        }
        out += data.isList() ? ']' : '}';
    }

    // A list or map whose end has not been read yet. `key` is set only in a map, between a key and
    // its value.
    struct Open {
        Data data;
        std::optional<std::string> key;
        int keyLine = 0;
    };
    // Null while JSON is read. The values keep this pointer, so the name must outlive them.
    const std::string* file = nullptr;
    std::vector<Open> open;
    Data result;
};

namespace {

struct JsonEvents : DataParser {
    bool null() { return value({}); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(int64_t v) { return value(v); }
    // Integers above INT64_MAX become doubles and may lose their last digits, but do not wrap to
    // negative ones.
    bool number_unsigned(uint64_t v) { return value(v > INT64_MAX ? Data(double(v)) : Data(int64_t(v))); }
    bool number_float(double v, const std::string&) { return value(v); }
    bool string(std::string& v) { return value(std::move(v)); }
    // Needs no code of its own: the innermost map holds no key at this point, so `value` takes the
    // text as one.
    bool key(std::string& v) { return string(v); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return begin(Data::map()); }
    bool start_array(size_t) { return begin(Data::list()); }
    bool end_object() { return end(); }
    bool end_array() { return end(); }
    // Throws instead of returning false, so `parseJson` need not look at what `sax_parse` returns.
    bool parse_error(size_t position, const std::string&, const std::exception&) {
        throw DataError(fmt::format("invalid JSON at byte {}", position));
    }
};

struct YamlEvents : DataParser, YAML::EventHandler {
    using Mark = const YAML::Mark&;
    using Tag = const std::string&;

    void OnDocumentStart(Mark) override {}
    void OnDocumentEnd() override {}
    // yaml-cpp counts lines from 0, hence the + 1 here and in the other handlers.
    void OnNull(Mark at, YAML::anchor_t) override { value(placed({}, at.line + 1)); }
    void OnScalar(Mark at, Tag tag, YAML::anchor_t, const std::string& text) override {
        // yaml-cpp tags unquoted scalars with "?". Others, such as a quoted "12" or "true", stay
        // texts.
        value(placed(tag == "?" ? plain(text) : Data(text), at.line + 1));
    }
    void OnAlias(Mark at, YAML::anchor_t) override {
        placed({}, at.line + 1).fail("aliases are not read; use a template or a parameter");
    }
    void OnSequenceStart(Mark at, Tag, YAML::anchor_t, YAML::EmitterStyle::value) override {
        begin(placed(Data::list(), at.line + 1));
    }
    void OnMapStart(Mark at, Tag, YAML::anchor_t, YAML::EmitterStyle::value) override {
        begin(placed(Data::map(), at.line + 1));
    }
    void OnSequenceEnd() override { end(); }
    void OnMapEnd() override { end(); }
};

/// Every value names its file, so the names are kept once and for good.
const std::string* intern(const std::string& fileName) {
    static std::mutex mutex;
    static std::set<std::string> names;
    std::lock_guard lock(mutex);
    // Elements of a std::set keep their address as others are inserted, and nothing is erased, so
    // the pointer stays valid while values use it.
    return &*names.insert(fileName).first;
}

}  // namespace

Data Data::parseJson(std::string_view text) {
    JsonEvents events;
    nlohmann::json::sax_parse(text, &events);
    return std::move(events.result);
}

Data Data::parseYaml(std::string_view text, const std::string& fileName) {
    YamlEvents events;
    // Has to be set before parsing, since `placed` copies it into each value and `value` checks
    // for repeated keys only if it is there.
    events.file = intern(fileName);
    std::istringstream stream{std::string(text)};
    try {
        // Reads the first document only; if the text holds none, the result stays null.
        YAML::Parser(stream).HandleNextDocument(events);
    } catch (const YAML::Exception& error) {
        // Turns the parser's own errors into a DataError with file and line. A DataError raised by
        // the handlers is not a YAML exception and passes through unchanged.
        events.placed({}, error.mark.line + 1).fail(error.msg);
    }
    return std::move(events.result);
}

std::string Data::json() const {
    std::string out;
    DataParser::write(*this, out);
    return out;
}

}  // namespace mavu
