/*
 * Saves, lists, reads, repairs and deletes archives in a real folder, often with file operations
 * that are made to fail. An archive is three files with one stem: the scene (.json), its record
 * (.ainfo) and its picture (.jpg). Saves run either through the button and the framing screen,
 * which number them and tell the host, or automatically, which does neither. Most tests act
 * through the panel and then look at the folder, the rows, the messages to the host and the logged
 * errors. Errors, toasts and messages are collected by taking them, so tests clear them between
 * stages.
 */
#include <filesystem>
#include <regex>

#include "application/AppTest.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/textures/Screenshot.h"
#include "scene/bridge/QmConfig.h"
#include "scene/bridge/ViewCapture.h"
#include "scene/camera/QmCamera.h"
#include "scene/camera/QmScreenshotCamera.h"
#include "scene/objects/QmBaseObject.h"
#include "scene/objects/QmObjectData.h"
#include "support/NthFault.h"
#include "support/TestPackage.h"
#include "workspace/files/QmArchivePanel2.h"

namespace mavu {
namespace {

class ArchiveFiles : public AppTest {
protected:
    using Panel = QmArchivePanel2;

    ArchiveFiles() { open(); }

    /// Goes through the framing screen. Gives the path that the host was told, if any.
    std::string pressSave(const std::string& answer = "_ok") {
        // Opens the panel only if it is closed, so that several saves in a row work. `answer`
        // names the button pressed on the framing screen. The ten steps let the picture and the
        // files be finished, and an empty result means the host was told nothing. Taking the
        // messages also removes them, so a later `take` sees only newer ones.
        if (!panel->visible()) panel->startIn();
        settle();
        user.click(at("buttons/_save"));
        step(2);
        user.click(at(answer));
        step(10);
        const auto told = take("archive");
        return told.empty() ? "" : told.back()["path"].asText();
    }
    void autoSave() {
        // Steps until the routine has ended, whether the save worked or failed.
        const Routine saving = app()->startRoutine(panel->auto_save());
        stepUntil([&] { return !saving.running(); });
    }
    // The folder may not exist before the first save. That counts as empty.
    static std::vector<std::string> files(const std::string& pattern = "*") {
        return Folders::exists(Panel::rootPath()) ? Folders::files(Panel::rootPath(), pattern)
                                                  : std::vector<std::string>();
    }
    // A row carries the full path of its scene as its name. Gives null if the archive is not
    // listed.
    Ref<Toggle> rowOf(const std::string& path) const {
        for (auto& row : panel->getAllInChildren<Toggle>())
            if (row->name() == path) return row;
        return nullptr;
    }
    static Ref<SceneObject> addProp() { return SceneObject::create("prop", root()->objectRoot()); }
    /// An object package with one saw in it, not yet offered.
    QmApp::AssetBundleInfo toolsPackage() const {
        // The names must agree for the saw to be found: the record in info.txt points to bundle
        // "tools" and prefab "saw", which are the folder and the file stem of the first asset.
        return {.url = writePackage(folder() + "/tools.mavu",
                                    {{"assets/mavu/objects/_ab/tools/saw.prefab", "Template",
                                      R"({"name":"saw","QmObject":{},"children":[{"name":"model"}]})"},
                                     {"tools/info.txt", "Text",
                                      R"({"assetInfos":[{"name":"Saw","assetBundleName":"tools","prefab":"saw"}]})"}}),
                .name = "Tools",
                .moId = "t1"};
    }

