#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// The least of panels, for UI that stands in the scene: it switches its views and tells its object "onPanelVisible".
class UI3DPanel : public Component {
public:
    bool visible() const { return vVisible; }
    void setVisible(bool value);
    void panelVisible(bool v);
    /// Views are the children with "view" in their names.
    void viewVisible(bool v);

    static void describe(Class<UI3DPanel>& c);

private:
    bool vVisible = false;
};

}  // namespace mavu
