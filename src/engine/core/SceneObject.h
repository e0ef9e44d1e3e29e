#pragma once

#include "engine/core/ComponentBase.h"

namespace mavu {

enum class Keep { World, Local };

/// A named thing in the scene: a transform and the components beside it.
class SceneObject final : public SceneNode {
public:
    /// An active object at the local origin of `parent`. T is the class of its transform, which never changes.
    template <class T = Transform>
    static Ref<SceneObject> create(std::string name = "New Object", const Ref<Transform>& parent = nullptr) {
        return create(classOf<T>(), std::move(name), parent);
    }
    static Ref<SceneObject> create(const ClassInfo& transformClass, std::string name, const Ref<Transform>& parent);

    /// A deep copy of the object, its described fields and its children, named with "(Clone)"; handles into the tree
    /// are re-pointed. `prepare` sees the copy in its place before any of its components is created.
    Ref<SceneObject> clone(const Ref<Transform>& parent = nullptr, Keep keep = Keep::Local,
                           const std::function<void(SceneObject&)>& prepare = {}) const;

    /// Makes a parentless object the top of a template: a tree that can be searched, edited and cloned, but is never
    /// active and is no part of the scene. Giving it false brings the tree to life.
    void setTemplate(bool value);
    bool isTemplate() const { return isInert; }
    /// Brings several templates to life together, as one tree would come: `first` sees them active before any of
    /// their components is created.
    static void bringToLife(const std::vector<Ref<SceneObject>>& templates, const std::function<void()>& first);

    /// In a stable order, the transform first. Copy it before calling anything that may change it.
    const std::vector<Ref<Component>>& components() const { return parts; }

    /// The parentless objects of the scene.
    static std::vector<Ref<SceneObject>> roots();
    /// The first active object of that name, anywhere.
    static Ref<SceneObject> findNamed(std::string_view name);
    /// Every T on an active object.
    template <class T>
    static std::vector<Ref<T>> findAll() {
        std::vector<Ref<T>> found;
        if (auto matches = indexedEverywhere(testFor<T>())) {
            for (SceneNode* match : *matches) found.emplace_back(dynamic_cast<T*>(match));
            return found;
        }
        for (auto& root : roots())
            if (root->active())
                for (auto& match : root->template getAllInChildren<T>()) found.push_back(match);
        return found;
    }

    static void describe(Class<SceneObject>& c);

private:
    friend class SceneNode;
    friend class Component;
    friend class Transform;

    SceneObject() = default;
    void release() override;
    Ref<Component> attach(const ClassInfo& info);
    /// Brings the tree's components in line with its flags and place.
    void refreshActivity();
    void collectChanged(std::vector<Ref<Component>>& changed);
    static void catchUp(const std::vector<Ref<Component>>& changed);
    bool deliver(std::string_view message, const Value& argument, bool toDescendants);
    Ref<SceneObject> copyTree(const Ref<Transform>& parent, std::vector<std::pair<Entity*, Entity*>>& copies) const;

    Transform* place = nullptr;
    std::vector<Ref<Component>> parts;
    std::string tagName;
    int layerIndex = 0;
    bool isActiveSelf = true, isActive = true, isInert = false, isDying = false;
};

inline bool SceneNode::activeSelf() const { return owner->isActiveSelf; }
inline bool SceneNode::active() const { return owner && owner->isActive; }
inline int SceneNode::layer() const { return owner->layerIndex; }

}  // namespace mavu
