/*
 * Builds, reads, compares and edits trees of plain values. Each value has room for every kind side
 * by side, and `type` says which fields count. A read of the wrong kind ends in `fail`, which
 * throws a DataError that starts with file and line if the value has them. Null acts as an empty
 * list or map when read and becomes one when something is added.
 */
#include "engine/core/Data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace mavu {
namespace {

const Data& nothing() {
    static const Data value;
    return value;
}

}  // namespace

Data::Data() = default;
Data::Data(bool value) : type(Kind::Bool), whole(value) {}
Data::Data(int value) : Data(int64_t(value)) {}
// Fills `number` as well, so that `asDouble` and comparisons need no case for integers. Beyond
// 2^53 that double may be rounded, which is why `asInt64` returns `whole`.
Data::Data(int64_t value) : type(Kind::Integer), whole(value), number(double(value)) {}
Data::Data(float value) : type(Kind::Number), isSingle(true), number(value) {}
Data::Data(double value) : type(Kind::Number), number(value) {}
Data::Data(std::string value) : type(Kind::Text), scalar(std::move(value)) {}
Data::Data(std::string_view value) : Data(std::string(value)) {}
// Without this overload a string literal would turn into a bool, since C++ prefers that built-in
// conversion to one through a string class. The pointer must not be null.
Data::Data(const char* value) : Data(std::string(value)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data::~Data() = default;

// Taking the argument by value finishes the copy or move before the old content is destroyed, so a
// value can be assigned from one of its own children. The move constructor cannot throw, so the
// object is not left destroyed.
Data& Data::operator=(Data other) noexcept {
    std::destroy_at(this);
    return *std::construct_at(this, std::move(other));
}

Data Data::list(std::vector<Data> items) {
    Data data;
    data.type = Kind::List;
    data.elements = std::move(items);
    return data;
}

Data Data::map(std::vector<Entry> entries) {
    Data data;
    data.type = Kind::Map;
    data.members = std::move(entries);
    return data;
}

Data Data::map() { return map(std::vector<Entry>()); }

bool Data::asBool() const {
    if (type != Kind::Bool && type != Kind::Integer) fail("expected true or false");
    return whole != 0;
}

int Data::asInt() const {
    const int64_t value = asInt64();
    if (value < INT_MIN || value > INT_MAX) fail("the number is out of range");
    return int(value);
}

int64_t Data::asInt64() const {
    if (type == Kind::Integer) return whole;
    // Written as a negation so that NaN fails too. The bound lies below 2^63, about 9.22e18, which
    // keeps the cast defined; the cast cuts off the fraction, so 2.9 gives 2 and -2.9 gives -2.
    if (!(std::abs(asDouble()) < 9e18)) fail("the number is out of range");
    return int64_t(number);
}

float Data::asFloat() const {
    // The slack admits the largest float in its usual short spelling: 3.4028235e38 lies slightly
    // above FLT_MAX as a double, yet rounds to it.
    if (!(std::abs(asDouble()) <= double(FLT_MAX) * (1 + 1e-8))) fail("the number is out of range");
    return float(number);
}

double Data::asDouble() const {
    if (!isNumber()) fail("expected a number");
    return number;
}

std::string Data::asText() const {
    if (isList() || isMap()) fail("expected a text");
    // Scalars read from YAML return their spelling, such as 1.50; those made in code have none and
    // are written as JSON. Null gives an empty text, not "null".
    return isText() || isNull() || !scalar.empty() ? scalar : json();
}

const std::vector<Data>& Data::items() const {
    if (!isList() && !isNull()) fail("expected a list");
    return elements;
}

const std::vector<Data::Entry>& Data::entries() const {
    if (!isMap() && !isNull()) fail("expected a map");
    return members;
}

std::vector<Data>& Data::items() { return const_cast<std::vector<Data>&>(std::as_const(*this).items()); }

std::vector<Data::Entry>& Data::entries() { return const_cast<std::vector<Entry>&>(std::as_const(*this).entries()); }

size_t Data::size() const { return elements.size() + members.size(); }

const Data* Data::find(std::string_view key) const {
    auto found = std::ranges::find(members, key, &Entry::key);
    return found == members.end() ? nullptr : &found->value;
}

Data* Data::find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).find(key)); }

// A miss returns a shared null, so lookups can be chained through keys that do not exist.
const Data& Data::operator[](std::string_view key) const {
    const Data* found = find(key);
    return found ? *found : nothing();
}

const Data& Data::operator[](size_t index) const { return index < elements.size() ? elements[index] : nothing(); }

// An existing key keeps its position in the map. A value that is neither null nor a map fails in
// `entries`. The returned reference lasts only until the map grows.
Data& Data::set(std::string_view key, Data value) {
    if (isNull()) type = Kind::Map;
    if (Data* slot = find(key)) return *slot = std::move(value);
    return entries().emplace_back(Entry{std::string(key), std::move(value)}).value;
}

Data& Data::add(Data value) {
    if (isNull()) type = Kind::List;
    return items().emplace_back(std::move(value));
}

void Data::erase(std::string_view key) {
    std::erase_if(members, [&](const Entry& entry) { return entry.key == key; });
}

// Integer 1 equals number 1.0. If either side came from a float, both are compared as floats, so
// 0.1f equals the 0.1 parsed from text although their doubles differ.
bool Data::operator==(const Data& o) const {
    if (isNumber() && o.isNumber())
        return isSingle || o.isSingle ? float(number) == float(o.number) : number == o.number;
    if (type != o.type || size() != o.size()) return false;
    // Maps are equal whatever the order of their entries; lists have to agree in order.
    if (isMap())
        return std::ranges::all_of(members, [&](const Entry& e) { return o.has(e.key) && o[e.key] == e.value; });
    return isText() ? scalar == o.scalar : whole == o.whole && elements == o.elements;
}

std::string Data::where() const { return file ? fmt::format("{}:{}", *file, line) : std::string(); }

void Data::placeAt(const Data& source) {
    file = source.file;
    line = source.line;
}

void Data::fail(const std::string& problem) const { throw DataError(file ? where() + ": " + problem : problem); }

}  // namespace mavu
