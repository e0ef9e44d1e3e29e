/*
 * Runs the dialogs for a new canvas's size and for a painting's two layers. `CanvasDialog` reports
 * a size only when both sides are valid. `PaintingDialog` works on its own copy of the painting,
 * which `dismiss` hands back. Every change to a layer goes through the closure made in
 * `bindLayer`, which stores the path and refreshes the thumbnail together.
 */
#include "host/screens/PaintingDialogs.h"

#include "engine/core/Strings.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "host/Host.h"
#include "host/screens/CardList.h"

namespace mavu {

void CanvasDialog::onCreate() {
    // A preset's name holds its sides: "1920x1080" fills in 1920 and 1080.
    for (const auto& preset : find("presets")->children())
        preset->get<Button>()->onClick.add(this, [this, sides = split(preset->name(), 'x')] {
            find<InputField>("size/width")->setText(sides.front());
            find<InputField>("size/height")->setText(sides.back());
        });
    onClick("buttons/_dismiss", [this] { close(); });
    onClick("buttons/_create", [this] {
        if (side("width") && side("height")) chosen(*side("width"), *side("height"));
        close();
    });
}

void CanvasDialog::onLateFrame() { find<Button>("buttons/_create")->setInteractable(side("width") && side("height")); }

std::optional<int> CanvasDialog::side(const std::string& field) const {
    constexpr int shortest = 16, longest = 4096;
    const auto pixels = parseInt(find<InputField>("size/" + field)->text());
    // Both limits are allowed: 16 and 4096 pass, while 15, 4097 and text that is no number give
    // none.
    return pixels && *pixels >= shortest && *pixels <= longest ? pixels : std::nullopt;
}

void PaintingDialog::edit(const HostPainting& painting, std::function<void(const HostPainting&)> done) {
    constexpr int referenceSize = 1024;
    painting_ = painting;
    done_ = std::move(done);
    setText("where", concat(painting.width, " × ", painting.height, "   ", painting.reference()));
    startRoutine(showPicture(find<RawImage>("reference/picture"), painting.reference(), referenceSize));
    bindLayer("layers/frontPicture", &HostPainting::front);
    bindLayer("layers/backPicture", &HostPainting::back);
    onClick("buttons/_done", [this] { dismiss(); });
}

// The button and Escape both end here. A plain `close`, as `closeAll` calls it, does not report
// the edits.
void PaintingDialog::dismiss() {
    done_(painting_);
    close();
}

void PaintingDialog::bindLayer(const std::string& slot, std::string HostPainting::*picture) {
    const auto set = [self = Ref<PaintingDialog>(this), slot, picture](const std::string& path) {
        // The picker may answer after this dialog has closed, so the closure holds a reference
        // that it can test.
        if (!self || !self->active()) return;
        self->painting_.*picture = path;
        self->startRoutine(self->showLayer(slot, path));
    };
    set(painting_.*picture);
    onClick(slot + "/_drop", [set] { set({}); });
    onClick(slot, [set] {
        Host::current()->pickImages(false, [set](const std::vector<std::string>& paths) {
            // A cancelled pick leaves the layer alone; only the drop button empties it.
            if (!paths.empty()) set(paths.front());
        });
    });
}

// Slot and path are taken by value, because the routine goes on after its caller's strings are
// gone.
Routine PaintingDialog::showLayer(std::string slot, std::string path) {
    constexpr int thumbnailSize = 128;
    find(slot + "/_drop")->setActive(!path.empty());
    const Value shown = co_await showPicture(find<RawImage>(slot + "/picture"), path, thumbnailSize);
    find(slot + "/icon")->setActive(!shown.valueOr(false));
}

}  // namespace mavu
