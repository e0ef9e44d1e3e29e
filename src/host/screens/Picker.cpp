/*
 * Lets the user walk through folders and choose pictures, then passes the choice to a single
 * callback. `ask` has to come first, since it stores that callback and opens a folder. Clicks and
 * typed paths lead to `browse` or `choose`, and `answer` closes the screen and reports. chosen_
 * holds full paths and outlasts a change of folder; `onLateFrame` draws the marks and the count
 * from it.
 */
#include "host/screens/Picker.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "host/Host.h"
#include "host/screens/CardList.h"

namespace mavu {
namespace {

bool isHidden(const std::string& path) { return Path::fileName(path).starts_with('.'); }

bool isPicture(const std::string& path) {
    const std::string extension = toLower(Path::extension(path));
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::string parentOf(const std::string& folder) {
    const std::string parent = Path::folder(folder);
    // An empty parent becomes the root, so going up ends at "/".
    return parent.empty() ? "/" : parent;
}

}  // namespace

void Picker::onCreate() {
    onClick("window/place/_up", [this] { browse(parentOf(folder_)); });
    onClick("window/place/_album", [this] { browse(Host::current()->settings().album); });
    onClick("window/buttons/_dismiss", [this] { close(); });
    onClick("window/buttons/_choose", [this] { answer(chosen_); });
    getInChildren<InputField>()->onEndEdit.add(this, [this](const std::string& text) {
        // Unchanged text needs no work, and a picker that has closed must not browse again.
        if (text == folder_ || !active()) return;
        // Text without a leading slash counts from the current folder: "cats" in "/home/pics"
        // means "/home/pics/cats". If it names a picture, that picture's folder opens and the
        // picture is chosen.
        const std::string path = text.starts_with('/') ? text : Path::combine(folder_, text);
        const bool isFile = isPicture(path) && Files::exists(path);
        browse(isFile ? parentOf(path) : path);
        if (isFile) choose(path);
    });
}

// A starting folder that is gone gives way to its nearest ancestor that exists.
void Picker::ask(std::string folder, bool several, std::function<void(const Choice&)> answered) {
    several_ = several;
    answered_ = std::move(answered);
    while (!Folders::exists(folder)) folder = parentOf(folder);
    browse(folder);
}

void Picker::answer(Choice paths) {
    // The callback is taken out before the screen closes, so it runs at most once, however often
    // an answer comes.
    const auto answered = std::exchange(answered_, {});
    HostScreen::close();
    if (!several_ && paths.size() > 1) paths.resize(1);
    if (answered) answered(paths);
}

void Picker::browse(const std::string& folder) {
    try {
        std::vector<CardList::Card> cards;
        for (const std::string& path : Folders::folders(folder))
            if (const std::string name = Path::fileName(path); !isHidden(path))
                cards.push_back(
                    {.name = name, .title = name, .icon = "folder", .clicked = [this, path] { browse(path); }});
        for (const std::string& path : Folders::files(folder))
            if (const std::string name = Path::fileName(path); isPicture(path) && !isHidden(path))
                cards.push_back(
                    {.name = name, .title = name, .picture = path, .clicked = [this, path] { choose(path); }});
        // Set only after both listings have succeeded. A folder that cannot be read leaves the old
        // cards in place, and the field goes back to the old path. "/a/b/" is kept as "/a/b", but
        // "/" stays.
        folder_ = folder.size() > 1 && folder.ends_with('/') ? folder.substr(0, folder.size() - 1) : folder;
        getInChildren<CardList>()->show(std::move(cards));
    } catch (const IoError&) {
        Host::current()->screens().notify("无法打开这个文件夹", folder);
    }
    getInChildren<InputField>()->setText(folder_);
}

void Picker::choose(const std::string& path) {
    // A second click on a picture takes it back. Where one is allowed, a new choice replaces the
    // old.
    if (std::erase(chosen_, path)) return;
    if (!several_) chosen_.clear();
    chosen_.push_back(path);
}

void Picker::onLateFrame() {
    // Cards carry bare file names, so the folder is joined on again to compare them with the
    // chosen paths.
    for (const auto& card : getInChildren<CardList>()->transform()->childList())
        card->find("chosen")->setActive(std::ranges::count(chosen_, Path::combine(folder_, card->name())) > 0);
    find<Button>("window/buttons/_choose")->setInteractable(!chosen_.empty());
    const std::string count = formatText(Localization::translate("已选 {0} 张"), chosen_.size());
    setText("window/buttons/count", several_ ? count : "");
}

}  // namespace mavu
