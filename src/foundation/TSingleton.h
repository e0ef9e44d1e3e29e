#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneData.h"

namespace mavu {

/// The part of `TSingleton<T>` that is the same for every T.
class SingletonBase : public Component {
protected:
    /// Called on a second instance. Logs it and destroys the component.
    virtual void doubleHandle();

    virtual Ref<Component> registered() const = 0;
    /// False, after `doubleHandle`, when another instance is registered.
    bool mayRegister();
};

/// Base of the components that exist once and are reached through their class: `QmCamera::singleton()`.
///
/// A subclass with a `describe` of its own begins it with `c.base<TSingleton>()`. One with its own creation,
/// destruction or quit step calls `registerSingleton()`, `TSingleton::onDestroy()` or `TSingleton::onAppQuit()` there.
/// `Base` lets a family of singletons share code that is no template.
template <class T, class Base = SingletonBase>
class TSingleton : public Base {
public:
    using Base::Base;

    /// None once the application is quitting. Neither searches nor creates, but makes what waits to be made first.
    static Ref<T> singleton() {
        if (!*_singleton) buildIfWaiting();
        return appIsQuitting() ? nullptr : *_singleton;
    }
    static Ref<Transform> singletonT() { return singleton() ? singleton()->transform() : nullptr; }
    static Ref<SceneObject> singletonGO() { return singleton() ? singleton()->object() : nullptr; }

    /// Searches the active objects when nothing is registered, and answers while quitting too.
    static Ref<T> singletonForce() {
        if (!*_singleton) buildIfWaiting();
        if (!*_singleton) {
            const std::vector<Ref<T>> found = SceneObject::findAll<T>();
            *_singleton = found.empty() ? nullptr : found.front();
        }
        return *_singleton;
    }

    static bool appIsQuitting() { return *_appIsQuitting; }

    bool isThis() const { return _singleton->entity() == this; }
    bool notThis() const { return !isThis(); }

    /// Lets an instance on an inactive object register before it is created.
    virtual void onPrepareAwake() { registerSingleton(); }

    static void describe(Class<TSingleton>& c) {
        c.template base<Base>();
        c.handler("onPrepareAwake", &TSingleton::onPrepareAwake);
    }

protected:
    /// False for a duplicate.
    bool registerSingleton() {
        if (!this->mayRegister()) return false;
        *_singleton = dynamic_cast<T*>(this);
        failedIf(!*_singleton, "_singleton == null  this=", this->text());
        return true;
    }

    void onCreate() override { registerSingleton(); }
    void onDestroy() override {
        if (isThis()) *_singleton = nullptr;
    }
    void onAppQuit() override { *_appIsQuitting = true; }

    Ref<Component> registered() const final { return dynamic_cast<Component*>(_singleton->entity()); }

    static inline Global<Ref<T>> _singleton;

private:
    /// One that is asked for before it is made is made at once, with all that waits.
    static void buildIfWaiting() {
        if (SceneData::anyWaiting() && SceneData::mayWait(classOf<T>())) SceneData::buildWaiting();
    }

protected:
    static inline Global<bool> _appIsQuitting;
};

/// The registered instance is the enabled one.
template <class T>
class TSingleton2 : public TSingleton<T> {
protected:
    void onCreate() override {}
    void onDestroy() override {}
    void onEnable() override { this->registerSingleton(); }
    void onDisable() override { TSingleton<T>::onDestroy(); }
};

/// Registers the first T of its object, which need not be itself, in place of any other.
template <class T>
class TSingleton3 : public TSingleton<T> {
protected:
    void onCreate() override {
        Ref<T>& _singleton = *TSingleton<T>::_singleton;
        FAILED_IF(_singleton != null, _singleton);
        _singleton = this->template get<T>();
        FAILED_IF(_singleton == null);
    }
};

}  // namespace mavu
