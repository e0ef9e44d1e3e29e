/*
 * Plays the view's part against the desktop host: messages go in through HostChannel, frames and
 * workers run for a second, and the answers that reached FakeView are compared, along with files
 * on disk and widgets on screen. The host's home is folder(), so the album, outbox and sync folder
 * can be read directly. A visit runs through preloadCompleted, openCompleted and hidden, in that
 * order, and several tests play it that far before the part they check. FirstRun leaves the start
 * to the test, and restart() followed by start() plays a later run of the program.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/io/ThreadPool.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/HostChannel.h"
#include "engine/widgets/events/EventSystem.h"
#include "host/Host.h"
#include "host/Register.h"
#include "host/store/Archives.h"
#include "support/EngineTest.h"

namespace mavu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Takes the view's place, and keeps what the host tells it.
struct FakeView : Component {
    std::vector<std::string> told;

    void m2zk(const std::string& message) { told.push_back(message); }
    static void describe(Class<FakeView>& c) { c.handler("m2zk", &FakeView::m2zk); }
};

class DesktopHost : public EngineTest {
protected:
    DesktopHost() { start(); }
    struct Unstarted {};
    explicit DesktopHost(Unstarted) {}

    void start(HostOptions options = {}) {
        registerHost();
        SceneObject::create("events")->add<EventSystem>();
        view = SceneObject::create("zk2m")->add<FakeView>();
        options.home = folder();
        // A fixed language, whatever the machine's locale; defaults given in the options are
        // overwritten.
        options.defaults = Data::map({{"language", "English"}});
        host = Host::start(options);
    }

    /// Gives what the host has said a second later.
    std::vector<std::string> say(const std::string& method, Data message = Data::map()) {
        message.set("method", method);
        HostChannel::call("zk2m", message.json());
        return heard();
    }
    // Steps 60 frames and drains the workers after each, so that work a frame hands to a thread is
    // done before the next frame. Taking the list empties it, so an answer is seen by one call
    // alone.
    std::vector<std::string> heard() {
        for (int frame = 0; frame < 60; ++frame) {
            step();
            ThreadPool::drainAll();
        }
        return std::exchange(view->told, {});
    }
    std::vector<std::string> archive(const char* handle, const std::string& path, const char* model = "m") {
        return say(
            "archive",
            Data::map({{"handle", handle}, {"path", path}, {"name", "../\"新\""}, {"tag", "t"}, {"figuroId", model}}));
    }

    static void write(const std::string& path, const std::string& text) {
        Folders::create(Path::folder(path));
        Files::writeText(path, text);
    }
    // Writes the four files of one archive. Three hold just their own ending as content; the
    // .ainfo record is real JSON. Gives the path of the .json, by which messages to the host name
    // the archive.
    static std::string writeArchive(const std::string& stem, const std::string& model = "m") {
        const std::string base = archiveFolder() + "/" + stem;
        for (const char* ending : {".json", ".jpg", "_bg.png"}) write(base + ending, ending);
        write(base + ".ainfo", Data::map({{"name", stem}, {"figuroId", model}, {"upload", false}}).json());
        return base + ".json";
    }
    // A folder that does not exist gives an empty list, so IsEmpty does not tell missing from
    // empty.
    static std::vector<std::string> namesIn(const std::string& path) {
        std::vector<std::string> names;
        if (Folders::exists(path))
            for (const auto& file : Folders::files(path)) names.push_back(Path::fileName(file));
        return names;
    }
    static bool shows(const std::string& name) { return !Locate::all(name).empty(); }

    const std::string synced = R"(refreshArchivesFinish^{"refreshType":1})";
    const std::string refreshed = R"(refreshArchivesFinish^{"refreshType":0})";
    Ref<FakeView> view;
    Ref<Host> host;
};

/// The program's first run, which the test starts.
class FirstRun : public DesktopHost {
protected:
    FirstRun() : DesktopHost(Unstarted{}) {}
    static std::string settingsPath() { return Paths::data() + "/host.json"; }
};

TEST_F(FirstRun, ItsSettingsAreStoredAsideAndASettingChosenMeanwhileStays) {
    // With every worker busy the first store waits until a setting has been chosen and stored.
    std::atomic<bool> busy = true;
    // Eight tasks occupy a pool of up to eight workers; with more, the first store could slip
    // through before the check below.
    for (int worker = 0; worker < 8; ++worker)
        ASSERT_TRUE(ThreadPool::shared().post([&] {
            while (busy) std::this_thread::yield();
        }));
    start();
    EXPECT_FALSE(Files::exists(settingsPath()));
    host->changeSetting("tips", false);
    // The workers must be let go before heard(), which drains the pool.
    busy = false;
    heard();
    // The first store, held up until now, must not overwrite the newer choice. The default
    // language is not written to the file.
    EXPECT_EQ(Files::readText(settingsPath()), R"({"tips":false})");
    EXPECT_FALSE(shows("notice"));
}

TEST_F(FirstRun, SettingsThatCannotBeStoredAreToldOf) {
    const FileFault fullDisk(FileOperation::Write, "host.json");
    start();
    heard();
    EXPECT_TRUE(shows("notice"));
    EXPECT_FALSE(Files::exists(settingsPath()));
}

TEST_F(DesktopHost, AnArchiveIsHeldBackUntilItsOwnModelHasOpened) {
    EXPECT_THAT(say("preloadCompleted"),
                ElementsAre(StartsWith("setVexaLanguage"), HasSubstr(R"("figuroId":"ch_001")")));
    say("openCompleted", Data::map({{"error", ""}}));
    say("hidden");

    for (const std::string error : {"no", ""}) {
        // In the first round the path is no/a.json and opening fails, so the archive is dropped
        // and the launcher returns. In the second it is /a.json, and that alone must arrive, with
        // nothing left over from the first.
        host->open(Catalogue::model("ch_002"), error + "/a.json");
        EXPECT_THAT(heard(), ElementsAre(StartsWith("restartOrbel")));
        say("preloadCompleted");
        const auto answers = say("openCompleted", Data::map({{"error", error}}));
        EXPECT_EQ(shows("launcher"), !error.empty());
        if (error.empty())
            EXPECT_THAT(answers, ElementsAre(StartsWith(R"(archiveDownloadFinishX^{"path":"/a.json")")));
        else
            EXPECT_THAT(answers, IsEmpty());
    }
}

TEST_F(DesktopHost, LeavingAVisitHandsTheHeapsFreedPagesBack) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer brings an allocator of its own";
#endif
#endif
    say("preloadCompleted");
    say("openCompleted", Data::map({{"error", ""}}));

    // What a visit leaves: holes in the heap between blocks that stay, too small for the pictures the launcher makes.
    constexpr size_t size = 48 << 10;
    std::vector<char*> blocks, freed;
    for (int i = 0; i < 2000; ++i) blocks.push_back(static_cast<char*>(std::malloc(size)));
    // Pages become resident once they are written to.
    for (char* block : blocks) std::fill_n(block, size, char(1));
    // Frees blocks 0, 2, 4 and so on. Their neighbours stay allocated, so the holes cannot merge
    // and the heap cannot simply shrink at its end.
    for (size_t i = 0; i < blocks.size(); i += 2) freed.push_back(blocks[i]), std::free(blocks[i]);
    // Gives the share of the freed blocks' whole pages that are still in memory, as mincore
    // reports it. With pages of 4096 bytes and a block 16 bytes past a page boundary, from lies
    // 4096 and to 49152 bytes past that boundary, which makes 11 pages.
    const auto residentShare = [&] {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        size_t pages = 0, resident = 0;
        std::vector<unsigned char> flags(size / page + 1);
        for (char* block : freed) {
            // The pages wholly inside the hole, past the allocator's own words at its start.
            const auto from = (uintptr_t(block) + 64 + page - 1) / page * page,
                       to = (uintptr_t(block) + size) / page * page;
            if (to <= from || mincore(reinterpret_cast<void*>(from), to - from, flags.data()) != 0) continue;
            for (size_t i = 0; i < (to - from) / page; ++i) ++pages, resident += flags[i] & 1;
        }
        return double(resident) / double(std::max<size_t>(pages, 1));
    };
    // Shows that the freed pages are still held at first; without this the check after the visit
    // would prove nothing.
    EXPECT_GT(residentShare(), 0.9);
    say("hidden");
    EXPECT_TRUE(shows("launcher"));
    EXPECT_LT(residentShare(), 0.5);  // the launcher takes some of them again
    for (size_t i = 1; i < blocks.size(); i += 2) std::free(blocks[i]);
}

TEST_F(DesktopHost, OnlyAFileThatOpenedJoinsTheModelsAndATestActorIsLeftAlone) {
    // Both files are empty, yet one counts as opened and the other does not: the error in the
    // view's message decides, not the content.
    for (const std::string name : {"bad", "good"}) {
        write(folder() + "/" + name + ".mavu", "");
        restart();
        start({.model = folder() + "/" + name + ".mavu"});
        say("preloadCompleted");
        say("openCompleted", Data::map({{"error", name == "bad" ? "no" : ""}}));
    }
    restart();
    start();
    EXPECT_THAT(say("preloadCompleted"), IsEmpty());
    EXPECT_TRUE(shows("cards/good"));
    EXPECT_FALSE(shows("cards/bad"));

    restart();
    // A silent start shows no launcher and tells the view nothing, even though a model is named.
    start({.model = "ch_001", .silent = true});
    EXPECT_THAT(say("preloadCompleted"), IsEmpty());
    EXPECT_FALSE(shows("launcher"));
}

TEST_F(DesktopHost, AnArchiveComesBackFromTheSyncFolderAsItWasLastNamed) {
    const std::string path = writeArchive("a");
    EXPECT_THAT(archive("save", path), ElementsAre(synced));
    EXPECT_THAT(archive("rename", path), IsEmpty());
    // With the local copies gone, what follows has to come from the sync folder.
    Folders::remove(archiveFolder());

    EXPECT_THAT(say("refreshArchives", Data::map({{"figuroId", "m"}})), ElementsAre(refreshed));
    // A refresh brings back the record and the .jpg; the other two files wait for the download.
    EXPECT_THAT(namesIn(archiveFolder()), ElementsAre("a.ainfo", "a.jpg"));
    // A name with dots, a slash and quotes is kept as text in the record and does not touch the
    // file names.
    EXPECT_EQ(Data::parseJson(Files::readText(archiveFolder() + "/a.ainfo"))["name"], "../\"新\"");
    EXPECT_THAT(archive("download", path), ElementsAre(HasSubstr(path), synced));
    EXPECT_EQ(namesIn(archiveFolder()).size(), 4u);

    EXPECT_THAT(archive("delete", path), IsEmpty());
    EXPECT_THAT(namesIn(folder() + "/sync/m"), IsEmpty());
    Files::remove(path);
    EXPECT_THAT(archive("download", path), IsEmpty());
    EXPECT_TRUE(shows("notice"));
}

TEST_F(DesktopHost, AFailedUploadIsNotReportedAsDoneAndNoIdLeavesTheSyncFolder) {
    const std::string path = writeArchive("a");
    {
        const FileFault fullDisk(FileOperation::Write, "a.jpg");
        EXPECT_THAT(archive("save", path), IsEmpty());
        EXPECT_TRUE(shows("notice"));
        // No record may stand in the sync folder for an archive whose files did not all get there.
        EXPECT_FALSE(Files::exists(folder() + "/sync/m/a.ainfo"));
    }
    for (const char* id : {"..", "../x", "", "."}) EXPECT_THAT(archive("save", path, id), ElementsAre(synced));
    // One folder for m and one for each of the four ids, so even ".." and the empty id get a
    // folder of their own inside sync.
    EXPECT_EQ(Folders::folders(folder() + "/sync").size(), 5u);
    EXPECT_THAT(namesIn(folder() + "/sync"), IsEmpty());

    Folders::remove(archiveFolder());
    const FileFault fullDisk(FileOperation::Write);
    EXPECT_THAT(say("refreshArchives", Data::map({{"figuroId", ".."}})), ElementsAre(refreshed));
}

TEST_F(DesktopHost, TheLauncherListsTheLatestAutomaticArchiveAndOneWithADamagedRecordByItsScene) {
    // The times double from 2e9 to 32e9, so the stems run from oldest to newest.
    FileTime time = 1'000'000'000;
    for (const char* stem : {"temp_mavu_m_1", "mavu_m_2", "temp_mavu_m_3", "mavu_m_4", "temp_mavu_m_5"})
        Files::setCreationTime(writeArchive(stem), time *= 2);
    // The creation time is set again after the rewrite: time is 32e9 after the loop, and half of
    // it is the 16e9 that mavu_m_4 had.
    write(archiveFolder() + "/mavu_m_4.json", "mavu v2.00\nm;Model\n\n");
    Files::setCreationTime(archiveFolder() + "/mavu_m_4.json", time / 2);
    // Of the other the scene is no archive either, and tells no owner.
    for (const char* stem : {"/mavu_m_4", "/temp_mavu_m_5"}) write(archiveFolder() + stem + ".ainfo", "{\"na");
    // Newest first. mavu_m_4 gets its owner m from its scene, and a stock name. temp_mavu_m_5 is
    // left out, as neither its record nor its scene tells an owner, and temp_mavu_m_1 gives way to
    // the later automatic temp_mavu_m_3.
    EXPECT_THAT(savedArchives(), ElementsAre(testing::AllOf(testing::Field(&SavedArchive::name, "未命名"),
                                                            testing::Field(&SavedArchive::figuroId, "m")),
                                             testing::Field(&SavedArchive::name, "temp_mavu_m_3"),
                                             testing::Field(&SavedArchive::name, "mavu_m_2")));
}

TEST_F(DesktopHost, PackagesAreSuppliedAllOrNotAtAll) {
    EXPECT_THAT(say("preloadCompleted").back(), testing::Not(HasSubstr("music_props")));
    EXPECT_THAT(say("downloadDependencies", Data::map({{"ds", Data::list({"music_props"})}})),
                ElementsAre(HasSubstr(R"("moId":"music_props")")));
    // music_props could be supplied but gone cannot, so nothing is sent.
    EXPECT_THAT(say("downloadDependencies", Data::map({{"ds", Data::list({"music_props", "gone"})}})), IsEmpty());
    EXPECT_TRUE(shows("notice"));
}

TEST_F(DesktopHost, AlbumAndOutboxOverwriteNothing) {
    const std::string picture = folder() + "/a b.png", icon = folder() + "/icon.jpg";
    write(icon, "icon");
    for (const char* content : {"first", "second"}) {
        write(picture, content);
        say("saveToAlbum", Data::map({{"url", picture}}));
    }
    EXPECT_EQ(Files::readText(folder() + "/album/a b.png"), "first");
    EXPECT_EQ(Files::readText(folder() + "/album/a b_2.png"), "second");

    // A platform that climbs out of the outbox must add nothing to the album, which the count of
    // two at the end shows.
    for (const char* platform : {"folder", "../album"})
        say("shareContent", Data::map({{"platform", platform}, {"url", "file://" + picture}, {"iconUrl", icon}}));
    EXPECT_THAT(namesIn(folder() + "/outbox/folder"), ElementsAre("a b.png", "icon.jpg"));
    EXPECT_EQ(Desktop::clipboard(), folder() + "/outbox/folder/a b.png");
    EXPECT_EQ(namesIn(folder() + "/album").size(), 2u);
}

TEST_F(DesktopHost, ThePickerAlwaysAnswersOnce) {
    for (const char* name : {"/a.png", "/b.JPG"}) write(folder() + name, "");
    const auto pick = [&](bool several, std::initializer_list<const char*> clicks) {
        say("selectImages", Data::map({{"allowsMultipleSelection", several}}));
        for (const char* name : clicks) user.click(at(name));
        // Closes the picker without a click. This goes through call and not say, as say would take
        // the answer that heard() is to return below.
        if (clicks.size() == 0) HostChannel::call("zk2m", R"({"method":"hidden"})");
        return replaceAll(join(heard(), " "), folder(), "");
    };
    EXPECT_EQ(pick(true, {"b.JPG", "a.png", "_choose"}), R"(selectedImages^{"urls":["/b.JPG","/a.png"]})");
    // With a single choice the later click replaces the earlier.
    EXPECT_EQ(pick(false, {"b.JPG", "a.png", "_choose"}), R"(selectedImages^{"urls":["/a.png"]})");
    EXPECT_EQ(pick(true, {"a.png", "_dismiss"}), R"(selectedImages^{"urls":[]})");
    // Puts the host in a visit, which hidden then ends while the picker is open.
    say("openCompleted", Data::map({{"error", ""}}));
    EXPECT_EQ(pick(true, {}), R"(selectedImages^{"urls":[]})");
}

TEST_F(DesktopHost, EveryHelpPageHasItsWordsInEveryLanguage) {
    for (const char* language : {"English", "Chinese", "TChinese"}) {
        Localization::setLanguage(language);
        for (const Data& topic : Resources::yaml("host/topics").items())
            for (const char* part : {"", ".1", ".2"})
                EXPECT_THAT(Localization::translate("help." + topic["id"].asText() + part), HasSubstr("|"));
    }
    say("openFunctionDetail", Data::map({{"functionName", "pro_scene"}}));
    EXPECT_TRUE(shows("guide/article"));
    say("openFunctionDetail", Data::map({{"functionName", "../nothing"}}));
    EXPECT_TRUE(shows("guide/index"));
}

TEST(HostSettings, OnlyTheTwoChineseScriptsAreNotEnglish) {
    // The region decides between the scripts for zh alone; en_HK stays English.
    const std::pair<const char*, const char*> cases[]{{"zh", "Chinese"},     {"zh_CN", "Chinese"},
                                                      {"zh_TW", "TChinese"}, {"zh_HK", "TChinese"},
                                                      {"en_HK", "English"},  {"", "English"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(HostSettings::languageOf(locale), language) << locale;
}

}  // namespace
}  // namespace mavu
