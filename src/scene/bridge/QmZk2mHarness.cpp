// Made-up host messages, for trying the view on its own.

#include "engine/core/Resources.h"
#include "scene/bridge/HostMessages.h"

namespace mavu {

namespace {

// A path that Resources cannot locate is returned unchanged.
std::string inProject(const std::string& path) { return Resources::locate(path).value_or(path); }

}  // namespace

// Goes through m2zk instead of calling openFiguro, so the separator, the list of allowed names and
// the JSON are exercised too. The archive message follows at once and waits for the actor on its
// own.
void QmZk2m::test_openFiguro(const std::string& actorId, const std::string& _actorUrl, bool hasObjects) {
    OpenFiguroJ visit{.figuroId = actorId,
                      .figuroFileName = "test_figuroFileName",
                      .figuroName = actorId + "中文",
                      .modelURL = _actorUrl,
                      .gentlemanMode = gentlemanMode,
                      .userName = "unknow",
                      .imageSharePlatforms = {"qzone", "weibo"},
                      .gifSharePlatforms = {"qq", "qzone"},
                      .mp4SharePlatforms = {"weixin", "wxTimeline", "qq"}};
    if (hasObjects) visit.objectInfos = objectAssetInfos;
    // Changes the copies in the message; objectAssetInfos keeps its asset paths for the next try.
    for (auto& package : visit.objectInfos) package.url = inProject(package.url);
    m2zk("openFiguro^" + toJson(visit));
    test_archiveDownloadFinish();
}

void QmZk2m::t_openFiguro_actor_ab() { test_openFiguro("test_ab", inProject(actorUrl), true); }

void QmZk2m::t_openFiguro_object_ab() { test_openFiguro("test_ab", inProject(objectUrl), false); }

void QmZk2m::test_archiveDownloadFinish() {
    // Without an archive path the test opens the model alone.
    if (archivePath.empty()) return;
    const QmApp::AssetBundleInfo package{
        .url = inProject("packages/studio_props.mavu"), .types = "object_", .name = "test", .moId = "studio_props"};
    m2zk("archiveDownloadFinishX^" + toJson(archiveDownloadFinishJ{archivePath, {package}}));
}

void QmZk2m::test_paintingImage() {
    PaintingImagesJ painting{test_selectedImageUrls, {2000, 2000}};
    // One picture lies before the scene and one behind it, so more than two have no use. An empty
    // list asks for a reference shot instead.
    if (painting.urls.size() > 2) painting.urls.resize(2);
    m2zk("paintingImages^" + toJson(painting));
}

// Skips m2zk and hands over the pick after a second, during which code that waits for a selection
// can be watched.
Routine QmZk2m::test_selectedImages() {
    co_await realSeconds(1);
    selectedImages(toJson(SelectedImagesJ{test_selectedImageUrls}));
}

void QmZk2m::test_screenOrientation() { m2zk("screenOrientation^" + toJson(ScreenOrientationJ{5})); }

// Type 1 takes the branch that ends a refresh, not the one that opens the panel.
void QmZk2m::testRefreshArchivesFinish() { refreshArchivesFinish(toJson(RefreshArchivesFinishJ{1})); }

}  // namespace mavu
