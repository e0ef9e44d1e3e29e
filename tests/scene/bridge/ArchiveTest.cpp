/*
 * Saves and loads scene archives through a text file and checks the restored scene, the returned
 * message and the log. The fixture opens a model and lets tests treat an archive as a string that
 * they can build, damage or compare. Such a text has a version line and an actor line, then
 * records of two lines each: one names the node, the next holds its data. The switches in
 * `QmArchive::enables` are shared state that saving and loading set back, so a test sets them anew
 * before each call they should affect.
 */
#include "application/AppTest.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/camera/QmCamera.h"
#include "scene/manipulators/QmBaseHelper.h"

namespace mavu {
namespace {

class Archive : public AppTest {
protected:
    Archive() { open(); }

    // Saving and loading share one path, so each call to either helper overwrites the file of the
    // one before.
    std::string saved() const {
        QmArchive::saveFile(path);
        return Files::readText(path);
    }
    std::string load(const std::string& text) const {
        Files::writeText(path, text);
        return QmArchive::load(path);
    }
    // Builds a record with empty data. `createInfo` is pasted in as it is, so callers bring their
    // own quotes and commas; `entry("ground")` gives an empty list, a line with `{}` and a blank
    // line.
    static std::string entry(const std::string& hierarchy, const std::string& createInfo = "") {
        return concat(R"({"type":"Objects","hierarchy":")", hierarchy, R"(","createInfo":[)", createInfo, "]}\n{}\n\n");
    }
    static Ref<Transform> hand() { return node("IK LeftHand"); }

