/*
 * Writes the rig's slots and switches into a record and puts them back. Saving copies the rig's
 * state and places the picture, as a PNG, beside the archive. Loading parses the record, checks
 * the indexes and list sizes, and only then copies the slots; depending on a one-shot switch it
 * also changes the current slot and the view. Bloom and picture are replaced either way.
 */
#include "scene/camera/QmCameraArchive.h"

#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "foundation/textures/TextureEx.h"
#include "scene/archive/QmArchive.h"

namespace mavu {
namespace {

// The range is half open: for a frame index, outside(-1, -1, 6) is false and outside(6, -1, 6) is
// true.
bool outside(int index, int first, int end) { return index < first || index >= end; }

/// The indexes come from a file, and lead into fixed tables.
bool refused(const QmCameraArchive::J& j) {
    if (failedIf(!j.cameraDatas, "j.cameraDatas == null")) return true;
    const size_t count = j.cameraDatas->size();
    // The slots are later copied into an array of fixed size, so a longer list would write past
    // its end.
    if (failedIf(count != QmCamera::slotCount, "j.cameraDatas.Length != 2  j.cameraDatas.Length=", count)) return true;
    const bool badSlot = std::ranges::any_of(*j.cameraDatas, [](const QmCamera::CameraData& data) {
        // The list of angles must match the lens table too, because curFov() looks up fovIndex in
        // it.
        return data.fovs.size() != QmCamera::lensCount || outside(data.fovIndex, 0, QmCamera::lensCount) ||
               outside(data.safeFrameIndex, -1, QmCamera::safeFrameCount);
    });
    return failedIf(badSlot || outside(j.curCameraDataIndex, 0, QmCamera::slotCount),
                    "camera record out of range  j=", toJson(j));
}

void showPicture(QmCamera& rig, const QmCameraArchive::J& j, const std::string& path) {
    const Ref<Transform> plane = rig.bgImageT();
    // The plane hangs below the main camera, so the stored pose is relative to the eye and the
    // picture follows the view.
    plane->setLocalPosition(j.bgImagePositon);
    plane->setLocalEulerAngles(j.bgEulerAngles);
    plane->setLocalScale(j.bgImagelScale);
    plane->setActive(true);

    const auto picture = make<Texture2D>();
    picture->setName(path);
    rig.bgImageMat()->setMainTexture(picture);
    TextureEx::load(picture, path);
    picture->setWrapMode(WrapMode::Clamp);
}

}  // namespace

// "a/b.json" gives "a/b_bg.png"; a path without that ending just gets the suffix.
std::string QmCameraArchive::picturePath(std::string archivePath) {
    constexpr std::string_view extension = ".json";
    if (archivePath.ends_with(extension)) archivePath.resize(archivePath.size() - extension.size());
    return archivePath + "_bg.png";
}

std::string QmCameraArchive::saveJson() {
    const auto rig = QmCamera::singleton();
    const Ref<Transform> plane = rig->bgImageT();
    const auto picture = rig->bgImageMat()->mainTexture().as<Texture2D>();
    J j;
    j.cameraDatas.emplace(rig->cameraDatas.begin(), rig->cameraDatas.end());
    j.curCameraDataIndex = rig->curCameraDataIndex;
    j.bloom = rig->bloom();
    j.bgImageEnable = picture != null;
    j.bgImagePositon = plane->localPosition();
    j.bgEulerAngles = plane->localEulerAngles();
    j.bgImagelScale = plane->localScale();
    if (picture && !QmArchive::curPath->empty()) savePicture(picture, picturePath(*QmArchive::curPath));
    return _saveJson(j);
}

void QmCameraArchive::savePicture(const Ref<Texture2D>& picture, const std::string& path) {
    // Encoding is repeated only for a new version, but the bytes are written on every call, since
    // the path may differ.
    if (pngVersion != picture->version()) png = picture->encodeToPNG();
    pngVersion = picture->version();
    Files::writeBytes(path, png);
}

void QmCameraArchive::loadJson(const std::string& json) {
    const bool showsView = date2CameraEnable();
    // Reset before anything can return, so that a refused record does not leave the switch off for
    // the next load.
    setDate2CameraEnable(true);
    const J j = showsView ? _readJson<J>(json) : fromJson<J>(json);
    if (refused(j)) return;

    const auto rig = QmCamera::singleton();
    std::ranges::copy(*j.cameraDatas, rig->cameraDatas.begin());
    if (showsView) {
        rig->curCameraDataIndex = j.curCameraDataIndex;
        rig->date2Camera();
    }
    rig->setBloom(j.bloom);
    // The old picture goes first, so a record without one leaves none behind.
    rig->onActorQuit();
    if (j.bgImageEnable) showPicture(*rig, j, picturePath(*QmArchive::curPath));
}

void QmCameraArchive::J::describe(Class<J>& c) {
    c.base<QmNodeArchive::J>();
    c.field("cameraDatas", &J::cameraDatas);
    c.field("bloom", &J::bloom);
    c.field("curCameraDataIndex", &J::curCameraDataIndex);
    c.field("bgImageEnable", &J::bgImageEnable);
    c.field("bgImagePositon", &J::bgImagePositon);
    c.field("bgEulerAngles", &J::bgEulerAngles);
    c.field("bgImagelScale", &J::bgImagelScale);
}

}  // namespace mavu
