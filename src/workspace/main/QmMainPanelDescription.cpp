/*
 * Registers the panel's fields, properties and handlers under text names, first for the key
 * bindings and then for the panel itself. The compiler checks the member pointers but not the
 * strings, so renaming a method leaves its string as it was, and a changed string no longer
 * answers to the old name. A new handler can be reached by name only once it has a line here. The
 * control headers are included because the panel's own header merely declares those classes.
 */
#include "workspace/main/QmMainPanel.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/binders/ClickHandler.h"

namespace mavu {

// Describes one element of inputInfos, which the panel registers below. A member added to the
// struct needs its own line here as well.
void QmMainPanel::InputInfo::describe(Class<InputInfo>& c) {
    c.field("keyCode", &InputInfo::keyCode);
    c.field("button", &InputInfo::button);
}

void QmMainPanel::describe(Class<QmMainPanel>& c) {
    // Inside the class the bare template name stands for TBasePanelSingleton<QmMainPanel>, so no
    // argument is needed.
    c.base<TBasePanelSingleton>();
    // Only these two data members are registered as fields. undoManager is public too but is left
    // out, since onCreate fetches it.
    c.field("playCameraAnimation", &QmMainPanel::playCameraAnimation);
    c.field("inputInfos", &QmMainPanel::inputInfos);
    // The member is private, and its address can be taken here because describe belongs to the
    // class.
    c.property("cameraC", &QmMainPanel::cameraC);
    // Both heights are worked out from the current layout at each call, so there is no stored
    // value behind these names.
    c.property("topHeight", &QmMainPanel::topHeight);
    c.property("bottomHeight", &QmMainPanel::bottomHeight);

    // The strings repeat the spelling of the methods, odd as it sometimes is, here and in
    // on_undateUndo, on_objectBindSwich and on_objectDelect. Correcting one side alone would part
    // the two.
    c.handler("delectDragPrefs", &QmMainPanel::delectDragPrefs);
    c.handler("onResetSafeframe", &QmMainPanel::onResetSafeframe);
    c.handler("onViewLoadComplete", &QmMainPanel::onViewLoadComplete);
    // Handlers may return a Routine, as this one does, or nothing. They may also take no argument,
    // a bool or a control, so the signature of each method is part of what is registered.
    c.handler("onPanelVisible", &QmMainPanel::onPanelVisible);
    c.handler("onCreateActorComplete", &QmMainPanel::onCreateActorComplete);
    // Two names lead to the same method, so the outliner closes both when the panel starts to fade
    // out and when the tables do. These are the only entries whose string differs from the
    // method's name.
    c.handler("onFadeOutStart", &QmMainPanel::closeOutliner);
    c.handler("onFadeOutTables", &QmMainPanel::closeOutliner);
    c.handler("onActorQuit", &QmMainPanel::onActorQuit);
    c.handler("on_undateUndo", &QmMainPanel::on_undateUndo);
    c.handler("on_back", &QmMainPanel::on_back);
    c.handler("on_createPaint", &QmMainPanel::on_createPaint);
    c.handler("on_createOldPainter", &QmMainPanel::on_createOldPainter);
    c.handler("on_back2Paint", &QmMainPanel::on_back2Paint);
    c.handler("on_screenshot", &QmMainPanel::on_screenshot);
    // Takes a Selectable because toggles and other controls share it, and the method finds out
    // which kind it was given.
    c.handler("on_help", &QmMainPanel::on_help);
    c.handler("on_helpF", &QmMainPanel::on_helpF);
    c.handler("on_LongPressed_helpF", &QmMainPanel::on_LongPressed_helpF);
    c.handler("on_settings", &QmMainPanel::on_settings);
    c.handler("on_sceneTips", &QmMainPanel::on_sceneTips);
    c.handler("on_cameraRotation", &QmMainPanel::on_cameraRotation);
    c.handler("on_cameraMove", &QmMainPanel::on_cameraMove);
    c.handler("on_cameraZoom", &QmMainPanel::on_cameraZoom);
    c.handler("on_cameraRotationZ", &QmMainPanel::on_cameraRotationZ);
    c.handler("on_cameraLookAt", &QmMainPanel::on_cameraLookAt);
    // The six views from here to on_cBack are one-line methods in the header, which differ only in
    // the direction they give to lookAlong.
    c.handler("on_top", &QmMainPanel::on_top);
    c.handler("on_bottom", &QmMainPanel::on_bottom);
    c.handler("on_left", &QmMainPanel::on_left);
    c.handler("on_front", &QmMainPanel::on_front);
    c.handler("on_right", &QmMainPanel::on_right);
    c.handler("on_cBack", &QmMainPanel::on_cBack);
    c.handler("on_quitCamera", &QmMainPanel::on_quitCamera);
    // The _updateUI entry brings a control in line with the stored state, and the plain entry
    // carries the user's change the other way. A control that shows stored state needs both lines.
    c.handler("on_fps_updateUI", &QmMainPanel::on_fps_updateUI);
    c.handler("on_fps", &QmMainPanel::on_fps);
    c.handler("on_bloom_updateUI", &QmMainPanel::on_bloom_updateUI);
    c.handler("on_bloom", &QmMainPanel::on_bloom);
    c.handler("on_cameraABC_updateUI", &QmMainPanel::on_cameraABC_updateUI);
    c.handler("on_cameraABC", &QmMainPanel::on_cameraABC);
    c.handler("on_savePos", &QmMainPanel::on_savePos);
    c.handler("on_readPos_updateUI", &QmMainPanel::on_readPos_updateUI);
    c.handler("on_readPos", &QmMainPanel::on_readPos);
    c.handler("on_safeframe_updateUI", &QmMainPanel::on_safeframe_updateUI);
    c.handler("on_safeframe", &QmMainPanel::on_safeframe);
    c.handler("on_lightA", &QmMainPanel::on_lightA);
    c.handler("on_lightB", &QmMainPanel::on_lightB);
    c.handler("on_lightC", &QmMainPanel::on_lightC);
    c.handler("on_ambient", &QmMainPanel::on_ambient);
    c.handler("on_bgColor", &QmMainPanel::on_bgColor);
    c.handler("on_bg_updateUI", &QmMainPanel::on_bg_updateUI);
    c.handler("on_bg", &QmMainPanel::on_bg);
    c.handler("on_2DBG", &QmMainPanel::on_2DBG);
    c.handler("on_2DBG_updateUI", &QmMainPanel::on_2DBG_updateUI);
    c.handler("on_xLinesHelper_updateUI", &QmMainPanel::on_xLinesHelper_updateUI);
    c.handler("on_yLinesHelper_updateUI", &QmMainPanel::on_yLinesHelper_updateUI);
    c.handler("on_zLinesHelper_updateUI", &QmMainPanel::on_zLinesHelper_updateUI);
    c.handler("on_xLinesHelper", &QmMainPanel::on_xLinesHelper);
    c.handler("on_yLinesHelper", &QmMainPanel::on_yLinesHelper);
    c.handler("on_zLinesHelper", &QmMainPanel::on_zLinesHelper);
    c.handler("on_showHelperName", &QmMainPanel::on_showHelperName);
    c.handler("on_handLeft", &QmMainPanel::on_handLeft);
    c.handler("on_handRight", &QmMainPanel::on_handRight);
    // This and the next three entries open the same browser with a different type. on_hair asks
    // for "head", so the handler's name is not the type.
    c.handler("on_object", &QmMainPanel::on_object);
    c.handler("on_hair", &QmMainPanel::on_hair);
    c.handler("on_scene", &QmMainPanel::on_scene);
    c.handler("on_sky", &QmMainPanel::on_sky);
    c.handler("on_angleLock_updateUI", &QmMainPanel::on_angleLock_updateUI);
    c.handler("on_angleLock", &QmMainPanel::on_angleLock);
    c.handler("on_outline", &QmMainPanel::on_outline);
    c.handler("on_face", &QmMainPanel::on_face);
    c.handler("on_reset", &QmMainPanel::on_reset);
    c.handler("on_randomPose", &QmMainPanel::on_randomPose);
    c.handler("on_fullScreen", &QmMainPanel::on_fullScreen);
    c.handler("on_landscape_updateUI", &QmMainPanel::on_landscape_updateUI);
    c.handler("on_landscape", &QmMainPanel::on_landscape);
    c.handler("on_changeScreen", &QmMainPanel::on_changeScreen);
    c.handler("onUIScreenChange", &QmMainPanel::onUIScreenChange);
    c.handler("on_vr", &QmMainPanel::on_vr);
    // Also started directly by onActorQuit, so it must work without a control as its argument.
    c.handler("on_vrClose", &QmMainPanel::on_vrClose);
    c.handler("on_vrReset", &QmMainPanel::on_vrReset);
    c.handler("on_vrSlider_updateUI", &QmMainPanel::on_vrSlider_updateUI);
    c.handler("on_vrSlider", &QmMainPanel::on_vrSlider);
    // The two sub modes have no _updateUI partner, while main position, rotation and scale each
    // have one below.
    c.handler("on_sub_position", &QmMainPanel::on_sub_position);
    c.handler("on_sub_rotation", &QmMainPanel::on_sub_rotation);
    c.handler("on_main_position", &QmMainPanel::on_main_position);
    c.handler("on_main_rotation", &QmMainPanel::on_main_rotation);
    c.handler("on_main_scale", &QmMainPanel::on_main_scale);
    c.handler("on_main_position_updateUI", &QmMainPanel::on_main_position_updateUI);
    c.handler("on_main_rotation_updateUI", &QmMainPanel::on_main_rotation_updateUI);
    c.handler("on_main_scale_updateUI", &QmMainPanel::on_main_scale_updateUI);
    c.handler("on_main_ctrl", &QmMainPanel::on_main_ctrl);
    c.handler("on_a_visibleState", &QmMainPanel::on_a_visibleState);
    c.handler("on_b_visibleState", &QmMainPanel::on_b_visibleState);
    c.handler("on_objectVisibleState", &QmMainPanel::on_objectVisibleState);
    // The long-press entries receive a ClickHandler where the plain ones receive a Toggle, so the
    // two kinds cannot stand in for each other.
    c.handler("on_LongPressed_a_visibleState", &QmMainPanel::on_LongPressed_a_visibleState);
    c.handler("on_LongPressed_b_visibleState", &QmMainPanel::on_LongPressed_b_visibleState);
    c.handler("on_LongPressed_objectVisibleState", &QmMainPanel::on_LongPressed_objectVisibleState);
    c.handler("on_objectBindSwich", &QmMainPanel::on_objectBindSwich);
    // Unlike most of its kind, this one sets nothing on the toggle and only remembers it for
    // later.
    c.handler("on_objectAnimationPlay_updateUI", &QmMainPanel::on_objectAnimationPlay_updateUI);
    c.handler("on_objectAnimationPlay", &QmMainPanel::on_objectAnimationPlay);
    c.handler("on_objectAnimation", &QmMainPanel::on_objectAnimation);
    c.handler("on_objectAnimation_begin", &QmMainPanel::on_objectAnimation_begin);
    c.handler("on_objectDelect", &QmMainPanel::on_objectDelect);
    c.handler("on_LongPressed_objectDelect", &QmMainPanel::on_LongPressed_objectDelect);
    c.handler("on_playCameraAnimation", &QmMainPanel::on_playCameraAnimation);
}

}  // namespace mavu
