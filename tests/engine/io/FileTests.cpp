/*
 * Runs the engine's files, folders, preferences, translations and web requests against real files
 * below Paths::data(). A FileFault, alive for one scope, makes chosen operations fail or merely
 * watches them, so a test can look at what a failure left behind. Preferences are written some
 * time after a change, so their tests let world time pass or restart the world before they look at
 * the result. The request tests step the world until an answer from a file or a LoopbackServer has
 * come.
 */
#include <gmock/gmock.h>
#include <unistd.h>
#include <cmath>
#include <filesystem>

#include "engine/automation/ScratchFolder.h"
#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/io/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/Patience.h"
#include "support/WorldTest.h"

namespace mavu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Bases are built in the order written and destroyed in reverse, so ScratchFolder is set up before
// WorldTest starts and goes only after WorldTest has ended.
class Io : protected ScratchFolder, public WorldTest {
protected:
    std::string file(const std::string& name) const { return Paths::data() + "/" + name; }

    // Ends the world and builds a new one in the same storage, while the files stay. The two calls
    // belong together, because the member is destroyed once more with the fixture.
    void restart() {
        std::destroy_at(&world);
        std::construct_at(&world);
    }
};

TEST_F(Io, AFailedWriteLeavesTheOldFileWholeAndNothingElse) {
    Files::writeText(file("drawing"), "old");
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Rename}) {
        // The fault ends with each pass, so the second operation is tried on its own and the
        // checks after the loop meet working files.
        const FileFault fault(operation, "drawing");
        EXPECT_THAT([&] { Files::writeText(file("drawing"), "a new version"); },
                    testing::ThrowsMessage<IoError>(HasSubstr(file("drawing"))));
        EXPECT_EQ(Files::readText(file("drawing")), "old");
        // A count of 1 shows that no half-written helper file stayed beside the drawing.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Paths::data()), {}), 1);
    }
    EXPECT_THROW(Files::writeText(file("no/folder"), ""), IoError);
    EXPECT_THROW(Files::readBytes(Paths::data()), IoError);
}

