#pragma once

#include "engine/core/Component.h"
#include "scene/manipulators/CtrlType.h"

namespace mavu {

class Sprite;

/// What can be selected in the scene and listed, hidden and locked in the outliner. Every one is a component.
class IOutlineObject {
public:
    virtual std::string ol_name() const = 0;
    /// The outliner's group.
    virtual std::string ol_tag() const = 0;
    virtual Ref<Sprite> ol_icon() const = 0;
    virtual bool ol_visible() const = 0;
    virtual void setOl_visible(bool value) = 0;
    virtual bool ol_lock() const = 0;
    virtual void setOl_lock(bool value) = 0;

    virtual bool lockEnable() const = 0;
    virtual bool deleteEnable() const = 0;
    virtual bool bindEnable() const = 0;
    virtual bool objectAnimationEnable() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool scaleEnable() const = 0;
    virtual Vector3 scale() const = 0;
    virtual void setScale(Vector3 value) = 0;
    /// Where the camera looks to see it, in world space.
    virtual Vector3 center() const = 0;

    /// After every change of the selection or the mode, while it is selected and visible.
    virtual void ol_select(CtrlType mode) = 0;
    virtual void ol_unselect() = 0;

protected:
    ~IOutlineObject() = default;
};

}  // namespace mavu
