/*
 * Names the JSON keys of the messages that are exchanged with the host. Each `describe` ties a key
 * to a member, and the order of the calls is the order in which the fields are listed. The keys
 * are an agreement with the other side: a member can be renamed freely in C++, but a changed
 * string no longer matches what the host sends or expects. A new member needs a line here, or it
 * stays out of the JSON.
 */
#include "scene/bridge/HostMessages.h"

namespace mavu {

void QmZk2m::OpenCompletedJ::describe(Class<OpenCompletedJ>& c) {
    // Listed first although the struct declares it last: the list sets the order of the JSON, the
    // struct that of the initialisers.
    c.field("method", &OpenCompletedJ::method);
    c.field("error", &OpenCompletedJ::error);
}

void QmZk2m::HiddenJ::describe(Class<HiddenJ>& c) { c.field("method", &HiddenJ::method); }

void QmZk2m::ShareContentJ::describe(Class<ShareContentJ>& c) {
    c.field("method", &ShareContentJ::method);
    // The keys need not follow the order of initialisers, but each must point at its own member; a
    // mix-up between these strings would still compile.
    c.field("platform", &ShareContentJ::platform);
    c.field("mediaType", &ShareContentJ::mediaType);
    c.field("url", &ShareContentJ::url);
    c.field("iconUrl", &ShareContentJ::iconUrl);
}

void QmZk2m::SaveToAlbumJ::describe(Class<SaveToAlbumJ>& c) {
    c.field("method", &SaveToAlbumJ::method);
    c.field("mediaType", &SaveToAlbumJ::mediaType);
    c.field("url", &SaveToAlbumJ::url);
}

void QmZk2m::SelectImagesJ::describe(Class<SelectImagesJ>& c) {
    c.field("method", &SelectImagesJ::method);
    c.field("allowsMultipleSelection", &SelectImagesJ::allowsMultipleSelection);
}

void QmZk2m::openFunctionDetailJ::describe(Class<openFunctionDetailJ>& c) {
    c.field("method", &openFunctionDetailJ::method);
    c.field("functionName", &openFunctionDetailJ::functionName);
}

void QmZk2m::ArchiveInfoJ::describe(Class<ArchiveInfoJ>& c) {
    c.field("method", &ArchiveInfoJ::method);
    c.field("handle", &ArchiveInfoJ::handle);
    c.field("path", &ArchiveInfoJ::path);
    c.field("tag", &ArchiveInfoJ::tag);
    // `name` and `actorName` are separate keys, and so are `path` and `tag`; the host gets each as
    // plain text.
    c.field("name", &ArchiveInfoJ::name);
    c.field("actorName", &ArchiveInfoJ::actorName);
    c.field("figuroId", &ArchiveInfoJ::figuroId);
}

void QmZk2m::DependenciesJ::describe(Class<DependenciesJ>& c) {
    c.field("method", &DependenciesJ::method);
    // The list travels under the short key "ds", not under a longer name.
    c.field("ds", &DependenciesJ::ds);
}

void QmZk2m::RefreshArchives::describe(Class<RefreshArchives>& c) {
    c.field("method", &RefreshArchives::method);
    c.field("figuroId", &RefreshArchives::figuroId);
}

void QmZk2m::HelpInfoJ::describe(Class<HelpInfoJ>& c) {
    c.field("method", &HelpInfoJ::method);
    c.field("handle", &HelpInfoJ::handle);
}

void QmZk2m::SetPaintImageJ::describe(Class<SetPaintImageJ>& c) {
    c.field("method", &SetPaintImageJ::method);
    c.field("url", &SetPaintImageJ::url);
}

void QmZk2m::CreatePaintInfoJ::describe(Class<CreatePaintInfoJ>& c) {
    c.field("method", &CreatePaintInfoJ::method);
    c.field("url", &CreatePaintInfoJ::url);
}

void QmZk2m::OpenFiguroJ::describe(Class<OpenFiguroJ>& c) {
    // Unlike the messages to the host, those from it have no "method" key in the struct, so
    // nothing here tells which message a text holds; the receiver must know that before it picks
    // the type.
    c.field("figuroId", &OpenFiguroJ::figuroId);
    c.field("figuroFileName", &OpenFiguroJ::figuroFileName);
    c.field("figuroName", &OpenFiguroJ::figuroName);
    c.field("modelURL", &OpenFiguroJ::modelURL);
    c.field("objectInfos", &OpenFiguroJ::objectInfos);
    c.field("resourceURL", &OpenFiguroJ::resourceURL);
    c.field("gentlemanMode", &OpenFiguroJ::gentlemanMode);
    c.field("pcMode", &OpenFiguroJ::pcMode);
    c.field("tips", &OpenFiguroJ::tips);
    c.field("watermark", &OpenFiguroJ::watermark);
    c.field("watermarkName", &OpenFiguroJ::watermarkName);
    c.field("watermarkTitle", &OpenFiguroJ::watermarkTitle);
    c.field("userName", &OpenFiguroJ::userName);
    c.field("imageSharePlatforms", &OpenFiguroJ::imageSharePlatforms);
    c.field("gifSharePlatforms", &OpenFiguroJ::gifSharePlatforms);
    c.field("mp4SharePlatforms", &OpenFiguroJ::mp4SharePlatforms);
    // The same key as in `optimizeSettingClass`, which carries the setting on its own.
    c.field("optimize", &OpenFiguroJ::optimize);
}

void QmZk2m::PaintingImagesJ::describe(Class<PaintingImagesJ>& c) {
    c.field("urls", &PaintingImagesJ::urls);
    c.field("size", &PaintingImagesJ::size);
}

// Shares the key "urls" with `PaintingImagesJ`, where the position in the list has a meaning.
void QmZk2m::SelectedImagesJ::describe(Class<SelectedImagesJ>& c) { c.field("urls", &SelectedImagesJ::urls); }

void QmZk2m::archiveDownloadFinishJ::describe(Class<archiveDownloadFinishJ>& c) {
    c.field("path", &archiveDownloadFinishJ::path);
    // The same key and element type as in `OpenFiguroJ`, so both messages describe objects alike.
    c.field("objectInfos", &archiveDownloadFinishJ::objectInfos);
}

void QmZk2m::RefreshArchivesFinishJ::describe(Class<RefreshArchivesFinishJ>& c) {
    c.field("refreshType", &RefreshArchivesFinishJ::refreshType);
}

void QmZk2m::ScreenOrientationJ::describe(Class<ScreenOrientationJ>& c) {
    c.field("screenOrientation", &ScreenOrientationJ::screenOrientation);
}

void QmZk2m::LanguageSetting::describe(Class<LanguageSetting>& c) { c.field("language", &LanguageSetting::language); }

void QmZk2m::optimizeSettingClass::describe(Class<optimizeSettingClass>& c) {
    c.field("optimize", &optimizeSettingClass::optimize);
}

}  // namespace mavu
