/*
 * Turns Data into typed values and back. Plain types go through overloads of parse and print,
 * which PlainCodec reaches; structs made of floats share one reader and one writer driven by key
 * lists. Records walk their class description and leave each value to its field, which lets them
 * nest. Handles are looked up through the context's resolver or, without one, as resources. Wrong
 * input is reported through the Data at fault, and null leaves a plain value as it was.
 */
#include "engine/core/Type.h"

#include <bit>

#include "engine/core/Class.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"

namespace mavu {
namespace {

using Keys = std::initializer_list<const char*>;
// Keys and floats are paired by index, so the order must be that of the struct's members, with no
// more keys than floats.
const Keys Xy{"x", "y"}, Xyz{"x", "y", "z"}, Xyzw{"x", "y", "z", "w"}, Rgba{"r", "g", "b", "a"};
const Keys RectKeys{"x", "y", "width", "height"}, CurveKeys{"time", "value", "inTangent", "outTangent"};

/// For structs made of floats alone: from a map, from a list of at least `fewest`, or from one number for all.
template <class T>
void readFloats(T& value, const Data& data, Keys keys, size_t fewest) {
    // Starting from the present value is what lets missing keys and null entries keep what was
    // there.
    auto floats = std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(value);
    if (data.isList() && (data.size() < fewest || data.size() > keys.size()))
        data.fail(fmt::format("expected {} numbers", keys.size()));
    if (!data.isList() && !data.isMap() && !data.isNumber()) data.fail("expected numbers");
    for (size_t i = 0; i < keys.size(); ++i) {
        // A list shorter than the keys relies on an index past its end giving null. A lone number
        // serves every key: 2 read as a Vector3 gives (2, 2, 2).
        const Data& number = data.isList() ? data[i] : data.isMap() ? data[keys.begin()[i]] : data;
        if (!number.isNull()) floats[i] = number.asFloat();
    }
    value = std::bit_cast<T>(floats);
}

template <class T>
Data writeFloats(const T& value, Keys keys) {
    auto floats = std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(value);
    Data data;
    for (size_t i = 0; i < keys.size(); ++i) data.set(keys.begin()[i], floats[i]);
    return data;
}

void parse(bool& v, const Data& data) { v = data.asBool(); }
void parse(int& v, const Data& data) { v = data.asInt(); }
void parse(float& v, const Data& data) { v = data.asFloat(); }
void parse(double& v, const Data& data) { v = data.asDouble(); }
void parse(std::string& v, const Data& data) { v = data.asText(); }
void parse(Data& v, const Data& data) { v = data; }
void parse(Vector2& v, const Data& data) { readFloats(v, data, Xy, 2); }
void parse(Vector3& v, const Data& data) { readFloats(v, data, Xyz, 3); }
void parse(Vector4& v, const Data& data) { readFloats(v, data, Xyzw, 4); }
void parse(Rect& v, const Data& data) { readFloats(v, data, RectKeys, 4); }

void parse(Quaternion& v, const Data& data) {
    // Three numbers can only be angles, as the raw form needs four. A map is always read as raw
    // components.
    if (data.isList() && data.size() == 3)
        v = Quaternion::euler(fromData<Vector3>(data));
    else
        readFloats(v, data, Xyzw, 4);
}

void parse(Color& v, const Data& data) {
    if (!data.isText()) {
        // A list of three leaves alpha untouched, so it is made opaque first. A map without "a"
        // keeps the alpha the colour had.
        if (data.isList()) v.a = 1;
        return readFloats(v, data, Rgba, 3);
    }
    auto color = Color::fromHex(data.asText());
    if (!color) data.fail("not a colour: " + data.asText());
    v = *color;
}

void parse(Curve& v, const Data& data) {
    v.keys.clear();
    // Each key starts from its defaults, so a pair such as [0, 1] sets time and value and leaves
    // the tangents alone.
    for (const Data& key : data.items()) readFloats(v.keys.emplace_back(), key, CurveKeys, 2);
}

void parse(LayerMask& v, const Data& data) {
    if (data.isNumber()) {
        // Read as 64 bits because a mask with its top bit set, such as 4294967295, does not fit an
        // int.
        v = uint32_t(data.asInt64());
    } else if (data.isText()) {
        v = data.asText() == "all" ? LayerMask() : LayerMask::of(Layer::read(data));
    } else {
        v = 0;
        // Layers 1 and 3 give binary 1010. Under "except" the bits are then inverted, which leaves
        // every layer but those two.
        for (const Data& layer : (data.isMap() ? data["except"] : data).items()) v.bits |= 1u << Layer::read(layer);
        if (data.isMap()) v.bits = ~v.bits;
    }
}

template <class T>
Data print(const T& v) {
    return Data(v);
}
// Widened before writing, so a mask with the top bit set comes out positive and reads back the
// same.
Data print(LayerMask v) { return int64_t(v.bits); }
Data print(Vector2 v) { return writeFloats(v, Xy); }
Data print(Vector3 v) { return writeFloats(v, Xyz); }
Data print(Vector4 v) { return writeFloats(v, Xyzw); }
Data print(Quaternion v) { return writeFloats(v, Xyzw); }
Data print(Color v) { return writeFloats(v, Rgba); }
Data print(Rect v) { return writeFloats(v, RectKeys); }

Data print(const Curve& v) {
    Data keys = Data::list();
    for (auto& key : v.keys) keys.add(writeFloats(key, CurveKeys));
    return keys;
}

}  // namespace

namespace detail {

template <class T>
void PlainCodec<T>::read(T& value, const Data& data, const ReadContext&) {
    if (!data.isNull()) parse(value, data);
}

template <class T>
Data PlainCodec<T>::write(const T& value) {
    return print(value);
}

// The member bodies exist only in this source file, so a new plain type needs a line here as well
// as a parse overload, or it will not link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Data>;
template struct PlainCodec<Vector2>;
template struct PlainCodec<Vector3>;
template struct PlainCodec<Vector4>;
template struct PlainCodec<Quaternion>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Curve>;
template struct PlainCodec<LayerMask>;

Entity* readEntity(const Data& data, const ReadContext& context, const std::type_info& wanted, bool (*fits)(Entity*)) {
    if (data.isNull()) return nullptr;
    Entity* entity =
        context.resolve ? context.resolve(data, wanted, fits) : Resources::load(wanted, data, context).get();
    // What the resolver returns is tested with `fits` as well, since callers cast the result. Only
    // null data may yield null.
    if (!entity || !fits(entity)) data.fail("nothing of the wanted class is at " + data.json());
    return entity;
}

int readEnum(const Data& data, std::span<const Enumerator> all) {
    // Numbers are taken as they are, even when no enumerator has that value; only names are
    // checked.
    if (data.isNumber()) return data.asInt();
    auto value = enumValue(all, data.asText());
    if (!value) data.fail("unknown choice " + data.asText());
    return *value;
}

void readRecord(void* record, const ClassInfo& info, const Data& data, const ReadContext& context) {
    for (auto& [key, value] : data.entries()) {
        const Field* field = info.field(key);
        if (context.strict && !field) value.fail(info.name + " has no field " + key);
        // Strict reading also accepts fields that are not stored, while loose reading skips them.
        // Fields without a key in the data keep their value.
        if (field && (context.strict || field->stored)) field->read(record, value, context);
    }
}

Data writeRecord(const void* record, const ClassInfo& info) {
    Data data = Data::map();
    for (const Field& field : info.fields)
        if (field.stored)
            if (Data value = field.write(record); !value.isNull()) data.set(field.name, std::move(value));
    return data;
}

void remapRecord(void* record, const ClassInfo& info, const Remap& remap) {
    // Source and target are the same record, so the handles are re-pointed in place.
    for (const Field& field : info.fields)
        if (field.stored) field.copy(record, record, remap);
}

std::string enumName(std::span<const Enumerator> all, int value) {
    auto found = std::ranges::find(all, value, &Enumerator::value);
    // A value without a name is shown as its number, so 7 becomes "7".
    return found == all.end() || found->name.empty() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> enumValue(std::span<const Enumerator> all, std::string_view name) {
    auto found = std::ranges::find(all, name, &Enumerator::name);
    // Enumerators may have an empty name, so empty text is refused rather than matched to one of
    // them.
    return found == all.end() || name.empty() ? std::nullopt : std::optional(found->value);
}

}  // namespace detail

// These match the extern declarations in the header. Removing one here alone leaves its users
// without a definition at link time.
template const Type& typeOf<bool>();
template const Type& typeOf<int>();
template const Type& typeOf<float>();
template const Type& typeOf<std::string>();
template const Type& typeOf<Vector2>();
template const Type& typeOf<Vector3>();
template const Type& typeOf<Color>();

}  // namespace mavu
