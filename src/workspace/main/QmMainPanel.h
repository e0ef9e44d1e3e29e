#pragma once

#include "engine/input/KeyCode.h"
#include "foundation/undo/QmUndoManager.h"
#include "scene/manipulators/CtrlType.h"
#include "ui/events/UIScreenEvent.h"
#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

class Button;
class ClickHandler;
class QmActor;
class QmLight;
class Selectable;
class Slider;
class Toggle;

/// The screen that stands over the 3D view. Each section below is defined in the file that its heading names.
class QmMainPanel : public TBasePanelSingleton<QmMainPanel> {
public:
    /// A side page that the reset button acts on while it is open.
    class IReset {
    public:
        virtual void doReset() = 0;

    protected:
        ~IReset() = default;
    };

    /// A key and the button or toggle that it operates.
    struct InputInfo {
        KeyCode keyCode = KeyCode::None;
        Ref<Selectable> button;

        static void describe(Class<InputInfo>& c);
    };

    /// The side column's grip, and the preference that says that its hint has been played.
    static constexpr const char* path = "view/right/drag";
    /// The sibling index of the first safe-frame toggle, which is the painting's canvas frame.
    static constexpr int SafeframeToggleStartIndex = 5;

    /// The one history of the posing workspace.
    Ref<QmUndoManager> undoManager;
    /// Whether poses and animations also move the view.
    bool playCameraAnimation = true;
    std::vector<InputInfo> inputInfos;

    // QmMainPanel.cpp: the screen's life, and the ways out of it.
    float topHeight() const;
    float bottomHeight() const;
    void open_A3dPP_Toggle();
    void delectDragPrefs();
    void updatePaintButtons();
    void onResetSafeframe();
    /// Shows the current slot's frame on the frame toggles, without running their handlers.
    void updateSafeframeToggles();

    void onViewLoadComplete();
    Routine onPanelVisible(bool v);
    Routine onCreateActorComplete();
    void onActorQuit();
    Routine on_undateUndo();
    Routine on_back();
    Routine on_createPaint();
    Routine on_createOldPainter();
    void on_back2Paint();
    Routine on_screenshot();

    void on_help(Ref<Selectable> control);
    void on_helpF();
    void on_LongPressed_helpF();
    void on_settings();
    void on_sceneTips(Ref<Button> b);

    // QmMainPanelCamera.cpp: looking at the scene.
    /// Nothing can be selected or moved through a special lens.
    void showQuitCPCameraButton();
    /// The same, if a stored view has brought or taken away such a lens.
    void followLens();

    void on_cameraRotation(Ref<Toggle> t);
    void on_cameraMove(Ref<Toggle> t);
    void on_cameraZoom(Ref<Toggle> t);
    void on_cameraRotationZ(Ref<Toggle> t);
    void on_cameraLookAt();
    void on_top() { lookAlong(Vector3::down); }
    void on_bottom() { lookAlong(Vector3::up); }
    void on_left() { lookAlong(Vector3::right); }
    void on_front() { lookAlong(Vector3::back); }
    void on_right() { lookAlong(Vector3::left); }
    void on_cBack() { lookAlong(Vector3::forward); }
    void on_quitCamera();
    void on_fps_updateUI(Ref<Toggle> t);
    void on_fps(Ref<Toggle> t);
    void on_bloom_updateUI(Ref<Toggle> t);
    void on_bloom(Ref<Toggle> t);
    void on_cameraABC_updateUI(Ref<Button> b);
    void on_cameraABC(Ref<Button> b);
    void on_savePos(Ref<Button> b);
    void on_readPos_updateUI(Ref<Button> b);
    void on_readPos();
    void on_safeframe_updateUI(Ref<Toggle> t);
    void on_safeframe(Ref<Toggle> t);

    // QmMainPanelColors.cpp: lights and background.
    void on_lightA(Ref<Toggle> t);
    void on_lightB(Ref<Toggle> t);
    void on_lightC(Ref<Toggle> t);
    void on_light(Ref<Toggle> t, Ref<QmLight> light);
    void on_ambient(Ref<Toggle> t);
    void on_bgColor(Ref<Toggle> t);
    void on_bg_updateUI(Ref<Toggle> t);
    void on_bg(Ref<Toggle> t);
    void on_2DBG();
    /// The layers are those of a painting from the host.
    void on_2DBG_updateUI(Ref<Button> b);

    // QmMainPanelScene.cpp: the other commands on the scene.
    void on_xLinesHelper_updateUI(Ref<Toggle> t);
    void on_yLinesHelper_updateUI(Ref<Toggle> t);
    void on_zLinesHelper_updateUI(Ref<Toggle> t);
    void on_xLinesHelper(Ref<Toggle> t);
    void on_yLinesHelper(Ref<Toggle> t);
    void on_zLinesHelper(Ref<Toggle> t);
    void on_showHelperName(Ref<Toggle> t);
    void on_handLeft(Ref<Toggle> t);
    void on_handRight(Ref<Toggle> t);
    void on_object() { browse(""); }
    void on_hair() { browse("head"); }
    void on_scene() { browse("scene"); }
    void on_sky() { browse("sky"); }
    void on_angleLock_updateUI(Ref<Toggle> t);
    void on_angleLock(Ref<Toggle> t);
    Routine on_outline();
    /// No tab holds the outliner that its button opened, so the tables do not take it away with their pages.
    void closeOutliner();
    void on_face(Ref<Toggle> t);
    Routine on_reset();
    Routine on_randomPose();

