/*
 * Loads row thumbnails and builds the delete question for the file lists.
 */
#include "workspace/files/FileRows.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/render/Texture.h"
#include "engine/widgets/RawImage.h"
#include "ui/loaders/LocalImageLoaders.h"
#include "ui/stock/MessageBox.h"

namespace mavu {

Routine FileRows::loadThumbnail(Ref<Transform> row, Ref<Texture> placeholder, std::string path) {
    const auto icon = row->find<RawImage>("icon");
    if (icon->texture() != placeholder || !Files::exists(path)) co_return;
    const auto loader = icon->getOrAdd<ImageFileLoader>();
    loader->path = path;
    co_await loader->doE();
    // The row may have been destroyed during the wait, and a failed load leaves no texture; in
    // both cases the size stays as it was.
    if (loader && loader->vTexture) icon->rectTransform().setSizeDelta(loader->vTexture->size());
}

Ref<MessageBox> FileRows::askToDelete(const std::vector<std::string>& names) {
    constexpr size_t mostNames = 14;
    std::string lines = "\n";
    for (size_t i = 0; i < std::min(names.size(), mostNames); ++i)
        lines += concat("「", MessageBox::literal(names[i]), "」\n");
    // The number is the total: 20 names give 14 lines and then "… (20)". MessageBox::literal keeps
    // markup typed into a name from being applied.
    if (names.size() > mostNames) lines += concat("… (", names.size(), ")\n");
    return UIManager::messageBox()->show(formatText(Localization::translate("确定删除<size=24>{0}</size>吗?"), lines),
                                         "删除", "取消");
}

}  // namespace mavu
