/*
 * Keeps the shortcut slots pointing at brushes that exist and brings the canvas in line with the
 * current one. The current brush is not stored itself: it follows from the current slot and that
 * slot's brush index, so a change to either switches brushes. Both ways of switching finish the
 * stroke first and end in `setCurBrushIndex`. The brush list must be filled before
 * `initShortcutInfos`, and the slots must exist before a current brush is asked for.
 */
#include "drawing/engine/Brushs.h"

#include "drawing/engine/CanvasController.h"
#include "drawing/engine/ScreenCameraController.h"
#include "drawing/engine/filters/RenderSwatch.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/io/Url.h"
#include "foundation/files/SystemIOEx.h"

namespace mavu::Lumbrix::Controllers {
namespace {

// The colour is kept in the preferences, apart from the slots' JSON file.
constexpr const char* colorKey = "Brushs.color";

/// A key can change the brush while the pen is down.
void finishStroke() {
    if (const auto input = ScreenCameraController::singleton()) input->finishStroke();
}

}  // namespace

// Rejects gaps in the list as well as indices outside it.
bool Brushs::isBrush(int index) const { return index >= 0 && index < int(brushs.size()) && brushs[index]; }

void Brushs::setCurBrushIndex(int index) {
    if (FAILED_IF(!isBrush(index), index)) return;
    // Must come before the slot changes: a stroke's context asks for the current brush at each
    // use, so a late finish would run the new brush's filters on the old stroke.
    finishStroke();
    curShortcutInfo().brushIndex = index;
    curBrush()->renderSwatch->resetMaterials();
    // From here on `curBrush` is the new brush, as the slot has already been written.
    CanvasController::singleton()->setOneDrawMode(curBrush()->oneDrawMode);
}

void Brushs::useShortcutInfo(int shortcutIndex) {
    // With three slots, -1 to 2 are accepted. The cast matters: compared as unsigned, -1 would
    // become a huge number and be refused.
    if (FAILED_IF(shortcutIndex < -1 || shortcutIndex >= int(shortcutInfos.size()), shortcutIndex)) return;
    finishStroke();
    if (shortcutIndex != -1) curShortcutIndex = shortcutIndex;
    // Writes the slot's own index back, which changes nothing there but readies the materials and
    // the canvas.
    setCurBrushIndex(curBrushIndex());
}

void Brushs::addShortcutInfo(int sIndex, int bIndex) {
    // A bad brush index is reported and ignored, whereas a slot out of range makes `at` throw.
    if (!FAILED_IF(!isBrush(bIndex), bIndex)) shortcutInfos.at(sIndex) = {true, bIndex};
}

// The slot stays in the list with its brush index, so the slots after it keep their numbers.
void Brushs::removeShortcutInfo(int sIndex) { shortcutInfos.at(sIndex).enable = false; }

void Brushs::initShortcutInfos(int shortcutCount) {
    // The defaults go in first, and the file then replaces what it can. With five brushes, slot 0
    // gets brush 0 and slot 1 gets brush 4; further slots start disabled.
    shortcutInfos.assign(std::max(shortcutCount, 2), {});
    shortcutInfos[0] = {true, 0};
    shortcutInfos[1] = {true, int(brushs.size()) - 1};
    guarded([this] { readShortcutInfos(); }, this);
    color = Preferences::getColor(colorKey, Color::black);
}

void Brushs::readShortcutInfos() {
    if (!Files::exists(shortcutInfosPath())) return;
    // The whole file is parsed before any slot is touched. Stored slots beyond the present count
    // are dropped, and one whose brush no longer exists leaves the default in place.
    const auto stored = fromJson<ShortcutInfosJ>(Files::readText(shortcutInfosPath())).shortcutInfos;
    for (size_t slot = 0; slot < std::min(stored.size(), shortcutInfos.size()); ++slot)
        if (const int brushIndex = stored[slot].brushIndex; !FAILED_IF(!isBrush(brushIndex), brushIndex))
            shortcutInfos[slot] = stored[slot];
}

// Gaps are skipped. Without slots there is no current brush to apply again, and looking one up
// would throw.
void Brushs::reset() {
    for (const Ref<Brush>& brush : brushs)
        if (brush) brush->reset();
    // The default variant may paint in another mode than the one that was chosen.
    if (!shortcutInfos.empty()) useShortcutInfo(-1);
}

void Brushs::onAppBackground(bool inBackground) {
    // What has not been read yet must not be overwritten.
    if (!inBackground || shortcutInfos.empty()) return;
    guarded([this] { Files::writeText(shortcutInfosPath(), toJson(ShortcutInfosJ{shortcutInfos})); }, this);
    for (const Ref<Brush>& brush : brushs)
        if (brush && brush->initialized()) guarded([&] { brush->save(); }, brush.get());
    Preferences::setColor(colorKey, color);
}

std::string Brushs::shortcutInfosPath() {
    return SystemIOEx::autoCreatePath(Paths::data() + "/shortcutBrushInfos") + "/shortcutBrushInfos.json";
}

void Brushs::openShortcutInfosJson() {
    Log::info(shortcutInfosPath());
    Url::open(shortcutInfosPath());
}

// The slots in memory stay as they are, so the file is written again when the application next
// goes to the background.
void Brushs::deleteShortcutInfosJson() { Files::remove(shortcutInfosPath()); }

void Brushs::openBrushArchivePath() { Url::open(Brush::brushArchiveFolder()); }

void Brushs::ShortcutInfo::describe(Class<ShortcutInfo>& c) {
    c.field("enable", &ShortcutInfo::enable);
    c.field("brushIndex", &ShortcutInfo::brushIndex);
}

void Brushs::ShortcutInfosJ::describe(Class<ShortcutInfosJ>& c) {
    c.field("shortcutInfos", &ShortcutInfosJ::shortcutInfos);
}

void Brushs::describe(Class<Brushs>& c) {
    c.base<TSingleton>();
    c.field("brushs", &Brushs::brushs);
    c.field("color", &Brushs::color);
    c.property("shortcutInfos", &Brushs::shortcutInfos);
    c.property("curShortcutIndex", &Brushs::curShortcutIndex);
    c.property("curBrushIndex", &Brushs::curBrushIndex);
    // Built from the brush that is current at the time of the call.
    c.property("curSettings", [](Brushs& self) { return Brush::BrushArchive(*self.curBrush()); });
    c.handler("openShortcutInfosJson", &Brushs::openShortcutInfosJson);
    c.handler("deleteShortcutInfosJson", &Brushs::deleteShortcutInfosJson);
    c.handler("openBrushArchivePath", &Brushs::openBrushArchivePath);
}

}  // namespace mavu::Lumbrix::Controllers
