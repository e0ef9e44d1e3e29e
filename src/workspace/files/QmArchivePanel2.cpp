#include "workspace/files/QmArchivePanel2.h"

#include "engine/render/Texture.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "ui/loaders/LocalImageLoaders.h"
#include "ui/widgets/lists/TypeList.h"

namespace mavu {

void QmArchivePanel2::onPanelVisible(bool v) {
    // WIRE(files): the rest of the sheet's showing and hiding.
    if (v) return getView("view_save")->setActive(false);
    stopAllRoutines();
    NodusEx::destroyChildrenGO(typeList());
    vSelects.clear();
    on_cancel();
}

Ref<TypeList> QmArchivePanel2::typeList() const { return find<TypeList>("view/scroll/content"); }

Ref<Toggle> QmArchivePanel2::createRow(const std::string& fullPath, const ArchiveInfo& info) {
    auto row = NodusEx::instantiateEx<Toggle>(itemMold, typeList()->transform(), false);
    row->setName(fullPath);
    row->setGroup(get<ToggleGroup>());
    row->setInteractable(false);
    row->find<Text>("name")->setText(info.name);
    showUploadState(row, false, false);
    // WIRE(files): add its MultipleSelect.
    return row;
}

Ref<Toggle> QmArchivePanel2::addSavedRow(const std::string& fullPath, const ArchiveInfo& info,
                                         const Ref<Texture2D>& thumbnail) {
    const Ref<Toggle> row = createRow(fullPath, info);
    const Ref<TypeList_Title> group = typeList()->addItem(info.tag, row->transform());
    if (!group->isOpen()) group->setIsOpen(true);
    if (auto buttons = group->find("buttons")) NodusEx::destroyChildrenGO(buttons);
    group->transform()->setSiblingIndex(0);
    group->list()->setSiblingIndex(1);
    row->transform()->setSiblingIndex(0);
    row->setIsOn(true);

    const auto icon = row->find<RawImage>("icon");
    icon->getOrAdd<ImageFileLoader>()->setTexture(thumbnail);
    icon->setNativeSize();
    return row;
}

void QmArchivePanel2::showUploadState(const Ref<Toggle>& row, bool uploaded, bool download) {
    row->find("uploadState/uploaded")->setActive(uploaded);
    row->find("uploadState/download")->setActive(download);
}

void QmArchivePanel2::describe(Class<QmArchivePanel2>& c) {
    c.base<TBasePanelSingleton>();
    c.field("itemMold", &QmArchivePanel2::itemMold);
    c.property("vSelects", &QmArchivePanel2::vSelects);
    c.property("saveing", &QmArchivePanel2::saveing);
    c.handler("onPanelVisible", &QmArchivePanel2::onPanelVisible);
    c.handler("on_save", &QmArchivePanel2::on_save);
    c.handler("on_ok", &QmArchivePanel2::on_ok);
    c.handler("on_cancel", &QmArchivePanel2::on_cancel);
    c.handler("on_read", &QmArchivePanel2::on_read);
}

}  // namespace mavu
