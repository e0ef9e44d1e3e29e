/*
 * Checks that a change to the numbered frame files of a document takes place as a whole or not at
 * all. Each case lays out a folder of short texts, applies a FrameOrder through
 * FrameFiles::change(), and compares the folder with an expected map. If a change was cut short,
 * FrameFiles::recover() runs before the comparison. One letter stands for a picture and its small
 * letter for the JSON beside it, so a file that parted from its partner shows at once.
 */
#include "drawing/document/FrameFiles.h"

#include <map>

#include "drawing/document/CanvasConfig.h"
#include "engine/io/Paths.h"
#include "support/EngineTest.h"
#include "support/NthFault.h"

namespace mavu {
namespace {

using Folder = std::map<std::string, std::string>;

class FrameFilesTest : public EngineTest {
protected:
    FrameFilesTest() { record.fileName = "mavu_test"; }

    // Empties the folder first, so that nothing from an earlier pass can reach the comparison.
    void lay(const Folder& files) {
        Folders::remove(record.folderPath());
        for (auto& [name, text] : files) Files::writeText(record.folderPath() + "/" + name, text);
    }
    // Reads the whole folder, so a leftover journal or temporary file fails the comparison as
    // surely as a missing frame does.
    Folder files() const {
        Folder found;
        for (auto& path : Folders::files(record.folderPath())) found[Path::fileName(path)] = Files::readText(path);
        return found;
    }
    static FrameFiles::Content content(int index, std::string_view text) {
        return {index, ".bmp", Bytes(text.begin(), text.end())};
    }

