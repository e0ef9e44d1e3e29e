/*
 * Exports the view as a picture, or other media through a handle set from outside, and then offers
 * the result for sharing. on_export turns the pressed button into a media type, and export_ awaits
 * the handle, whose last value must be an ExportDate. It then flashes the picture, passes the file
 * to the album and enables the matching share buttons. exportTypes has to be set before the panel
 * is shown, and hiding the panel resets it together with the handle. The exporting flag admits one
 * export at a time.
 */
#include "workspace/files/QmExportPanel.h"

#include <fmt/chrono.h>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "foundation/files/SystemIOEx.h"
#include "foundation/textures/RenderTarget.h"
#include "foundation/textures/Screenshot.h"
#include "scene/bridge/QmConfig.h"
#include "scene/bridge/QmZk2m.h"
#include "scene/camera/QmCamera.h"
#include "scene/camera/QmScreenshotCamera.h"
#include "scene/sky/QmSky.h"
#include "tween/TimeEquation.h"
#include "ui/stock/Message.h"
#include "workspace/files/QmWaterMark.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

using MediaType = QmExportPanel::MediaType;

constexpr std::string_view exportButtons = "view/bg/buttonsA", shareButtons = "view/bg/buttonsB";
// An export button is named by this prefix and the name of its media type, as "_exportJpg". offer
// builds that name and on_export takes it apart, so buttons and enum names must agree.
constexpr std::string_view exportPrefix = "_export";
constexpr float flashTime = 1.5f, flashFadeTime = 0.5f;

std::string typeName(MediaType type) { return std::string(enumName(type)); }

/// Raw frame files are no pictures. Only the last extension counts: a folder may be named anything.
bool isFrameFile(const std::string& path) { return Path::extension(path) == ".bmp"; }

// The result goes into the caller's optional, which must outlive this routine. The watermark is
// active only for the capture, and the scope exit hides it even if the routine is stopped halfway.
Routine captureWatermark(std::optional<Screenshot>& shot, int width, int height) {
    const auto watermark = QmWaterMark::singleton();
    watermark->setActive(true);
    const ScopeExit hide([&] {
        if (watermark) watermark->setActive(false);
    });
    // Lets a frame pass with the watermark active before its camera is captured.
    co_await nextFrame();
    shot.emplace(width, height, watermark->uiCamera());
    co_await until([&] { return shot->done; });
}

}  // namespace

// The type brings its own dot, as in ".jpg". The time is local and counts to the second.
std::string QmExportPanel::fullPath(const std::string& folder, const std::string& name, const std::string& type) {
    return fmt::format("{}/{}_{:%Y_%m_%d_%H_%M_%S}{}", SystemIOEx::autoCreatePath(folder), Path::asNamePart(name),
                       fmt::localtime(std::time(nullptr)), type);
}

std::string QmExportPanel::getExportPath(const std::string& name, const std::string& type) {
    return fullPath(QmApp::persistentDataPath() + "/export", name, type);
}

std::string QmExportPanel::getScreenshotPath(const std::string& name, const std::string& type) {
    return fullPath(QmApp::persistentDataPath() + "/screenshot", name, type);
}

std::string QmExportPanel::getExportIconPath(const std::string& name) {
    return fullPath(Paths::cache() + "/export_icon", name, ".jpg");
}

void QmExportPanel::onViewLoadComplete() {
    screenshotFlash = find("view/screenshotFlash");
    outline = screenshotFlash->find<RectTransform>("outline");
    imageUI = outline->find<RawImage>("image");
    screenshotFlash->setActive(false);
}

void QmExportPanel::onPanelVisible(bool v) {
    QmMainPanel::singleton()->setCtrlButtonsVisible(!v);
    if (!v) {
        exportTypes = {MediaType::Image};
        exportHandle = nullptr;
        mediaType = MediaType::Image;
        mediaUrl.clear();
        // Only reports a texture that is still held; releasing it is left to flashFile and to the
        // next export.
        FAILED_IF(screenshotTexture != null, screenshotTexture);
        return;
    }

    failedIf(exportTypes.empty(), "exportTypes == null");
    std::vector<std::string> offered;
    for (const MediaType type : exportTypes) {
        // One media type stands for two file formats: Image and Gif together enable the buttons
        // Jpg, Png and Gif.
        if (type == MediaType::Image)
            offered.insert(offered.end(), {"Jpg", "Png"});
        else
            offered.push_back(typeName(type));
    }
    offer(exportButtons, exportPrefix, offered);
    // Nothing can be shared until an export has succeeded, so the whole row starts disabled.
    offer(shareButtons, "_", {});
    if (auto colors = UIManager::singletonT()->find<UIPanel>("colorPanel_1"); colors && colors->visible())
        colors->startOut();
}

