// The pictures that pass between the view and the host.

#include "engine/core/Strings.h"
#include "foundation/files/SystemIOEx.h"
#include "scene/bridge/HostMessages.h"

namespace mavu {

namespace {

/// "file:///home/a.png" keeps its leading "/"; "file:///C:/a.png" does not.
std::string withoutScheme(const std::string& url) {
    std::string path = replaceAll(url, "file://", "");
    const bool hasDrive = path != url && path.size() > 2 && path[0] == '/' && path[2] == ':' &&
                          std::isalpha(static_cast<unsigned char>(path[1]));
    return hasDrive ? path.substr(1) : path;
}

}  // namespace

float QmZk2m::GetRX(float w, float h) {
    while (std::fmod(w, h) > 0) w = std::exchange(h, std::fmod(w, h));
    return h;
}

QmZk2m::R QmZk2m::GetR(float w, float h) {
    const float divisor = GetRX(w, h);
    return {w / divisor, h / divisor};
}

Routine QmZk2m::paintingImages(std::string) {
    co_return;  // WIRE(bridge): needs the camera rig.
}

std::string QmZk2m::referPath() {
    return SystemIOEx::autoCreatePath(QmApp::persistentDataPath() + "/refer") + "/temp.png";
}

Routine QmZk2m::newRefer(std::string) {
    co_return;  // WIRE(bridge): needs the capture camera.
}

void QmZk2m::cleanPatingImage() {
    // WIRE(bridge): needs the camera rig.
}

void QmZk2m::selectedImages(const std::string& json) {
    std::vector<std::string> paths = fromJson<SelectedImagesJ>(json).urls;
    for (auto& path : paths) path = withoutScheme(path);
    _selectedImageUrls = std::move(paths);
}

}  // namespace mavu
