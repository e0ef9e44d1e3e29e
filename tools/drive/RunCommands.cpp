// Time, the window, starting and quitting, and the log.

#include "app/CommandLine.h"
#include "engine/platform/Screen.h"
#include "tools/drive/Driver.h"

namespace mavu {

void addRunCommands(Driver& driver) {
    // Simulated time, rounded to whole frames; less than half a frame runs none.
    driver.add("wait SECONDS",
               [&](Arguments& a) { driver.step(roundToInt(a.number() / SimulatedUser::frameSeconds)); });
    driver.add("step [FRAMES]", [&](Arguments& a) { driver.step(int(a.number(1))); });

    driver.add("resize WxH", [&](Arguments& a) {
        // A reference into the driver's options, so readSize() also sets the size for the next
        // start.
        Engine::Options& size = driver.options().engine;
        readSize(a.word(), size);
        Screen::resize(size.width, size.height);
        driver.step(3);  // Long enough for a fixed step and the layout after it.
    });
    driver.add("expect-size WxH", [&](Arguments& a) {
        const std::string size = concat(Screen::width(), "x", Screen::height());
        if (a.word() != size) failCommand("the screen is " + size);
    });
    driver.add("background", [&](Arguments&) {
        // Exactly one frame runs in the background. The flag is cleared without a further frame,
        // so the application meets its return in the next step.
        World::setInBackground(true);
        driver.step();
        World::setInBackground(false);
    });

    driver.add("restart", [&](Arguments&) {
        driver.quit();
        driver.start();
    });
    // A setting, as add() would start the application just to quit it.
    driver.addSetting("quit", [&](Arguments&) { driver.quit(); });
    driver.addSetting("scene NAME", [&](Arguments& a) {
        // Quits first, since the choice takes effect at the next start. As a setting it does not
        // start anything itself, so several such lines in a row cost one start.
        driver.quit();
        driver.chooseScene(a.word());
    });
    driver.addSetting("language NAME", [&](Arguments& a) {
        driver.quit();
        driver.options().host.language = a.word();
    });

    driver.addSetting("echo TEXT", [](Arguments& a) { fmt::print("{}\n", a.text()); });
    driver.addSetting("expect-error TEXT", [&](Arguments& a) {
        if (a.empty()) failCommand("say which error");
        // Only noted here; the errors are compared with it when the script has ended.
        driver.announceError(a.text());
    });
    driver.add("expect-logged TEXT", [&](Arguments& a) {
        if (!driver.takeLogged(a.text())) failCommand("nothing like it was logged");
    });

    driver.add("repeat COUNT COMMAND...", [&](Arguments& a) {
        const int count = int(a.number());
        // Takes the rest off the line, so that the outer execute() finds nothing unread.
        const Arguments command = std::exchange(a, Arguments(""));
        for (int i = 0; i < count; ++i) {
            // A fresh copy each round, because execute() uses its line up. The $names were
            // replaced before "repeat" ran, so all rounds see the same values.
            Arguments line = command;
            driver.execute(line);
        }
    });
    driver.add("until CHECK...", [&](Arguments& a) {
        const Arguments check = std::exchange(a, Arguments(""));
        // Allows 30 * 60 = 1800 frames, which makes up to 1801 tries, the first before any frame
        // has passed.
        for (int framesLeft = 30 * 60;; driver.step()) {
            try {
                Arguments line = check;
                return driver.execute(line);
            } catch (const std::exception&) {
                // Any failure means "not yet" until the frames are used up. The last one is thrown
                // on, so the script ends with the check's own message.
                if (framesLeft-- == 0) throw;
            }
        }
    });
}

}  // namespace mavu
