#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Selectable;

/// Answers a help button by asking the host for a help page.
class QmOnHelp : public Component {
public:
    std::string functionName;  ///< The page's id.

    /// The pressed control's own page comes first, then that of the open object browser, then this one.
    void on_help(Ref<Selectable> b);

    static void describe(Class<QmOnHelp>& c);
};

/// A mark that shows only while the main screen's help overlay is up.
class __OnHelp : public Component {
protected:
    void onCreate() override { setActive(false); }
};

}  // namespace mavu
