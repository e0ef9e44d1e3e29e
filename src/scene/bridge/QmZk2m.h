#pragma once

#include "scene/archive/QmArchive.h"
#include "scene/bridge/QmApp.h"

namespace mavu {

/// What the host is told of an archive besides its path.
struct ArchiveNames {
    std::string tag, name, actorName;
};

/// The only connection between the view and its host. Each message is one JSON object; see docs/host.md.
class QmZk2m : public TSingleton<QmZk2m> {
public:
    enum class VEXA_LANGUAGE { English, Chinese, TChinese };
    /// A reduced ratio.
    struct R {
        float x = 0, y = 0;
    };

    // The messages, in HostMessages.h: to the host,
    struct OpenCompletedJ;
    struct HiddenJ;
    struct ShareContentJ;
    struct SaveToAlbumJ;
    struct SelectImagesJ;
    struct openFunctionDetailJ;
    struct ArchiveInfoJ;
    struct DependenciesJ;
    struct RefreshArchives;
    struct HelpInfoJ;
    struct SetPaintImageJ;
    struct CreatePaintInfoJ;
    // and from it.
    struct OpenFiguroJ;
    struct PaintingImagesJ;
    struct SelectedImagesJ;
    struct archiveDownloadFinishJ;
    struct RefreshArchivesFinishJ;
    struct ScreenOrientationJ;
    struct LanguageSetting;
    struct optimizeSettingClass;

    /// The host has a painting that this view is the reference of.
    bool hasPainting = false;
    /// An archive arrived since the model was opened.
    bool openByArchive = false;

    /// A failure of the host is logged, and the message is lost.
    static void zk2m(const std::string& json);
    /// The same with a log entry.
    static void _zk2m(const std::string& json);
    /// Takes "method^JSON", for the host's own messages only.
    void m2zk(const std::string& method_json);

    void sendPreloadComplete();
    void sendOpenCompleted(const std::string& error);
    /// Hands control back to the host.
    void hidden();
    void shareContent(const std::string& platform, const std::string& mediaType, const std::string& url,
                      const std::string& iconUrl);
    void saveToAlbum(const std::string& url, const std::string& mediaType);
    /// Wait for `selectedImageUrls` afterwards.
    void selectImages(bool multi);
    void openFunctionDetail(const std::string& functionName);
    /// `handle` is "save", "download", "delete", "rename" or "retag".
    void archiveHandle(const std::string& handle, const std::string& path, const ArchiveNames& info = {});
    /// The archive at `path` is read again when the packages have come.
    void downloadDependencies(const std::vector<QmArchive::DependencieInfo>& ds, const std::string& path);
    void refreshArchives();
    void helpHandle(const std::string& handle);
    void setPaintImage(const std::string& url);
    void createPaintInfo(const std::string& url);

    Routine openFiguro(std::string json);
    Routine paintingImages(std::string method_json);
    void selectedImages(const std::string& json);
    Routine archiveDownloadFinishX(std::string json);
    void refreshArchivesFinish(const std::string& json);
    void screenOrientation(const std::string& json);
    Routine setVexaLanguage(std::string json);
    void optimizeSetting(const std::string& json);
    Routine restartOrbel();

    /// None while a pick is pending; empty when nothing was picked.
    const std::optional<std::vector<std::string>>& selectedImageUrls() const { return _selectedImageUrls; }
    /// Where the reference shot goes. Its folder is made.
    static std::string referPath();
    /// Saves the framed view. Its last value is true if the file was written.
    Routine newRefer(std::string url);
    /// Hides the pictures before and behind the scene.
    void cleanPatingImage();
    /// The greatest common divisor of two positive sizes.
    static float GetRX(float w, float h);
    static R GetR(float w, float h);

    // For trying the view without a host: each of these makes up a message from the fields, which the scene sets.
    bool gentlemanMode = false;
    /// The two addresses and those of the packages are paths among the assets.
    std::string actorUrl, archivePath, objectUrl;
    std::vector<QmApp::AssetBundleInfo> objectAssetInfos;
    std::vector<std::string> test_selectedImageUrls;

    void test_openFiguro(const std::string& actorId, const std::string& _actorUrl, bool hasObjects);
    void t_openFiguro_actor_ab();
    void t_openFiguro_object_ab();
    void test_archiveDownloadFinish();
    void test_paintingImage();
    Routine test_selectedImages();
    void test_screenOrientation();
    void testRefreshArchivesFinish();

    static void describe(Class<QmZk2m>& c);

protected:
    void onStart() override;

private:
    static void applySettings(const OpenFiguroJ& visit);
    static void OnOptimizeSetting(bool isOpt);
    /// Its last value is the error text.
    static Routine loadModel(OpenFiguroJ visit);

    std::optional<std::vector<std::string>> _selectedImageUrls;
    std::string path_byDownloadDependencies;
};

}  // namespace mavu
