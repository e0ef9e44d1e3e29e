#pragma once

#include "scene/objects/QmObjectData.h"
#include "workspace/browsers/QmBaseItemPanel2.h"

namespace mavu {

class InputField;
class RawImage;

/// The browser from which props, hairstyles, sceneries and skies are added. Below its grid lies a button for each
/// package of the kind that it shows.
class QmObjectPanel2 : public QmBaseItemPanel2<QmObjectPanel2> {
public:
    using AssetInfo = QmObjectData::AssetInfo;

    std::string objectType;  ///< A package type. It counts from the next showing on.
    Ref<Button> loadObjectAssetBundleButtonMold;
    int vItemIndex = 0;  ///< The entry last tapped in the grid.
    int loadIndex = 0;   ///< The first entry that has no place in the grid yet.
    Ref<Toggle> autoLoadSetting;
    float cellSizeX = 345;  ///< Width of a package button on narrow screens.

    void onCreateActorComplete();
    void onViewLoadComplete() override;
    /// The first showing of a visit loads the packages of the auto-load list.
    Routine onPanelVisible(bool v);
    void showBubblesTips() override;
    void initItems() override;

    const AssetInfo& getObjectInfo(int index) const { return entries().at(index); }
    bool isTitle(int index) override { return getObjectInfo(index).title; }
    int GetNumberOfCells(VirtualList&) override { return int(entries().size()); }
    void itemVisibilityChanged(Ref<ListCell> cell) override;

    Routine onLoadMaxView2() override;
    void onLoadMaxViewUpdate() override {}
    void onMaxViewHide() override;

    /// Adds the object to the scene, unless that is full.
    void handler(const AssetInfo& info);

    void on_inputField_updateUI(Ref<InputField> field);
    void on_inputFieldChange(Ref<InputField> field);
    void on_inputFieldEnd() {}
    void on_autoLoadSetting_updateUI(Ref<Toggle> t);
    void on_autoLoadSetting(Ref<Toggle> t);

    static void describe(Class<QmObjectPanel2>& c);

private:
    const QmObjectData::AssetInfos& entries() const;
    Routine autoLoadE();
    static Routine loadIconE(Ref<RawImage> image, AssetInfo info);

    void createMissingButtonsMax();
    void createButtonMax(const AssetInfo& info, int index);
    void createObjectAssetBundleButtons();
    void createObjectAssetBundleButton(const QmApp::Offer& package);
    std::vector<Ref<Transform>> packageButtons() const;
    /// The list keeps its rows until it reloads, and must not ask for one that has gone.
    void followCatalogue();
    void setAutoLoad(const std::string& moId, bool on);
    Routine loadObjectAssetBundleE(QmApp::Offer package, Ref<Button> button);

    std::string shownType;  ///< The list may still be scrolling while it fades out for another kind.
    bool listed = false;    ///< The list has been filled for this showing.
};

}  // namespace mavu