    // Set before the constructor body runs `open`. After a `restart` the singleton is a new
    // object, so a test has to fetch it again.
    Ref<Panel> panel = Panel::singleton();
};

TEST_F(ArchiveFiles, TheSaveButtonNumbersConfirmedSavesAndTellsTheHost) {
    EXPECT_EQ(pressSave("_cancel"), "");
    EXPECT_TRUE(files().empty());
    // The frame chosen here decides the shape of the picture, checked below as 160 by 120.
    QmCamera::singleton()->setSafeFrame(3);
    const std::string first = pressSave(), second = pressSave();
    // The name is the model's id followed by a GUID in groups of 8, 4, 4, 4 and 12 characters.
    EXPECT_TRUE(std::regex_match(Path::fileName(first), std::regex("mavu_ch_001_\\w{8}(-\\w{4}){3}-\\w{12}\\.json")));
    // Two archives of three files each; the cancelled try left none.
    EXPECT_EQ(files().size(), 6u);
    // The suffix counts from 0, so the second save is number 1.
    EXPECT_EQ(Files::readText(Panel::infoPath(second)),
              R"({"tag":"Anna","name":"未命名_1","actorName":"Anna","figuroId":"ch_001",)"
              R"("figuroFileName":"ch_001.mavu","upload":false,"dependencies":false})");
    const auto thumbnail = make<Texture2D>();
    ASSERT_TRUE(thumbnail->loadImage(Files::readBytes(Panel::thumbnailPath(second))));
    EXPECT_EQ(thumbnail->size(), Vector2(160, 120));
    // The newest save goes to the top and becomes the only selected one of the two.
    EXPECT_EQ(rowOf(second)->transform()->siblingIndex(), 0);
    EXPECT_TRUE(rowOf(second)->isOn());
    EXPECT_FALSE(rowOf(first)->isOn());
}

// The panel started the upload with the old name. When the report arrives, it has to set the
// upload flag on the record as it stands on disk, or the rename made meanwhile would be lost. The
// creation time must survive too, because the list is sorted by it.
TEST_F(ArchiveFiles, AnUploadReportKeepsARenameMadeMeanwhile) {
    const std::string path = pressSave();
    auto info = Panel::getArchiveInfo(path);
    info.name = "renamed";
    const FileTime created = Files::creationTime(Panel::infoPath(path));
    Panel::saveNewArchive(path, info);

    host(R"(refreshArchivesFinish^{"refreshType":1})");
    EXPECT_TRUE(Panel::getArchiveInfo(path).upload);
    EXPECT_EQ(Panel::getArchiveInfo(path).name, "renamed");
    EXPECT_EQ(Files::creationTime(Panel::infoPath(path)), created);
    EXPECT_TRUE(rowOf(path)->find("uploadState/uploaded")->active());
    // The first report used up the waiting row, so a second one finds nothing to mark and logs one
    // error.
    host(R"(refreshArchivesFinish^{"refreshType":1})");
    EXPECT_EQ(takeErrors("saveArchiveToggle == null"), 1);
}

TEST_F(ArchiveFiles, AFullDiskLeavesNoHalfArchiveAndTheNextSaveWorks) {
    for (const char* extension : {".json", ".ainfo", ".jpg"}) {
        SCOPED_TRACE(extension);
        // Fails only writes of one kind of file inside the archive folder, and only while this
        // object lives. Each round breaks another of the three files, so files finished before the
        // failing one must be removed again.
        const FileFault fullDisk([=](FileOperation operation, const std::string& path) {
            return operation == FileOperation::Write && contains(path, "/archive/") && contains(path, extension);
        });
        EXPECT_EQ(pressSave(), "");
        EXPECT_EQ(toast(), "The archive could not be saved");
        EXPECT_EQ(takeErrors(extension), 1);
        EXPECT_TRUE(files().empty());
    }
    // The faults are gone here, so this shows that a failed save leaves nothing behind that blocks
    // the next.
    EXPECT_NE(pressSave(), "");
}

TEST_F(ArchiveFiles, WithoutAModelNothingIsSaved) {
    // An empty id stands for having no model. The button has to explain itself with a toast, and
    // the automatic save must write nothing either.
    app()->actorId.clear();
    EXPECT_EQ(pressSave(), "");
    EXPECT_EQ(toast(), "The archive could not be saved");
    autoSave();
    EXPECT_TRUE(files().empty());
}

TEST_F(ArchiveFiles, WhicheverFileOperationFailsASaveIsWholeOrGoneAndOnlyAWholeOneIsReported) {
    for (const bool automatic : {false, true}) {
        bool struck = true;
        // Lets operation 0 fail, then 1, and so on. The first n beyond the last operation of a
        // save strikes nothing, which ends the loop with one undisturbed save, so the test needs
        // no fixed count of operations.
        for (int n = 0; struck; ++n) {
            SCOPED_TRACE(concat(automatic ? "automatic" : "saved", ", failing operation ", n));
            const size_t before = files().size();
            std::string told;
            {
                // The inner block ends the fault before the checks, since those read the same
                // folder.
                const NthFault fault(NthFault::Once, n, "/archive/");
                if (automatic)
                    autoSave();
                else
                    told = pressSave();
                struck = fault.struck();
            }
            // Whole means exactly three new files, gone means none. One or two, half an archive,
            // stops the test at the next line.
            const bool saved = files().size() == before + 3;
            ASSERT_TRUE(saved || files().size() == before);
            // The host hears of whole saves made by the button only.
            EXPECT_EQ(told != "", saved && !automatic);
            if (!saved) EXPECT_GT(takeErrors(), 0);
            if (!saved && !automatic) EXPECT_EQ(toast(), "The archive could not be saved");
            // A save can succeed although an operation failed, and may have logged that. Clearing
            // here makes the last check of the round count only what settling and reading the
            // records log.
            takeErrors();
            settle();
            for (auto& scene : files("*.json")) {
                EXPECT_TRUE(Files::exists(Panel::thumbnailPath(scene)));
                EXPECT_EQ(Panel::getArchiveInfo(scene).figuroId, "ch_001");
            }
            ASSERT_EQ(takeErrors(), 0);
        }
    }
    const size_t saves = files("*.json").size();
    // A start may tidy the folder, but it must not drop any archive that was reported whole, and
    // each has to get its row.
    restart();
    open();
    panel = Panel::singleton();
    panel->startIn();
    settle();
    for (auto& scene : files("*.json")) EXPECT_NE(rowOf(scene), nullptr) << scene;
    EXPECT_EQ(files("*.json").size(), saves);
}

TEST_F(ArchiveFiles, AutomaticSavesPileUpInTheFolderWhateverTheModelsId) {
    // The slashes of the id become underscores in the file name, giving temp_mavu_.._.._up_, so
    // the files stay in the folder. The record keeps the id unchanged, because it is compared with
    // the model's.
    app()->actorId = "../../up";
    // Two at once, as after a quick second drag.
    app()->startRoutine(panel->auto_save());
    // One step puts the first save in progress before the second begins. Both must finish under
    // different names: two archives, six files.
    step();
    autoSave();
    ASSERT_EQ(files("temp_mavu_.._.._up_*.jpg").size(), 2u);
    EXPECT_EQ(files().size(), 6u);
    const auto info = Panel::getArchiveInfo(files("*.json")[0]);
    EXPECT_EQ(info.tag, "临时动作存档");
    EXPECT_EQ(info.figuroId, "../../up");
    EXPECT_TRUE(std::regex_match(info.name, std::regex("存档_\\d{4}_\\d\\d_\\d\\d")));
    EXPECT_TRUE(take("archive").empty());
    // Automatic saves do not use up numbers, so the first save by hand is still number 0.
    EXPECT_EQ(Panel::newIndex(), 0);
}

TEST_F(ArchiveFiles, AThumbnailIsTakenWithoutSamplesAndLooksAsIfTakenWithThem) {
    // Notes at every rendering of the capture camera whether multisampling was allowed at that
    // moment, which cannot be seen after the save.
    struct Hook : Component, ICameraHook {
        void onCameraRendered(Camera& camera) override { multisampled->push_back(camera.allowMSAA()); }
        std::vector<bool>* multisampled = nullptr;
    };
    // The camera is looked up among inactive objects too, since it may be switched off between
    // pictures.
    const auto capture = QmScreenshotCamera::singletonGO()->getInChildren<Camera>(Inactive::Include);
    std::vector<bool> multisampled;
    capture->add<Hook>()->multisampled = &multisampled;
    autoSave();
    // The expected vector has the same length and is all false. An empty one would match as well,
    // hence the next check.
    EXPECT_EQ(multisampled, std::vector<bool>(multisampled.size(), false));
    EXPECT_FALSE(multisampled.empty());
    // The save switches multisampling off for its own picture only and has to restore it.
    EXPECT_TRUE(capture->allowMSAA()) << "a picture taken after it is multisampled";

    Bitmap withSamples;
    // Takes the same view through the ordinary capture and scales it to the same icon size, so
    // that the two pictures can be compared value by value.
    const Routine taking = app()->startRoutine(captureView(
        [&](Screenshot& shot) { withSamples = shot.clampSize(QmConfig::IconSize).scaleTexture->bitmap(); }));
    stepUntil([&] { return !taking.running(); });
    const Bitmap thumbnail = decodeImage(Files::readBytes(files("*.jpg").at(0)));
    // Equal sizes are needed before the loop, which uses one index for both pictures.
    ASSERT_EQ(std::pair(thumbnail.width, thumbnail.height), std::pair(withSamples.width, withSamples.height));
    int worst = 0;
    double sum = 0;
    for (size_t i = 0; i < thumbnail.pixels.size(); ++i) {
        const int difference = std::abs(thumbnail.pixels[i] - withSamples.pixels[i]);
        worst = std::max(worst, difference);
        sum += difference;
    }
    // Its JPEG alone differs by up to 4, and by 0.25 on average.
    EXPECT_LE(worst, 10);
    EXPECT_LE(sum / double(thumbnail.pixels.size()), 0.5);
}

TEST_F(ArchiveFiles, OnlyAnAcceptedArchiveClearsTheProps) {
    const std::string path = Panel::save("a.json"), good = Files::readText(path);
    const auto prop = addProp();
    // Each text breaks one thing in a good archive: first the version, then the model's id. Both
    // must be refused with one error and a toast before the scene is touched.
    for (const std::string& text : {replaceAll(good, "v2.00", "v3.00"), replaceAll(good, "ch_001;", "ch_002;")}) {
        Files::writeText(path, text);
        panel->read(path);
        step();
        EXPECT_EQ(takeErrors(), 1);
        EXPECT_NE(toast(), "");
        settle();
    }
    panel->read(Panel::rootPath() + "/none.json");
    step();
    EXPECT_TRUE(toast().ends_with("The archive does not exist"));
    EXPECT_NE(prop, nullptr);

    // The same file with its good text is accepted, which proves that the prop survived because of
    // the refusals and not because reading never clears it.
    Files::writeText(path, good);
    panel->read(path);
    step();
    EXPECT_TRUE(prop.destroyed());
}

TEST_F(ArchiveFiles, ASelectedArchiveThatIsNotHereIsFetched) {
    const std::string path = pressSave();
    // Removes the scene and leaves the record, the state of an archive that is known here but
    // stored at the host. Reading it sends a download request instead of an error.
    Files::remove(path);
    panel->vSelects = {rowOf(path)};
    panel->on_read();
    const Data request = take("archive").at(0);
    EXPECT_EQ(request["handle"].asText(), "download");
    EXPECT_EQ(request["name"].asText(), "未命名_0");

    // With scene and record both gone there is nothing to rebuild from. One error is logged, and a
    // default record is returned and also written.
    Files::remove(Panel::infoPath(path));
    EXPECT_EQ(Panel::getArchiveInfo(path).tag, "默认组");
    EXPECT_EQ(takeErrors("File.Exists(fullPath) == false"), 1);
    EXPECT_TRUE(Files::exists(Panel::infoPath(path)));
}

TEST_F(ArchiveFiles, AMissingPackageIsAskedForAndItsPropComesBack) {
    const QmApp::AssetBundleInfo tools = toolsPackage();
    app()->addAssetBundleInfos({tools});
    app()->startRoutine(app()->loadAssetBundleE("t1"));
    // The package arrives over several frames, and the saw can be created only after its asset
    // list is there.
    stepUntil([] { return QmObjectData::singleton()->hasAssetInfos(""); });
    app()->createObject("", QmObjectData::singleton()->allAssetInfos.back())->setPosition({1, 2, 3});
    const std::string path = pressSave(), text = Files::readText(path);
    EXPECT_TRUE(Panel::getArchiveInfo(path).dependencies);

    // Opens again without offering the package, so the app has forgotten it while the archive
    // still depends on it.
    open();
    EXPECT_TRUE(QmObjectData::singleton()->allAssetInfos.empty());
    panel->read(path);
    EXPECT_EQ(take("downloadDependencies").at(0)["ds"].json(), R"(["t1"])");
    EXPECT_EQ(toast(), "");
    // The answer brings the package's description. Only then is the waiting archive read, and its
    // prop put back at its old position.
    host("archiveDownloadFinishX^" + toJson(QmZk2m::archiveDownloadFinishJ{"", {tools}}));
    wait(2);
    settle();
    ASSERT_EQ(root()->objects().size(), 1u);
    EXPECT_EQ(root()->objects()[0]->transform()->position(), Vector3(1, 2, 3));
    // Saving the restored scene must give the very same text, which catches anything lost or
    // reordered on the way.
    EXPECT_EQ(Files::readText(Panel::save("again.json")), text);

    // No archive is waiting any more, so the message is refused with one error and the scene keeps
    // its single prop.
    host("archiveDownloadFinishX^{}");
    wait(2);
    EXPECT_EQ(takeErrors("string.IsNullOrEmpty(path)"), 1);
    EXPECT_EQ(root()->objects().size(), 1u);
}

TEST_F(ArchiveFiles, AnOfferedPackageThatIsNotLoadedYetIsLoadedBeforeTheArchiveIsRead) {
    const QmApp::AssetBundleInfo tools = toolsPackage();
    auto visitWithTools = visit();
    visitWithTools.objectInfos = {tools};
    open(visitWithTools);
    app()->startRoutine(app()->loadAssetBundleE("t1"));
    stepUntil([] { return QmObjectData::singleton()->hasAssetInfos(""); });
    app()->createObject("", QmObjectData::singleton()->allAssetInfos.back())->setPosition({1, 2, 3});
    const std::string path = pressSave();

    // As after a restart: the package is offered again, and nothing has loaded it yet.
    open(visitWithTools);
    // Makes sure that the package really is not loaded, or the test would prove nothing.
    ASSERT_TRUE(QmObjectData::singleton()->allAssetInfos.empty());
    // Drops earlier warnings, so that the zeros below speak of this reading alone.
    takeWarnings();
    panel->read(path);
    settle();
    ASSERT_EQ(root()->objects().size(), 1u);
    EXPECT_EQ(root()->objects()[0]->transform()->position(), Vector3(1, 2, 3));
    // The package is offered already, so it is loaded from there and the host is not asked for it.
    EXPECT_TRUE(take("downloadDependencies").empty());
    EXPECT_EQ(takeWarnings("unknow assetBundleName"), 0);
    EXPECT_EQ(takeWarnings("dependencie:"), 0);
    EXPECT_EQ(toast(), "");
}

TEST_F(ArchiveFiles, TheListHasThisModelsSoundOnesNewestFirstAndTheAutomaticOnesLast) {
    // The rows cover what the list decides. "auto" is the newest but goes last for its tag.
    // "otherModel" is left out for its id although its actor name fits. "byActorName" has no id,
    // so the name decides. "a.ainfo.atHost" has ".ainfo" in the middle of its stem, so paths must
    // be derived from the real extension only.
    const std::pair<const char*, const char*> newestFirst[]{
        {"auto", R"({"tag":"临时动作存档","figuroId":"ch_001"})"},
        {"damagedPicture", R"({"tag":"A","figuroId":"ch_001","upload":true})"},
        {"damagedInfo", R"({"tag":"A","figu)"},
        {"otherModel", R"({"tag":"A","figuroId":"ch_002","actorName":"Anna"})"},
        {"byActorName", R"({"tag":"B","actorName":"Anna"})"},
        {"a.ainfo.atHost", R"({"tag":"A","figuroId":"ch_001","upload":true})"},
    };
    const auto pathOf = [](std::string_view stem) { return concat(Panel::rootPath(), "/", stem, ".json"); };
    FileTime time = Files::now();
    for (auto [stem, info] : newestFirst) {
        const std::string scene = Panel::save(concat(stem, ".json")), path = Panel::infoPath(scene);
        Files::writeText(path, info);
        // Scene and record get the same time, one step older than the previous pair. Without this
        // all files would be nearly equally old and their order left to chance.
        for (const std::string& file : {scene, path}) Files::setCreationTime(file, time - 1'000'000'000);
        time -= 1'000'000'000;
    }
    Files::writeText(Panel::thumbnailPath(pathOf("damagedPicture")), "no picture");
    // Without its scene, an uploaded archive stays listed and is marked for download.
    Files::remove(pathOf("a.ainfo.atHost"));
    panel->startIn();
    settle();
    EXPECT_EQ(takeErrors(), 2);

    std::vector<std::string> rows;
    for (auto& row : panel->getAllInChildren<Panel::MultipleSelect>()) {
        rows.push_back(Path::stem(row->name()));
        // Adds the active marks to the row's name, so a single comparison covers order, selection
        // and upload state.
        for (auto& mark : row->find("uploadState")->children())
            if (mark->activeSelf()) rows.back() += " " + mark->name();
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"damagedPicture uploaded", "a.ainfo.atHost download", "damagedInfo",
                                              "byActorName", "auto"}));
    // Rebuilt from the scene, where it stood.
    const auto rebuilt = Panel::getArchiveInfo(pathOf("damagedInfo"));
    EXPECT_EQ(toJson(rebuilt), R"({"tag":"Anna","name":"未命名","actorName":"Anna","figuroId":"ch_001",)"
                               R"("figuroFileName":"","upload":false,"dependencies":false})");
    // The rebuilt record takes over the scene's creation time, otherwise a repaired archive would
    // jump to the top of the list.
    EXPECT_EQ(Files::creationTime(Panel::infoPath(pathOf("damagedInfo"))), Files::creationTime(pathOf("damagedInfo")));
}

TEST_F(ArchiveFiles, TheRecordThatListsAnArchiveIsWrittenLast) {
    for (const bool automatic : {false, true}) {
        std::vector<std::string> renamed;
        // Only watches: returning false lets every operation succeed. A rename is the moment when
        // a finished file gets its final name.
        const FileFault observer([&](FileOperation operation, const std::string& path) {
            if (operation == FileOperation::Rename && contains(path, "/archive/"))
                renamed.push_back(Path::extension(path));
            return false;
        });
        if (automatic)
            autoSave();
        else
            pressSave();
        // An archive is listed by its record. As that comes last, a stop at any earlier point
        // leaves no row that lacks its scene or picture.
        EXPECT_EQ(renamed, (std::vector<std::string>{".json", ".jpg", ".ainfo"})) << automatic;
    }
}

// Each stem is one state in which the folder may be found. A scene without a record gets a new
// one, and an empty or zeroed record is rebuilt from its scene. A record and picture without a
// scene are removed, unless the record says that the archive was uploaded. A .json that is no
// archive is left alone and gets no record.
TEST_F(ArchiveFiles, TheNextStartFinishesOrRemovesWhatAKillLeftAndDamageCostsOnlyTheRecord) {
    const auto pathOf = [](std::string_view stem) { return concat(Panel::rootPath(), "/", stem, ".json"); };
    const auto scene = [&](std::string_view stem) { return Panel::save(concat(stem, ".json")); };
    const auto record = [&](std::string_view stem, std::string_view text) {
        Files::writeText(Panel::infoPath(pathOf(stem)), text);
    };
    scene("temp_killedBeforeItsRecord");
    scene("killedBeforeItsPicture");
    record("killedBeforeItsPicture", R"({"tag":"A","name":"one","figuroId":"ch_001"})");
    scene("emptied");
    record("emptied", "");
    scene("zeroed");
    // Built from a count and a character, because a literal would end at its first zero.
    record("zeroed", std::string(40, '\0'));
    record("deletionCutShort", R"({"tag":"A","figuroId":"ch_001"})");
    Files::writeText(Panel::thumbnailPath(pathOf("deletionCutShort")), "picture");
    record("atTheHost", R"({"tag":"A","figuroId":"ch_001","upload":true})");
    Files::writeText(pathOf("noArchive"), "a letter");

    Panel::repairFolder();
    EXPECT_EQ(takeErrors(), 0);
    std::vector<std::string> left;
    for (const std::string& file : files()) left.push_back(Path::fileName(file));
    EXPECT_EQ(left, (std::vector<std::string>{"atTheHost.ainfo", "emptied.ainfo", "emptied.json",
                                              "killedBeforeItsPicture.ainfo", "killedBeforeItsPicture.json",
                                              "noArchive.json", "temp_killedBeforeItsRecord.ainfo",
                                              "temp_killedBeforeItsRecord.json", "zeroed.ainfo", "zeroed.json"}));
    const auto rebuilt = Panel::getArchiveInfo(pathOf("temp_killedBeforeItsRecord"));
    // A rebuilt record has only the file name and the scene to go by. The prefix "temp_" is what
    // marks this one as an automatic save.
    EXPECT_EQ(rebuilt.tag, Panel::tempTag);
    EXPECT_TRUE(std::regex_match(rebuilt.name, std::regex("存档_\\d{4}_\\d\\d_\\d\\d")));
    for (const char* stem : {"emptied", "zeroed"}) {
        EXPECT_EQ(Panel::getArchiveInfo(pathOf(stem)).figuroId, "ch_001") << stem;
        EXPECT_EQ(Panel::getArchiveInfo(pathOf(stem)).actorName, "Anna") << stem;
    }

    // Emptied while the program runs, it is rebuilt as well, and not with the defaults.
    record("emptied", "");
    panel->startIn();
    settle();
    EXPECT_EQ(takeErrors("string.IsNullOrEmpty(json) == true"), 1);
    EXPECT_EQ(Panel::getArchiveInfo(pathOf("emptied")).figuroId, "ch_001");
    for (const char* stem : {"temp_killedBeforeItsRecord", "killedBeforeItsPicture", "emptied", "zeroed", "atTheHost"})
        EXPECT_NE(rowOf(pathOf(stem)), nullptr) << stem;

    // Its picture is missing, and it opens all the same.
    const auto prop = addProp();
    panel->vSelects = {rowOf(pathOf("killedBeforeItsPicture"))};
    panel->on_read();
    step();
    // The scene is here, so the missing picture must not lead to a download request.
    EXPECT_TRUE(take("archive").empty());
    EXPECT_TRUE(prop.destroyed());
}

TEST_F(ArchiveFiles, TheQuestionAboutManyOfThemStaysOnTheScreen) {
    // These archives have no picture: 40 scenes and 40 records, all of them for the current model
    // so that they are listed.
    for (int i = 0; i < 40; ++i)
        Files::writeText(Panel::infoPath(Panel::save(concat(i, ".json"))), R"({"figuroId":"ch_001"})");
    panel->startIn();
    settle();
    for (auto& row : panel->getAllInChildren<Panel::MultipleSelect>()) panel->onMultipleSelect(row->get<Toggle>());
    panel->send("on_delete");
    settle();
    // The click goes to the button's place on the screen. If the question grew with the 40 names,
    // the button would leave the screen, nothing would be deleted and the last check would fail.
    user.click(at("_yes"));
    settle();
    EXPECT_TRUE(files().empty());
}

TEST_F(ArchiveFiles, TheHostHandsOverOnlyArchivesOfItsFolders) {
    const std::string secret = Paths::data() + "/shadow", archive = Panel::save("a.json");
    Files::writeText(secret, "root:x:0:0\n");
    std::filesystem::create_symlink(secret, Panel::rootPath() + "/link.json");
    const auto prop = addProp();
    // The paths try a file outside the folder, a way out through "..", a link inside that leads
    // outside, a zero character after a good name, and a bare name. The link shows that the path
    // has to be resolved and not just compared as text; the zero, that the whole string counts and
    // not the part before it.
    for (const std::string& path : {secret, Panel::rootPath() + "/../../shadow", Panel::rootPath() + "/link.json",
                                    archive + std::string(1, '\0') + ".png", std::string("shadow")}) {
        SCOPED_TRACE(path);
        host("archiveDownloadFinishX^" + toJson(QmZk2m::archiveDownloadFinishJ{path}));
        wait(2);
        EXPECT_EQ(takeErrors("path outside the download folders"), 1);
        // The refusal must not quote the contents of the file.
        EXPECT_FALSE(contains(toast(), "root:x"));
        settle();
    }
    EXPECT_FALSE(prop.destroyed());
    // An archive in the folder passes by the same message, so the refusals above were due to the
    // paths.
    host("archiveDownloadFinishX^" + toJson(QmZk2m::archiveDownloadFinishJ{archive}));
    wait(2);
    EXPECT_TRUE(prop.destroyed());
}

TEST_F(ArchiveFiles, OneFromTheHostWaitsForTheModel) {
    // Makes the state of the z lines part of the archive, as a trace that shows later whether it
    // was read.
    root()->showLines(false, false, true);
    const std::string path = Panel::save("a.json");
    restart();
    // Arrives before any model is open. The archive has to be kept through the long wait and read
    // once `open` has brought the model.
    host("archiveDownloadFinishX^" + toJson(QmZk2m::archiveDownloadFinishJ{path}));
    wait(5);
    open();
    EXPECT_TRUE(root()->zlines()->activeSelf());
}

}  // namespace
}  // namespace mavu
