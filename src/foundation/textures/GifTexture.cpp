#include "foundation/textures/GifTexture.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/WebRequest.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/RectTransform.h"
#include "foundation/textures/Screenshot.h"

namespace mavu {
namespace {

Ref<Material> materialOf(const SceneNode& node) {
    const Ref<Renderer> renderer = node.get<Renderer>();
    return renderer && renderer->sharedMaterial() ? renderer->material() : nullptr;
}

}  // namespace

Routine GifTexture::download() {
    if (FAILED_IF(m_GifFrames != null)) co_return;
    const WebRequest request(m_GifFileNameOrUrl);
    while (!request.isDone()) co_await nextFrame();
    if (failedIf(request.failed(), "www.error=", request.error())) co_return;

    CreateGifFrames(request.data());
    while (getCurrentLoadingState() == LoadingState::InProgress) co_await nextFrame();
}

GifTexture::LoadingState GifTexture::getCurrentLoadingState() {
    return m_GifFrames ? m_GifFrames->state() : LoadingState::Failed;
}

void GifTexture::CreateGifFrames(Bytes glfStream) {
    m_GifFrames = std::make_unique<GifFrames>();
    m_GifFrames->load(std::move(glfStream),
                      {m_EnableAtlas, m_ShrinkFrameToFitTexture, m_MaxTextureCount, m_MaxTextureSize},
                      m_EnableAsyncLoading);
}

Vector2 GifTexture::calculateSizeDelta(Vector2 oldSize, float texWidth, float texHeight) {
    return Screenshot::calculateSize(oldSize, {texWidth, texHeight});
}

void GifTexture::onFrame() {
    const LoadingState state = getCurrentLoadingState();
    if (state == LoadingState::Failed) m_GifFrames.reset();
    if (state != LoadingState::Succeeded) return;

    m_Timer += Time::delta() * m_Speed;
    // A playing picture keeps a window looking, though one of its frames may stand for long.
    World::wantFrameIn(0);
    if (m_CurrentDelay > m_Timer) return;
    m_Timer -= m_CurrentDelay;
    show(m_GifFrames->next());
}

void GifTexture::show(const GifFrames::Frame& frame) {
    m_CurrentDelay = frame.delay;
    const Rect uv = frame.uvRect();
    const Ref<RawImage> rawImage = get<RawImage>();
    const Ref<Image> image = get<Image>();

    if (const Ref<RectTransform> rect = get<RectTransform>(); rect && (rawImage || image))
        rect->setSizeDelta(calculateSizeDelta(rect->sizeDelta(), frame.rect.width, frame.rect.height));
    if (rawImage) {
        rawImage->setTexture(frame.texture);
        rawImage->setUvRect(uv);
    }
    if (image) {
        mavu::destroy(_sprite);
        _sprite = make<Sprite>(frame.texture, frame.rect, Vector2::zero);
        image->setSprite(_sprite);
    }
    if (const Ref<Material> material = materialOf(*this)) {
        material->setMainTexture(frame.texture);
        material->setMainTextureOffset(uv.min());
        material->setMainTextureScale(uv.size());
    }
}

void GifTexture::onDestroy() {
    mavu::destroy(_sprite);
    if (!m_GifFrames) return;
    m_GifFrames.reset();

    if (const Ref<RawImage> rawImage = get<RawImage>()) rawImage->setUvRect({0, 0, 1, 1});
    if (const Ref<RectTransform> rect = get<RectTransform>(); rect && get<Image>()) rect->setSizeDelta(Vector2::zero);
    if (const Ref<Material> material = materialOf(*this)) {
        material->setMainTextureOffset(Vector2::zero);
        material->setMainTextureScale(Vector2::one);
    }
}

void GifTexture::describe(Class<GifTexture>& c) {
    c.field("m_GifFileNameOrUrl", &GifTexture::m_GifFileNameOrUrl);
    c.field("m_EnableAsyncLoading", &GifTexture::m_EnableAsyncLoading);
    c.field("m_EnableAtlas", &GifTexture::m_EnableAtlas);
    c.field("m_MaxTextureSize", &GifTexture::m_MaxTextureSize);
    c.field("m_ShrinkFrameToFitTexture", &GifTexture::m_ShrinkFrameToFitTexture);
    c.field("m_MaxTextureCount", &GifTexture::m_MaxTextureCount);
    c.field("m_Speed", &GifTexture::m_Speed);
    c.handler("download", &GifTexture::download);
}

Routine GifTexture2::download() {
    co_await GifTexture::download();
    if (getCurrentLoadingState() != LoadingState::Succeeded) co_return;

    frameDatas.clear();
    for (int i = 0; i < m_GifFrames->count(); ++i) {
        const GifFrames::Frame& frame = m_GifFrames->next();
        frameDatas.push_back({frame.texture, frame.uvRect()});
    }
    componentRawImage = get<RawImage>();
    if (FAILED_IF(componentRawImage == null)) co_return;
    showFrame(0);
    Input::setGyroEnabled(true);
}

void GifTexture2::onFrame() {
    if (getCurrentLoadingState() != LoadingState::Succeeded || frameDatas.empty()) return;
    showFrame(int(angle(gyroBegin, Input::attitude())) % int(frameDatas.size()));
}

void GifTexture2::showFrame(int index) {
    frameIndex = index;
    if (!componentRawImage) return;
    componentRawImage->setTexture(frameDatas[index].tex);
    componentRawImage->setUvRect(frameDatas[index].uvRect);
}

void GifTexture2::describe(Class<GifTexture2>& c) {
    c.base<GifTexture>();
    c.field("gyroBegin", &GifTexture2::gyroBegin);
    c.property("frameIndex", &GifTexture2::frameIndex);
}

}  // namespace mavu
