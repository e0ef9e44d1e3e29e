#pragma once

#include "drawing/document/FrameFiles.h"
#include "drawing/panels/FramePictures.h"
#include "drawing/panels/IFramesController.h"
#include "engine/render/RenderTexture.h"
#include "foundation/TSingleton.h"

namespace mavu::Lumbrix::Controllers {

/// The frames of a painted document: a texture of the paper's size for each, named like its file, with an opacity and
/// an enable flag in the record. The current one is what the canvas paints on.
class MultiFrameController : public TSingleton<MultiFrameController>, public IFramesController {
public:
    std::vector<Ref<RenderTexture>> frames;

    std::shared_ptr<CanvasConfig> config() const override { return _config; }
    bool open(std::shared_ptr<CanvasConfig> c) override;
    void close() override;
    int frameCount() const override { return int(frames.size()); }
    void setCurFrameIndex(int value) override;
    int createFrame(int toIndex = -1) override { return addFrames({nullptr}, toIndex); }
    int copyFrame(int fromIndex, int toIndex = -1) override { return addFrames({getFrame(fromIndex)}, toIndex); }
    Routine loadFrames() override;
    Ref<Texture> getFrameTexture(int index) const override { return getFrame(index); }
    Ref<Texture> getFrameThumbnail(int index) const override;
    void showFrames(const std::string& purpose, const std::vector<int>& indices) override;
    void readAhead(const std::vector<int>& indices) override { framePictures.readAhead(indices); }
    void showThumbnails(int first, int end) override { framePictures.showSmall(first, end); }
    bool isFrameHeld(int index) override;
    void refreshPictures() override { framePictures.update(); }

    /// Adds a copy of each picture, or an empty frame for none, after the others or at `toIndex`, as one step on disk.
    /// The first becomes the current frame. Gives its index.
    int addFrames(const std::vector<Ref<RenderTexture>>& pictures, int toIndex = -1);
    /// Moves and deletes frames as one step on disk, which also stores the pixels of `changed`. The record's index
    /// follows its frame, or stays in range if that is deleted. The canvas keeps its target unless a frame is deleted,
    /// which leaves it without one: set the current frame next.
    void rearrange(const FrameOrder& order, const Ref<RenderTexture>& changed = nullptr);

    /// None, and logged, for a bad index. Its pixels are read if they are not in memory.
    Ref<RenderTexture> getFrame(int index) const;
    /// In a drawn animation only the frames on the screen and some near them are; in a painting all are.
    bool isHeld(int index) const { return framePictures.isHeld(index); }
    int heldCount() const { return framePictures.heldCount(); }
    Ref<RenderTexture> curFrame() const { return getFrame(curFrameIndex()); }
    const std::vector<float>& frameAlphas() const;
    const std::vector<bool>& frameEnables() const;
    /// The setters change only the record.
    float curFrameAlpha() const { return frameAlphas().at(curFrameIndex()); }
    void setCurFrameAlpha(float alpha);
    bool curFrameEnable() const { return frameEnables().at(curFrameIndex()); }
    void setCurFrameEnable(bool enable);

    static void describe(Class<MultiFrameController>& c);

protected:
    void reorder(const FrameOrder& order) override { rearrange(order); }
    void onFrame() override { refreshPictures(); }

private:
    Ref<RenderTexture> newRenderTexture(int index) const;
    Ref<RenderTexture> loadFrame(int index) const;
    /// What is to be written for a frame that ends up at that index.
    static FrameFiles::Content saveFrame(const Ref<RenderTexture>& f, int index);
    /// The files first, and the record in memory only if that worked.
    void store(const FrameOrder& order, const std::vector<FrameFiles::Content>& contents, int current = -1);

    std::shared_ptr<CanvasConfig> _config;
    mutable FramePictures framePictures{frames};
};

}  // namespace mavu::Lumbrix::Controllers

namespace mavu {
using Lumbrix::Controllers::MultiFrameController;
}
