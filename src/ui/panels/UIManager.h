#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/TSingleton.h"

namespace mavu {

class AudioClip;
class Camera;
class CanvasScaler;
class EventSystem;
class Message;
class MessageBox;
class RectTransform;
class Tweener;
class UIPanel;
class UIPanelFader;

/// Switches the UI input off while it lives. Scopes do not nest: the end of any switches input on.
class TouchInputDisable {
public:
    TouchInputDisable();
    TouchInputDisable(const TouchInputDisable&) = delete;
    ~TouchInputDisable();
};

/// The UI root. It keeps the current panel of each channel and what all panels share.
class UIManager : public TSingleton<UIManager> {
public:
    /// A `TouchInputDisable` that complains when input is off already.
    class InputDisable {
    public:
        InputDisable();

    private:
        bool wasOff;
        TouchInputDisable scope;
    };

    Ref<Camera> GUICamera;
    Ref<EventSystem> eventSystem;
    Ref<AudioClip> clickSound, warnSound, errorSound;
    /// The new panel of a channel and the one before; either may be none.
    Event<Ref<UIPanel>, Ref<UIPanel>> onCurPanelChanged;

    static Ref<RectTransform> singletonT();
    static Ref<Message> message();
    static Ref<MessageBox> messageBox();
    static Ref<UIPanelFader> fader();
    static Ref<CanvasScaler> canvasScaler();
    /// Runs in real time, so it goes on while the application is paused.
    static Tweener* tweener();
    /// A fade, a toast or a loading scope is under way.
    static bool busy();

    bool inputEnabled() const;
    void setInputEnabled(bool value);
    void playClickSound() { play(clickSound); }
    void playWarnSound() { play(warnSound); }
    void playErrorSound() { play(errorSound); }

    bool hasCurPanel(int channel) const;
    Ref<UIPanel> getCurPanel(int channel) const;
    Ref<RectTransform> getCurPanelT(int channel) const;
    /// In the order of their channels.
    std::vector<Ref<UIPanel>> getCurPanels() const;
    void setCurPanel(const Ref<UIPanel>& panel);
    void removeCurPanel(const Ref<UIPanel>& panel);

    void updateCurUIPanel();
    /// Hidden panels too.
    void broadcastMessageToAllPanels(std::string_view methodName, const Value& value = {});
    void broadcastMessageToCurPanels(std::string_view methodName, const Value& value = {});
    void setCurPanelViewAlpha(float a);

    static void describe(Class<UIManager>& c);

protected:
    void onCreate() override;
    void onStart() override;
    /// Tells the user of trouble with the files, one notice at a time.
    void onFrame() override;
    void doubleHandle() override;

private:
    static void play(const Ref<AudioClip>& clip);
    Ref<Transform> cameraObject() const;
    void announce(const Ref<UIPanel>& panel, const Ref<UIPanel>& previous);

    Ref<UIPanelFader> _fader;
    std::vector<Ref<UIPanel>> vCurPanels;
    Routine telling;
};

}  // namespace mavu