// Sets each button of the row, so a call replaces the previous choice instead of adding to it, and
// an empty list disables them all.
void QmExportPanel::offer(std::string_view row, std::string_view prefix, const std::vector<std::string>& names) const {
    for (auto& button : find(row)->getAllInChildren<Button>(Inactive::Include))
        button->setInteractable(
            std::ranges::any_of(names, [&](auto& name) { return button->name() == concat(prefix, name); }));
}

Routine QmExportPanel::on_export(Ref<Button> button) {
    // Without a handle of its own the panel exports a screenshot. The choice stays until the panel
    // is hidden.
    if (!exportHandle) exportHandle = exportScreenshot;
    const auto type = enumFromName<MediaType>(replaceAll(button->name(), exportPrefix, ""));
    return failedIf(!type, "no media type is named like ", button) ? nullptr : export_(*type);
}

void QmExportPanel::setExporting(bool value) {
    exporting = value;
    // What is being exported must stay as it is until the end.
    find<Button>("view/bg/_close")->setInteractable(!value);
}

Routine QmExportPanel::export_(MediaType type) {
    // Must come before the scope exit: a second press refused here would otherwise unlock the
    // panel under the export that is still running.
    if (exporting) co_return;
    setExporting(true);
    const ScopeExit ready([this] {
        if (!appIsQuitting()) setExporting(false);
    });
    if (FAILED_IF(screenshotTexture != null, screenshotTexture)) mavu::destroy(std::exchange(screenshotTexture, {}));

    // Kept in a variable because it is asked afterwards whether it failed. A failure shows a
    // message, while a handle that ends without a value ends the export silently.
    const Routine work = exportHandle(type);
    const auto result = (co_await work).get<ExportDate>();
    if (work && work.failed()) co_return UIManager::message()->show("导出失败");
    if (!result) co_return;
    // These two checks only report; the export goes on either way.
    failedIf(isFrameFile(result->mediaPath),
             "exportDate.mediaPath.IndexOf(imageFileType) >= 0  exportDate.mediaPath=", result->mediaPath);
    failedIf(isFrameFile(result->iconPath),
             "exportDate.iconPath.IndexOf(imageFileType) >= 0  exportDate.iconPath=", result->iconPath);
    if (!result->screenshotPath.empty()) co_await flashFile(result->screenshotPath);

    // The file format no longer matters from here on: album and sharing both get "Image" for a Jpg
    // and for a Png.
    if (type == MediaType::Jpg || type == MediaType::Png) type = MediaType::Image;
    QmZk2m::singleton()->saveToAlbum(result->mediaPath, typeName(type));
    UIManager::message()->show("导出成功!\n可以在相册中查看!");
    setShareParam(type, result->mediaPath, result->iconPath);
}

