#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"

namespace mavu {

class Component;
class SceneNode;
class SceneObject;
class Transform;

enum class Inactive { Skip, Include };
enum class Receiver { Optional, Required };

namespace detail {
struct ClassList;
/// What a search for one class has learnt of the world's lists of components by class: which of them hold that class.
struct ClassTest {
    bool (*is)(SceneNode* component);
    uint64_t world = 0;                               ///< The index that it learnt from.
    size_t examined = 0;                              ///< Of the index's lists.
    std::vector<const ClassList*> matching, unknown;  ///< `unknown` lists were empty when examined.
};
}  // namespace detail

/// What a scene object and each of its components answer alike. Queries take a class, a base class or an interface,
/// count disabled components, and leave out those that are to be destroyed.
class SceneNode : public Entity {
public:
    const Ref<SceneObject>& object() const { return owner; }
    Ref<Transform> transform() const;

    /// The object's own flag.
    bool activeSelf() const;
    /// The object and all its ancestors are active, and it is no template.
    bool active() const;
    void setActive(bool value);
    int layer() const;
    void setLayer(int layer);
    const std::string& tag() const;
    void setTag(std::string tag);
    /// The names from the top of the scene down to the object, joined by "/".
    std::string path() const;

    /// On an active object its creation and enable steps run before this returns, after `prepare`.
    template <class T>
    Ref<T> add() {
        return addComponent(classOf<T>()).template as<T>();
    }
    template <class T, class Prepare>
    Ref<T> add(Prepare prepare) {
        return addComponent(classOf<T>(), [&](Component& c) { prepare(dynamic_cast<T&>(c)); }).template as<T>();
    }
    Ref<Component> addComponent(const ClassInfo& info, const std::function<void(Component&)>& prepare = {});

    template <class T>
    Ref<T> get() const {
        return first<T>(Scope::Object, Inactive::Include);
    }
    template <class T>
    Ref<T> getOrAdd() {
        Ref<T> found = get<T>();
        return found ? found : add<T>();
    }
    template <class T>
    std::vector<Ref<T>> getAll() const {
        return all<T>(Scope::Object, Inactive::Include);
    }
    /// Depth first, the object itself first. "Inactive" goes by the own flags of the objects below this one.
    template <class T>
    Ref<T> getInChildren(Inactive inactive = Inactive::Skip) const {
        return first<T>(Scope::Below, inactive);
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren(Inactive inactive = Inactive::Skip) const {
        return all<T>(Scope::Below, inactive);
    }
    /// The object itself first; also on inactive objects.
    template <class T>
    Ref<T> getInParent() const {
        return first<T>(Scope::Above, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> getAllInParent() const {
        return all<T>(Scope::Above, Inactive::Include);
    }

    /// Splits at "/", takes the first child of each name and sees inactive ones; "" is the object itself.
    Ref<Transform> find(std::string_view path) const;
    template <class T>
    Ref<T> find(std::string_view path) const {
        Ref<SceneNode> node = findNode(path);
        return node ? node->get<T>() : nullptr;
    }

    /// Calls the handler on every component of an active object, disabled ones too, and starts returned routines.
    /// False when none answered.
    bool send(std::string_view message, const Value& argument = {}, Receiver receiver = Receiver::Optional);
    /// The same, and on to the active descendants, parent before child.
    bool broadcast(std::string_view message, const Value& argument = {}, Receiver receiver = Receiver::Optional);

protected:
    Ref<SceneObject> owner;

private:
    friend class SceneObject;
    enum class Scope { Object, Below, Above };
    /// Gives true to end the walk.
    using Visitor = bool (*)(SceneNode* component, void* result);

    bool visit(Scope scope, Inactive inactive, Visitor visitor, void* result) const;
    Ref<SceneNode> findNode(std::string_view path) const;

    template <class T>
    static detail::ClassTest& testFor() {
        static detail::ClassTest test{[](SceneNode* c) { return dynamic_cast<T*>(c) != nullptr; }};
        return test;
    }
    /// Below this object, in the order of `visit`, through the world's lists of components by class. None when so many
    /// components are of the class that walking the tree costs no more.
    std::optional<std::vector<SceneNode*>> indexed(detail::ClassTest& test, Inactive inactive, bool firstOnly) const;
    /// On active objects anywhere, roots in their order: as `SceneObject::findAll` walks.
    static std::optional<std::vector<SceneNode*>> indexedEverywhere(detail::ClassTest& test);

    /// A search below an object walks as many components as this before it looks through the lists by class.
    static constexpr size_t WalkedAtMost = 64;
    /// Walks below this object as `visit` does, but no further than `most` components: false if it stopped there.
    bool visitSome(Inactive inactive, Visitor visitor, void* result, size_t most) const;

    template <class T>
    Ref<T> first(Scope scope, Inactive inactive) const {
        const Visitor finder = [](SceneNode* c, void* out) {
            return (*static_cast<T**>(out) = dynamic_cast<T*>(c)) != nullptr;
        };
        T* found = nullptr;
        if (scope == Scope::Below) {
            if (visitSome(inactive, finder, &found, WalkedAtMost)) return found;
            if (auto matches = indexed(testFor<T>(), inactive, true))
                return matches->empty() ? nullptr : dynamic_cast<T*>(matches->front());
        }
        visit(scope, inactive, finder, &found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> all(Scope scope, Inactive inactive) const {
        std::vector<Ref<T>> found;
        const Visitor collect = [](SceneNode* c, void* out) {
            if (auto match = dynamic_cast<T*>(c)) static_cast<std::vector<Ref<T>>*>(out)->push_back(match);
            return false;
        };
        if (scope == Scope::Below) {
            if (visitSome(inactive, collect, &found, WalkedAtMost)) return found;
            found.clear();
            if (auto matches = indexed(testFor<T>(), inactive, false)) {
                for (SceneNode* match : *matches) found.emplace_back(dynamic_cast<T*>(match));
                return found;
            }
        }
        visit(scope, inactive, collect, &found);
        return found;
    }
};

}  // namespace mavu
