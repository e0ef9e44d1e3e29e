#pragma once

#include "drawing/document/CanvasConfig.h"
#include "drawing/panels/QmPaintOpenHandle.h"
#include "engine/widgets/events/Handlers.h"
#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

class Button;
class FrameDocumentPanel;
class Sprite;
class Toggle;
class TypeList_Title;

/// The browser of drawing documents, and the one place where a document is created, opened, saved and closed.
class QmCreateFilePanel : public TBasePanelSingleton<QmCreateFilePanel> {
public:
    /// A selected row.
    struct ToggleConfig {
        Ref<Toggle> toggle;
        std::shared_ptr<CanvasConfig> config;
    };

    /// On each row: a tap selects it alone, and a drag across rows adds or removes each.
    class MultipleSelect : public Component,
                           public IPointerDownHandler,
                           public IPointerEnterHandler,
                           public IPointerClickHandler {
    public:
        Ref<QmCreateFilePanel> parent;
        std::shared_ptr<CanvasConfig> config;

        void onPointerDown(PointerEvent& event) override;
        void onPointerEnter(PointerEvent& event) override;
        void onPointerClick(PointerEvent& event) override;
    };

    /// By kind: the group of a document without a tag.
    static constexpr const char* defaultTags[] = {"OneFrame", "绘画", "2D动画", "3D动画", "条慢"};

    Ref<Toggle> itemMold;
    /// What a row shows until its icon is loaded.
    Ref<Texture> unknow;
    /// By kind.
    std::vector<Ref<Sprite>> typeIcon;
    /// In the order of selection.
    std::vector<ToggleConfig> vSelects;
    /// The open document, if there is one.
    std::shared_ptr<CanvasConfig> openingConfig;

    // QmCreateFilePanel.cpp: the list, and what is done to the selected documents.
    void onPanelVisible(bool v);
    /// None for a folder that is not listed. Without `config` the record is read from the folder.
    Ref<Toggle> createItem(const std::string& folder, std::shared_ptr<CanvasConfig> config = nullptr);
    void onMultipleSelect(const ToggleConfig& row);
    void onOneSelect(const ToggleConfig& row);
    void onUnselect(Ref<Toggle> toggle);
    void updateFileButtons();
    /// The open document is among the selected ones.
    bool isOpen() const;

    void on_copy();
    Routine on_delete();
    Routine on_rename();
    Routine on_editTag();
    /// Neither leaves half a document behind. A failure is logged and gives false.
    static bool copyFolder(const std::string& source, const std::string& target);
    static bool folderDelete(const std::string& path);

    // QmCreateFilePanelOpening.cpp: the open document.
    bool opening() const { return openingConfig != nullptr; }
    CanvasConfig::Type openingFileType() const { return openingConfig->type; }
    Routine open(std::shared_ptr<CanvasConfig> config, QmPaintOpenHandle openHandle);
    /// Returns before the editor has finished. Nothing happens without an open document.
    void saveFile();
    void closeFile();
    void updateTopButtons();

    void on_createMultiFramePaint() { chooseKind(CanvasConfig::Type::MultiFramePaint); }
    void on_createAnimation2dPaint() { chooseKind(CanvasConfig::Type::Animation2dPaint); }
    void on_createAnimation3dPaint() { chooseKind(CanvasConfig::Type::Animation3dPaint); }
    void on_createStripComics() { chooseKind(CanvasConfig::Type::StripComics); }
    void on_createExit();
    /// The button's name gives the size.
    Routine on_new(Ref<Button> b);
    Routine on_load();
    Routine on_back2Paint();
    Routine on_closePaint();
    Routine on_close3d();
    void on_loadRefer();

    static void describe(Class<QmCreateFilePanel>& c);

protected:
    void onCreate() override;

private:
    Ref<Transform> content() const { return find("view/scroll/content"); }
    Routine initContentE();
    Routine loadImage(Ref<Transform> row, std::shared_ptr<CanvasConfig> config);
    /// Makes it if need be.
    Ref<TypeList_Title> groupOf(const CanvasConfig& config);
    void updateEmptyHint() const;
    /// With the words that the program put into it in the user's language.
    static std::string shownName(const CanvasConfig& config);
    void clearSelection();
    /// These say in a toast why not.
    bool hasSelection() const;
    bool hasOneSelection() const;
    bool selectionIsClosed(const std::string& otherwise) const;

    void chooseKind(CanvasConfig::Type type);
    /// None, and logged, for a kind that has no editor.
    Ref<FrameDocumentPanel> editorOf(CanvasConfig::Type type) const;
    /// Reads the record anew and gives its editor; none, and logged, for one that cannot be opened.
    Ref<FrameDocumentPanel> readForOpening(CanvasConfig& config) const;
    Routine showEditor();
    /// Gives true when the open document may be closed: all of it is written, or the user gives up what is not.
    Routine mayClose();

    Routine initContentC;
    std::shared_ptr<CanvasConfig> newCanvasConfig;
};

}  // namespace mavu
