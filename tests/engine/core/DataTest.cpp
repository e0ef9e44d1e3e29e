/*
 * Checks the way from text to live scene objects: records as JSON, number formats, YAML templates,
 * and files expanded or read on other threads. The Scenes fixture writes small YAML files into a
 * temporary folder and adds it to Resources, so scene texts can use their templates by name.
 * Templates can also be expanded to plain data alone, with the objects built from that later.
 * Mistakes are expected as a DataError that opens with file and line, also when another thread met
 * them.
 */
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/core/ReadAhead.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"
#include "engine/core/Strings.h"
#include "support/WorldTest.h"

namespace mavu {
namespace {

enum class Side { Left = -1, Right = 4 };

struct Base {
    std::string title = "标题";
    static void describe(Class<Base>& c) { c.field("title", &Base::title); }
};

struct Record : Base {
    Vector2 at{0.1f, 3};
    Side side = Side::Left;
    std::vector<bool> flags{true};
    std::optional<int> extra;

    static void describe(Class<Record>& c) {
        c.base<Base>();
        c.field("at", &Record::at);
        c.field("side", &Record::side);
        c.field("flags", &Record::flags);
        c.field("extra", &Record::extra);
    }
};

TEST(Records, AreOneLineAndReadLeniently) {
    EXPECT_EQ(toJson(Record{}), R"({"title":"标题","at":{"x":0.1,"y":3},"side":-1,"flags":[true]})");
    // Unknown keys are skipped and absent ones keep their defaults, inside nested values too: at
    // gives only y, so x stays 0.1. An extra of 0 counts as set and is written back.
    auto record = fromJson<Record>(R"({"unknown":[1],"at":{"y":5},"side":4,"extra":0})");
    EXPECT_EQ(toJson(record), R"({"title":"标题","at":{"x":0.1,"y":5},"side":4,"flags":[true],"extra":0})");
    // Text cut short, a number too large for the enum, a list where a map belongs, no text at all,
    // and nesting so deep that plain recursion could exhaust the stack: each must end in
    // DataError.
    for (std::string bad : {std::string(R"({"at":)"), std::string(R"({"side":1e40})"), std::string("[]"), std::string(),
                            std::string(100000, '[')})
        EXPECT_THROW(fromJson<Record>(bad), DataError) << bad.substr(0, 20);
}

TEST(Formats, RoundHalvesAwayFromZero) {
    // The float nearest 1.005 lies just below it, so rounding its exact value would give 1.00;
    // 1.01 needs rounding of the short decimal form. The part after the semicolon serves negative
    // numbers, and -0.001 loses its minus sign once it rounds to zero.
    const std::tuple<float, const char*, const char*> cases[] = {
        {540.5f, "", "540.5"},           {2.5f, "f0", "3"},         {-2.5f, "f0", "-3"},
        {1.005f, "F2", "1.01"},          {0.415f, "P0", "42%"},     {0.05f, "000%;-000%", "005%"},
        {-0.05f, "000%;-000%", "-005%"}, {-0.001f, "0.00", "0.00"}, {1.5f, "0.##", "1.5"}};
    for (auto [value, format, text] : cases) EXPECT_EQ(formatNumber(value, format), text);
    EXPECT_EQ(formatText("{1:f1} {0} {2} {3}", true, 0.25f, Side::Left), "0.3 True Left {3}");
}

struct Scenes : WorldTest {
    Scenes() {
        std::filesystem::create_directories(folder / "templates");
        std::ofstream(folder / "theme.yaml") << "gap: {wide: 8, alias: $gap.wide}";
        // probeCard puts children given by its user below body, its slot, and makes the label
        // child only when label is set. probeWideCard fills x with 8 from the theme, where alias
        // also leads to 8.
        std::ofstream(folder / "templates/probe.yaml") << R"(
probeCard:
  params: {x: 1, label: null}
  Transform: {localPosition: [$x, -$gap.alias, 0], localScale: 2}
  slot: body
  children:
    - name: body
    - {name: "label_${label}", if: $label}
probeWideCard: {use: probeCard, x: $gap.wide}
probeLoop: {use: probeLoop})";
        Resources::addFolder(folder);
    }
    ~Scenes() override { std::filesystem::remove_all(folder); }

