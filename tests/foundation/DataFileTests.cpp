/*
 * Checks the reading and writing of tables and JSON files, and the folder helpers beneath them.
 * Table and Record are small components that keep what their base class hands them, so a test can
 * compare it with the file's content. The files lie in the test's own folder, and imports that run
 * as routines are driven to their end by finish. Failures show in two ways, as a thrown IoError or
 * as a logged error.
 */
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "foundation/FoundationTest.h"
#include "foundation/files/CSVFile.h"
#include "foundation/files/FileTrouble.h"
#include "foundation/files/JsonFile.h"
#include "foundation/files/SystemIOEx.h"

namespace mavu {
namespace {

using testing::ElementsAre;

struct Table : CSVFile {
    std::string path;
    std::vector<std::string> rows;

    std::string filePath() const override { return path; }
    // Each import begins with an empty table, so the rows compared are those of the last import
    // alone.
    void onImportState(State) override { rows.clear(); }
    void readLine(const std::vector<std::string>& items) override { rows.push_back(join(items, "|")); }
};

struct Record : JsonFile {
    std::string path, json;

    std::string filePath() const override { return path; }
    void onImport(const std::string& fromStr, State) override { json = fromStr; }
    std::string toJson() override { return json; }
};

using DataFiles = FoundationTest;

TEST_F(DataFiles, TheTwoImportsOfATableReadItEachInTheirOwnWay) {
    Files::writeText(file("t.txt"), "a\t\"b\"\r\n\r\n//comment\r\n //kept\t\r\n\tno key\r\n");
    // Path and import mode are set in the callback because the component imports as it awakes,
    // before add returns.
    const Ref<Table> table = SceneObject::create()->add<Table>([&](Table& t) {
        t.path = file("t.txt");
        t.importOnAwake = CSVFile::State::Stream;
    });
    // The stream import strips quotes and carriage returns, and skips blank lines, comments and
    // rows whose first cell is empty. A space before the slashes makes the line data.
    EXPECT_THAT(table->rows, ElementsAre("a|b", " //kept|"));

    finish(table->wwwImport(table->fileURL()));
    // The other import cuts at the line feed alone, so the carriage return stays in the last cell.
    // It also keeps the quotes and the row without a key.
    EXPECT_THAT(table->rows, ElementsAre("a|\"b\"\r", " //kept|\r", "|no key\r"));

    EXPECT_THROW(table->streamImport(file("missing")), IoError);
    // The stream import throws and leaves its state standing, while the other one logs the error
    // and goes back to None.
    EXPECT_EQ(table->state, CSVFile::State::Stream);
    finish(table->wwwImport("file://" + file("missing")));
    EXPECT_EQ(takeErrors("www.error="), 1);
    EXPECT_EQ(table->state, CSVFile::State::None);
}

TEST_F(DataFiles, CellsReadAsBooleans) {
    for (const char* text : {"1", "True", " TRUE "}) EXPECT_TRUE(CSVFile::toBoolean(text)) << text;
    for (const char* text : {"0", "false", "", "yes"}) EXPECT_FALSE(CSVFile::toBoolean(text)) << text;
    EXPECT_EQ(takeErrors("Raw value: yes"), 1);
}

TEST_F(DataFiles, CellsMayHoldLineBreaksAndNamesLoseOnlyTheirLastEnding) {
    // The raw literal holds a backslash and an n, two characters, which become one line break.
    EXPECT_EQ(CSVFile::replaceNewLineChar(R"(one\ntwo\n)"), "one\ntwo\n");
    for (const auto& [name, stem] : {std::pair{"a.b.txt", "a.b"}, {"plain", "plain"}, {".hidden", ""}})
        EXPECT_EQ(CSVFile::removeSuffix(name), stem) << name;
}

TEST_F(DataFiles, LaidOutJsonKeepsItsStrings) {
    // The string holds a comma, braces, escaped quotes and, last, an escaped backslash. The quote
    // after that backslash does end the string, so looking one character back would not be enough
    // to find its end.
    const std::string json = R"({"a":"x, {y} & \"z,\"\\","b":1})";
    const Ref<Record> record = SceneObject::create()->add<Record>();
    record->path = file("r.json");
    record->json = json;
    record->saveJson();
    finish(record->wwwImport(record->fileURL()));
    EXPECT_EQ(record->json,
              "\n\t{"
              R"("a":"x, {y} & \"z,\"\\")"
              "\n\t, \"b\":1\n\t}\n");
}

TEST_F(DataFiles, AFolderCanBeCopiedIntoItself) {
    Files::writeText(SystemIOEx::autoCreatePath(file("a/b")) + "/f", "text");
    SystemIOEx::directoryCopy(file("a"), file("a/b/copy"), true, "*.json");
    EXPECT_EQ(Files::readText(file("a/b/copy/b/f")), "text");
    // The target lies inside the source, so the copy must not take itself in, or it would never
    // end.
    EXPECT_FALSE(Folders::exists(file("a/b/copy/b/copy")));
    EXPECT_THROW(SystemIOEx::directoryCopy(file("none"), file("c"), true), IoError);
}

TEST_F(DataFiles, AFileWhereAFolderBelongsIsMovedAsideKeptAndTold) {
    for (const char* blocked : {"d/e", "d"}) {
        // Clears what the round before left, since a folder named d would keep the file d from
        // being written.
        Folders::remove(file("d"));
        Folders::create(Path::folder(file(blocked)));
        Files::writeText(file(blocked), "kept");
        if (std::string_view(blocked) == "d") Files::writeText(file("d.file"), "older");
        Files::writeText(SystemIOEx::autoCreatePath(file("d/e/f")) + "/g", "written");
        EXPECT_EQ(Files::readText(file("d/e/f/g")), "written") << blocked;
        // The name d.file is already taken by the older file, so a number is added rather than
        // overwriting it.
        const std::string aside = std::string_view(blocked) == "d" ? file("d.file2") : file("d/e.file");
        EXPECT_EQ(Files::readText(aside), "kept") << blocked;
        const auto notice = FileTrouble::takeNotice();
        ASSERT_TRUE(notice) << blocked;
        EXPECT_EQ(notice->detail, Path::fileName(aside));
        // Taking a notice uses it up, so each trouble is told once.
        EXPECT_FALSE(FileTrouble::takeNotice());
    }
}

}  // namespace
}  // namespace mavu
