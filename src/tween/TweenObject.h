#pragma once

#include <memory>

#include "engine/core/SceneObject.h"

namespace mavu {

/// The target, source or id of a tween: an entity, held weakly, or a plain object with a description, held shared.
class TweenObject {
public:
    TweenObject() = default;
    TweenObject(std::nullptr_t) {}
    TweenObject(const AnyRef& entity);
    TweenObject(Entity* entity) : TweenObject(Ref<Entity>(entity)) {}
    template <class T>
    TweenObject(std::shared_ptr<T> plain) : described{plain.get(), &classOf<T>()}, owner(std::move(plain)) {}
    /// A plain object that outlives this reference.
    template <class T>
    static TweenObject borrowed(T* plain) {
        return std::shared_ptr<T>(std::shared_ptr<void>(), plain);
    }

    /// Neither none nor dead.
    explicit operator bool() const { return described.object && !dead(); }
    /// It is an entity that has been destroyed.
    bool dead() const { return handle.destroyed(); }
    /// Its identity, which outlasts destruction; 0 for none.
    uintptr_t key() const { return handle.id() ? uintptr_t(handle.id()) * 2 + 1 : uintptr_t(described.object) * 2; }
    bool operator==(const TweenObject& o) const { return key() == o.key(); }

    /// The object may only be used while it is not dead.
    const Instance& instance() const { return described; }
    std::string text() const { return handle.id() ? handle.text() : typeName(); }
    std::string typeName() const { return described.info ? described.info->name : ""; }

    template <class T>
    Ref<T> as() const {
        return dynamic_cast<T*>(handle.entity());
    }
    /// Itself when it is a T, else the first T on its scene object.
    template <class T>
    Ref<T> component() const {
        if (Ref<T> self = as<T>()) return self;
        Ref<SceneNode> node = as<SceneNode>();
        return node ? node->get<T>() : nullptr;
    }

private:
    struct Handle : AnyRef {
        Handle() = default;
        Handle(const AnyRef& ref) : AnyRef(ref) {}
        Handle(const Handle&) = default;
        Handle& operator=(Handle o) {
            std::swap(life, o.life);
            return *this;
        }
    };

    Handle handle;
    Instance described;
    std::shared_ptr<void> owner;
};

inline TweenObject::TweenObject(const AnyRef& entity) : handle(entity) {
    if (entity) described = entity.entity()->instance();
}

}  // namespace mavu