    CanvasConfig record;
};

TEST_F(FrameFilesTest, AChangeIsWholeOrNotAtAllWhereverItIsCutShort) {
    const Folder before{{"config.json", "old"}, {"f0.bmp", "A"},  {"f0.json", "a"}, {"f1.bmp", "B"},
                        {"f2.bmp", "C"},        {"f2.json", "c"}, {"f3.bmp", "D"}};
    struct Case {
        const char* name;
        FrameOrder order;
        std::vector<FrameFiles::Content> contents;
        Folder after;
    };
    // Indices of contents count in the new order. In "merge", erasing 2 leaves A, B and D, and the
    // content for 1 then replaces B with BC. In "append a pair", erasing three leaves D at 0, and
    // the contents fill the new places 1 and 2. A frame without a JSON must also remove the one
    // left at its new number, as "exchange" does with f0.json.
    const Case cases[] = {
        {"exchange",
         FrameOrder(4).exchange(0, 1),
         {},
         {{"f0.bmp", "B"}, {"f1.bmp", "A"}, {"f1.json", "a"}, {"f2.bmp", "C"}, {"f2.json", "c"}, {"f3.bmp", "D"}}},
        {"move on",
         FrameOrder(4).move(0, 2),
         {},
         {{"f0.bmp", "B"}, {"f1.bmp", "C"}, {"f1.json", "c"}, {"f2.bmp", "A"}, {"f2.json", "a"}, {"f3.bmp", "D"}}},
        {"move a pair back",
         FrameOrder(4).move(2, 0, 2),
         {},
         {{"f0.bmp", "C"}, {"f0.json", "c"}, {"f1.bmp", "D"}, {"f2.bmp", "A"}, {"f2.json", "a"}, {"f3.bmp", "B"}}},
        {"delete", FrameOrder(4).erase(0), {}, {{"f0.bmp", "B"}, {"f1.bmp", "C"}, {"f1.json", "c"}, {"f2.bmp", "D"}}},
        {"merge",
         FrameOrder(4).erase(2),
         {content(1, "BC")},
         {{"f0.bmp", "A"}, {"f0.json", "a"}, {"f1.bmp", "BC"}, {"f2.bmp", "D"}}},
        {"append a pair",
         FrameOrder(4).erase(0, 3).append(2),
         {content(1, "E"), content(2, "F")},
         {{"f0.bmp", "D"}, {"f1.bmp", "E"}, {"f2.bmp", "F"}}},
    };
    // Taken by value because the expected record is added below: a change that was made also
    // writes config.json, while an undone one leaves "old".
    for (Case c : cases) {
        c.after["config.json"] = toJson(record);
        for (const auto kind : {NthFault::Once, NthFault::Death}) {
            bool struck = true;
            for (int n = 0; struck; ++n) {
                SCOPED_TRACE(concat(c.name, ": ", kind, " at operation ", n));
                lay(before);
                bool made;
                {
                    const NthFault fault(kind, n);
                    made = guarded([&] { FrameFiles::change(record, c.order, {".bmp", ".json"}, c.contents); });
                    struck = fault.struck();
                }
                // A fault that struck must be reported even if the change was completed in spite
                // of it, and without a fault nothing may be reported.
                EXPECT_EQ(takeErrors() > 0, struck);
                // The recovery may be cut short too.
                for (int m = 0; kind == NthFault::Death; ++m) {
                    const NthFault fault(kind, m);
                    // Recovery is cut short at its first operation, then at its second and so on,
                    // each attempt going on from what the last one left, until one gets through.
                    if (guarded([&] { FrameFiles::recover(record); })) break;
                }
                takeErrors();
                // What the change told its caller decides: if it returned, the new state must be
                // there, and if it threw, the old one. Recovery may not turn one answer into the
                // other.
                ASSERT_EQ(files(), made ? c.after : before);
            }
        }
    }
}

TEST_F(FrameFilesTest, RecoveryKeepsWhatWasPaintedSince) {
    lay({{"f0.bmp", "A"}, {"f1.bmp", "B"}});
    {
        // With this rename failing the exchange is left half done, and the place of f1.bmp is free
        // for the stroke written below. Recovery must still bring B to f0.bmp, but may not lay the
        // old A over the newer f1.bmp.
        const FileFault fault(FileOperation::Rename, "f1.bmp");
        FrameFiles::change(record, FrameOrder(2).exchange(0, 1), {".bmp"});
    }
    takeErrors();
    Files::writeText(record.getFramePath(1, ".bmp"), "A and a stroke");
    FrameFiles::recover(record);
    EXPECT_EQ(files(), (Folder{{"config.json", toJson(record)}, {"f0.bmp", "B"}, {"f1.bmp", "A and a stroke"}}));
}

TEST_F(FrameFilesTest, ANewFrameDoesNotReplaceAFileBeyondAGap) {
    lay({{"f0.bmp", "A"}, {"f2.bmp", "C"}});
    // The document has one frame, so the two new ones become f1 and f2. The f2.bmp already there
    // belongs to no frame and is kept under the ending ".stray".
    FrameFiles::change(record, FrameOrder(1).append(2), {".bmp"}, {content(1, "x"), content(2, "y")});
    EXPECT_EQ(files()["f2.bmp"], "y");
    EXPECT_EQ(files()["f2.bmp.stray"], "C");
}

TEST_F(FrameFilesTest, ADeleteRenumbersOnlyTheFramesOfTheDocument) {
    lay({{"f0.bmp", "A"}, {"f1.bmp", "B"}, {"f3.bmp", "D"}});
    // The order covers two frames, so B moves from 1 to 0, while f3.bmp lies outside it and keeps
    // its number.
    FrameFiles::change(record, FrameOrder(2).erase(0), {".bmp"});
    EXPECT_EQ(files(), (Folder{{"config.json", toJson(record)}, {"f0.bmp", "B"}, {"f3.bmp", "D"}}));
}

TEST_F(FrameFilesTest, AJournalCannotLeadOutOfTheFolder) {
    // The journal names a target in the folder above. Recovery must throw and leave the temporary
    // file where it is.
    lay({{"moves.txt", "f0.bmp\t../escaped\n"}, {"f0.temp", "A"}});
    EXPECT_THROW(FrameFiles::recover(record), IoError);
    EXPECT_EQ(files()["f0.temp"], "A");
}

}  // namespace
}  // namespace mavu
