#pragma once

#include "engine/core/Component.h"
#include "foundation/textures/GifFrames.h"

namespace mavu {

class RawImage;
class Sprite;

/// Plays a GIF on the raw image, image or renderer of its object, once `download` has been run.
class GifTexture : public Component {
public:
    using LoadingState = GifFrames::LoadingState;

    std::string m_GifFileNameOrUrl;
    bool m_EnableAsyncLoading = true;
    bool m_EnableAtlas = true;
    int m_MaxTextureSize = 2048;
    bool m_ShrinkFrameToFitTexture = false;
    int m_MaxTextureCount = 1;
    float m_Speed = 1;

    /// Ends when the frames are decoded, or could not be.
    virtual Routine download();
    /// Failed when there are no frames.
    LoadingState getCurrentLoadingState();
    void CreateGifFrames(Bytes glfStream);

    /// The largest size of the frame's shape within `oldSize`.
    static Vector2 calculateSizeDelta(Vector2 oldSize, float texWidth, float texHeight);

    static void describe(Class<GifTexture>& c);

protected:
    void onFrame() override;
    void onDestroy() override;

    std::unique_ptr<GifFrames> m_GifFrames;

private:
    void show(const GifFrames::Frame& frame);

    /// Scaled seconds.
    float m_Timer = 0;
    float m_CurrentDelay = 0;
    Ref<Sprite> _sprite;
};

/// Picks the frame by the device's tilt instead: one frame for each degree away from `gyroBegin`.
class GifTexture2 : public GifTexture {
public:
    struct FrameData {
        Ref<Texture2D> tex;
        Rect uvRect;
    };

    std::vector<FrameData> frameDatas;
    Ref<RawImage> componentRawImage;
    Quaternion gyroBegin;
    int frameIndex = 0;

    Routine download() override;

    static void describe(Class<GifTexture2>& c);

protected:
    void onFrame() override;

private:
    void showFrame(int index);
};

}  // namespace mavu