    const std::string path = folder() + "/a.json";
    const std::string header = "mavu v2.00\nch_001;Anna\n\n";
    // Tests first turn the y grid off and append this record. If the grid is on afterwards,
    // loading got as far as this line.
    const std::string onlyGridY = "{\"type\":\"Lines\",\"hierarchy\":\"linesHelper\"}\n{\"y\":true}\n";
};

TEST_F(Archive, BringsBackThePoseAndWritesTheSameLinesAgain) {
    hand()->setPosition({-0.3f, 1.7f, 0.3f});
    root()->showLines(false, true, true);
    QmCamera::singletonT()->setLocalEulerAngles({10, 150, 0});
    QmCamera::singleton()->camera2Data();
    // The arm needs these steps to follow the raised hand before the elbow is read.
    step(2);
    const Vector3 elbow = node("LeftForearm")->position();
    const std::string text = saved();
    ASSERT_TRUE(text.starts_with(header + R"({"type":"Camera","hierarchy":"camera","createInfo":[]})"
                                          "\n"
                                          R"({"localPosition":{"x":)"));

    // After a restart the pose can come from the file alone.
    restart();
    open();
    // The reader must accept a byte order mark, extra blank lines and CRLF. Blank lines are
    // doubled first, because after the change to CRLF there would be no "\n\n" left to find.
    EXPECT_EQ(load("\xEF\xBB\xBF" + replaceAll(replaceAll(text, "\n\n", "\n\n\n"), "\n", "\r\n")), "");
    wait(1);
    EXPECT_CLOSE(node("LeftForearm")->position(), elbow, 1e-4f);
    EXPECT_TRUE(root()->ylines()->activeSelf());
    const auto before = split(text, '\n'), after = split(saved(), '\n');
    ASSERT_EQ(before.size(), after.size());
    // Starts at 1 because the message prints the line before, which names the node when a data
    // line differs. The version line was checked above.
    for (size_t i = 1; i < before.size(); ++i) EXPECT_EQ(before[i], after[i]) << before[i - 1];
}

TEST_F(Archive, IsAcceptedOnlyForTheOpenModel) {
    const std::string other = "读取的角色和当前打开的角色不一致";
    // A matching id is enough whatever name follows, and so is the bare name or the id with its
    // extension. The id must match in full: `ch_0011;Anna` is refused although the name fits.
    for (const auto& [line, result] : {std::pair<std::string, std::string>{"ch_001;Bob", ""},
                                       {"ch_001;An;na", ""},
                                       {"Anna", ""},
                                       {"ch_001", ""},
                                       {"ch_001.mavu", ""},
                                       {"Bob", other},
                                       {"", other},
                                       {"ch_0011;Anna", other},
                                       {"ch_002;An;na", "未知数据"}}) {
        SCOPED_TRACE(line);
        root()->showLines(true, false, false);
        EXPECT_EQ(load("mavu v2.00\n" + line + "\n" + onlyGridY), result);
        EXPECT_EQ(root()->ylines()->activeSelf(), result.empty());
        // The count is compared with a bool, so a refusal must log exactly one such error and an
        // accepted file none.
        EXPECT_EQ(takeErrors("fileActorId="), !result.empty());
    }
    // The name now holds both the separator and a line break, and the header must still be
    // readable.
    app()->actorName = "An;\nna";
    EXPECT_EQ(load(saved()), "");
}

TEST_F(Archive, DamageIsReportedAndKeepsWhatCameBefore) {
    // This has to come before the first use of `load(text)`, which creates the file.
    EXPECT_EQ(QmArchive::load(path), path + "\n动作文件不存在");
    const std::string lines = R"({"type":"Lines","hierarchy":"linesHelper"})", start = header + onlyGridY;
    struct Case {
        std::string text, logged;
    };
    for (const auto& [text, logged] : {Case{"", "sr.EndOfStream"},
                                       {"mavu v1.00\n", "fileVersion=mavu v1.00  curVersion=mavu v2.00"},
                                       {"mavu v2.00\n", "sr.EndOfStream"},
                                       {start + lines + "\n", "sr.EndOfStream"},
                                       {start + lines + "\n\n{}\n", "jB.Length <= 0"},
                                       {start + lines + "\n{\"x\":tr", ""},
                                       {start + lines + "\n{\"x\":[]}", ""},
                                       {start + "\x01\xFF\n{}", ""}}) {
        SCOPED_TRACE(text);
        root()->showLines(true, false, false);
        *QmArchive::enables = {false};
        EXPECT_NE(load(text), "");
        EXPECT_GT(takeErrors(logged), 0);
        takeErrors("error version");
        // Texts that begin with `start` hold one good record before the damage. Its effect stays
        // even though the load as a whole fails.
        EXPECT_EQ(root()->ylines()->activeSelf(), text.starts_with(start));
        // The camera switch was off before the call, so a failed load sets the switches back too.
        EXPECT_TRUE(QmArchive::cameraEnable());
    }
}

TEST_F(Archive, SkipsNodesThatItCannotHaveAndListsMissingPackages) {
    // Four records that cannot be applied come before a good one. None of them stops the load or
    // shows in its result; they are found in the log alone.
    EXPECT_EQ(load(header + entry("objectRoot/gone") + entry("objectRoot/odd", R"("Odd")") + entry("ground") +
                   entry("objectRoot/short", R"("QmObject")") + onlyGridY),
              "");
    // The three are `gone`, `odd` and `short`; `ground` lies outside `objectRoot/`.
    EXPECT_EQ(takeWarnings("node == null  hierarchyInfo.hierarchy=objectRoot/"), 3);
    EXPECT_EQ(takeErrors("unknow createInfo[0]=Odd"), 1);
    EXPECT_EQ(takeErrors("arcs.Length == 0"), 1);
    EXPECT_EQ(takeErrors("objectRoot/short"), 1);
    EXPECT_TRUE(root()->ylines()->activeSelf());

    // Both `tools` records count as one dependency. The later one replaces id and title but keeps
    // the first place, hence `t2` and [Tools] ahead of [Skies].
    EXPECT_EQ(load(header + entry("objectRoot/1", R"("QmObject","tools","saw","t1","Old tools")") +
                   entry("objectRoot/2", R"("QmSkyObject","skies","dusk","s1","Skies")") +
                   entry("objectRoot/3", R"("QmObject","tools","axe","t2","Tools")")),
              "dependencie: [Tools]  [Skies] ");
    ASSERT_EQ(QmArchive::dependencies().size(), 2u);
    EXPECT_EQ(QmArchive::dependencies()[0].moId(), "t2");
    EXPECT_EQ(QmArchive::dependencies()[1].assetType, "QmSkyObject");
}

TEST_F(Archive, SwitchesHoldForOneCall) {
    // The order is that of the switches. Slot 5 has no record type: it stands for the selected
    // handle, which the next test covers.
    const char* const types[]{"Camera", "Actors", "Objects", "Lights", "Sky", nullptr, "Lines"};
    const auto marker = SceneObject::create("marker", root()->objectRoot())->add<QmNodeArchive>();
    const std::string whole = saved();
    for (int off = 0; off < 7; ++off) {
        QmArchive::enables->assign(7, true);
        (*QmArchive::enables)[off] = false;
        const std::string text = saved();
        for (int i = 0; i < 7; ++i) {
            const std::string key = concat("{\"type\":\"", types[i] ? types[i] : "", "\",\"hierarchy");
            // A type must vanish just when its own switch is off. Comparing with `whole` allows
            // for types that this scene does not write at all.
            EXPECT_EQ(contains(text, key), contains(whole, key) && i != off) << key << " with " << off << " off";
        }
    }
    // No switch was set for this call, so the one turned off last must be on again.
    EXPECT_EQ(saved(), whole);

    marker->transform()->setLocalPosition(Vector3::one);
    // The grids go off so that reading them shows. Their switch leaves them out when saving but
    // does not hold them back when loading.
    root()->showLines(false, false, false);
    QmArchive::enables->assign(7, false);
    EXPECT_EQ(load(whole), "");
    EXPECT_EQ(marker->transform()->localPosition(), Vector3::one);
    EXPECT_TRUE(root()->xlines()->activeSelf()) << "the grids are read whatever their switch says";
}

TEST_F(Archive, CanLeaveTheSelectedHandleAlone) {
    const std::string standing = saved();
    const Vector3 raised(-0.3f, 1.7f, 0.3f), foot = node("IK LeftFoot")->position();
    hand()->setPosition(raised);
    node("IK LeftFoot")->setPosition(foot + Vector3::up);
    // The selected object is the helper below the hand, yet it is the hand's own record that is
    // left out.
    root()->setSelectSubCtrl(hand()->find<QmBaseHelper>("posHelper"));
    const std::vector<bool> withoutSelection{true, true, true, true, true, false};

    *QmArchive::enables = withoutSelection;
    // The closing quote limits the match to the hand itself, as paths of nodes below it go on
    // after the name.
    EXPECT_FALSE(contains(saved(), "IK LeftHand\""));
    *QmArchive::enables = withoutSelection;
    EXPECT_EQ(load(standing), "");
    wait(1);
    // The hand stays raised while the foot returns, which shows that the rest of the file was
    // applied.
    EXPECT_CLOSE(hand()->position(), raised, 1e-5f);
    EXPECT_CLOSE(node("IK LeftFoot")->position(), foot, 1e-5f);
}

TEST_F(Archive, LeavesOutANodeWithTwoRecordsAndAllBelowIt) {
    node("IK Body")->add<QmNodeArchive>();
    const std::string text = saved();
    EXPECT_EQ(takeErrors("arcs.Length > 1"), 1);
    // Paths contain the names of their parents, so this also rules out the nodes below. The left
    // hand is not among them and is still saved.
    EXPECT_FALSE(contains(text, "IK Body"));
    EXPECT_TRUE(contains(text, "IK LeftHand"));
}

}  // namespace
}  // namespace mavu
