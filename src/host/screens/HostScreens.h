#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// A screen of the host. It covers the view, has the keyboard to itself, and exists only while it shows.
class HostScreen : public Component {
public:
    /// What Escape does.
    virtual void dismiss() { close(); }
    virtual void close();

protected:
    void onClick(std::string_view button, std::function<void()> action);
    void setText(std::string_view path, const std::string& text);
};

/// The host's canvas: its screens, the latest on top, and over them a notice.
class HostScreens : public Component {
public:
    /// Loads assets/host/NAME.yaml.
    template <class Screen>
    Ref<Screen> show(const std::string& name) {
        return load(name)->get<Screen>();
    }
    void closeAll();
    /// `label` is translated; `detail` is shown below it as it stands.
    void notify(const std::string& label, const std::string& detail = {});

protected:
    void onFrame() override;

private:
    Ref<SceneObject> load(const std::string& name);
    void fitScale();

    Ref<SceneObject> notice_;
};

}  // namespace mavu
