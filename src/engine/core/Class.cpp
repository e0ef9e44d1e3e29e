/*
 * Builds and queries run-time descriptions of classes. describeOnce creates a ClassInfo and lets
 * the class's describe function fill it through inherit, addField, addMember and addHandler; only
 * then is it checked. The lists are flat, inherited entries first, and each entry carries the
 * offset from the whole object to the part its functions expect. Field moves values through a
 * temporary of the field's type, while Instance::call looks up a handler and runs it.
 */
#include "engine/core/Class.h"

#include <cxxabi.h>

#include "engine/core/Component.h"

namespace mavu {
namespace {

// Built on first use, so classes can register during static initialisation. The transparent
// std::less allows a lookup by string_view without making a string.
std::map<std::string, const ClassInfo*, std::less<>>& registered() {
    static std::map<std::string, const ClassInfo*, std::less<>> classes;
    return classes;
}

// The search for "::" stops at the first '<', so namespaces in template arguments do not count:
// "mavu::Box<mavu::Item>" gives "Box<mavu::Item>". The demangled text comes from malloc and must
// go to free.
std::string plainName(const std::type_info& id) {
    std::unique_ptr<char, decltype(&free)> spelled(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), &free);
    const std::string name = spelled ? spelled.get() : id.name();
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

// The ABI has one type_info class for a single plain base and another for several or virtual
// bases. A class without bases is neither and gives false.
bool derivesDirectly(const std::type_info& id, const std::type_info& base) {
    if (auto single = dynamic_cast<const abi::__si_class_type_info*>(&id)) return *single->__base_type == base;
    auto several = dynamic_cast<const abi::__vmi_class_type_info*>(&id);
    const abi::__base_class_type_info* bases = several ? several->__base_info : nullptr;
    return several &&
           std::any_of(bases, bases + several->__base_count, [&](auto& b) { return *b.__base_type == base; });
}

/// Forgetting `c.base<...>()` would silently lose the base's fields and handlers.
void checkBase(const ClassInfo& info) {
    if (!info.base || *info.base->id != typeid(Component)) return;
    const bool addsMembers = info.fields.size() > info.base->fields.size() || !info.handlers.empty();
    failedIf(addsMembers && !derivesDirectly(*info.id, typeid(Component)), info.name,
             "::describe must begin with c.base<...>()");
}

}  // namespace

Data Field::write(const void* object) const {
    Data data;
    type->withValue([&](void* value) {
        getter(const_cast<char*>(static_cast<const char*>(object)) + offset, value);
        data = type->write(value);
    });
    return data;
}

void Field::read(void* object, const Data& data, const ReadContext& context) const {
    if (!setter) data.fail("the field " + name + " is read only");
    void* part = static_cast<char*>(object) + offset;
    type->withValue([&](void* value) {
        // A map may give only some members; the others keep their values.
        if (data.isMap() || data.isNull()) getter(part, value);
        type->read(value, data, context);
        setter(part, value);
    });
}

// Needs a writable field, since calling an empty setter throws. The value is remapped in the
// temporary, before the setter sees it.
void Field::copy(const void* from, void* to, const Remap& remap) const {
    type->withValue([&](void* value) {
        getter(const_cast<char*>(static_cast<const char*>(from)) + offset, value);
        type->remap(value, remap);
        setter(static_cast<char*>(to) + offset, value);
    });
}

const Field* ClassInfo::field(std::string_view name) const {
    auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Handler* ClassInfo::handler(std::string_view name, std::span<const Value> arguments) const {
    // Within one class, an overload that takes the arguments comes before one that ignores them.
    const Handler* best = nullptr;
    for (const ClassInfo* level = this; level && !best; level = level->base) {
        // A level's own handlers start after the copies from its base: with 2 inherited and 1
        // added, index 2 is tried first, then 0 and 1. The entry is taken from this class's list,
        // not the level's, because its offset fits the whole object.
        for (size_t i = level->base ? level->base->handlers.size() : 0; i < level->handlers.size(); ++i) {
            const Handler& candidate = handlers[i];
            if (candidate.name == name && candidate.fits(arguments) &&
                (!best || candidate.parameters > best->parameters))
                best = &candidate;
        }
    }
    return best;
}

bool ClassInfo::derivesFrom(const ClassInfo& other) const {
    return this == &other || (base && base->derivesFrom(other));
}

const ClassInfo* ClassInfo::named(std::string_view name) {
    auto found = registered().find(name);
    return found == registered().end() ? nullptr : found->second;
}

std::optional<Value> Instance::call(std::string_view name, std::span<const Value> arguments) const {
    const Handler* handler = info ? info->handler(name, arguments) : nullptr;
    return handler ? std::optional(handler->call(object, arguments)) : std::nullopt;
}

// Replaces both lists, so it must run before the class adds its own members. Offsets add up over
// the levels: a part at 8 in the base, which lies at 16 in the class, ends at 24.
void detail::inherit(ClassInfo& info, const ClassInfo& base, ptrdiff_t offset) {
    info.base = &base;
    info.fields = base.fields;
    info.handlers = base.handlers;
    info.createdFirst = base.createdFirst;
    for (Field& field : info.fields) field.offset += offset;
    for (Handler& handler : info.handlers) handler.offset += offset;
}

void detail::addField(ClassInfo& info, std::string_view name, const Type& type, bool stored,
                      std::function<void(void*, void*)> getter, std::function<void(void*, const void*)> setter) {
    // A name described again replaces the inherited field at its old position, and the offset goes
    // back to 0 because the new accessors expect the class itself.
    auto slot = std::ranges::find(info.fields, name, &Field::name);
    (slot == info.fields.end() ? info.fields.emplace_back() : *slot) = {std::string(name), &type, stored,
                                                                        std::move(getter), std::move(setter)};
}

void detail::addMember(ClassInfo& info, std::string_view name, const Type& type, bool stored, ptrdiff_t offset) {
    auto assign = type.assign;
    addField(
        info, name, type, stored, [=](void* part, void* out) { assign(out, static_cast<char*>(part) + offset); },
        [=](void* part, const void* in) { assign(static_cast<char*>(part) + offset, in); });
}

void detail::addHandler(ClassInfo& info, std::string_view name, size_t parameters, bool (*fits)(std::span<const Value>),
                        std::function<Value(void*, std::span<const Value>)> function) {
    info.handlers.push_back({std::string(name), parameters, fits, std::move(function)});
}

const ClassInfo& detail::describeOnce(ClassInfo*& slot, const std::type_info& id, Entity* (*construct)(),
                                      void (*describe)(ClassInfo&)) {
    // The slot is filled before describe runs, so a classOf for the same class inside it finds
    // this entry instead of starting over.
    slot = new ClassInfo{.name = plainName(id), .id = &id, .construct = construct};
    describe(*slot);
    checkBase(*slot);
    return *slot;
}

void detail::registerClass(const ClassInfo& info) { registered()[info.name] = &info; }

}  // namespace mavu
