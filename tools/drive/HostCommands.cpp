// The host, and what needs knowledge of the application's screens.

#include "engine/core/Resources.h"
#include "engine/io/Paths.h"
#include "engine/platform/HostChannel.h"
#include "engine/widgets/RectTransform.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Match.h"
#include "ui/panels/UIManager.h"

namespace mavu {
namespace {

/// Whether nothing is under way that a user would wait for.
bool isSettled() { return !InputFeed::waiting() && !UIManager::busy(); }

void settle(Driver& driver) {
    // One thing often sets off the next a frame or two later.
    int calmFrames = 0;
    driver.stepUntil([&] { return (calmFrames = isSettled() ? calmFrames + 1 : 0) > 3; }, 60, "things to settle");
}

Data offeredPackages() {
    Data offers = Data::list();
    for (Data offer : Resources::yaml("packages/objects").items()) {
        if (offer.has("onDemand")) continue;
        offer.set("url", Resources::locate("packages/" + offer["moId"].asText() + ".mavu").value_or(""));
        offers.add(offer);
    }
    return offers;
}

// WIRE(host): open it through the desktop host.
void openModel(Driver& driver, const std::string& model) {
    const std::string id = model.empty() ? "ch_001" : Path::stem(model);
    const std::string path = Resources::locate("packages/" + id + ".mavu").value_or(model);
    const Data visit = Data::map({{"figuroId", id},
                                  {"figuroFileName", id},
                                  {"figuroName", id},
                                  {"modelURL", path},
                                  {"pcMode", true},
                                  {"objectInfos", offeredPackages()}});
    HostChannel::post("m2zk", "openFiguro^" + visit.json());
    const auto answers = [&] {
        return std::ranges::count_if(driver.sent, [](const Data& m) { return m["method"] == "openCompleted"; });
    };
    driver.stepUntil([&, before = answers()] { return answers() > before; }, 60, "the model");
    settle(driver);
    // The first time, the tool column comes in a moment after the screen.
    const auto column = SceneObject::findNamed("mainPanel_0")->find<RectTransform>("view/right");
    driver.stepUntil([&] { return !column->active() || column->anchoredPosition().x == 0; }, 5, "the tool column");
}

void answerPicker(Driver&, const std::vector<std::string>& /*files*/) { failCommand("this build has no host"); }

/// Reads "METHOD [JSON]" and finds the first such message.
std::vector<Data>::iterator findSent(Driver& driver, Arguments& a) {
    const std::string method = a.word();
    Data expected = a.empty() ? Data::map() : a.json();
    expected.set("method", method);
    return std::ranges::find_if(driver.sent, [&](const Data& message) { return matches(message, expected, 0); });
}

}  // namespace

void addHostCommands(Driver& driver) {
    driver.add("settle", [&](Arguments&) { settle(driver); });
    driver.add("open [MODEL]", [&](Arguments& a) { openModel(driver, a.word("")); });
    driver.add("pick FILE...", [&](Arguments& a) {
        std::vector<std::string> files;
        while (!a.empty()) files.push_back(a.word());
        answerPicker(driver, files);
    });

    driver.add("host METHOD^JSON", [&](Arguments& a) {
        HostChannel::post("m2zk", a.text());
        driver.step();
    });
    driver.add("expect-sent METHOD [JSON]", [&](Arguments& a) {
        const auto found = findSent(driver, a);
        if (found == driver.sent.end()) failCommand("the host got no such message");
        for (const auto& [key, value] : found->entries())
            driver.define("sent." + key, value.isText() ? value.asText() : value.json());
        driver.sent.erase(driver.sent.begin(), found + 1);
    });
    driver.add("expect-not-sent METHOD [JSON]", [&](Arguments& a) {
        if (const auto found = findSent(driver, a); found != driver.sent.end())
            failCommand("the host got " + found->json());
    });
}

}  // namespace mavu
