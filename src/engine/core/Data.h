#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mavu {

/// Unparsable text, or a value of the wrong kind. For YAML the text starts with file and line.
struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A tree of plain values, as JSON and YAML hold them. Maps keep their order.
class Data {
public:
    enum class Kind { Null, Bool, Integer, Number, Text, List, Map };
    struct Entry;

    Data();
    Data(bool value);
    Data(int value);
    Data(int64_t value);
    Data(float value);
    Data(double value);
    Data(std::string value);
    Data(std::string_view value);
    Data(const char* value);
    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(Data) noexcept;
    ~Data();
    static Data list(std::vector<Data> items = {});
    /// `Data::map({{"method", "hidden"}, {"count", 3}})`
    static Data map(std::vector<Entry> entries);
    static Data map();

    /// Both raise DataError.
    static Data parseJson(std::string_view text);
    static Data parseYaml(std::string_view text, const std::string& fileName);
    /// One line without blanks, raw UTF-8, floats in their shortest single-precision form.
    std::string json() const;

    Kind kind() const { return type; }
    bool isNull() const { return type == Kind::Null; }
    bool isNumber() const { return type == Kind::Integer || type == Kind::Number; }
    bool isText() const { return type == Kind::Text; }
    bool isList() const { return type == Kind::List; }
    bool isMap() const { return type == Kind::Map; }

    /// These raise DataError for another kind; only `asText` takes any scalar, as it was written.
    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asText() const;
    /// Empty for null.
    const std::vector<Data>& items() const;
    const std::vector<Entry>& entries() const;
    std::vector<Data>& items();
    std::vector<Entry>& entries();

    size_t size() const;
    const Data* find(std::string_view key) const;
    Data* find(std::string_view key);
    bool has(std::string_view key) const { return find(key); }
    /// Null for a missing key or index.
    const Data& operator[](std::string_view key) const;
    const Data& operator[](size_t index) const;
    /// Both turn null into a map or list.
    Data& set(std::string_view key, Data value);
    Data& add(Data value);
    void erase(std::string_view key);
    bool operator==(const Data& o) const;

    /// "file:line" for YAML, else empty.
    std::string where() const;
    void placeAt(const Data& source);
    [[noreturn]] void fail(const std::string& problem) const;

private:
    friend struct DataParser;

    Kind type = Kind::Null;
    bool isSingle = false;  ///< The number came from a float.
    int line = 0;
    const std::string* file = nullptr;
    int64_t whole = 0;
    double number = 0;
    std::string scalar;
    std::vector<Data> elements;
    std::vector<Entry> members;
};

struct Data::Entry {
    std::string key;
    Data value;
};

}  // namespace mavu
