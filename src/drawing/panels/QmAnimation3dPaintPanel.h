#pragma once

#include "drawing/panels/Animation3dController.h"
#include "drawing/panels/QmTBaseMultiFramePanel.h"

namespace mavu {

/// The editor of a posed animation, a page of the main screen. Each frame is the whole scene.
class QmAnimation3dPaintPanel : public QmTBaseMultiFramePanel<QmAnimation3dPaintPanel> {
public:
    /// What selecting a frame may restore, in the order of `QmArchive::enables`.
    enum Group { CameraGroup, ActorsGroup, ObjectsGroup, LightsGroup, SkyGroup, SelectGroup, GroupCount };

    Ref<Animation3dController> animation3dController;
    std::vector<bool> readEnables = std::vector<bool>(GroupCount);
    /// The height of the strip's lower edge while it is not lifted.
    float upOffset = 98;

    /// Playback restores the scenes, and does not show their pictures.
    bool show3d() const;

    Routine openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) override;
    /// Of the scene as it is, with its picture, as one step.
    Routine firstFrameE() override;
    void closeFile() override;
    Ref<Toggle> addFrameToggle(int& index) override;
    void onFrameSelect(Ref<Toggle> t) override;
    /// Saves the current frame first, as `selectFrame` does, and stays on it if that fails.
    void onFrameSelect2(Ref<Toggle> t);
    void selectFrame(int offset) override;
    /// Previous and Next stay usable at the ends, where they still save the pose into the frame.
    void updateButtonsA_UI() override;
    void insertFrame(int toIndex) override { startRoutine(insertFrameE(toIndex)); }

    /// Restores the frame's scene. `enables` says which groups; one that it does not list is restored.
    void load(int index, const std::vector<bool>& enables = {});

    void showFrameBegin(int index) override;
    void showFrame(int index) override;
    void showFrameEnd(int index) override;

    Routine newIcon() override;
    std::vector<MediaType> exportTypes() const override { return {MediaType::Image, MediaType::Gif, MediaType::Mp4}; }
    Routine exportImage(MediaType type) override;
    Routine exportGif() override;

    void up(float upPositionY);
    /// Ends the strip that far from the screen's right edge. False, and nothing done, if its tools would not fit.
    bool stepAside(float distance);
    /// Takes back either.
    void down();

    /// These wait for the picture of the last save. A new frame is taken with its picture.
    Routine on_newE();
    Routine on_copyE();
    Routine on_delete();
    /// Does nothing while a save is under way.
    void on_save();
    /// Puts the pose into the current frame, with its picture. Its value tells whether that was written.
    Routine saveE();
    /// Waits for a save under way, and tries once more one that failed.
    Routine finishSavingE() override;
    void on_show3d_updateUI(Ref<Toggle> t) { show3dToggle = t; }
    void on_show3d() {}
    /// The toggle's place among its siblings says which flag it is.
    void on_readEnable_updateUI(Ref<Toggle> t);
    void on_readEnable(Ref<Toggle> t);

    static void describe(Class<QmAnimation3dPaintPanel>& c);

protected:
    void onCreate() override;
    void onAppQuit() override;
    bool playsPictures() const override { return !playsLive; }

private:
    template <Group group>
    void showFlag(Ref<Toggle> t);
    template <Group group>
    void setFlag(Ref<Toggle> t);

    /// Saves the pose, once any save under way has ended, and takes the step only if it was written. A step asked
    /// for meanwhile is not taken.
    void leave(std::function<void()> step);
    Routine leaveE(std::function<void()> step);
    /// Restores the groups whose flags are set, if any is.
    void restoreChosen();
    void restore(std::vector<bool> enables);
    Routine loadE(std::vector<bool> enables);
    Routine loadDependencies(int index);
    Routine insertFrameE(int toIndex);
    Wait pictureTaken() const;
    void setPlaysLive(bool live);
    Ref<RectTransform> strip() const { return find<RectTransform>("view"); }

    Ref<Toggle> show3dToggle;
    /// How the present playback began, whatever the toggle says since.
    bool playsLive = false;
    Ref<Transform> selectBeforePlaying;
    Routine restoring, fetching;
    StartedRoutine savingFrame, leaving;
    /// The last save of the current frame failed, and the pose on the screen is in no file.
    bool poseUnsaved = false;
    float rightOffset = 0;
};

/// On a page that opens where the strip of a posed animation lies: moves the strip out of its way meanwhile.
class Qm_UP_Animation3dPaintPanel : public Component {
public:
    /// How far to lift it. Below 0: by the height of the page's view.
    float anchoredPositionY = -1;

    void onPanelVisible(bool v);

    static void describe(Class<Qm_UP_Animation3dPaintPanel>& c);
};

}  // namespace mavu
