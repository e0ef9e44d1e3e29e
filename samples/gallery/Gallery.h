#pragma once

#include "engine/widgets/controls/Toggle.h"

namespace mavu {

/// The frame of the widget gallery: follows the window's shape, and answers the controls of its top bar.
class Gallery : public Component {
public:
    static void describe(Class<Gallery>& c);

protected:
    void onStart() override;
    void onFrame() override;

private:
    void chooseLanguage(Ref<Toggle> toggle);
    void openLog();
    void countClick() { Log::info("click ", ++_clicks); }

    int _clicks = 0;
};

}  // namespace mavu