    // QmMainPanelScreen.cpp: full screen, orientation and the stereo view.
    void landscape();
    void portrait();

    void on_fullScreen(Ref<Toggle> t);
    void on_landscape_updateUI(Ref<Toggle> t);
    void on_landscape(Ref<Toggle> t);
    void on_changeScreen(Ref<Toggle> t);
    void onUIScreenChange();
    Routine on_vr(Ref<Toggle> t);
    Routine on_vrClose();
    void on_vrReset();
    void on_vrSlider_updateUI(Ref<Slider> s);
    void on_vrSlider(Ref<Slider> s);

    // QmMainPanelFloatMenu.cpp
    /// Hiding parks the gizmo mode and the selection switch. Requests are not counted: the first show restores them.
    void setCtrlButtonsVisible(bool value);
    void updateFloatButtons();
    void actorVisibleStateUpdate(const Ref<QmActor>& actor);
    void setPlayCameraAnimationToggleVisible(bool value);
    void setDelectButtonVisible(bool v);

    void on_sub_position(Ref<Toggle> t) { setMode(t, CtrlType::SubPositionCtrl); }
    void on_sub_rotation(Ref<Toggle> t);
    void on_main_position(Ref<Toggle> t) { setMode(t, CtrlType::MainPositionCtrl); }
    void on_main_rotation(Ref<Toggle> t) { setMode(t, CtrlType::MainRotationCtrl); }
    void on_main_scale(Ref<Toggle> t) { setMode(t, CtrlType::MainScaleCtrl); }
    void on_main_position_updateUI(Ref<Toggle> t) { showMode(t, CtrlType::MainPositionCtrl); }
    void on_main_rotation_updateUI(Ref<Toggle> t) { showMode(t, CtrlType::MainRotationCtrl); }
    void on_main_scale_updateUI(Ref<Toggle> t) { showMode(t, CtrlType::MainScaleCtrl); }
    void on_main_ctrl(Ref<Toggle> t);
    void on_a_visibleState(Ref<Toggle> t);
    void on_b_visibleState(Ref<Toggle> t);
    void on_objectVisibleState(Ref<Toggle> t);
    void on_LongPressed_a_visibleState(Ref<ClickHandler> h);
    void on_LongPressed_b_visibleState(Ref<ClickHandler> h);
    void on_LongPressed_objectVisibleState(Ref<ClickHandler> h);
    void on_objectBindSwich();
    void on_objectAnimationPlay_updateUI(Ref<Toggle> t) { objectAnimationTogglePlay = t; }
    void on_objectAnimationPlay(Ref<Toggle> t);
    void on_objectAnimation(Ref<Slider> slider);
    void on_objectAnimation_begin();
    void on_objectDelect();
    void on_LongPressed_objectDelect();
    void on_playCameraAnimation(Ref<Toggle> t);

    static void describe(Class<QmMainPanel>& c);

protected:
    void onCreate() override;
    void onStart() override;
    /// The keyboard shortcuts, in QmMainPanelKeys.cpp.
    void onFrame() override;

private:
    /// The channel of the side pages.
    static constexpr int pageChannel = 1;

    /// These take paths below the view; the last two, names in the float menu's column and row.
    void show(std::string_view part, bool shown) { view()->find(part)->setActive(shown); }
    Ref<Toggle> toggleAt(std::string_view part) const;
    Ref<Transform> buttonA(std::string_view name) const;
    Ref<Transform> buttonB(std::string_view name) const;

    void fillTables();
    Routine slideColumnIn();
    void resetFloatMenu();
    void hideOpenPage();
    void lookAlong(Vector3 direction);
    void setBackgroundColor(Color color);
    void switchLines(const std::string& tag, const Ref<Transform>& lines, bool on);
    void browse(const std::string& objectType);
    static void setMode(const Ref<Toggle>& t, CtrlType mode);
    static void showMode(const Ref<Toggle>& t, CtrlType mode);

    std::optional<CtrlType> saveCtrlType;
    std::optional<bool> saveSelectEnable;
    Ref<UIPanel> lastOpenPanel;  ///< The side page that full screen hid.
    std::vector<Ref<Transform>> hiddenViews;
    bool cameraC = false;  ///< Slot A is shown with slot B as an inset.
    Ref<Toggle> objectAnimationTogglePlay;
    std::string cameraJson;  ///< The remembered view.
    Ref<Toggle> _bg_t;
};

}  // namespace mavu
