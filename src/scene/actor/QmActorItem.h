#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Sprite;

/// An accessory of an actor. Of those in one group only one shows at a time.
class QmActorItem : public Component {
public:
    enum class Type { Hair };

    std::string _itemName, _itemType;
    Type type = Type::Hair;
    bool twoParent = false;  ///< Its group is its grandparent and not its parent.
    bool visible = false;
    Ref<Sprite> icon;

    std::string itemName() const { return _itemName.empty() ? name() : _itemName; }
    std::string itemType() const { return _itemType.empty() ? "default" : _itemType; }

    /// Shows or hides it as `visible` says; `autoHideOrder` first hides the others of its group.
    void refresh(bool autoHideOrder);
    /// Only switching it on takes effect at once.
    void handler(bool v);
    void setOutline(bool outline);

    static void describe(Class<QmActorItem>& c);

protected:
    void onCreate() override;
};

}  // namespace mavu
