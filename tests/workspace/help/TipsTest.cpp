/*
 * Checks the tip table against the translations and the controls, and then how often a tip or a
 * bubble may show. The bubble test runs over several app starts, so its counts have to survive
 * restart(), and acknowledge() answers one bubble and then waits, so that the next can take its
 * place.
 */
#include "application/AppTest.h"
#include "engine/io/Localization.h"
#include "engine/widgets/text/Text.h"
#include "ui/panels/UIManager.h"
#include "workspace/help/TipsBox.h"
#include "workspace/help/TipsBubbles.h"

namespace mavu {
namespace {

class Tips : public AppTest {
protected:
    void openWithTips(const std::string& model = "ch_001") {
        auto message = visit(model);
        message.tips = true;
        open(message);
        wait(1.5f);
    }
    /// Answers the bubble that shows, and gives its name.
    static std::string acknowledge() {
        // Held across the answer, so the name is that of the answered bubble even when vCurTips
        // has moved on.
        const auto bubble = TipsBubbles::singleton()->vCurTips;
        if (!bubble) return "";
        bubble->on_i_know();
        wait(0.6f);
        return bubble->name();
    }
};

TEST_F(Tips, EveryTipOfTheTableIsTranslatedAndEveryControlHasOne) {
    const auto& table = TipsBox::singleton()->tipsInfos;
    ASSERT_FALSE(table.empty());
    for (auto& tip : table) EXPECT_EQ(Localization::find(tip.key), tip.text);
    for (auto& control : UIManager::singleton()->getAllInChildren<TipsBoxHandler>(Inactive::Include))
        EXPECT_EQ(std::ranges::count(table, control->key, &TipsBox::TipsInfo::key), 1) << control->key;
}

TEST_F(Tips, ATipThatIsDroppedKeepsItsCountAndOneThatShowsUsesIt) {
    const auto box = TipsBox::singleton();
    box->tipsInfos = {{.key = "_fps"}, {.key = "_outline"}};
    box->show("_fps");
    // Dropped because _fps is still showing. This must not use up the one showing that _outline
    // has, which the last call below depends on.
    box->show("_outline");
    EXPECT_EQ(box->getInChildren<Text>()->text(), Localization::translate("_fps"));
    wait(3);
    box->show("_fps");
    EXPECT_FALSE(box->active());
    box->show("_outline");
    EXPECT_TRUE(box->active());
}

TEST_F(Tips, ABubbleAppearsForTheMannequinAsOftenAsItMayUntilAllAreShownAgain) {
    // The order matters: ch_002 must not use up a showing of _select, which ch_001 then gets twice
    // and not a third time.
    const std::pair<const char*, const char*> visits[]{
        {"ch_002", ""}, {"ch_001", "_select"}, {"ch_001", "_select"}, {"ch_001", ""}};
    for (auto [model, bubble] : visits) {
        restart();
        openWithTips(model);
        EXPECT_EQ(acknowledge(), bubble) << model;
    }
    TipsBubbles::singleton()->showAll();
    for (const char* bubble : {"_select", "pose", "object", "outline", ""}) EXPECT_EQ(acknowledge(), bubble);
}

}  // namespace
}  // namespace mavu
