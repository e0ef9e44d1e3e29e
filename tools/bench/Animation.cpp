#include "app/Application.h"
#include "drawing/document/CanvasConfig.h"
#include "engine/automation/Locate.h"
#include "engine/automation/SimulatedUser.h"
#include "engine/io/Files.h"
#include "engine/render/Rendering.h"
#include "tools/bench/Bench.h"
#include "ui/stock/MiniLoading.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace mavu::bench {
namespace {

constexpr int width = 1280, height = 720;
/// A long animation is measured beside a short one, each in a process of its own, so that the peaks are apart.
constexpr int shortLength = 100, longLength = 400;

/// A shaded square that travels, on nothing or on a ramp that changes too.
Bitmap picture(int frame, bool opaque) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inSquare = std::abs(x - 150 - frame * 10) < 100 && std::abs(y - 360) < 100;
            const Color32 color = inSquare ? Color32{uint8_t(y / 2), 60, uint8_t(x / 5), 255}
                                           : Color32{uint8_t(x / 8 + frame), uint8_t(y / 4 + 60), 200, 255};
            if (inSquare || opaque) std::memcpy(bitmap.at(x, y), &color, 4);
        }
    }
    return bitmap;
}

std::string storeDocument(bool drawn, int frameCount) {
    CanvasConfig config;
    config.fileName = config.name = "mavu_long";
    config.type = drawn ? CanvasConfig::Type::Animation2dPaint : CanvasConfig::Type::Animation3dPaint;
    config.size = {width, height};
    config.speed = CanvasConfig::SpeedEnum::X5;
    Folders::remove(config.folderPath());
    config.save();
    const int k = drawn ? 2 : 1;
    for (int i = 0; i < frameCount * k; ++i)
        Files::writeBytes(config.getFramePath(i, CanvasConfig::ImageFileType), picture(i / k, i % k == k - 1).pixels);
    return config.fileName;
}

/// Opens, plays and exports a long animation as a user would.
void measureKind(const std::string& kind, int frameCount) {
    const Application application({.engine = {.offscreen = true, .width = width, .height = height},
                                   .host = {.model = "ch_001", .defaults = Data::map({{"tips", false}})}});
    const std::string document = storeDocument(kind == "2d", frameCount);
    // The short animation keeps the names that its figures have always had.
    const std::string prefix = concat("animation.", kind, frameCount == shortLength ? "" : concat("_", frameCount));
    double longest = 0, total = 0, peakMiB = 0;
    const auto frame = [&] {
        const double took = seconds([] {
            World::step(SimulatedUser::frameSeconds);
            Rendering::drawScreen();
        });
        longest = std::max(longest, took);
        total += took;
        peakMiB = std::max(peakMiB, residentMiB());
    };
    SimulatedUser user(frame);
    const auto click = [&](const std::string& target, float thenWait) {
        user.click(Locate::onScreen(*Locate::one(target)).value().center());
        for (int i = 0; i < thenWait * 60 || MiniLoading::singleton()->showing(); ++i) frame();
    };
    const auto measure = [&](const char* what, const std::string& target, float thenWait) {
        // A long opening may end when the time given to it is over, and the screen has still to fade in.
        for (int i = 0; i < 10 * 60 && Locate::all(target).size() != 1; ++i) frame();
        longest = total = 0;
        click(target, thenWait);
        report(concat(prefix, "_", what, "_longest_ms"), 1e3 * longest);
        report(concat(prefix, "_", what, "_s"), total);
        report(concat(prefix, "_", what, "_peak_mib"), peakMiB);
    };

    for (int i = 0; i < 8 * 60; ++i) Engine::step();
    click("top/_createOldPainter", 1);
    click(document, 0.2f);
    measure("open", "_load", kind == "2d" ? 8 : 3);
    measure("play", "_play", frameCount / 24.f);
    click("_export", 1);
    measure("export", "_exportGif", 0.5f);
    report(concat(prefix, "_peak_mib"), peakMiB);
}

/// Runs "mavu-bench animation KIND LENGTH", which prints its figures on the same output.
void measureApart(const std::string& kind, int length) {
    std::fflush(stdout);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> arguments = {program, "animation", kind, std::to_string(length)};
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int process = 0, status = 0;
    if (posix_spawn(&process, program.c_str(), nullptr, nullptr, pointers.data(), environ) != 0)
        throw std::runtime_error("cannot start " + program);
    waitpid(process, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("the {}-frame {} animation could not be measured", length, kind));
}

}  // namespace

void measureAnimation(Arguments arguments) {
    if (arguments.size() >= 2) return measureKind(arguments[0], std::stoi(arguments[1]));
    for (const std::string kind : {"3d", "2d"}) {
        if (!arguments.empty() && arguments.front() != kind) continue;
        for (const int length : {shortLength, longLength}) measureApart(kind, length);
    }
}

}  // namespace mavu::bench
