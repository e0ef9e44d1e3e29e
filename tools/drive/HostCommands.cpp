// The host, and what needs knowledge of the application's screens.

#include "engine/platform/HostChannel.h"
#include "engine/widgets/RectTransform.h"
#include "host/Host.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Match.h"
#include "ui/panels/UIManager.h"

#include <filesystem>

namespace mavu {
namespace {

// Looked up again at each use, even inside the waiting conditions, so a scene without a host fails
// the command instead of dereferencing null.
Host& host() {
    if (!Host::current()) failCommand("this scene has no host");
    return *Host::current();
}

void awaitOpening(Driver& driver) {
    // Waits for the state to leave Opening, whatever comes after it, and then for the screens to
    // calm down.
    driver.stepUntil([] { return host().state() != Host::State::Opening; }, 60, "the model");
    driver.settle();
}

void openModel(Driver& driver, const std::string& name) {
    // Before a start the name goes into the options, so that the application can open the model by
    // itself. While it runs, start() does nothing and the model is opened below.
    if (!driver.running()) driver.options().host.model = name;
    driver.start();
    const ModelEntry model = Catalogue::model(name);
    const bool isOpening = host().state() == Host::State::Opening;
    if (isOpening) awaitOpening(driver);
    // Skips the opening only if the start was already busy with this very model. If nothing was
    // being opened, the model is opened afresh, even when it is the present one.
    if (!isOpening || host().model().path != model.path) {
        host().open(model);
        awaitOpening(driver);
    }
    // The first time, the tool column comes in a moment after the screen.
    const auto column = SceneObject::findNamed("mainPanel_0")->find<RectTransform>("view/right");
    // A hidden column counts as arrived, or this would wait in vain on screens that do not show
    // it.
    driver.stepUntil([&] { return !column->active() || column->anchoredPosition().x == 0; }, 5, "the tool column");
}

/// Reads "METHOD [JSON]" and finds the first such message.
std::vector<Data>::iterator findSent(Driver& driver, Arguments& a) {
    const std::string method = a.word();
    Data expected = a.empty() ? Data::map() : a.json();
    // Set last, so the word on the line wins over a "method" in the JSON. Without JSON the method
    // alone decides; numbers must agree exactly.
    expected.set("method", method);
    return std::ranges::find_if(driver.sent, [&](const Data& message) { return matches(message, expected, 0); });
}

}  // namespace

void addHostCommands(Driver& driver) {
    driver.add("settle", [&](Arguments&) { driver.settle(); });
    driver.addSetting("open [MODEL]", [&](Arguments& a) { openModel(driver, a.word("ch_001")); });
    driver.addSetting("tips on|off", [&](Arguments& a) {
        // The default is put into the options of the next start, so the running application is
        // closed first.
        driver.quit();
        driver.options().host.defaults.set("tips", a.word() == "on");
    });
    // Relative names start in the working directory here, not in the driver's folder. With no name
    // at all the picker is answered with an empty list.
    driver.add("pick FILE...", [&](Arguments& a) {
        std::vector<std::string> files;
        while (!a.empty()) files.push_back(std::filesystem::absolute(a.word()));
        host().answerPicker(files);
        driver.step();
    });

    driver.add("host METHOD^JSON", [&](Arguments& a) {
        HostChannel::post("m2zk", a.text());
        driver.step();
    });
    driver.add("expect-sent METHOD [JSON]", [&](Arguments& a) {
        const auto found = findSent(driver, a);
        if (found == driver.sent.end()) failCommand("the host got no such message");
        // The fields become variables before the erase, which invalidates found. A message
        // {"method":"save","id":7} gives $sent.method and $sent.id; a variable of an earlier
        // message stays if this one lacks the key.
        for (const auto& [key, value] : found->entries())
            driver.define("sent." + key, value.isText() ? value.asText() : value.json());
        // Earlier messages go too, so expectations must follow the order of sending: of a, b, c,
        // expecting b leaves c.
        driver.sent.erase(driver.sent.begin(), found + 1);
    });
    // Looks only at messages that no expect-sent has removed, and removes none itself.
    driver.add("expect-not-sent METHOD [JSON]", [&](Arguments& a) {
        if (const auto found = findSent(driver, a); found != driver.sent.end())
            failCommand("the host got " + found->json());
    });
}

}  // namespace mavu