    // The process id keeps test programs that run at once out of each other's folders. As a member
    // it is set before the constructor's body uses it.
    std::filesystem::path folder = testing::TempDir() + concat("mavu-scenes-", getpid());
};

TEST_F(Scenes, TemplatesTakeParametersOverridesAndChildren) {
    // The each list makes one card per entry, and everything beside it applies to both: a gets a
    // label, b its own x of 5 in place of 8.
    auto top = SceneData::parse(R"(
layer: UI
children:
  - use: probeWideCard
    Transform: {localScale: 3}
    at: {body: {active: false}}
    children: [{name: inner}]
    each: [{name: a, label: hi}, {name: b, x: 5}])");
    EXPECT_EQ(top->find("a")->localPosition(), Vector3(8, -8, 0));
    EXPECT_EQ(top->find("b")->localPosition(), Vector3(5, -8, 0));
    EXPECT_EQ(top->find("b")->localScale(), Vector3(3, 3, 3));
    EXPECT_TRUE(top->find("a/label_hi"));
    // b has no label, so body is its only child; inner went into that slot and is inactive through
    // body, which at switched off.
    EXPECT_EQ(top->find("b")->childCount(), 1);
    EXPECT_FALSE(top->find("b/body/inner")->active());
    EXPECT_EQ(top->find("b/body/inner")->layer(), 5);
}

TEST_F(Scenes, AMistakeNamesItsLineAndLeavesNothingBehind) {
    for (const char* mistake : {"Nope:", "Transform: {nope: 1}", "Transform: {localScale: [1]}", "use: nope", "nope: 1",
                                "layer: $nope", "at: {nope: {}}", "name: again", "tag: ]"}) {
        try {
            SceneData::parse(concat("children:\n  - name: child\n    ", mistake));
            ADD_FAILURE() << mistake;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("text:3: ")) << mistake;
        }
        EXPECT_TRUE(SceneObject::roots().empty());
    }
    // A template that uses itself must end in an error, not in endless expansion.
    EXPECT_THROW(SceneData::parse("use: probeLoop"), DataError);
}

// A node that includes many files has them expanded on several threads.
TEST_F(Scenes, ManyIncludesExpandAsOneByOneAndTheFirstMistakeIsReported) {
    std::filesystem::create_directories(folder / "parts");
    std::ofstream(folder / "parts/part.yaml") << R"(
params: {n: 0}
use: probeCard
x: $n
name: "part$n"
children: [{name: "inner$n", Transform: {localScale: $n}}])";
    std::string many = "children:\n  - {name: first}\n";
    for (int n = 0; n < 12; ++n) many += concat("  - {include: parts/part, n: ", n, ", label: l", n % 3, "}\n");
    many += "  - {use: probeCard, each: [{name: a}, {name: b, x: 7}]}\n";

    const Data node = Data::parseYaml(many, "text");
    Data alone = Data::list();
    // Each child is expanded in a list of its own, which gives the one-by-one result to compare
    // with. The last yields two nodes, hence the inner loop.
    for (const Data& child : node["children"].items()) {
        const Data made = SceneData::expand(Data::map({{"children", Data::list({child})}}));
        for (const Data& each : made["children"].items()) alone.add(each);
    }
    const Data spread = SceneData::expand(node)["children"];
    EXPECT_EQ(spread.items().size(), 15);
    EXPECT_EQ(spread, alone);

    std::string wrong = many;
    for (int n : {5, 9})
        wrong = replaceAll(wrong, concat("parts/part, n: ", n, ","), concat("parts/missing", n, ", n: ", n, ","));
    try {
        SceneData::expand(Data::parseYaml(wrong, "text"));
        ADD_FAILURE() << "a missing file was taken";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("text:8: ")) << error.what();
        EXPECT_THAT(error.what(), testing::HasSubstr("parts/missing5"));
    }
}

