#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace mavu {

class Entity;

/// Raised by using a null or destroyed handle. It is logged at the next callback or routine boundary.
struct DeadReference : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace detail {
/// What is left of an entity for as long as a handle names it.
struct Life {
    Entity* entity = nullptr;  ///< Null once destroyed.
    int handles = 0;
    int pins = 0;  ///< Routines that still run inside the entity; its memory stays for them.
    int id = 0;
    std::string lastText;
};
[[noreturn]] void raiseDead(const Life* life);
Life* lifeOf(const Entity* entity);
}  // namespace detail

/// What handles of every type share: identity and state.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const AnyRef& o) : AnyRef(o.life) {}
    AnyRef(AnyRef&& o) noexcept : life(std::exchange(o.life, nullptr)) {}
    ~AnyRef() {
        if (life && --life->handles == 0) delete life;
    }

    /// True while the entity lives.
    explicit operator bool() const { return life && life->entity; }
    /// It named an entity, which is gone.
    bool destroyed() const { return life && !life->entity; }
    /// Rises in order of making and outlasts destruction; 0 for null.
    int id() const { return life ? life->id : 0; }
    Entity* entity() const { return life ? life->entity : nullptr; }
    /// "name (Class)", also once destroyed; empty for null.
    std::string text() const;

    /// Identity, also among the destroyed. A destroyed handle equals a null one.
    friend bool operator==(const AnyRef& a, const AnyRef& b) {
        return a.life == b.life || (!a.life && !b) || (!b.life && !a);
    }
    friend bool operator==(const AnyRef& a, std::nullptr_t) { return !a; }
    friend bool operator<(const AnyRef& a, const AnyRef& b) { return a.id() < b.id(); }

protected:
    explicit AnyRef(detail::Life* life) : life(life) {
        if (life) ++life->handles;
    }
    detail::Life* life = nullptr;
};

/// A weak handle to an entity or to one of its interfaces: null, live or destroyed. T may be only declared.
/// Raw pointers such as `this` convert to it; keep nothing but handles across calls.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref&) = default;
    Ref(Ref&&) = default;
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* raw) : AnyRef(lifeBehind(raw)), pointer(raw) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& o) : AnyRef(o), pointer(o.get()) {}

    Ref& operator=(Ref o) noexcept {
        std::swap(life, o.life);
        std::swap(pointer, o.pointer);
        return *this;
    }

    /// Null unless live.
    T* get() const { return *this ? pointer : nullptr; }
    T* operator->() const {
        if (!*this) detail::raiseDead(life);
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same entity as another class or interface; null if it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    template <class U>
    friend bool operator==(const Ref& a, U* raw) {
        return static_cast<const AnyRef&>(a) == AnyRef(Ref<U>(raw));
    }

private:
    template <class U>
    static detail::Life* lifeBehind(U* raw) {
        if constexpr (std::is_convertible_v<U*, const Entity*>)
            return detail::lifeOf(raw);
        else
            return detail::lifeOf(dynamic_cast<const Entity*>(raw));
    }
    T* pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace mavu

template <class T>
struct std::hash<mavu::Ref<T>> {
    size_t operator()(const mavu::Ref<T>& ref) const { return size_t(ref.id()); }
};