TEST_F(Io, TimesOrderFilesAndSurviveRewritesAndListings) {
    Files::writeText(file("a"), "");
    Files::writeText(file("b"), "");
    // Keep changes the content but not the time, so a stays older than b. The plain write below
    // moves a past b. Both comparisons are strict, so writes in quick succession need different
    // times.
    Files::writeText(file("a"), "renamed", Timestamp::Keep);
    EXPECT_LT(Files::creationTime(file("a")), Files::creationTime(file("b")));
    Files::writeText(file("a"), "saved");
    EXPECT_GT(Files::creationTime(file("a")), Files::creationTime(file("b")));

    // The value does not fit into 32 bits, so it also shows that the time is not cut short.
    // Reading a folder can touch its access time, which is why a listing comes in between.
    Folders::setAccessTime(Paths::data(), 5'000'000'000);
    Folders::files(Paths::data());
    EXPECT_EQ(Folders::accessTime(Paths::data()), 5'000'000'000);
}

TEST_F(Io, ListingsAreFilteredAndCollated) {
    for (const char* name : {"画.txt", "B.txt", "a.txt", "b.txt", "9.txt", "-.txt", "_z.txt", "c.png"})
        Files::writeText(file(name), "");
    // This folder matches the pattern by name, yet belongs only in the list of folders.
    Folders::create(file("folder.txt"));

    std::string order;
    for (const std::string& path : Folders::files(Paths::data(), "*.txt")) order += Path::stem(path) + " ";
    // Plain byte order would give "- 9 B _z a b 画" instead: here punctuation comes first, then
    // digits, then letters regardless of case, with b before B.
    EXPECT_EQ(order, "_z - 9 a b B 画 ");
    EXPECT_THAT(Folders::folders(Paths::data()), ElementsAre(file("folder.txt")));
}

TEST_F(Io, MovingAFolderNeverReplacesAnother) {
    Folders::create(file("a"));
    Folders::create(file("b"));
    // A POSIX rename may replace an empty folder, and b is empty, so a bare rename would succeed
    // here.
    EXPECT_THROW(Folders::move(file("a"), file("b")), IoError);
    EXPECT_TRUE(Folders::exists(file("a")));
}

TEST_F(Io, ARenameIsSyncedInItsFolderUnlessWhatItKeepsMayBeThrownAway) {
    std::vector<std::string> synced;
    // Returning false lets the operation go on, so this fault only records.
    const FileFault observer([&](FileOperation operation, const std::string& path) {
        if (operation == FileOperation::SyncFolder) synced.push_back(path);
        return false;
    });
    for (const char* folder : {"document", "renamed"}) Folders::create(file(folder));
    Files::writeText(file("document/f0.bmp"), "frame");
    Files::copy(file("document/f0.bmp"), file("f1.bmp"));
    Folders::move(file("document"), file("renamed/document"));
    Files::writeText(Paths::cache() + "/snapshot", "undo");
    // In order: the write syncs document, the copy syncs the data folder, and the move syncs the
    // new parent before the old one. Creating folders and writing to the cache add nothing.
    EXPECT_THAT(synced, ElementsAre(file("document"), Paths::data(), file("renamed"), Paths::data()));

    // A folder that cannot be synced fails the write, which may not have lasted.
    const FileFault brokenDisk(FileOperation::SyncFolder, Paths::data());
    EXPECT_THROW(Files::writeText(file("f2.bmp"), "frame"), IoError);
}

TEST_F(Io, WhatKilledWritesLeftIsRemovedButWhatALiveProgramWritesIsNot) {
    Folders::create(file("paint/a/b"));
    Folders::create(file("album/painting/old"));
    // The name carries the number of the running process, which marks the file as still being
    // written.
    const std::string own = fmt::format(".writing-{}-1", ::getpid());
    // Linux gives out no process numbers as high as 999999999, so those writers count as dead. The
    // name writing-1 lacks the leading dot and is an ordinary file.
    for (const std::string& name : std::vector<std::string>{"paint/a/b/.writing-999999999-3", ".writing-999999998-1",
                                                            "paint/" + own, "paint/a/b/f0.bmp", "paint/a/writing-1"})
        Files::writeText(file(name), "");
    EXPECT_EQ(Folders::removeUnfinishedWrites(Paths::data()), 2);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::data()))
        if (entry.is_regular_file()) left.push_back(entry.path().lexically_relative(Paths::data()));
    // Directory iteration has no fixed order.
    std::ranges::sort(left);
    EXPECT_THAT(left, ElementsAre("paint/" + own, "paint/a/b/f0.bmp", "paint/a/writing-1"));
    EXPECT_EQ(Folders::removeUnfinishedWrites(file("none")), 0);

    // A folder that the user chose is looked into only as deep as the program writes.
    for (const std::string& name : {"album/.writing-999999999-1", "album/painting/.writing-999999999-2",
                                    "album/painting/old/.writing-999999999-3"})
        Files::writeText(file(name), "");
    // Depth 1 takes in album and painting, but not old below it, so two of the three files go.
    EXPECT_EQ(Folders::removeUnfinishedWrites(file("album"), 1), 2);
    EXPECT_TRUE(Files::exists(file("album/painting/old/.writing-999999999-3")));
}

TEST_F(Io, TextMayHaveAByteOrderMarkAndAnyLineEnds) {
    // The mark is dropped, \r\n is one line end and so is a lone \r. The double \n leaves one
    // empty line, while the last \n starts no further line.
    Files::writeText(file("t"), "\xEF\xBB\xBFone\r\ntwo\rthree\n\nfive\n");
    EXPECT_THAT(Files::readLines(file("t")), ElementsAre("one", "two", "three", "", "five"));
}

