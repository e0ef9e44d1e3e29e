#pragma once

#include "scene/objects/QmBaseObject.h"
#include "workspace/browsers/QmBaseItemPanel2.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {

class ColorPicker;
class RawImage;

/// Dresses the selected item, or else all actors. It lists the first one's own material sets and then the catalogue,
/// and edits the key colours of what that one wears.
class QmMaterialPanel2 : public QmBaseItemPanel2<QmMaterialPanel2>, public QmMainPanel::IReset {
public:
    static constexpr const char* preColorKeyA = "matA";
    static constexpr const char* preColorKeyB = "matB";
    static constexpr int noSlot = -1;

    /// For an item's own sets: the plain one, then one for each of its shaders.
    std::vector<Ref<Texture>> icons;
    std::vector<std::string> names;
    int vItemIndex = 0;  ///< The row of the set that is worn.
    Ref<ColorPicker> colorPicker;
    std::vector<Ref<Image>> imageColors;  ///< One for each slot.
    QmBaseObject::MaterialColor curMaterialColor;
    int curColorIndex = 0;

    static std::vector<Ref<QmBaseObject>> selectObjects();
    Ref<Image> curImage() const { return isEditing() ? imageColors[curColorIndex] : nullptr; }

    // QmMaterialPanel2.cpp: the list and the grid.
    void onViewLoadComplete() override;
    void onPanelVisible(bool v);
    void onActorQuit() { vItemIndex = 1; }
    void onSelectObject();
    bool isTitle(int index) override { return row(index).title; }
    int GetNumberOfCells(VirtualList&) override { return rowCount(); }
    std::string getMaterialName(int index) const { return row(index).name; }
    void itemVisibilityChanged(Ref<ListCell> cell) override;
    Routine onLoadMaxView2() override;
    void onLoadMaxViewUpdate() override;
    void onMaxViewHide() override;
    void onSelectMaterial(const Ref<Toggle>& toggle, int dataIndex, const std::string& matName);

    // QmMaterialPanel2Colors.cpp: the key colours.
    void doReset() override;
    /// With `all` it goes back to the first slot.
    void updateColorPanel(bool all);
    void onSetColor(Color c);
    void onBeginColor(Color c);
    void onEndColor(Color c);
    void on_colors();
    void on_colors_close();
    void on_preColorsA() { showColorView(presetsA); }
    void on_preColorsB() { showColorView(presetsB); }
    void on_pre_colors_close() { showColorView(keyColors); }
    void on_mcolor(Ref<Button> button);
    void on_preColor(Ref<Button> swatch);
    void on_longPreColor(Ref<ClickHandler> swatch);

    static void describe(Class<QmMaterialPanel2>& c);

private:
    static constexpr std::string_view keyColors = "view_colors", presetsA = "view_pre_colorsA",
                                      presetsB = "view_pre_colorsB";

    /// An own set or a catalogue entry, as it is shown.
    struct Row {
        std::string name, label;
        Ref<Texture> icon;
        bool title = false;
    };

    static Ref<QmBaseObject> firstObject();
    static int ownCount();
    static int rowCount();
    Row row(int index) const;
    /// Ties a cell of the list or the grid to its row, and gives its picture.
    Ref<RawImage> fill(const Ref<Toggle>& toggle, int index);
    void createGridItem(int index);
    void wear(const std::string& matName);
    void readItemIndex();
    void updateTogglesUI();

    void initPreColors();
    /// One of the three; any other name hides them all.
    void showColorView(std::string_view shown);
    int slotCount() const { return int(std::min(curMaterialColor.colors.size(), imageColors.size())); }
    bool isEditing() const { return curColorIndex != noSlot && curColorIndex < slotCount(); }
    void updateMButton();
    std::function<void()> slotRestorer();
    std::function<void()> colorRestorer();

    bool isReading = false;  ///< The picker is being told, and must not answer.
};

}  // namespace mavu
