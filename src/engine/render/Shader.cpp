#include "engine/render/Shader.h"

#include <deque>
#include <map>
#include <sstream>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/render/Fingerprint.h"

namespace mavu {
namespace {

/// Identifiers count from 1 and outlive the world, since constants hold them.
struct PropertyNames {
    // An identifier is an index into this list, and slot 0 is the empty name given for unknown
    // identifiers. A deque keeps references to its elements valid while it grows, so what `name()`
    // returned stays good.
    std::deque<std::string> names{"", "_Color", "_MainTex"};
    std::map<std::string, int, std::less<>> ids{{"_Color", 1}, {"_MainTex", 2}};
};

// Built on first use, so that a PropertyId constant in another source file can be initialised
// before this one's statics.
PropertyNames& propertyNames() {
    static PropertyNames table;
    return table;
}

/// Reads a word such as "alphaLock" as the enumerator AlphaLock.
template <class E>
std::optional<E> named(std::string word) {
    if (!word.empty()) word[0] = char(std::toupper(word[0]));
    return enumFromName<E>(word);
}

template <class E>
E readNamed(std::istream& words) {
    std::string word;
    words >> word;
    if (const auto value = named<E>(word)) return *value;
    throw DataError("unknown word \"" + word + "\"");
}

enum class DepthUse { Off, Test, Write };

Shader::Property readProperty(Shader::Type type, std::istream& words) {
    std::string name;
    words >> name;
    Shader::Property property{name, type};
    // A float takes one number, a vector or colour four and a texture none: "color _Tint 1 0 0 1
    // TINTED" gives four numbers and then the keyword.
    const int numbers = type == Shader::Type::Float ? 1 : type == Shader::Type::Texture ? 0 : 4;
    for (int i = 0; i < numbers; ++i) words >> property.initial[i];
    if (!words) throw DataError(fmt::format("a name and {} numbers were expected", numbers));
    // Read after the check on the stream, because the keyword may be left out and stays empty
    // then.
    words >> property.keyword;
    return property;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& [names, ids] = propertyNames();
    auto found = ids.find(name);
    if (found == ids.end()) {
        // The size is taken before the name is appended, so it is the index that the name is about
        // to get: the first new name becomes 3.
        found = ids.emplace(name, int(names.size())).first;
        names.emplace_back(name);
    }
    value = found->second;
}

const std::string& PropertyId::name() const {
    const auto& names = propertyNames().names;
    // A negative value turns into a huge size_t and so falls back to slot 0 too.
    return names[size_t(value) < names.size() ? value : 0];
}

Shader::Shader(std::string name, std::string_view source) {
    setName(std::move(name));
    std::istringstream lines(withIncludes(source));
    Fingerprint print;
    print.addBytes(lines.view().data(), lines.view().size());
    // Hashed with the includes expanded, so an edit to an included file changes the hash as well.
    sourceHash = print.value();

    for (std::string line; std::getline(lines, line);) {
        try {
            if (line.starts_with("#pragma "))
                readDirective(line.substr(8));
            else
                body += line + '\n';
        } catch (const DataError& error) {
            throw DataError(fmt::format("shader {}: {}: {}", this->name(), line, error.what()));
        }
    }
    // Waits for all directives, since `blend` may come after `lit`. The |= keeps what `casts` has
    // set.
    castsShadows |= lit && blend == Blend::Replace;
    readsPicture = contains(body, "picture(_MainTex");
    readsBelow = contains(body, "_Below_Place");
    batches = !lit && !readsBelow && !contours && vertexStage == "mesh" && !contains(body, "vNormal") &&
              !contains(body, "_Color");
}

void Shader::describe(Class<Shader>& c) { c.property("name", &Shader::name); }

std::string Shader::withIncludes(std::string_view source) {
    constexpr std::string_view opening = "#include \"";
    std::string text(source);
    // Included text is searched again from the start, so includes may nest. The budget ends a
    // cycle: the 32nd replacement leads to the error.
    for (int budget = 32; budget > 0; --budget) {
        const size_t start = text.find(opening), nameStart = start + opening.size();
        if (start == text.npos) return text;
        const size_t length = text.find('"', nameStart) - nameStart;
        text.replace(start, opening.size() + length + 1,
                     Resources::text("shaders/include/" + text.substr(nameStart, length) + ".glsl"));
    }
    throw DataError("shader includes itself");
}

void Shader::readDirective(const std::string& line) {
    std::istringstream words(line);
    // Numbers are read with a decimal point whatever the program's locale is.
    words.imbue(std::locale::classic());
    std::string word;
    words >> word;

    if (const auto type = named<Type>(word)) {
        properties.push_back(readProperty(*type, words));
    } else if (word == "transparent") {
        // A preset that later directives refine: `blend add` after it keeps queue 3000 with Add,
        // while before it the blend would be overwritten by Alpha.
        queue = RenderQueue::transparent, blend = Blend::Alpha, cull = Cull::Off, depthWrite = false;
    } else if (word == "sky") {
        sky = true, vertexStage = "sky", blend = Blend::Under, cull = Cull::Off, depthTest = depthWrite = false;
    } else if (word == "depth") {
        const auto use = readNamed<DepthUse>(words);
        depthTest = use != DepthUse::Off, depthWrite = use == DepthUse::Write;
    } else if (word == "blend") {
        blend = readNamed<Blend>(words);
    } else if (word == "cull") {
        cull = readNamed<Cull>(words);
    } else if (word == "queue") {
        words >> queue;
    } else if (word == "vertex") {
        words >> vertexStage;
    } else if (word == "contours") {
        words >> word;
        contours = find(word);
    } else if (word == "lit") {
        lit = true;
    } else if (word == "skipsBlank") {
        skipsBlank = true;
    } else if (word == "casts") {
        castsShadows = true;
    } else if (word == "catcher") {
        catchesShadow = true;
    } else {
        throw DataError("unknown directive");
    }
}

Ref<Shader> Shader::find(std::string_view name) {
    const Ref<Shader> shader = Resources::load<Shader>(name);
    failedIf(!shader, "shader == null  name=", name);
    return shader;
}

const Shader::Property* Shader::property(PropertyId id) const {
    const auto found = std::ranges::find(properties, id, &Property::id);
    // Points into `properties`, so it holds only until that list changes.
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace mavu
