#pragma once

#include "engine/widgets/controls/Selectable.h"

namespace mavu {

class ToggleGroup;

/// On or off. A change by code fires at once too, even while the toggle is disabled or inactive.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    std::vector<Ref<Graphic>> onGraphics;   ///< Seen only while it is on.
    std::vector<Ref<Graphic>> offGraphics;  ///< Seen only while it is off.
    std::vector<Ref<Graphic>> litGraphics;  ///< Show `litColor` while it is on.
    Color litColor = Color::white;

    bool isOn() const { return _isOn; }
    void setIsOn(bool value);
    /// Changes this toggle alone, and tells nobody.
    void setIsOnSilently(bool value);

    /// A toggle counts for its group only while it is enabled and active. Joining switches none on or off.
    Ref<ToggleGroup> group() const { return _group; }
    void setGroup(Ref<ToggleGroup> value);

    void onPointerClick(PointerEvent& event) override;

    static void describe(Class<Toggle>& c);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void showState();

    bool _isOn = false;
    bool _grouped = false;  ///< Without a group of its own it takes the nearest one above when it is created.
    Ref<ToggleGroup> _group;
};

/// Of its toggles at most one is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    /// The first member that is on.
    Ref<Toggle> activeToggle() const;
    bool anyOn() const { return bool(activeToggle()); }
    /// Also where a user may not.
    void setAllOff();

    static void describe(Class<ToggleGroup>& c);

private:
    friend class Toggle;
    void switchOffAllBut(const Toggle* kept);

    std::vector<Ref<Toggle>> _members;
};

}  // namespace mavu
