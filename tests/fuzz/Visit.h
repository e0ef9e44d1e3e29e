#pragma once

#include "app/Application.h"
#include "engine/automation/ScratchFolder.h"
#include "engine/core/Data.h"
#include "engine/io/Url.h"
#include "host/Host.h"

namespace mavu::fuzz {

/// Steps frames that wait for the workers, so that each input meets the same scene.
inline void step(int frames = 1) {
    while (frames-- > 0) Engine::step(1 / 60.f);
}

/// The whole program, started once, offscreen, on scratch data, with the mannequin open.
inline void openMannequin() {
    static const ScratchFolder folder;
    // A help page or a shared file would open in the desktop's browser.
    static const bool quiet = (Url::setOpener([](const std::string&) {}), true);
    (void)quiet;
    static const Application application({.engine = {.offscreen = true, .width = 640, .height = 360},
                                          .host = {.model = "ch_001", .defaults = Data::map({{"tips", false}})}});
    static const bool opened = [] {
        for (int i = 0; i < 60 * 60 && Host::current()->state() != Host::State::Visiting; ++i) step();
        step(60);
        if (Host::current()->state() != Host::State::Visiting) throw std::runtime_error("the mannequin did not open");
        return true;
    }();
    (void)opened;
}

}  // namespace mavu::fuzz
