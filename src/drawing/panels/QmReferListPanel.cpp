/*
 * Fills a strip with small pictures of another document's frames or of album images, and hands the
 * chosen one whole to the editor. Opening stores the source's record, loading adds an empty small
 * texture for each frame, and takeReads starts worker reads and fills the textures as they end.
 * When the panel is shown, the buttons are built one per frame of the screen. Buttons and small
 * pictures must keep the same order, since the chosen index comes from the button's place among
 * its siblings. Routines that wait remember their record and stop once another has taken its
 * place.
 */
#include "drawing/panels/QmReferListPanel.h"

#include "drawing/panels/FramePictures.h"
#include "drawing/panels/QmMultiFramePaintPanel.h"
#include "engine/io/Files.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TextEx.h"
#include "foundation/tasks/Task.h"
#include "foundation/textures/Screenshot.h"
#include "scene/bridge/QmZk2m.h"

namespace mavu {

using Kind = CanvasConfig::Type;

namespace {

/// As many reads at once as there are workers, so that a painting step's write never waits behind a long row of them.
constexpr size_t readsAtOnce = Vy::Threading::Task<>::shareThreadCount;
/// About as many buttons as the strip shows at once: their pictures are there before it fades in.
constexpr size_t shownFirst = 8;

}  // namespace

/// A frame's file read and made small on a worker. Only what it was handed and what it makes are touched there.
struct QmReferListPanel::Read {
    Ref<Texture2D> small;
    struct Result {
        Bitmap reduced;
        /// Of the file, which is damaged unless it is the frame's.
        size_t length = 0;
    };
    // Shared with the worker's function, so the worker still has somewhere to write after close
    // has dropped the read.
    std::shared_ptr<Result> result = std::make_shared<Result>();
    Vy::Threading::Task<> task{[] {}};
};

void QmReferListPanel::open(std::shared_ptr<CanvasConfig> selectConfig) {
    if (failedIf(!selectConfig->multiFrame() && selectConfig->type != Kind::Animation3dPaint,
                 "selectConfig.type != CanvasConfig.Type.Animation2dPaint"
                 "&& selectConfig.type != CanvasConfig.Type.Animation3dPaint"
                 "&& selectConfig.type != CanvasConfig.Type.MultiFramePaint"
                 "selectConfig.type=",
                 selectConfig->type))
        return;
    // Opening the document that is already open keeps its pictures and the selection. Otherwise
    // the old source closes before the new record is stored, because close clears config.
    if (config && config->fileName == selectConfig->fileName) return;
    onCloseRefer();
    config = std::move(selectConfig);
}

void QmReferListPanel::onCloseRefer() {
    if (config) close();
}

void QmReferListPanel::close() {
    FAILED_IF(config == null);
    // Cleared first, which is what tells a waiting loadRefers, on_loadAlbum or onPanelVisible to
    // stop.
    config = nullptr;
    for (auto& picture : std::exchange(refers, {})) destroyPicture(picture);
    // A read under way ends on its own, and what it makes is dropped.
    unread.clear();
    reads.clear();
    NodusEx::destroyChildrenGO(content(), [this](Ref<Transform> child) { return child == subButtons; });
    if (!subButtons) showFrame(false);
    // By now the whole pictures went with their small ones, so this finds none to let go and only
    // clears the selection and tells the editor.
    forgetSelection();
}

// Only switches the toggle; onReferSelect hears the change and forgets the selection. Strips made
// of plain buttons are left as they are.
void QmReferListPanel::unselect() {
    if (const auto toggle = select ? select->get<Toggle>() : nullptr) toggle->setIsOn(false);
}

void QmReferListPanel::forgetSelection() {
    select = nullptr;
    showNext();
    // Sent before letGoWhole, which may destroy the texture that the editor was given.
    send("onSetReferNull");
    letGoWhole();
}

void QmReferListPanel::showNext() {
    const auto next = subButtons ? subButtons->find<Button>("_nextRefer") : nullptr;
    // With 5 pictures, index 3 gives 4 < 5 and the button works; index 4 gives 5 < 5 and it does
    // not. The test of select comes first because selectIndex reads through it.
    if (next) next->setInteractable(select && selectIndex() + 1 < int(refers.size()));
}

std::vector<std::string> QmReferListPanel::referPaths() const {
    switch (config->type) {
        case Kind::MultiFramePaint: return QmMultiFramePaintPanel::referPaths(*config);
        case Kind::Animation2dPaint:
        case Kind::Animation3dPaint: return FrameDocumentPanel::referPaths(*config);
        default: Log::error("unknow type=", config->type); return {};
    }
}

Routine QmReferListPanel::loadRefers() {
    if (!refers.empty()) co_return;
    const auto source = config;
    FrameFiles::recover(*source);
    for (const std::string& path : referPaths()) {
        // Stops at the first gap, so a picture's index stays the same as its frame's place in the
        // list.
        if (!Files::exists(path)) break;
        addRefer(path);
    }
    const std::vector<Ref<Texture2D>> first(refers.begin(), refers.begin() + std::min(refers.size(), shownFirst));
    // Waits until none of the first pictures is queued or being read; the rest arrive later
    // through onFrame. A failed or damaged read has left both lists too, so it cannot hold up the
    // strip. A changed record ends the wait at once.
    co_await until([&] {
        takeReads();
        return config != source || std::ranges::none_of(first, [&](const Ref<Texture2D>& small) {
                   return std::ranges::count(unread, small) ||
                          std::ranges::any_of(reads, [&](auto& read) { return read->small == small; });
               });
    });
}

void QmReferListPanel::addRefer(const std::string& path) {
    const auto [width, height] = FramePictures::smallSize(config->width(), config->height());
    refers.push_back(make<Texture2D>(width, height, CanvasConfig::FrameTextureFormat));
    // The name is more than a label: takeReads and wholeOf read the file from it.
    refers.back()->setName(path);
    unread.push_back(refers.back());
}

void QmReferListPanel::takeReads() {
    // Goes through a copy, since finished reads are erased from the list on the way. Reads exist
    // only while a source is open, so config can be used below.
    for (auto& read : std::vector(reads)) {
        if (read->task.wait()) continue;
        std::erase(reads, read);
        const Ref<Texture2D>& small = read->small;
        // Its button went meanwhile.
        if (!small) continue;
        if (read->task.isFaulted()) {
            Log::error("task.isFaulted  exception=", read->task.exceptionText(), "  path=", small->name());
            continue;
        }
        // A damaged frame stays in the strip as an empty picture, so that the others keep their numbers.
        const std::string& path = small->name();
        // A frame file is raw, with four bytes to a pixel: 1920 by 1080 must give 8,294,400 bytes.
        // Widening to size_t before multiplying keeps large sizes from overflowing int.
        const size_t length = read->result->length, expected = size_t(config->width()) * config->height() * 4;
        if (!FAILED_IF(length != expected, length, expected, path)) small->setBitmap(read->result->reduced);
    }
    while (reads.size() < readsAtOnce && !unread.empty()) {
        const Ref<Texture2D> small = unread.front();
        unread.erase(unread.begin());
        if (!small) continue;
        auto read = std::make_shared<Read>();
        read->small = small;
        // The function captures copies and the shared result, never the panel or the texture, so
        // it can run on after the source has closed. A file of the wrong length is not reduced;
        // its length alone goes back, to be reported above.
        read->task = Vy::Threading::Task<>(
            [path = small->name(), width = config->width(), height = config->height(), result = read->result] {
                Bytes bytes = Files::readBytes(path);
                result->length = bytes.size();
                if (bytes.size() != size_t(width) * height * 4) return;
                result->reduced = FramePictures::reduce(Bitmap(width, height, std::move(bytes)));
            });
        read->task.startInShareThread();
        reads.push_back(read);
    }
}

// The first call for a picture reads its file within the call, and later ones return the same
// texture, with whatever was drawn on it. If reading fails, the bytes stay empty, fail the length
// test and give a blank texture of the document's size.
Ref<Texture2D> QmReferListPanel::wholeOf(const Ref<Texture2D>& small) {
    const auto [found, added] = wholes.try_emplace(small);
    Whole& whole = found->second;
    if (!added) return whole.picture;
    // A damaged frame shows nothing, as its button does; the strip's read has said so.
    Bytes bytes;
    guarded([&] { bytes = Files::readBytes(small->name()); }, this);
    whole.picture = bytes.size() == size_t(config->width()) * config->height() * 4
                        ? make<Texture2D>(Bitmap(config->width(), config->height(), std::move(bytes)))
                        : make<Texture2D>(config->width(), config->height(), CanvasConfig::FrameTextureFormat);
    whole.picture->setName(small->name());
    whole.readVersion = whole.picture->version();
    return whole.picture;
}

void QmReferListPanel::letGoWhole() {
    // Clears the choice in the same step. With nothing chosen the search finds no entry and the
    // method ends.
    const auto found = wholes.find(std::exchange(chosen, nullptr));
    if (found == wholes.end() || found->second.kept) return;
    const Whole& whole = found->second;
    if (whole.picture->version() != whole.readVersion) {
        // Read again, it would lose what was drawn on it; its button shows that too, as the picture's own did.
        found->second.kept = true;
        found->first->setBitmap(FramePictures::reduce(whole.picture->bitmap()));
        return;
    }
    // Destroyed before the erase, since whole refers into the entry that the erase removes.
    mavu::destroy(whole.picture);
    wholes.erase(found);
}

void QmReferListPanel::destroyPicture(const Ref<Texture2D>& small) {
    if (const auto found = wholes.find(small); found != wholes.end()) {
        mavu::destroy(found->second.picture);
        wholes.erase(found);
    }
    mavu::destroy(small);
}

Routine QmReferListPanel::on_loadAlbum() {
    onCloseRefer();
    const auto host = QmZk2m::singleton();
    host->selectImages(true);
    co_await until([host] { return host->selectedImageUrls().has_value(); });
    const std::vector<std::string> paths = *host->selectedImageUrls();
    if (paths.empty()) {
        Log::warning("QmZk2m.singleton.selectedImageUrls.Length == 0");
        co_return;
    }

    // Closes a second time because a document may have been opened while the images were being
    // picked.
    onCloseRefer();
    const auto source = config = std::make_shared<CanvasConfig>();
    source->fileName = AlbumFileName;
    source->size = Vector2::one;
    for (const std::string& path : paths) {
        Log::info("load image path=", path);
        const auto picture = make<Texture2D>(1, 1, CanvasConfig::FrameTextureFormat);
        picture->setName(path);
        bool loaded = false;
        guarded(
            [&] { loaded = !failedIf(!picture->loadImage(Files::readBytes(path)), "LoadImage fail!  path=", path); });
        if (loaded) {
            refers.push_back(make<Texture2D>(FramePictures::reduce(picture->bitmap())));
            refers.back()->setName(path);
            // Entered at once and marked as kept, so wholeOf never reads an album file as raw
            // frame bytes and letGoWhole leaves it alone.
            wholes[refers.back()] = {picture, picture->version(), true};
        } else {
            picture->destroy();
        }
        co_await nextFrame();
        // Another source has taken over; closing this one has already destroyed the pictures added
        // so far.
        if (config != source) co_return;
    }
    // If no image could be loaded, the record goes as well, and the call below then stops at its
    // test for an empty list.
    if (refers.empty()) close();
    co_await onPanelVisible(true);
}

Routine QmReferListPanel::onPanelVisible(bool v) {
    if (!v) co_return;
    showNext();
    showFrame(!refers.empty() || subButtons);
    // Buttons already there, even from a build still under way, mean that nothing is added, so
    // showing the panel again does not double them.
    if (content()->childCount() > firstPlace() || refers.empty()) co_return;
    const auto source = config;
    for (int index = 0; index < int(refers.size());) {
        addReferBT(index);
        co_await nextFrame();
        if (config != source) co_return;
    }
    addCloseButton();
    content()->parent()->get<ScrollView>()->setHorizontalNormalizedPosition(0);
}

Ref<Selectable> QmReferListPanel::addReferBT(int& index) {
    const Ref<Texture2D> picture = refers.at(index);
    const auto item = NodusEx::instantiateEx<Selectable>(itemMold, content(), false);
    item->setName(picture->name());
    const bool paired = config->type == Kind::Animation2dPaint;
    // Paired frames alternate, foreground first: indices 4 and 5 both get number 3, with "FB" and
    // "BG". Other kinds simply count from 1.
    TextEx::autoSetText(item, paired ? concat(index / 2 + 1, index % 2 ? "BG" : "FB") : toText(index + 1));

    const auto image = item->find<RawImage>("image");
    image->setTexture(picture);
    // In the shape of the whole picture, which halving may have rounded.
    const auto whole = wholes.find(picture);
    const Vector2 shape = whole != wholes.end() ? whole->second.picture->size() : config->size;
    image->rectTransform().setSizeDelta(Screenshot::calculateSize(image->rectTransform().sizeDelta(), shape));
    NodusEx::destroyGO(item->find("white"));

    if (const auto toggle = item.as<Toggle>()) {
        toggle->setGroup(content()->get<ToggleGroup>());
        toggle->onValueChanged.add(this, [this, toggle](bool) { onReferSelect(toggle); });
    } else if (const auto button = item.as<Button>()) {
        button->onClick.add(this, [this, button] { onReferUse(button); });
    }
    // Moves the caller's loop on, which has no step of its own.
    ++index;
    return item;
}

void QmReferListPanel::addButton(const Ref<Button>& mold, void (QmReferListPanel::*action)()) {
    const auto button = NodusEx::instantiateEx<Button>(mold, content(), false);
    button->setName(mold->name());
    button->onClick.add(this, action);
}

// Called once the pictures have their buttons. What it adds stands behind them, so the indices of
// the pictures do not shift.
void QmReferListPanel::addCloseButton() {
    if (config->type == Kind::Animation2dPaint) {
        addButton(removeFGMold, &QmReferListPanel::onRemoveFGRefer);
        addButton(removeBGMold, &QmReferListPanel::onRemoveBGRefer);
    } else {
        addButton(closeMold, &QmReferListPanel::onCloseRefer);
    }
}

// Even indices are foregrounds and odd ones backgrounds. With fg true, index 0 goes and index 1 is
// kept, so two pairs leave the two backgrounds. Children beyond the pictures, the two removal
// buttons, go as well, and one close button takes their place.
void QmReferListPanel::onRemoveRefer(bool fg) {
    const std::vector<Ref<Transform>> buttons = content()->children();
    std::vector<Ref<Texture2D>> kept;
    for (size_t i = 0; i + firstPlace() < buttons.size(); ++i) {
        const Ref<Transform> button = buttons[i + firstPlace()];
        const bool isPicture = i < refers.size();
        if (isPicture && (i % 2 == 0) != fg) {
            kept.push_back(refers[i]);
            continue;
        }
        // Comes before the picture is destroyed, so that the editor is told to drop it first.
        if (button == select) forgetSelection();
        if (isPicture) destroyPicture(refers[i]);
        NodusEx::destroyGO(button);
    }
    refers = std::move(kept);
    addButton(closeMold, &QmReferListPanel::onCloseRefer);
}

// Needs a selection. Sibling 3 is picture 2 when subButtons takes the first place, and picture 3
// without it.
int QmReferListPanel::selectIndex() const { return select->siblingIndex() - firstPlace(); }

void QmReferListPanel::onReferSelect(Ref<Toggle> t) {
    if (!t->isOn()) return forgetSelection();
    choose(t->transform());
    send("onSetRefer", selectReferTexture());
}

void QmReferListPanel::onReferUse(Ref<Button> b) {
    choose(b->transform());
    send("onReferUse", selectReferTexture(), Receiver::Required);
}

// The selection is set first, as the index is derived from it. Choosing the same picture again
// keeps its whole texture, while another choice lets the old one go before the new one is read.
void QmReferListPanel::choose(const Ref<Transform>& button) {
    select = button;
    showNext();
    if (chosen != refers.at(selectIndex())) letGoWhole();
    chosen = refers.at(selectIndex());
}

void QmReferListPanel::onNextRefer() {
    if (!select || failedIf(refers.empty(), "refers.Count == 0  config.fileName=", config->fileName)) return;
    // Behind the last picture stand the close or removal buttons, so the step must end here.
    if (selectIndex() + 1 >= int(refers.size())) return;
    const Ref<Transform> next = content()->child(select->siblingIndex() + 1);
    // Switching the toggle on is enough: onReferSelect then chooses the picture and tells the
    // editor.
    if (const auto toggle = next->get<Toggle>()) toggle->setIsOn(true);
}

void QmReferListPanel::describe(Class<QmReferListPanel>& c) {
    c.field("subButtons", &QmReferListPanel::subButtons);
    c.field("closeMold", &QmReferListPanel::closeMold);
    c.field("removeFGMold", &QmReferListPanel::removeFGMold);
    c.field("removeBGMold", &QmReferListPanel::removeBGMold);
    c.field("itemMold", &QmReferListPanel::itemMold);
    c.property("refers", &QmReferListPanel::refers);
    // The message name differs from the method: "onOpenRefer" leads to open.
    c.handler("onOpenRefer", &QmReferListPanel::open);
    c.handler("onCloseRefer", &QmReferListPanel::onCloseRefer);
    c.handler("onPanelVisible", &QmReferListPanel::onPanelVisible);
    c.handler("onNextRefer", &QmReferListPanel::onNextRefer);
    c.handler("on_loadAlbum", &QmReferListPanel::on_loadAlbum);
}

}  // namespace mavu
