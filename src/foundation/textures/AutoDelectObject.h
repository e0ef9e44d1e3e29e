#pragma once

#include "engine/core/Entity.h"

namespace mavu {

/// Destroys a texture, material or scene object when the scope ends.
class AutoDelectObject {
public:
    explicit AutoDelectObject(Ref<Entity> obj) : obj(std::move(obj)) {}
    AutoDelectObject(const AutoDelectObject&) = delete;
    AutoDelectObject& operator=(const AutoDelectObject&) = delete;
    ~AutoDelectObject() { Dispose(); }

    void Dispose() { destroy(std::exchange(obj, nullptr)); }

    Ref<Entity> obj;
};

}  // namespace mavu
