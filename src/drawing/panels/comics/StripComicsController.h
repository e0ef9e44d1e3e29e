#pragma once

#include "drawing/document/FrameFiles.h"
#include "drawing/panels/IFramesController.h"
#include "engine/widgets/RectTransform.h"
#include "foundation/TSingleton.h"

namespace mavu {
class Button;
class ScrollView;
class Texture2D;
}  // namespace mavu

namespace mavu::Lumbrix::Controllers {

/// The page of a strip comic: its panels, their files and the cameras that look at it. A panel's index says what its
/// files are called and what it covers, and nothing about its place.
class StripComicsController : public TSingleton<StripComicsController>, public IFramesController {
public:
    class FrameData;
    using Frame = std::shared_ptr<FrameData>;

    static constexpr const char* ImageFileType = ".png";
    static constexpr const char* JsonFileType = ".json";

    std::vector<Frame> frames;
    /// Is told "onNoticeFrameSelect" with the index of a panel that was tapped.
    Ref<Component> uiHandler;
    Ref<RectTransform> frameRectMold;
    /// The gap round a new panel and the step of snapping, in page units.
    float alignSize = 5;
    /// Scene data gives them as offsets from the camera's size; the first opening makes them sizes.
    std::vector<float> zoomSizes;

    Ref<Camera> scCamera() const;
    Ref<Camera> exportCamera() const;
    Ref<RectTransform> contentFrames() const { return find<RectTransform>("scroll/content/frames"); }
    Color bgColor() const;
    void setBgColor(Color color);

    std::shared_ptr<CanvasConfig> config() const override { return _config; }
    bool open(std::shared_ptr<CanvasConfig> c) override;
    void close() override;
    Routine loadFrames() override;

    int frameCount() const override { return int(frames.size()); }
    void setCurFrameIndex(int value) override;
    Frame curFrame() const { return frames.at(curFrameIndex()); }
    /// None, and logged, for a bad index.
    Frame getFrame(int index) const;
    Ref<Texture> getFrameTexture(int index) const override;
    void onSelectFrame(int index);

    int createFrame(int toIndex = -1) override;
    int copyFrame(int fromIndex, int toIndex = -1) override;
    void deleteFrame(int frameIndex) override;
    /// Gives the current panel a copy of the picture, or takes its picture away. Answers what it shows now.
    Ref<Texture2D> insertImage(const Ref<Texture2D>& texture);

    /// Writes the current record, and in the same step any other that its file lags behind. A failure is logged, and
    /// the next save tries again.
    void saveCurFrame();
    /// Some record holds an edit that its file does not have yet.
    bool hasUnsavedEdits() const;
    /// The same, and the document's record with the page's colour and scroll position.
    void saveAll();
    /// From the record to the page. None stands for the current panel.
    void resetToFrameRect(const Frame& f = nullptr);
    void resetAllToFrameRect();
    /// From the page to the records and their files, as one step.
    void saveFromFrameRect(const std::vector<Frame>& changed);
    void saveAllFromFrameRect() { saveFromFrameRect(frames); }

    /// Gives the panel that sets the height, if any does.
    Frame updateContentHeight();
    float getButtomPosition(const Ref<RectTransform>& rt) const;
    void scrollToBottom();
    void cameraZoom(int index);
    void playSelectFx();
    void stopSelectFx();

    static void describe(Class<StripComicsController>& c);

private:
    Ref<ScrollView> scroll() const;
    void initCamera();
    void destroyLeftovers();
    /// A damaged file gives an empty panel, and stays as it is until that is edited.
    Frame readFrame(int index) const;
    Frame newFrame() const;
    /// Where the middle of a further panel of that height goes.
    float nextPositionY(float height) const;
    /// Writes its record and `files`, then puts it on the page.
    int append(const Frame& frame, std::vector<FrameFiles::Content> files = {}, int toIndex = -1);
    void addToPage(const Frame& frame);
    void reorder(const FrameOrder& order) override;
    /// Writes `files` and the edited records, and renumbers the files, as one step.
    void store(const FrameOrder& order, std::vector<FrameFiles::Content> files = {}, int current = -1);
    Routine cameraZoomE(float size);
    Routine playSelectFxE(Ref<Button> button);

    std::shared_ptr<CanvasConfig> _config;
    bool cameraIsPrepared = false;
    std::vector<Routine> flashes;
};

}  // namespace mavu::Lumbrix::Controllers

namespace mavu {
using Lumbrix::Controllers::StripComicsController;
}
