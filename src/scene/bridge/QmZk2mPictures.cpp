// The pictures that pass between the view and the host.

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "foundation/files/SystemIOEx.h"
#include "foundation/textures/Screenshot.h"
#include "foundation/textures/TextureEx.h"
#include "scene/bridge/HostMessages.h"
#include "scene/bridge/QmConfig.h"
#include "scene/bridge/ViewCapture.h"
#include "scene/camera/QmCamera.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"

namespace mavu {

namespace {

/// Metres from the camera: before everything in the scene, and behind it.
constexpr float frontDistance = 0.2f, backDistance = 600;

/// A reference shot of the canvas's size must fit into memory.
bool isCanvasSide(int pixels) { return pixels > 0 && pixels <= 16384; }

// Makes the canvas the first safe frame, as a reduced ratio and in pixels: 2000 x 1500 is entered
// as 4:3 and as 2000 x 1500. Both sides must be above zero, which paintingImages checks.
void frameCanvas(Vector2 canvas) {
    const auto rig = QmCamera::singleton();
    const auto [width, height] = rig->getSafeFrameWH();
    Log::info(formatText("{0}x{1},{2},{3}", canvas.x, canvas.y, width, height));
    const QmZk2m::R ratio = QmZk2m::GetR(canvas.x, canvas.y);
    Log::info(formatText("R[{0},{1}]", ratio.x, ratio.y));
    rig->safeFrameResolutions[0] = {ratio.x, ratio.y};
    rig->safeFramePixelResolutions[0] = canvas;
    rig->setSafeFrame(0, -1);
}

void showPainting(Transform& plane, Material& material, const std::string& url, Vector2 size, float distance) {
    const auto picture = make<Texture2D>();
    picture->setName(replaceAll(url, "file://", ""));
    TextureEx::load(picture, picture->name());
    // The material holds the only use of the old picture here, so it is destroyed before the
    // reference to it is replaced.
    destroyNow(material.mainTexture());
    material.setMainTexture(picture);
    plane.setLocalScale({size.x, size.y, 1});
    plane.setLocalPosition({0, 0, distance});
    plane.setActive(true);
}

void logTriple(std::string_view pattern, Vector3 v) { Log::info(formatText(pattern, v.x, v.y, v.z)); }

/// "file:///home/a.png" keeps its leading "/"; "file:///C:/a.png" does not.
std::string withoutScheme(const std::string& url) {
    std::string path = replaceAll(url, "file://", "");
    // The drive letter is looked for only if a scheme was removed, so a path that came without one
    // is returned as it was.
    const bool hasDrive = path != url && path.size() > 2 && path[0] == '/' && path[2] == ':' &&
                          std::isalpha(static_cast<unsigned char>(path[1]));
    return hasDrive ? path.substr(1) : path;
}

}  // namespace

// Euclid's method on floats: for 2000 and 1500 the remainder is 500, then 1500 leaves 0 against
// 500, and 500 is the result. If `w` is the smaller, the first round swaps the two.
float QmZk2m::GetRX(float w, float h) {
    while (std::fmod(w, h) > 0) w = std::exchange(h, std::fmod(w, h));
    return h;
}

QmZk2m::R QmZk2m::GetR(float w, float h) {
    const float divisor = GetRX(w, h);
    return {w / divisor, h / divisor};
}

// Fits the view to the host's canvas and then shows its pictures, or answers with a reference shot
// if none came. A bad size ends it before anything has changed.
Routine QmZk2m::paintingImages(std::string method_json) {
    Log::info("paintingImages");
    auto [urls, size] = fromJson<PaintingImagesJ>(method_json);
    Log::info(formatText("paintingImages: urls count[{0}]", urls.size()));
    if (failedIf(size.size() < 2 || !isCanvasSide(size[0]) || !isCanvasSide(size[1]), "paintingImages: bad size ",
                 toJson(size)))
        co_return;
    hasPainting = true;
    // What works on the painting's layers can now be pressed.
    for (auto& panel : UIManager::singleton()->getCurPanels())
        if (panel) panel->updateUI();
    const Vector2 canvas{float(size[0]), float(size[1])};
    frameCanvas(canvas);

    const auto rig = QmCamera::singleton();
    // Height of the view at the front plane's distance, so that the picture fills it exactly. With
    // a field of view of 40 degrees it is 2 * 0.2 * tan(20°), about 0.146.
    const float height = 2 * frontDistance * std::tan(rig->mainCamera()->fieldOfView() * Deg2Rad / 2);
    const float aspect = canvas.x / canvas.y;
    Log::info(formatText("HFOV[{0}]", height));
    Log::info(formatText("ASP[{0}]", aspect));
    Log::info(formatText("HFOV x ASP[{0}]", height * aspect));

    if (urls.empty()) {
        // The host is told of the shot only once newRefer has reported it as written.
        const std::string path = referPath();
        if ((co_await newRefer(path)).valueOr(false)) setPaintImage(path);
        co_await nextFrame();
        co_return;
    }
    // Fills a single entry up with an empty string, so both can be tested below. An empty entry
    // leaves its plane as it is.
    urls.resize(2);
    const Vector2 frontSize(height * aspect, height);
    if (const auto front = rig->vpFrontendLayerT(); !urls[0].empty()) {
        showPainting(*front, *rig->vpFrontendLayerMat(), urls[0], frontSize, frontDistance);
        logTriple("scal: {0},{1},{2}", front->localScale());
        logTriple("pos: {0},{1},{2}", front->localPosition());
    }
    if (!urls[1].empty())
        showPainting(*rig->vpBackendLayerT(), *rig->vpBackendLayerMat(), urls[1],
                     frontSize * (backDistance / frontDistance), backDistance);
}

std::string QmZk2m::referPath() {
    return SystemIOEx::autoCreatePath(QmApp::persistentDataPath() + "/refer") + "/temp.png";
}

// Stays false when captureView ends without calling back, as it does when the scene is hidden. The
// lambda may refer to the locals because the capture is awaited here.
Routine QmZk2m::newRefer(std::string url) {
    bool written = false;
    co_await captureView([&](Screenshot& shot) {
        TextureEx::save(shot.texture(), url, QmConfig::JpgQuality);
        written = true;
    });
    co_yield atOnce(written);
}

// The textures stay on their materials; showPainting destroys them when the next pictures come.
void QmZk2m::cleanPatingImage() {
    QmCamera::singleton()->vpBackendLayerT()->setActive(false);
    QmCamera::singleton()->vpFrontendLayerT()->setActive(false);
}

// Ends the wait begun by selectImages. An empty list is stored too, which tells a cancelled pick
// from a pending one.
void QmZk2m::selectedImages(const std::string& json) {
    std::vector<std::string> paths = fromJson<SelectedImagesJ>(json).urls;
    for (auto& path : paths) path = withoutScheme(path);
    _selectedImageUrls = std::move(paths);
}

}  // namespace mavu
