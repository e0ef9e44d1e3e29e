#pragma once

#include "drawing/engine/Brush.h"
#include "engine/core/Component.h"
#include "foundation/TSingleton.h"

namespace mavu::Lumbrix::Controllers {

/// All brushes, the shortcut slots that choose among them, and the colour. They are stored when the application goes
/// to the background.
class Brushs : public TSingleton<Brushs> {
public:
    struct ShortcutInfo {
        bool enable = false;
        int brushIndex = 0;

        static void describe(Class<ShortcutInfo>& c);
    };

    /// The record of the slots' file.
    struct ShortcutInfosJ {
        std::vector<ShortcutInfo> shortcutInfos;

        static void describe(Class<ShortcutInfosJ>& c);
    };

    /// An empty entry is a gap in the list.
    std::vector<Ref<Brush>> brushs;
    Color color = Color::black;
    std::vector<ShortcutInfo> shortcutInfos;
    int curShortcutIndex = 0;

    Ref<Brush> curBrush() const { return getBrush(curBrushIndex()); }
    int curBrushIndex() const { return getBrushIndex(curShortcutIndex); }
    /// Puts that brush into the current slot and readies the canvas for it.
    void setCurBrushIndex(int index);
    ShortcutInfo& curShortcutInfo() { return shortcutInfos.at(curShortcutIndex); }

    Ref<Brush> getBrush(int index) const { return brushs.at(index); }
    int getBrushIndex(int shortcutIndex) const { return shortcutInfos.at(shortcutIndex).brushIndex; }
    Ref<Brush> getBrushByShortcut(int shortcutIndex) const { return getBrush(getBrushIndex(shortcutIndex)); }

    /// -1 applies the current slot again.
    void useShortcutInfo(int shortcutIndex);
    void addShortcutInfo(int sIndex, int bIndex);
    void removeShortcutInfo(int sIndex);
    /// Reads the slots, of which there are at least two, and the colour.
    void initShortcutInfos(int shortcutCount);
    /// Gives every brush its default settings.
    void reset();

    static std::string shortcutInfosPath();
    void openShortcutInfosJson();
    void deleteShortcutInfosJson();
    void openBrushArchivePath();

    static void describe(Class<Brushs>& c);

protected:
    void onAppBackground(bool inBackground) override;

private:
    bool isBrush(int index) const;
    void readShortcutInfos();
};

}  // namespace mavu::Lumbrix::Controllers
