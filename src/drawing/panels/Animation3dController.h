#pragma once

#include "drawing/document/FrameFiles.h"
#include "drawing/panels/FramePictures.h"
#include "drawing/panels/IFramesController.h"
#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace mavu::Lumbrix::Controllers {

/// The frames of a posed animation: for each an archive of the scene, and a picture of the view named like its file.
class Animation3dController : public Component, public IFramesController {
public:
    static constexpr const char* JsonFileType = ".json";

    /// Held once, by GL, and not also in memory as a picture would be. Only those on the screen and near it hold
    /// their pixels; the others are read from their files when they are wanted.
    std::vector<Ref<RenderTexture>> frames;

    std::shared_ptr<CanvasConfig> config() const override { return _config; }
    bool open(std::shared_ptr<CanvasConfig> c) override;
    void close() override;
    int frameCount() const override { return int(frames.size()); }
    void setCurFrameIndex(int value) override;
    /// At first with an empty picture and no scene, which `saveE` then writes with the picture of the scene.
    int createFrame(int toIndex = -1) override;
    int copyFrame(int fromIndex, int toIndex = -1) override;
    /// A frame of the scene as it is, added with its picture as one step once that is taken. Gives its index.
    Routine addFrameE(int toIndex);
    Routine loadFrames() override;
    Ref<Texture> getFrameTexture(int index) const override { return getFrame(index); }
    Ref<Texture> getFrameThumbnail(int index) const override;
    void showFrames(const std::string& purpose, const std::vector<int>& indices) override;
    void readAhead(const std::vector<int>& indices) override { framePictures.readAhead(indices); }
    void showThumbnails(int first, int end) override { framePictures.showSmall(first, end); }
    bool isFrameHeld(int index) override;
    void refreshPictures() override { framePictures.update(); }

    /// None, and logged, for a bad index. Its pixels are read if they are not in memory.
    Ref<RenderTexture> getFrame(int index) const;
    /// Of a frame, without keeping it in memory.
    Bitmap picture(int index) const { return hasFrame(index) ? framePictures.picture(index) : Bitmap(); }
    int heldCount() const { return framePictures.heldCount(); }
    Ref<RenderTexture> curFrame() const { return getFrame(curFrameIndex()); }

    /// Writes all of the scene into the frame, with the picture taken of it, as one step once that is taken. Raises an
    /// error, and leaves the frame as it was, when it cannot; a frame deleted meanwhile is not written.
    Routine saveE(int index);
    /// A picture is still to be taken, so the scene must stay as it is.
    bool saving() const { return !awaitingPicture.empty(); }
    /// Restores the frame's scene. Gives "" for success, else a text for the user.
    std::string load(int index);

    static void describe(Class<Animation3dController>& c);

protected:
    void reorder(const FrameOrder& order) override { rearrange(order); }
    void onFrame() override { refreshPictures(); }

private:
    /// A frame's texture, transparent at first.
    Ref<RenderTexture> newTexture2D(int index) const;
    /// Takes the picture into the texture.
    Routine captureE(Ref<RenderTexture> texture);
    /// The files of a frame of the scene as it is now, its picture first and still empty, all for index 0.
    static std::vector<FrameFiles::Content> sceneContents();
    /// Changes the files as one step, and only then the frames. A new frame's texture is `fresh`, else made of the
    /// first of `contents`. `current` is the record's new current index, else that of the frame that was current.
    void rearrange(const FrameOrder& order, const std::vector<FrameFiles::Content>& contents = {}, int current = -1,
                   Ref<RenderTexture> fresh = nullptr);

    std::shared_ptr<CanvasConfig> _config;
    std::vector<Ref<RenderTexture>> awaitingPicture;
    mutable FramePictures framePictures{frames};
};

}  // namespace mavu::Lumbrix::Controllers

namespace mavu {
using Lumbrix::Controllers::Animation3dController;
}
