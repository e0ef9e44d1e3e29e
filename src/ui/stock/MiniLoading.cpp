#include "ui/stock/MiniLoading.h"

#include "engine/core/Strings.h"
#include "engine/core/World.h"
#include "engine/io/Localization.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TextEx.h"
#include "ui/panels/UIManager.h"
#include "ui/stock/FadeAlpha.h"

namespace mavu {

MiniLoading::Using::Using(std::string text, bool lockScreen) : text(std::move(text)), lockScreen(lockScreen) {
    if (auto indicator = singleton()) indicator->visible(*this, true);
}

MiniLoading::Using::~Using() {
    if (shownOn) guarded([this] { shownOn->visible(*this, false); });
}

void MiniLoading::Using::Dispose() {
    if (auto indicator = singleton()) indicator->visible(*this, false);
}

void MiniLoading::onPrepareAwake() {
    TSingleton::onPrepareAwake();
    transform()->setLocalPosition(Vector3::zero);
    get<CanvasGroup>()->setAlpha(0);
}

void MiniLoading::visible(Using& u, bool v) {
    Log::info(v);
    u.shownOn = v ? this : nullptr;
    if (v)
        usings.push_back(&u);
    else if (std::erase(usings, &u) == 0)
        stopAllRoutines();
    if (World::quitting()) return;
    setActive(true);
    if (active()) startRoutine(visibleE());
}

Routine MiniLoading::visibleE() {
    const bool open = !usings.empty();
    setEnabled(open);
    if (open) {
        setLockScreen(allLockScreen());
        setText(allText());
        if (auto fitter = getInChildren<ContentSizeFitter>()) Layout::rebuildNow(fitter->rectTransform());
    }
    co_await fadeAlphaE(get<CanvasGroup>(), open, fadeTime);
    if (usings.empty()) setActive(false);
}

void MiniLoading::clear(const std::string& text) {
    auto found = std::ranges::find(usings, text, &Using::text);
    if (found != usings.end()) visible(**found, false);
}

bool MiniLoading::showing() const { return !usings.empty() || (activeSelf() && get<CanvasGroup>()->alpha() > 0); }

std::string MiniLoading::allText() const {
    std::vector<std::string> lines;
    for (const Using* u : usings)
        lines.push_back(Localization::translate(u->text) + (u->progress.empty() ? "" : "  " + u->progress));
    return join(lines, "\n");
}

bool MiniLoading::allLockScreen() const { return std::ranges::any_of(usings, &Using::lockScreen); }

void MiniLoading::setText(const std::string& text) {
    TextEx::autoSetText(this, "textBG/text", text);
    NodusEx::setActive(this, "textBG", !text.empty());
}

void MiniLoading::test() {
    UIManager::singleton()->startRoutine([]() -> Routine {
        Using scope("test...\n..............", true);
        for (int percent = 0; percent <= 100; ++percent) {
            scope.setProgress(percent / 100.f);
            co_await nextFrame();
        }
    });
}

void MiniLoading::describe(Class<MiniLoading>& c) {
    c.base<TSingleton>();
    c.property("allText", &MiniLoading::allText);
    c.handler("test", &MiniLoading::test);
}

}  // namespace mavu
