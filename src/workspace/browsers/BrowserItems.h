#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Graphic;
class Image;
class ListCell;
class TypeList;

/// What the browsers do to their rows and grids, whatever they list.
struct BrowserItems {
    /// Has the first text at or below the node show the key in the user's language.
    static void setLabel(const Ref<SceneNode>& node, const std::string& key);
    /// Fills a title cell from the name of its row.
    static void setTitle(const Ref<ListCell>& cell, const std::string& rowName);
    /// Leaves nothing of a recycled cell's entry: no listener, no mark, no icon and no load that is under way.
    static void reset(const Ref<ListCell>& cell);

    /// From the actor's package, else from the program's own `resPath` + `icon`. For a list cell start it on the image,
    /// so that it ends when the cell is recycled.
    static Routine loadIcon(Ref<Image> image, std::string icon, bool iconInAB, std::string resPath);
    static Routine imageFadeInE(Ref<Graphic> graphic);
    /// Runs `imageFadeInE` on the graphic itself, for the same reason.
    static void fadeIn(const Ref<Graphic>& graphic);
    /// After a frame, when what was destroyed has let go of its pictures.
    static Routine unloadUnusedAssets();

    /// Both spare the child "subContent" and its fixed controls, which are those that the layout ignores.
    static bool holdsItems(const TypeList& grid);
    static void destroyItems(const TypeList& grid);
};

}  // namespace mavu
