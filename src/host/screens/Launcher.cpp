/*
 * Drives the launcher's pages through its tab toggles. `choose` switches a toggle on, its callback
 * runs `turnTo`, and that shows the page of the same name and fills its list. A tab must therefore
 * be called "_" plus its page's name. The lists are built anew on each turn, and their cards hand
 * a model, with or without an archive, to the host.
 */
#include "host/screens/Launcher.h"

#include <fmt/chrono.h>

#include "engine/Engine.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/widgets/controls/Toggle.h"
#include "host/Host.h"
#include "host/screens/CardList.h"
#include "host/screens/HelpPage.h"
#include "host/store/Archives.h"

namespace mavu {
namespace {

bool visiting() { return Host::current()->state() == Host::State::Visiting; }
std::vector<ModelEntry> models() { return Catalogue::models(Host::current()->settings().modelFiles); }

std::string titleOf(const SavedArchive& archive) {
    const std::string unnamed = "未命名_";
    if (archive.automatic) return Localization::translate("上次的姿势");
    if (archive.name == "未命名") return Localization::translate(archive.name);
    // Only the prefix is translated: "未命名_3" keeps its 3. Other names that the user gave stay as
    // they are.
    if (archive.name.starts_with(unnamed))
        return Localization::translate(unnamed) + archive.name.substr(unnamed.size());
    return archive.name;
}

std::string dateOf(const SavedArchive& archive) {
    // The time counts nanoseconds, so 1,700,000,000,000,000,000 becomes 1,700,000,000 seconds,
    // shown in local time.
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::localtime(std::time_t(archive.time / 1'000'000'000)));
}

}  // namespace

void Launcher::onCreate() {
    for (const auto& tab : find("bar/tabs")->getAllInChildren<Toggle>())
        tab->onValueChanged.add(this, [this, page = tab->name().substr(1)](bool on) {
            // A toggle also reports that it went off; only the one that went on turns the page.
            if (on) turnTo(page);
        });
    // The state is read once, as the launcher is created. A visit hides the models, the saves and
    // the exit, and offers the way back instead.
    for (const char* path : {"bar/tabs/_models", "bar/tabs/_saves", "bar/_exit"}) find(path)->setActive(!visiting());
    find("bar/_resume")->setActive(visiting());
    onClick("bar/_exit", Engine::requestQuit);
    onClick("bar/_resume", [this] { close(); });
}

void Launcher::dismiss() {
    // Outside a visit there is no view to return to, so Escape does nothing.
    if (visiting()) close();
}

void Launcher::showModels(const std::string& error) {
    choose("models");
    find("pages/models/content/body/failure")->setActive(!error.empty());
    setText("pages/models/content/body/failure/words/detail", error);
}

void Launcher::showSettings() { choose("settings"); }

void Launcher::showHelp(const std::string& page) {
    // The tab comes first, because turning to the guide shows its index, which would otherwise
    // replace the page asked for.
    choose("guide");
    getInChildren<HelpPage>()->show(page);
}

void Launcher::choose(const std::string& page) { find<Toggle>("bar/tabs/_" + page)->setIsOn(true); }

void Launcher::turnTo(const std::string& page) {
    for (const auto& each : find("pages")->children()) each->setActive(each->name() == page);
    if (page == "models") listModels();
    if (page == "saves") listArchives();
    if (page == "guide") getInChildren<HelpPage>()->show({});
}

void Launcher::listModels() {
    std::vector<CardList::Card> cards;
    for (const ModelEntry& model : models())
        cards.push_back({.name = model.id,
                         .title = Localization::translate(model.name),
                         .detail = Localization::translate(model.about),
                         .picture = model.cover,
                         .clicked = [model] { Host::current()->open(model); }});
    find("pages/models")->getInChildren<CardList>()->show(std::move(cards));
}

void Launcher::listArchives() {
    const std::vector<ModelEntry> known = models();
    std::vector<CardList::Card> cards;
    for (const SavedArchive& archive : savedArchives()) {
        const auto model = std::ranges::find(known, archive.figuroId, &ModelEntry::id);
        // An archive whose model is not in the catalogue gets no card, since opening it takes the
        // model's entry.
        if (model == known.end()) continue;
        // The card's action holds copies of the model and the archive, as both lists are gone when
        // it is clicked. The picture is the .jpg that shares the archive's name.
        cards.push_back({.name = archive.automatic ? "automatic" : "saved",
                         .title = titleOf(archive),
                         .detail = Localization::translate(model->name) + "\n" + dateOf(archive),
                         .picture = Path::withExtension(archive.path, ".jpg"),
                         .clicked = [model = *model, archive] { Host::current()->open(model, archive.path); }});
    }
    find("pages/saves")->getInChildren<CardList>()->show(std::move(cards));
}

}  // namespace mavu
