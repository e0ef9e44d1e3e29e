#pragma once

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace mavu {

/// Base of settings assets: data that lives outside the scene.
template <class T>
class TTavlo : public Entity {};

/// A settings asset that exists once, as the built-in resource named like its class.
template <class T>
class TSingletonTavlo : public Entity {
public:
    /// Without the resource: an error, and an empty one from then on.
    static Ref<T> singleton() {
        if (*_singleton) return *_singleton;
        const std::string& name = classOf<T>().name;
        if (!Resources::hasLoader(typeid(T))) Resources::setLoader<T>();
        guarded([&] { *_singleton = Resources::load<T>(name); });
        if (failedIf(!*_singleton, name, ".singleton == null")) *_singleton = make<T>();
        return *_singleton;
    }

private:
    static inline Global<Ref<T>> _singleton;
};

}  // namespace mavu
