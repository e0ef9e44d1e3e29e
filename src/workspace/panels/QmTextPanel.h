#pragma once

#include "scene/objects/QmTextObject.h"
#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

class Button;
class DragPositionButton;

/// The sheet on which bubbles are written. Pulled up, it shows the latest texts, to be added again with one tap.
class QmTextPanel : public TBasePanelSingleton<QmTextPanel> {
public:
    using TextInfo = QmTextInfo;
    /// The history's file.
    struct J {
        std::vector<TextInfo> textInfos;

        static void describe(Class<J>& c) { c.field("textInfos", &J::textInfos); }
    };

    static constexpr const char* NameIndexKey = "QmTextPanel.nameIndex";

    std::vector<TextInfo> textInfos;  ///< Oldest first; their rows run the other way.
    Ref<Button> itemPrefab;
    Ref<Transform> root;
    int maxInUI = 10;
    int maxInScene = 10;
    Ref<QmTextObject> textPrefab;
    int nameIndex = 0;     ///< The number of the next bubble.
    std::string iconName;  ///< And its icon.

    Ref<Sprite> getIcon(const std::string& name) const;
    /// The bubbles that are visible.
    int curCount() const;
    static std::string textInfosPath();
    void openJson();
    void deleteJson();

    void onViewLoadComplete();
    void onViewUnload();
    Routine onUIScreenChange();
    void onPanelVisible(bool v);

    void on_add();
    void on_clear();
    void on_selectIcon() { find("view/icons")->setActive(true); }
    void on_icon(Ref<Button> button);
    void onBeginDrag(Ref<DragPositionButton> button);
    void onEndDrag(Ref<DragPositionButton> button);
    void onInputFieldBegin();
    void onInputFieldEnd();

    static void describe(Class<QmTextPanel>& c);

protected:
    void onCreate() override;

private:
    /// Clearing needs a bubble in the scene.
    void showClear() const;

    Ref<DragPositionButton> grip() const;
    void saveItem(const TextInfo& info);
    void createItem(const TextInfo& info);
    Routine add2Scene(TextInfo info);
    std::string takeName();
    Routine fillHistoryE();
    Routine fadeCloseE(Ref<DragPositionButton> button);
    Routine lowerE();
    void showClose(float alpha);

    StartedRoutine filling, moving;
};

}  // namespace mavu
