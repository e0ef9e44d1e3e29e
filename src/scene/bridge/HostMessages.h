/*
 * Defines the plain structs behind the JSON messages, which are nested in `QmZk2m`. Those to the
 * host carry a fixed `method` that names the message; those from the host have defaults that stand
 * when a key is absent. They are aggregates without constructors, so a sender can fill one by
 * position, and the order of the members is part of how they are used.
 */
#pragma once

#include "scene/bridge/QmZk2m.h"

namespace mavu {

// To the host. `method` is written first.

struct QmZk2m::OpenCompletedJ {
    // Stands before `method`, so an initialiser with one value sets the error and leaves the
    // message's name alone. The other messages to the host keep the same order.
    std::string error;
    std::string method = "openCompleted";
    static void describe(Class<OpenCompletedJ>& c);
};

struct QmZk2m::HiddenJ {
    std::string method = "hidden";
    static void describe(Class<HiddenJ>& c);
};

struct QmZk2m::ShareContentJ {
    // Four strings in a row: swapped initialisers would compile and send the wrong content.
    std::string platform, mediaType, url, iconUrl;
    std::string method = "shareContent";
    static void describe(Class<ShareContentJ>& c);
};

struct QmZk2m::SaveToAlbumJ {
    std::string mediaType, url;
    std::string method = "saveToAlbum";
    static void describe(Class<SaveToAlbumJ>& c);
};

struct QmZk2m::SelectImagesJ {
    bool allowsMultipleSelection = false;
    std::string method = "selectImages";
    static void describe(Class<SelectImagesJ>& c);
};

struct QmZk2m::openFunctionDetailJ {
    std::string functionName;
    std::string method = "openFunctionDetail";
    static void describe(Class<openFunctionDetailJ>& c);
};

struct QmZk2m::ArchiveInfoJ {
    // Filled by position, the sixth value is `figuroId`; a seventh would replace the message's
    // name.
    std::string handle, path, tag, name, actorName, figuroId;
    std::string method = "archive";
    static void describe(Class<ArchiveInfoJ>& c);
};

struct QmZk2m::DependenciesJ {
    // Needs its own braces in an initialiser, since it is a list even for one entry.
    std::vector<std::string> ds;
    std::string method = "downloadDependencies";
    static void describe(Class<DependenciesJ>& c);
};

struct QmZk2m::RefreshArchives {
    std::string figuroId;
    std::string method = "refreshArchives";
    static void describe(Class<RefreshArchives>& c);
};

struct QmZk2m::HelpInfoJ {
    std::string handle;
    std::string method = "help";
    static void describe(Class<HelpInfoJ>& c);
};

struct QmZk2m::SetPaintImageJ {
    std::string url;
    // Starts with a capital, unlike most names above; the text goes out as written.
    std::string method = "SetPaintImage";
    static void describe(Class<SetPaintImageJ>& c);
};

struct QmZk2m::CreatePaintInfoJ {
    std::string url;
    std::string method = "CreatePaint";
    static void describe(Class<CreatePaintInfoJ>& c);
};

// From the host. A missing key keeps the default.

struct QmZk2m::OpenFiguroJ {
    std::string figuroId, figuroFileName, figuroName, modelURL;
    std::vector<QmApp::AssetBundleInfo> objectInfos;
    std::string resourceURL;
    // `tips` and `watermark` are on unless the host turns them off, while the two modes must be
    // asked for.
    bool gentlemanMode = false, pcMode = false, tips = true, watermark = true;
    std::string watermarkName, watermarkTitle, userName;
    std::vector<std::string> imageSharePlatforms, gifSharePlatforms, mp4SharePlatforms;
    bool optimize = false;
    static void describe(Class<OpenFiguroJ>& c);
};

struct QmZk2m::PaintingImagesJ {
    // The order decides which picture is which, and either list is empty when its key is absent,
    // so check the length before indexing.
    std::vector<std::string> urls;  ///< The picture in front of the scene, then the one behind it.
    std::vector<int> size;          ///< The canvas's width and height in pixels.
    static void describe(Class<PaintingImagesJ>& c);
};

struct QmZk2m::SelectedImagesJ {
    std::vector<std::string> urls;
    static void describe(Class<SelectedImagesJ>& c);
};

struct QmZk2m::archiveDownloadFinishJ {
    std::string path;
    std::vector<QmApp::AssetBundleInfo> objectInfos;
    static void describe(Class<archiveDownloadFinishJ>& c);
};

struct QmZk2m::RefreshArchivesFinishJ {
    // An absent key gives 0 and so counts as a refresh of the list.
    int refreshType = 0;  ///< 1 ends an upload; any other value a refresh of the list.
    static void describe(Class<RefreshArchivesFinishJ>& c);
};

struct QmZk2m::ScreenOrientationJ {
    int screenOrientation = 0;
    static void describe(Class<ScreenOrientationJ>& c);
};

struct QmZk2m::LanguageSetting {
    // Empty when the host sends no language.
    std::string language;
    static void describe(Class<LanguageSetting>& c);
};

struct QmZk2m::optimizeSettingClass {
    bool optimize = false;
    static void describe(Class<optimizeSettingClass>& c);
};

}  // namespace mavu