TEST_F(Io, PreferencesLastFromRunToRun) {
    // The slash, the quotes and the character outside ASCII test how the key is escaped in the
    // file.
    Preferences::setInt("view/右 \"x\"", -7);
    Preferences::setBool("flag", true);
    Preferences::setColor("ink", {0.1f, 0.2f, 0.3f, 0.4f});
    Preferences::setInt("gone", 1);
    Preferences::remove("gone");
    restart();

    EXPECT_EQ(Preferences::getInt("view/右 \"x\""), -7);
    EXPECT_TRUE(Preferences::getBool("flag"));
    EXPECT_EQ(Preferences::getColor("ink", Color::black), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FALSE(Preferences::has("gone"));
    // A colour is stored under this key, so asking for an int gives the fallback.
    EXPECT_EQ(Preferences::getInt("ink", 3), 3);
}

TEST_F(Io, PreferencesSurviveABrokenFileAndAFailedSave) {
    Files::writeText(file("preferences.json"), "{\"count\":");
    // The cut-off file gives one warning and no value, so the fallback 4 is raised to 5.
    Preferences::setInt("count", Preferences::getInt("count", 4) + 1);
    EXPECT_EQ(takeWarnings("preferences"), 1);
    {
        const FileFault fullDisk(FileOperation::Write);
        // Two seconds are longer than the delay before a save, yet the failure is reported once,
        // not in each frame. The value stays in memory for the save below.
        wait(2);
        EXPECT_EQ(takeErrors("preferences.json"), 1);
    }
    EXPECT_TRUE(Preferences::save());
    EXPECT_EQ(Files::readText(file("preferences.json")), "{\"count\":5}");
}

TEST_F(Io, AChangedPreferenceWakesAWindowAtRestToWriteIt) {
    // A window at rest sleeps for as long as the world says it may, and then steps once.
    const auto rest = [] {
        const double seconds = World::secondsToWait();
        if (!std::isinf(seconds)) World::passTime(seconds);
        World::step(1 / 60.f);
        return seconds;
    };
    step();
    Preferences::setInt("count", 5);
    step();
    // The wait is half a second from the change, and one frame of it has passed: 0.5 - 1/60 is
    // about 0.483. Below, no step lies between change and rest, so the whole 0.5 is left.
    EXPECT_NEAR(rest(), 0.5 - 1 / 60., 1e-3);
    EXPECT_EQ(Files::readText(file("preferences.json")), "{\"count\":5}");
    EXPECT_TRUE(std::isinf(World::secondsToWait())) << "nothing is left to write";

    const FileFault fullDisk(FileOperation::Write);
    Preferences::setInt("count", 6);
    EXPECT_NEAR(rest(), 0.5, 1e-3);
    EXPECT_EQ(takeErrors("preferences.json"), 1);
    EXPECT_TRUE(std::isinf(World::secondsToWait())) << "a failed write is tried again with the next change";
}

TEST_F(Io, TranslationsOfAllFilesFollowTheLanguage) {
    Folders::create(file("translations"));
    // The list holds English, then TChinese, then Chinese. Without a third entry Chinese shows the
    // key itself, as 试验 does.
    Files::writeText(file("translations/test-a.yaml"), "试验: [Trial, 試驗]\n");
    Files::writeText(file("translations/test-b.yaml"), "tip.x: [Drag, 拖動, 拖动]\nbroken: text\n");
    Resources::addFolder(Paths::data());
    int changes = 0;
    Localization::onLanguageChanged().add([&] { ++changes; });

    std::string seen;
    for (const char* language : {"English", "TChinese", "Chinese", "Klingon"}) {
        Localization::setLanguage(language);
        seen += Localization::translate("试验") + Localization::translate("tip.x") + " ";
    }
    EXPECT_EQ(seen, "TrialDrag 試驗拖動 试验拖动 试验拖动 ");
    // TChinese and Chinese each bring a change, so setting English at the start and the unknown
    // Klingon bring none.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Localization::translate("没有这条"), "没有这条");
    EXPECT_FALSE(Localization::find("没有这条"));
    EXPECT_EQ(takeErrors("test-b.yaml:2"), 1);
}

TEST_F(Io, RequestsEndWithTheWholeAnswerOrAnError) {
    const LoopbackServer server("content");
    Files::writeText(file("a 画%20.txt"), "content");
    Files::writeText(file("b c.txt"), "content");
    Resources::addFolder(Paths::data());

    // Each row has a URL and a part of the error it ends with, where an empty one means success.
    // The first file has a literal %20 in its name, while the second URL has its %20 turned into a
    // space. The jar address is answered from the added resource folder.
    const std::pair<std::string, std::string> cases[] = {
        {"file://" + file("a 画%20.txt"), ""},
        {"file:///" + file("b%20c.txt"), ""},
        {"jar:file:///app!/assets/b c.txt", ""},
        {server.url("whole"), ""},
        {server.url("moved"), ""},
        {"file://" + file("missing"), "missing"},
        {server.url("missing"), "404"},
        {server.url("cut"), "partial"},
        {server.url("stalling"), "timeout"},
        {server.url("escape"), "protocol"},
    };
    for (const auto& [url, error] : cases) {
        const WebRequest request(url, error == "timeout" ? 0.2f : 0);
        ASSERT_TRUE(stepUntil([&] { return request.isDone(); })) << url;
        // An answer that was cut off shows none of the text that did arrive.
        EXPECT_EQ(request.text(), error.empty() ? "content" : "") << url;
        EXPECT_EQ(request.failed(), !error.empty()) << url;
        // An empty string is found in any text, so for the good rows the check of failed() is the
        // one that counts.
        EXPECT_THAT(request.error(), HasSubstr(error));
    }
}

TEST_F(Io, AStalledRequestReportsItsProgressAndCanBeDroppedAtOnce) {
    const LoopbackServer server("12345678");
    auto request = std::make_unique<WebRequest>(server.url("stalling"));
    ASSERT_TRUE(stepUntil([&] { return request->progress() == 0.5f; }));
    const auto before = std::chrono::steady_clock::now();
    // The request is still under way here, so its destructor has to break it off and not wait for
    // the server.
    request.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
}

}  // namespace
}  // namespace mavu
