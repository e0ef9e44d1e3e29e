#pragma once

#include "engine/widgets/events/Handlers.h"
#include "scene/bridge/QmZk2m.h"
#include "workspace/browsers/QmSideSheetPanel.h"

namespace mavu {

class Texture;
class Texture2D;
class Toggle;
class TypeList;
class TypeList_Title;

/// The sheet of the open model's scene archives. An archive is a ".json" with an ".ainfo" and a ".jpg" beside it, and
/// goes by the path of the first.
class QmArchivePanel2 : public QmSideSheetPanel<QmArchivePanel2> {
public:
    /// What an ".ainfo" holds.
    struct ArchiveInfo : ArchiveNames {
        ArchiveInfo() : ArchiveNames{.tag = "默认组", .name = "未命名"} {}

        std::string figuroId, figuroFileName;
        bool upload = false;        ///< The host has a copy.
        bool dependencies = false;  ///< It uses object packages.

        void setDependencies(const std::vector<QmArchive::DependencieInfo>& list);
        static void describe(Class<ArchiveInfo>& c);
    };

    /// On each row: a tap selects it alone, a drag over rows selects them all, and a double press reads it.
    class MultipleSelect : public Component,
                           public IPointerDownHandler,
                           public IPointerEnterHandler,
                           public IPointerClickHandler {
    public:
        Ref<QmArchivePanel2> parent;

        void onPointerDown(PointerEvent& event) override;
        void onPointerEnter(PointerEvent& event) override;
        void onPointerClick(PointerEvent& event) override;
    };

    static constexpr float doubleClickTime = 0.35f;
    static constexpr const char* AInfoFileType = ".ainfo";
    static constexpr const char* MAVU = "mavu_";
    /// The group of the automatic saves.
    static constexpr const char* tempTag = "临时动作存档";

    Ref<Toggle> itemMold;
    Ref<Texture> unknow;  ///< Stands in for a thumbnail.
    /// The selected rows, in the order of their selection. A row is named by its archive's path.
    std::vector<Ref<Toggle>> vSelects;

    // QmArchivePanel2Files.cpp: writing and reading archives.
    static std::string rootPath();
    /// Counts the saves of the open model.
    static int newIndex();
    static std::string newFileName();
    static std::string infoPath(const std::string& fullPath);
    static std::string thumbnailPath(const std::string& fullPath);
    /// All that an archive may consist of, the scene first.
    static std::vector<std::string> filesOf(const std::string& fullPath);
    /// A missing, empty or damaged file is rebuilt from the archive's own actor line and time. Without a scene to
    /// rebuild it from, a missing one is replaced by a default one.
    static ArchiveInfo getArchiveInfo(const std::string& fullPath);
    /// Run at start: gives back the record of each archive whose save was cut short before it, or whose record is
    /// damaged, and removes what a cut-short deletion left.
    static void repairFolder();
    /// A rewritten file keeps its place in the order of creation.
    static void saveNewArchive(const std::string& fullPath, const ArchiveInfo& info);
    /// Writes the scene alone and gives its path. A failure raises an error.
    static std::string save(const std::string& fName);

    /// Saves a temporary archive.
    Routine auto_save();
    /// Loads the archive, or asks the host for it when its row is selected and its scene is not here.
    void read(const std::string& path);
    /// Loads, or asks the host for, the packages that the last load lacked, and then reads the archive again.
    static Routine loadDependencies(std::string filePath);
    /// The host has stored the archive that was last saved or fetched.
    void refreshArchiveFinish();

    /// Lets the user frame the thumbnail first.
    Routine on_save();
    void on_ok();
    void on_cancel();
    void on_read();

    // QmArchivePanel2.cpp: the sheet.
    void onPanelVisible(bool v);
    /// Lists the open model's archives in that folder, newest first.
    void initDirectory(const std::string& path);
    Routine onLoadImage(Ref<Transform> row, std::string path);
    void showButtons(bool v) override;
    void updateFileButtons();

    void onMultipleSelect(Ref<Toggle> row);
    void onOneSelect(Ref<Toggle> row);
    /// Folding a group ends the selection.
    void onUnselect(Ref<Toggle> toggle);
    /// The ".json" of the first selected archive.
    std::string selectAinfoFullPath() const;

    Routine on_rename();
    Routine on_editTag();
    Routine on_delete();
    /// The host's answer brings the sheet back.
    Routine on_refresh();
    /// Reserved for a group's actions, which no header offers.
    void on_updownload() { Log::error("//todo... on_updownload"); }
    void on_share() { Log::error("//todo... on_share"); }

    static void describe(Class<QmArchivePanel2>& c);

private:
    /// Its last value is the thumbnail, which the caller owns; none if the archive could not be written.
    static Routine writeArchive(std::string fName, ArchiveInfo info);
    static std::optional<ArchiveInfo> rebuildArchiveInfo(const std::string& fullPath);
    Routine frameThumbnail();
    /// Loads first the packages of its props that are offered and not loaded yet, which would otherwise be missing.
    void load(const std::string& path);
    void loadNow(const std::string& path);
    void requestDownload(const std::string& path, const Ref<Toggle>& row);

    Ref<TypeList> typeList() const;
    std::vector<Ref<TypeList_Title>> groups() const;
    /// Made if need be.
    Ref<TypeList_Title> groupOf(const std::string& tag);
    /// Drops the groups that have lost their last archive, and keeps the automatic saves last.
    void tidyGroups();
    Routine initContentE();
    void listArchive(const std::string& fullPath);
    void clearSelection();
    void updateEmptyHint() const;
    /// In no group as yet, and with neither mark.
    Ref<Toggle> createRow(const std::string& fullPath, const ArchiveInfo& info);
    /// At the very top, and lit.
    Ref<Toggle> addSavedRow(const std::string& fullPath, const ArchiveInfo& info, const Ref<Texture2D>& thumbnail);
    static void showUploadState(const Ref<Toggle>& row, bool uploaded, bool download);

    Ref<Toggle> lastToggle;  ///< The row last pressed, and when.
    double lastClickTime = 0;

    bool saveing = false;  ///< The framing screen is up.
    bool saveOK = false;
    /// The archive that the host has yet to report on.
    ArchiveInfo saveAInfo;
    std::string saveAInfoPath;
    Ref<Toggle> saveArchiveToggle;
};

}  // namespace mavu
