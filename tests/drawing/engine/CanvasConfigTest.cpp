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
        Folders::remove(config.folderPath());
        for (int i = 0; i < int(letters.size()); ++i)
            if (letters[i] != '-') Files::writeText(config.getFramePath(i, ".bmp"), letters.substr(i, 1));
    }

    std::string frames() const {
        std::string letters;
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
    EXPECT_THAT(config.fileName, testing::MatchesRegex("mavu_multiframepaint_1080x540.5_1_[0-9]{4}(_[0-9]{2}){5}"));
    EXPECT_THAT(Files::readText(config.configPath()), testing::StartsWith(R"({"name":"未命名_1","tag":"","type":1,)"));

    CanvasConfig stored;
    stored.fileName = config.fileName;
    stored.read();
    EXPECT_EQ(toJson(stored), toJson(config));
    stored.nextSpeed();
    EXPECT_EQ(stored.frameTime(), 1 / 3.f);
}

TEST_F(CanvasConfigTest, ADamagedRecordIsLoggedAndLeftAlone) {
    for (const char* text : {"", "{\"name\":", "[1]", "null", R"({"name":"a","size":"wide"})"}) {
        Files::writeText(config.configPath(), text);
        config.read();
        EXPECT_TRUE(config.error()) << text;
        EXPECT_EQ(takeErrors(), 1);
        EXPECT_EQ(Files::readText(config.configPath()), text);
    }
    Files::writeText(config.configPath(), R"({"name":"","speed":40,"fileName":"other"})");
    config.read();
    EXPECT_EQ(config.name, "sheet");
    EXPECT_EQ(config.frameTime(), 1 / 24.f);
}

TEST_F(CanvasConfigTest, AFrameFileMovesAmongTheOthers) {
    for (const auto& [before, from, to, after] :
         {std::tuple{"abcd", 0, 2, "bcad"}, {"abcd", 3, 1, "adbc"}, {"a-cd", 0, 2, "-cad"}}) {
        writeFrames(before);
        EXPECT_TRUE(config.insertFrameFile(from, to, 4, ".bmp"));
        EXPECT_EQ(frames(), after);
    }
}

TEST_F(CanvasConfigTest, WhicheverRenameFailsEveryFrameStaysWhereItWas) {
    for (int failing = 0; failing < 6; ++failing) {
        writeFrames("abcd");
        int renames = 0;
        const FileFault fault([&](FileOperation operation, const std::string&) {
            return operation == FileOperation::Rename && renames++ == failing;
        });
        EXPECT_FALSE(config.insertFrameFile(0, 2, 4, ".bmp"));
        EXPECT_EQ(frames(), "abcd") << failing;
        EXPECT_GT(takeErrors(), 0);
    }
}

}  // namespace
}  // namespace mavu
