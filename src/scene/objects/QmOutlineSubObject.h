#pragma once

#include "scene/objects/IOutlineObject.h"

namespace mavu {

/// A part of an actor or prop with a row of its own in the outliner. It never gets a gizmo.
class QmOutlineSubObject : public Component, public IOutlineObject {
public:
    std::string _ol_name;  ///< Empty gives the object's name.
    Ref<Sprite> _ol_icon;
    bool toggle = false;     ///< Of such siblings one at most is shown.
    std::string sub_ol_tag;  ///< Empty gives that of the item it belongs to.
    bool face = false;       ///< Listed among the face parts, and only there.
    bool _ol_lock = false;

    std::string ol_name() const override { return _ol_name.empty() ? name() : _ol_name; }
    std::string ol_tag() const override;
    Ref<Sprite> ol_icon() const override { return _ol_icon; }
    bool ol_visible() const override { return activeSelf(); }
    void setOl_visible(bool value) override;
    bool ol_lock() const override { return _ol_lock; }
    void setOl_lock(bool value) override;
    bool lockEnable() const override { return true; }
    bool deleteEnable() const override { return false; }
    bool bindEnable() const override { return false; }
    bool objectAnimationEnable() const override { return false; }
    bool isPlaying() const override { return false; }
    bool scaleEnable() const override { return false; }
    Vector3 scale() const override { return Vector3::one; }
    void setScale(Vector3) override {}
    Vector3 center() const override;
    void ol_select(CtrlType) override {}
    void ol_unselect() override {}

    static void describe(Class<QmOutlineSubObject>& c);

private:
    void showHandles();
};

}  // namespace mavu
