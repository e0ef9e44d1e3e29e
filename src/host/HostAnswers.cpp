// What the view asks of the host during a visit.

#include "engine/core/Strings.h"
#include "engine/io/Paths.h"
#include "engine/platform/Desktop.h"
#include "host/Host.h"
#include "host/screens/Launcher.h"
#include "host/screens/PaintingDialogs.h"
#include "host/screens/Picker.h"
#include "host/store/Archives.h"

namespace mavu {

// Answers a help request with a fresh launcher. A message's "handle" takes precedence over its
// "functionName", and whichever is read names the page. Every other screen is closed first, so
// closing the launcher leads back to the view. A page that is not "settings" goes to the guide,
// which falls back to its index for an unknown id.
void Host::help(const Data& message) {
    const std::string page = message[message.has("handle") ? "handle" : "functionName"].asText();
    screens().closeAll();
    const auto launcher = screens().show<Launcher>("launcher");
    if (page == "settings")
        launcher->showSettings();
    else
        launcher->showHelp(page);
}

void Host::selectImages(const Data& message) {
    pickImages(message["allowsMultipleSelection"].asBool(), [](const std::vector<std::string>& paths) {
        // A cancelled pick is sent too, as an empty list, so the view gets an answer either way.
        tell("selectedImages", Data::map({{"urls", toData(paths)}}));
    });
}

void Host::pickImages(bool several, Picked picked) {
    const auto picker = screens().show<Picker>("picker");
    picker->ask(pickerFolder_.empty() ? picturesFolder(home_) : pickerFolder_, several,
                [this, picked](const std::vector<std::string>& paths) {
                    // The next picker opens where the last picture came from; a cancel leaves that
                    // folder as it was.
                    if (!paths.empty()) pickerFolder_ = Path::folder(paths.back());
                    picked(paths);
                });
    // A prepared answer serves one picker, since the exchange empties it. An empty list still
    // counts as an answer, namely a cancel. It has to come after `ask`, which hands the picker the
    // callback that `answer` calls.
    if (const auto paths = std::exchange(preparedPick_, {})) picker->answer(*paths);
}

void Host::answerPicker(std::vector<std::string> paths) {
    if (const auto picker = getInChildren<Picker>())
        picker->answer(std::move(paths));
    else
        preparedPick_ = std::move(paths);
}

void Host::saveToAlbum(const Data& message) {
    attempt("未能存入相册", [&] { copyInto(settings().album, message["url"].asText()); });
}

void Host::shareContent(const Data& message) {
    attempt("未能放入发件箱", [&] {
        const std::string platform = message["platform"].asText();
        // The platform becomes a folder's name below the outbox. One that fails the check throws
        // before anything is copied, and `attempt` turns that into the notice.
        if (!Path::isPlainName(platform)) throw IoError(platform + " is no share target");
        const std::string folder = Path::combine(settings().outbox, platform);
        const std::string url = message["url"].asText(), icon = message["iconUrl"].asText();
        const std::string copy = copyInto(folder, url);
        // An icon that is the shared picture itself is not copied twice. The clipboard gets the
        // path of the picture's copy, not the icon's.
        if (!icon.empty() && icon != url) copyInto(folder, icon);
        Desktop::setClipboard(copy);
        screens().notify("已放入发件箱，路径已复制", copy);
    });
}

void Host::archive(const Data& message) {
    const std::string handle = message["handle"].asText(), path = message["path"].asText();
    const SyncFolder sync(settings().syncFolder, message["figuroId"].asText());
    const auto markSynced = [] { tell("refreshArchivesFinish", Data::map({{"refreshType", 1}})); };
    attempt("同步失败", [&] {
        if (handle == "save") {
            sync.upload(path);
            markSynced();
        } else if (handle == "download") {
            // An archive that the sync folder lacks ends here with a notice, and the view is told
            // of no download.
            if (!sync.download(path)) return screens().notify("同步文件夹里没有这个存档");
            tell("archiveDownloadFinishX", Data::map({{"path", path}}));
            markSynced();
        } else if (handle == "rename" || handle == "retag") {
            sync.relabel(path, message["name"].asText(), message["tag"].asText());
        } else if (!FAILED_IF(handle != "delete", handle)) {
            sync.remove(path);
        }
    });
}

void Host::refreshArchives(const Data& message) {
    attempt("同步失败",
            [&] { SyncFolder(settings().syncFolder, message["figuroId"].asText()).listInto(archiveFolder()); });
    // Runs after a failed listing as well, because `attempt` has dealt with the error by then, so
    // the view's refresh still ends.
    startRoutine([]() -> Routine {
        // The sheet is fading out, and would not come back for an answer that arrives meanwhile.
        co_await realSeconds(0.6f);
        tell("refreshArchivesFinish", Data::map({{"refreshType", 0}}));
    });
}

void Host::downloadDependencies(const Data& message) {
    const auto ids = fromData<std::vector<std::string>>(message["ds"]);
    // An answer that lacks one of them would only be asked for again.
    if (const auto packages = Catalogue::packages(ids))
        tell("archiveDownloadFinishX", Data::map({{"path", ""}, {"objectInfos", *packages}}));
    else
        screens().notify("找不到这个存档需要的道具包", join(ids, ", "));
}

void Host::createPaint(const Data& message) {
    // A picture for a painting that exists becomes its reference. In any other case the user is
    // asked for a canvas size first.
    if (!message["url"].asText().empty() && painting_) return setPaintImage(message);
    screens().show<CanvasDialog>("canvasDialog")->chosen = [this](int width, int height) {
        attempt("未能创建画布", [&] {
            // `sendPainting` reads the size from painting_, so the painting must be stored before.
            // If creating it throws, the former painting stays and nothing is sent.
            painting_ = HostPainting::create(settings().album, width, height);
            sendPainting({});
        });
    };
}

void Host::setPaintImage(const Data& message) {
    if (!painting_) return;
    attempt("未能保存参考图", [&] { painting_->setReference(message["url"].asText()); });
    showPainting();
}

void Host::showPainting() {
    screens().show<PaintingDialog>("paintingDialog")->edit(*painting_, [this](const HostPainting& painting) {
        // The visit may have ended while the dialog was open; its result is dropped then.
        if (!painting_ || state_ != State::Visiting) return;
        painting_ = painting;
        // Both places are sent even if one is empty, so that the order tells front from back. With
        // neither chosen, nothing is sent.
        if (!painting.front.empty() || !painting.back.empty()) sendPainting({painting.front, painting.back});
    });
}

void Host::sendPainting(const std::vector<std::string>& pictures) const {
    tell("paintingImages",
         Data::map({{"urls", toData(pictures)}, {"size", Data::list({painting_->width, painting_->height})}}));
}

}  // namespace mavu
