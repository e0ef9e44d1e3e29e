/*
 * Shows either the index of help topics or one topic as an article. `show` decides by the id and
 * sets page_ before it fills anything, because `showArticle` builds its text keys from page_. The
 * cards of the index lead back into `show` with their own ids.
 */
#include "host/screens/HelpPage.h"

#include "engine/core/Resources.h"
#include "engine/io/Localization.h"
#include "engine/widgets/text/Text.h"
#include "host/screens/CardList.h"

namespace mavu {
namespace {

const std::vector<Data>& topics() { return Resources::yaml("host/topics").items(); }

/// A help text is a title, "|" and the words below it.
CardList::Card cardOf(const std::string& name, const std::string& text) {
    // "Poses|Drag a joint" gives the title "Poses" and the detail "Drag a joint". Without a bar,
    // title and detail are both the whole text.
    const size_t bar = text.find('|');
    return {.name = name, .title = text.substr(0, bar), .detail = text.substr(bar + 1)};
}

CardList::Card headOf(const Data& topic) {
    const std::string id = topic["id"].asText();
    return cardOf(id, Localization::translate("help." + id));
}

}  // namespace

void HelpPage::show(const std::string& id) {
    const auto topic = std::ranges::find_if(topics(), [&](const Data& each) { return each["id"].asText() == id; });
    page_ = topic == topics().end() ? "" : id;
    find("index")->setActive(page_.empty());
    find("article")->setActive(!page_.empty());
    if (page_.empty())
        showIndex();
    else
        showArticle(*topic);
}

void HelpPage::showIndex() {
    std::vector<CardList::Card> cards;
    for (const Data& topic : topics()) {
        auto& card = cards.emplace_back(headOf(topic));
        card.icon = topic["icon"].asText();
        card.clicked = [this, id = card.name] { show(id); };
    }
    find("index")->getInChildren<CardList>()->show(std::move(cards));
}

void HelpPage::showArticle(const Data& topic) {
    const auto head = find("article/content/body/head");
    head->find<Text>("title")->setText(headOf(topic).title);
    head->find<Text>("detail")->setText(headOf(topic).detail);
    std::vector<CardList::Card> sections;
    // Sections are numbered from 1 without gaps: for the page "pose" the keys are "help.pose.1",
    // "help.pose.2" and so on, and the first one missing ends the article.
    while (const auto text = Localization::find(concat("help.", page_, ".", sections.size() + 1)))
        sections.push_back(cardOf("section", *text));
    find("article")->getInChildren<CardList>()->show(std::move(sections));
}

void HelpPage::describe(Class<HelpPage>& c) {
    c.property("page", &HelpPage::page_);
    c.handler("on_index", &HelpPage::on_index);
}

}  // namespace mavu