Routine QmExportPanel::exportScreenshot(MediaType type) {
    const std::string actorId = QmApp::singleton()->actorId;
    const std::string path = getScreenshotPath(actorId, "." + toLower(typeName(type)));

    const auto sky = QmSky::singleton();
    const bool transparent = type == MediaType::Png;
    // Remembers the sky setting before it is changed and puts it back on each way out, including
    // the exceptions thrown below. The singleton is asked for again because the sky may be gone by
    // then.
    const ScopeExit restoreSky([&, mavuSky = sky->mavuSky()] {
        if (transparent && QmSky::singleton()) sky->setMavuSky(mavuSky);
    });
    if (transparent) {
        sky->setMavuSky(false);
        // The sky was just switched off, and the picture must come from a frame drawn after that.
        co_await nextFrame();
    }

    // Any index but -1 doubles both sides: a frame of 960 by 540 is exported as 1920 by 1080.
    const int scale = QmCamera::singleton()->safeFrameIndex == -1 ? 1 : 2;
    const auto frame = QmCamera::singleton()->getSafeFrameWH();
    const int width = frame.first * scale, height = frame.second * scale;
    std::optional<Screenshot> watermark;
    if (QmWaterMark::singleton()->watermarkEnable) co_await captureWatermark(watermark, width, height);

    // An automatic save may be taking its thumbnail.
    co_await until([] { return !QmScreenshotCamera::singletonGO()->activeSelf(); });
    QmScreenshotCamera::Using scope;
    Screenshot shot(width, height, scope.camera());
    // A camera that draws nothing, as under a painting, would keep the export and its panel waiting for ever.
    int framesLeft = 120;
    // The first 120 checks without a picture go on waiting and the next one gives up. Since the
    // wait ends in both cases, shot.done has to be looked at again.
    co_await until([&] { return shot.done || framesLeft-- == 0; });
    if (!shot.done) throw IoError("the camera drew no picture to export");
    // Else it would go on drawing the large picture in every frame.
    scope.Dispose();

    if (watermark) {
        const RenderTarget target(width, height);
        // The order counts: the watermark is drawn second, so it lies over the picture.
        target.blit(shot.renderTexture, 1);
        target.blit(watermark->renderTexture, 1);
        // No value counts as a failure, just like false. The exception reaches export_ as a failed
        // routine, which shows the message.
        if (!(co_await TextureEx::save(target.renderTexture, path, QmConfig::JpgQuality)).valueOr(false))
            throw IoError("the picture was not exported: " + path);
    } else {
        TextureEx::save(shot.texture(), path, QmConfig::JpgQuality);
    }
    co_await nextFrame();

    // This path takes its own time stamp, which may be later than that of the picture, so neither
    // can be derived from the other and both are passed on.
    const std::string iconPath = getExportIconPath(actorId);
    // Made from the plain shot and not from the combined target, so the icon carries no watermark.
    TextureEx::save(shot.clampSize(QmConfig::IconSize).scaleTexture, iconPath, QmConfig::JpgQuality);
    co_await nextFrame();
    co_yield atOnce(ExportDate{path, iconPath, path});
}

// Shows the picture as read back from the file. If it cannot be loaded, the flash is left out and
// the export still counts as done.
Routine QmExportPanel::flashFile(std::string path) {
    screenshotTexture = TextureEx::newTempTexture2D(1, 1);
    const ScopeExit release([this] { mavu::destroy(std::exchange(screenshotTexture, {})); });
    if (TextureEx::load(screenshotTexture, path)) co_await showFlash(screenshotTexture);
}

Routine QmExportPanel::showFlash(Ref<Texture2D> texture) {
    const auto group = screenshotFlash->get<CanvasGroup>();
    screenshotFlash->setActive(true);
    group->setAlpha(1);
    imageUI->setTexture(texture);
    const Vector2 room = screenshotFlash->find<RectTransform>("size")->rect().size();
    outline->setSizeDelta(Screenshot::calculateSize(room, texture->size()));

    // Stands for 1.5 seconds and fades for another 0.5. At t = 0.25 of the eased fade the alpha is
    // 0.75.
    co_await realSeconds(flashTime);
    for (float t : TimeEquation().outCubic().play(flashFadeTime)) {
        group->setAlpha(1 - t);
        co_await nextFrame();
    }
    // Let go of before flashFile destroys the texture.
    imageUI->setTexture(nullptr);
    screenshotFlash->setActive(false);
}

void QmExportPanel::setShareParam(MediaType type, const std::string& url, const std::string& icon) {
    mediaType = type;
    mediaUrl = url;
    iconUrl = icon;
    switch (type) {
        case MediaType::Image:
        case MediaType::Jpg:
        case MediaType::Png: return offer(shareButtons, "_", imageSharePlatforms);
        case MediaType::Gif: return offer(shareButtons, "_", gifSharePlatforms);
        case MediaType::Mp4: return offer(shareButtons, "_", mp4SharePlatforms);
    }
    // Reached only by a value outside the cases above, since each of them returns.
    offer(shareButtons, "_", {});
    Log::error("shareType=", int(type));
}

void QmExportPanel::on_share(Ref<Button> button) {
    if (mediaUrl.empty()) return UIManager::message()->show("亲! 请先操作后再分享!");
    // Drops the leading "_" that offer puts before a platform's name.
    QmZk2m::singleton()->shareContent(button->name().substr(1), typeName(mediaType), mediaUrl, iconUrl);
}

void QmExportPanel::describe(Class<QmExportPanel>& c) {
    c.base<TBasePanelSingleton>();
    c.property("exporting", &QmExportPanel::exporting);
    c.handler("onViewLoadComplete", &QmExportPanel::onViewLoadComplete);
    c.handler("onPanelVisible", &QmExportPanel::onPanelVisible);
    c.handler("on_export", &QmExportPanel::on_export);
    c.handler("on_share", &QmExportPanel::on_share);
}

}  // namespace mavu
