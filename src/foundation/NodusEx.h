#pragma once

#include <climits>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneData.h"

namespace mavu {

class Camera;

/// Helpers on scene objects. A `Node` is an object or any of its components.
class NodusEx {
public:
    using Node = const Ref<SceneNode>&;
    using Transforms = std::vector<Ref<Transform>>;
    using Values = const std::vector<Value>&;

    /// A clone at the top of the scene.
    static Ref<SceneObject> instantiate(Node original, bool active = true);
    /// The clone's components are created under their final parent. Without `worldStays` it keeps the local placement.
    static Ref<SceneObject> instantiateEx(Node original, const Ref<Transform>& parent, bool worldStays = true,
                                          bool active = true);
    /// These give the clone's first T: `instantiateEx<Toggle>(row, list, false)`.
    template <class T>
    static Ref<T> instantiate(Node original, bool active = true) {
        return _getComponent<T>(instantiate(original, active));
    }
    template <class T>
    static Ref<T> instantiateEx(Node original, const Ref<Transform>& parent, bool worldStays = true,
                                bool active = true) {
        return _getComponent<T>(instantiateEx(original, parent, worldStays, active));
    }

    /// Renames, deactivates and detaches the object, so that look-ups miss it until it goes at the end of the frame.
    static void destroy(const Ref<SceneObject>& go, float delay = 0);
    /// The component alone.
    static void destroy(const Ref<Component>& self);
    static void destroyGO(Node self, float delay = 0);
    static void destroyImmediate(const Ref<Component>& self);
    static void destroyImmediateGO(Node self);
    static void destroyChildrenGO(Node self, const std::function<bool(Ref<Transform>)>& ignore = {});
    static void destroyChildrenGO(Node self, std::string_view ignoreName);
    static void destroyChildrenGOImmediate(Node self);
    /// Lets the particles below the object die out, then destroys it.
    static void stopAndDestroyFx(Node self);

    /// Switches the renderers, graphics and colliders below the object, or the object itself when there are none.
    /// On the UI layer it is `UIEx::uiVisible`.
    static void visible(Node self, bool v);
    /// Switches the part at `path` below the object on or off, and logs when there is none.
    static void setActive(Node self, std::string_view path, bool on);
    static void collidersEnable(Node self, bool v);
    /// With all descendants.
    static void setLayer(Node self, int layer);

    template <class T>
    static Ref<T> find(Node self, std::string_view name) {
        return FAILED_IF(self == null, name) ? nullptr : self->find<T>(name);
    }
    template <class T>
    static Ref<T> _getComponent(const AnyRef& obj) {
        if (T* itself = dynamic_cast<T*>(obj.entity())) return itself;
        const auto* node = dynamic_cast<SceneNode*>(obj.entity());
        return node ? node->get<T>() : nullptr;
    }
    /// The first T of each direct child that has one.
    template <class T>
    static std::vector<Ref<T>> getComponentsInOneLevelChildren(Node self) {
        if (SceneData::anyWaiting() && SceneData::mayWait(classOf<T>()))
            SceneData::buildWaitingBelow(*self->transform());
        std::vector<Ref<T>> found;
        for (const Ref<Transform>& child : self->transform()->childList())
            if (Ref<T> component = child->get<T>()) found.push_back(component);
        return found;
    }

    /// These search the object and then each child's subtree, inactive ones included.
    static Ref<Transform> findObjectByTag(Node self, std::string_view tag);
    static Transforms findObjectsByTag(Node self, std::string_view tag);
    static void findObjectsByTag(Node self, std::string_view tag, Transforms& list);
    static Ref<Transform> findObjectByLayer(Node self, LayerMask layer);
    static Transforms findObjectsByLayer(Node self, LayerMask layer);
    static void findObjectsByLayer(Node self, LayerMask layer, Transforms& list);
    static Transforms findObjectsByName(Node self, std::string_view name);
    static void findObjectsByName(Node self, std::string_view name, Transforms& list);
    /// The path `name` below the object, or below a descendant at most `level` deep.
    static Ref<Transform> _find(Node self, std::string_view name, int level = INT_MAX, int curLevel = 0);
    /// The first direct child whose name contains `namePart`.
    static Ref<Transform> _find2(Node self, std::string_view namePart);

    static std::string hierarchyStr(Node com) { return com->path(); }
    template <class... Any>
    static std::string str(Node component, const Any&... values) {
        return (component.text() + ... + concat("  ", values, "\n"));
    }

    /// Whether the bounds of a renderer, or of the first one on the object, reach into the camera's frustum.
    static bool isVisibleFrom(Node c, const Ref<Camera>& camera);
    static bool testPointInPlanes(std::span<const Plane> planes, Vector3 point);
    static bool testPointInFrustum(const Ref<Camera>& camera, Vector3 point);

    // Calls by name. Unlike the engine's messages they reach inactive objects, and errors reach the caller: those of
    // a handler, and that of arguments which fit no handler of the name.

    static const Handler* getMethod(const AnyRef& self, std::string_view methodName);
    /// Logs a missing handler.
    static Value invoke(const AnyRef& self, std::string_view methodName, Values values = {});
    /// False for a missing handler.
    static bool invoke2(const AnyRef& self, std::string_view methodName, Values values = {});
    static Value _invoke(const AnyRef& obj, const Handler& f, Values values = {});
    /// To every component of the object; returned routines are started. False when none has the handler.
    static bool sendMessage(Node self, std::string_view methodName, Values values = {});
    /// To the active objects from this one down, until a handler returns false.
    static bool broadcastMessage(Node self, std::string_view methodName, Values values = {});
    static void broadcastMessageUpwards(Node self, std::string_view methodName, Values values = {});

private:
    static bool dispatchMessage(Node self, std::string_view methodName, Values values);
};

struct UIEx {
    /// Through the object's `IVisible` if it has one, else by its active flag.
    static void uiVisible(NodusEx::Node self, bool v);
    static void uiChildrenNodeVisible(NodusEx::Node self, bool v);
};

}  // namespace mavu