TEST(ReadAheads, EachKeyIsMadeOnceAndTakenOnceWithItsError) {
    std::atomic<int> made = 0;
    ReadAhead<Data> ahead;
    ahead.start({"a.yaml", "broken.yaml", "a.yaml"}, [&](const std::string& key) {
        ++made;
        return Data::parseYaml(key == "a.yaml" ? "x: 1" : "x: [", key);
    });
    EXPECT_EQ(ahead.take("a.yaml")->json(), R"({"x":1})");
    EXPECT_FALSE(ahead.take("a.yaml"));
    EXPECT_FALSE(ahead.take("other.yaml"));
    try {
        // The maker's error is kept with its key and thrown to whoever takes it.
        ahead.take("broken.yaml");
        ADD_FAILURE() << "a broken file was taken";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("broken.yaml:1: "));
    }
    EXPECT_EQ(made, 2);

    // Stopping drops the work not begun, and what nobody took.
    made = 0;
    ahead.start(
        {"b", "c", "d", "e"},
        [&](const std::string&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return Data(++made);
        },
        1);
    ahead.stop();
    EXPECT_LT(made, 4);
    for (const char* key : {"b", "c", "d", "e"}) EXPECT_FALSE(ahead.take(key)) << key;
}

// A start asks for its files in its own order, not in that of the readers.
TEST(ReadAheads, AKeyNotBegunIsMadeAtOnceByWhoAsks) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ReadAhead<Data> ahead;
    ahead.start(
        {"slow", "wanted"},
        [&](const std::string& key) {
            // Keeps slow unfinished until release is set, while wanted stands behind it in the
            // queue.
            if (key == "slow") released.wait();
            return Data(key);
        },
        1);
    auto wanted = std::async(std::launch::async, [&] { return ahead.take("wanted"); });
    const bool inTime = wanted.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Must come before wanted.get(), whatever the outcome: if take() did wait behind slow, get()
    // would otherwise block for good.
    release.set_value();
    EXPECT_TRUE(inTime) << "it waited for the reader's turn";
    EXPECT_EQ(wanted.get()->asText(), "wanted");
    EXPECT_EQ(ahead.take("slow")->asText(), "slow");
}

// While the window opens, the program expands its scene on another thread.
TEST_F(Scenes, AFileExpandedOnAnotherThreadLoadsAsTheSame) {
    std::ofstream(folder / "probeScene.yaml") << R"(
- name: first
  children: [{use: probeWideCard, name: card, label: hi}]
- {name: second, Transform: {localScale: $gap.alias}})";
    std::ofstream(folder / "probeBroken.yaml") << "- name: fine\n- {use: nope}";
    SceneData::allowExpandingAside();
    // get() waits for the thread and throws its error here, where the test can catch it. Only the
    // expanding happens over there; loadExpanded() builds the objects on the test's own thread.
    const auto expandAside = [](const char* path) {
        return std::async(std::launch::async, [path] { return SceneData::expandScene(path); }).get();
    };

    const auto tops = SceneData::loadExpanded(expandAside("probeScene"));
    ASSERT_EQ(tops.size(), 2);
    EXPECT_EQ(tops[0]->find("card")->localPosition(), Vector3(8, -8, 0));
    EXPECT_TRUE(tops[0]->find("card/label_hi"));
    EXPECT_EQ(tops[1]->transform()->localScale(), Vector3(8, 8, 8));
    EXPECT_TRUE(tops[0]->active() && !tops[0]->isTemplate());
    try {
        expandAside("probeBroken");
        ADD_FAILURE() << "an unknown template was taken";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("probeBroken.yaml:2: "));
    }
}

TEST_F(Scenes, FilesReadAheadAreThoseTheFoldersGive) {
    std::ofstream(folder / "templates/basics.yaml") << "own: {name: mine}";
    Resources::readAhead({"templates"});
    EXPECT_EQ(Resources::yaml("templates/basics")["own"]["name"].asText(), "mine");

    const Data& read = Resources::yaml("templates/widgets");
    EXPECT_EQ(read, Data::parseYaml(Resources::text("templates/widgets.yaml"), "templates/widgets.yaml"));
    // Values read ahead still know their file and line, which error texts need.
    EXPECT_THAT(read.entries().back().value.where(), testing::MatchesRegex("templates/widgets.yaml:[0-9]+"));
    // As the program does before it ends: what was not taken may still be parsing.
    Resources::stopReadingAhead();
}

}  // namespace
}  // namespace mavu
