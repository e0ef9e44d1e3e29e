/*
 * Checks how a document's settings reach the disk and come back. One shared config, known by its
 * file name, is saved and read, given broken records, or used to move frame files about. A broken
 * record with no frames beside it is reported and left as it is. One with frames beside it is
 * replaced by a record worked out from the folder and the file name, and the broken text is kept
 * under another name. For the moves, one letter stands for each frame's content, so an order of
 * files can be compared as a short string.
 */
#include "drawing/document/CanvasConfig.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace mavu {
namespace {

class CanvasConfigTest : public EngineTest {
protected:
    CanvasConfigTest() { config.fileName = "sheet"; }

    /// A letter for each frame's file, "-" where it has none.
    void writeFrames(std::string_view letters) {
        // The folder is emptied first, or a letter from the round before would still lie where "-"
        // asks for no file.
        Folders::remove(config.folderPath());
        for (int i = 0; i < int(letters.size()); ++i)
            if (letters[i] != '-') Files::writeText(config.getFramePath(i, ".bmp"), letters.substr(i, 1));
    }

    std::string frames() const {
        std::string letters;
        // Four places are looked at whatever was written, so the strings compared with this must
        // have four letters.
        for (int i = 0; i < 4; ++i)
            letters +=
                Files::exists(config.getFramePath(i, ".bmp")) ? Files::readText(config.getFramePath(i, ".bmp")) : "-";
        return letters;
    }

