#pragma once

#include <string>

#include "engine/core/Class.h"
#include "engine/core/Ref.h"

namespace mavu {

/// Anything that handles can name: scene objects, components, textures, sprites, materials, meshes, clips.
/// The world owns it from `make` until it is destroyed or the world ends.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    /// Runs at the end of a frame, never while a call into the entity is under way.
    virtual ~Entity();

    virtual const std::string& name() const { return ownName; }
    virtual void setName(std::string name) { ownName = std::move(name); }
    const ClassInfo& classInfo() const { return *info; }
    /// "name (Class)".
    std::string text() const;
    /// For reading fields and calling handlers by name.
    Instance instance() { return {dynamic_cast<void*>(this), info}; }

    /// Takes effect at the end of the frame, or of the first one that is `delay` scaled seconds later.
    void destroy(float delay = 0);
    void destroyNow();
    /// `destroy` without a delay was called, or it is destroyed.
    bool doomed() const { return isDoomed; }

protected:
    /// Called once, as the entity is destroyed; handles to it still work.
    virtual void release() {}

private:
    friend detail::Life* detail::lifeOf(const Entity*);
    friend void detail::adopt(Entity*, const ClassInfo&);
    friend class World;

    detail::Life* life;
    const ClassInfo* info = nullptr;
    std::string ownName;
    bool isDoomed = false, isReleasing = false;
};

/// Makes an asset or other free-standing entity. Scene objects and components have their own ways.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    T* entity = new T(std::forward<Args>(args)...);
    detail::adopt(entity, classOf<T>());
    return entity;
}

/// Harmless for a null or destroyed handle.
inline void destroy(const AnyRef& ref, float delay = 0) {
    if (ref) ref.entity()->destroy(delay);
}
inline void destroyNow(const AnyRef& ref) {
    if (ref) ref.entity()->destroyNow();
}

}  // namespace mavu