    CanvasConfig config;
};

TEST_F(CanvasConfigTest, ANewDocumentIsNamedStoredAndReadBack) {
    config.type = CanvasConfig::Type::MultiFramePaint;
    config.size = {1080, 540.5f};
    config.frameEnables = {true, false};
    config.speed = CanvasConfig::SpeedEnum::X5;
    CanvasConfig::newFileIndex();
    config.initFileName();
    config.save();
    // The time at the end is matched by its shape alone, so the clock does not matter. The 1
    // before it is the index taken by newFileIndex(), which also ends the default name in the
    // record below.
    EXPECT_THAT(config.fileName, testing::MatchesRegex("mavu_multiframepaint_1080x540.5_1_[0-9]{4}(_[0-9]{2}){5}"));
    EXPECT_THAT(Files::readText(config.configPath()), testing::StartsWith(R"({"name":"未命名_1","tag":"","type":1,)"));

    CanvasConfig stored;
    // The file name is the one thing handed over, so whatever else matches must have come from the
    // disk.
    stored.fileName = config.fileName;
    stored.read();
    EXPECT_EQ(toJson(stored), toJson(config));
    stored.nextSpeed();
    EXPECT_EQ(stored.frameTime(), 1 / 3.f);
}

TEST_F(CanvasConfigTest, ADamagedRecordIsLoggedAndLeftAlone) {
    // Nothing at all, a text cut off, a list, a bare null, and a field of the wrong kind. No
    // frames are written here, so there is nothing to make a new record from.
    for (const char* text : {"", "{\"name\":", "[1]", "null", R"({"name":"a","size":"wide"})"}) {
        Files::writeText(config.configPath(), text);
        config.read();
        EXPECT_TRUE(config.error()) << text;
        EXPECT_EQ(takeErrors(), 1);
        EXPECT_EQ(Files::readText(config.configPath()), text);
    }
    // A record that can be read but holds odd values is mended: the empty name becomes the file
    // name, and speed 40 ends up as 24 frames a second. The "fileName" inside it does not win over
    // the one already set, or the name would be "other".
    Files::writeText(config.configPath(), R"({"name":"","speed":40,"fileName":"other"})");
    config.read();
    EXPECT_EQ(config.name, "sheet");
    EXPECT_EQ(config.frameTime(), 1 / 24.f);
}

TEST_F(CanvasConfigTest, ADamagedRecordInAFolderOfFramesIsMadeAnewFromThemAndKeptBesideThem) {
    using Type = CanvasConfig::Type;
    // 32 x 16 pixels of four bytes, 2048 in all, the length of a raw frame of the size most of the
    // names below give.
    const std::string picture(32 * 16 * 4, '\x7f');
    // The last number is how many alphas and enables the new record must list. In the second row
    // f4 is missing but f5 stands for its pair, so 0 to 5 give six; the pair 6 and 7 is missing
    // whole, so f8 behind it adds nothing.
    const struct {
        std::string fileName;
        std::vector<std::string> files;
        Type type;
        Vector2 size;
        size_t frames;
    } documents[] = {
        {"mavu_multiframepaint_32x16_0_x", {"f0.bmp", "f1.bmp", "f2.bmp"}, Type::MultiFramePaint, {32, 16}, 3},
        // A pair of which one half is left is no gap, as when loading.
        {"mavu_animation2dpaint_32x16_0_x",
         {"f0.bmp", "f1.bmp", "f2.bmp", "f3.bmp", "f5.bmp", "f8.bmp"},
         Type::Animation2dPaint,
         {32, 16},
         6},
        {"mavu_animation3dpaint_32x16_0_x", {"f0.bmp", "f0.json", "f1.bmp"}, Type::Animation3dPaint, {32, 16}, 0},
        {"mavu_stripcomics_1280x720_0_x", {"f0.json", "f0.png", "f1.json"}, Type::StripComics, {1280, 720}, 0},
        // A copy's name has no size, so the frame's length and the screen's shape give it.
        {"mavu_x_copy_3", {"f0.bmp"}, Type::MultiFramePaint, {32, 16}, 1},
    };
    const std::string record = R"({"name":"海边","tag":"夏","type":1,"size":{"x":32,"y":16},"frameIndex":0})";
    const std::string zeroed(record.size(), '\0');
    std::string garbled = record;
    // Every third byte is changed, beginning with the opening brace. The length stays that of the
    // record, but no name can be read from it.
    for (size_t i = 0; i < garbled.size(); i += 3) garbled[i] = char(garbled[i] ^ 0x5a);
    const struct {
        std::string text;
        // The name that can still be saved from the text. Half the record reaches past the name;
        // the other damages leave none, and the file name takes its place.
        const char* name;
    } damages[] = {{record.substr(0, record.size() / 2), "海边"}, {"", ""}, {zeroed, ""}, {garbled, ""}};

    for (const auto& document : documents) {
        for (const auto& damage : damages) {
            SCOPED_TRACE(document.fileName + " with " + toText(damage.text.size()) + " bytes");
            CanvasConfig damaged;
            damaged.fileName = document.fileName;
            // The same document goes through every damage in turn, so the record and the
            // ".damaged" copy of the round before must go.
            Folders::remove(damaged.folderPath());
            for (const std::string& file : document.files)
                Files::writeText(damaged.folderPath() + "/" + file, file.ends_with(".bmp") ? picture : "{}");
            Files::writeText(damaged.configPath(), damage.text);

            damaged.read();
            ASSERT_FALSE(damaged.error());
            EXPECT_TRUE(damaged.rebuilt);
            EXPECT_EQ(damaged.type, document.type);
            EXPECT_EQ(damaged.size, document.size);
            EXPECT_EQ(damaged.frameAlphas.size(), document.frames);
            EXPECT_EQ(damaged.frameEnables.size(), document.frames);
            EXPECT_EQ(damaged.name, *damage.name ? damage.name : document.fileName);
            EXPECT_EQ(Files::readText(damaged.configPath() + ".damaged"), damage.text);

            // A second reading must find a whole record on the disk. Were the rebuilt one only
            // held in memory, this would be rebuilt again.
            CanvasConfig stored;
            stored.fileName = document.fileName;
            stored.read();
            EXPECT_FALSE(stored.rebuilt);
            EXPECT_EQ(toJson(stored), toJson(damaged));
        }
    }
    takeErrors();
}

TEST_F(CanvasConfigTest, AFrameFileMovesAmongTheOthers) {
    // The frame is taken out first and then put in at the index given: "abcd" without a is "bcd",
    // and a at 2 makes "bcad". A missing file moves like any other, so the gap in "a-cd" comes to
    // the front.
    for (const auto& [before, from, to, after] :
         {std::tuple{"abcd", 0, 2, "bcad"}, {"abcd", 3, 1, "adbc"}, {"a-cd", 0, 2, "-cad"}}) {
        writeFrames(before);
        EXPECT_TRUE(config.insertFrameFile(from, to, 4, ".bmp"));
        EXPECT_EQ(frames(), after);
    }
}

TEST_F(CanvasConfigTest, WhicheverRenameFailsEveryFrameStaysWhereItWas) {
    // Each round lets one later rename fail. The move must come back false even for the sixth, so
    // it needs at least that many.
    for (int failing = 0; failing < 6; ++failing) {
        writeFrames("abcd");
        int renames = 0;
        const FileFault fault([&](FileOperation operation, const std::string&) {
            // Only renames are counted, since the left side is tested first. Just one of them
            // fails, so those that put the files back afterwards go through.
            return operation == FileOperation::Rename && renames++ == failing;
        });
        EXPECT_FALSE(config.insertFrameFile(0, 2, 4, ".bmp"));
        EXPECT_EQ(frames(), "abcd") << failing;
        EXPECT_GT(takeErrors(), 0);
    }
}

}  // namespace
}  // namespace mavu
