/*
 * Builds the male and the female figure from a content folder and writes either overview sheets or
 * the full content: models, pictures, icons, music and YAML catalogues. The catalogues refer to
 * other output by names made from entry ids, so the two must keep the same naming.
 */
#include "figure/Portraits.h"
#include "sculpt/Files.h"
#include "sculpt/Gltf.h"
#include "sculpt/Tune.h"

#include <fmt/core.h>

using namespace mavu::sculpt;
using std::filesystem::path;

namespace {

/// One catalogue row for each entry; `rest` gives what follows its name and group.
std::string rowsOf(const Source& entries, const std::function<std::string(const Source&, const std::string&)>& rest) {
    std::string rows;
    // Doubled braces print as single ones: a hand named Wave in group Calm with id wave gives "  -
    // {Name: Wave, type: Calm, hand: wave}".
    for (const Source& entry : entries.items())
        rows += fmt::format("  - {{Name: {}, type: {}, {}}}\n", entry.require("name").text(),
                            entry.require("group").text(), rest(entry, entry.require("id").text()));
    return rows;
}

/// The catalogues of an actor, for package descriptions to include.
std::string catalogues(const Figure& figure, bool withPairs) {
    auto pose = [](const Source& entry, const std::string& id) {
        // The quotes keep an empty weapon a string; bare, YAML would read it as null.
        return fmt::format("pose: {}, weapon: \"{}\"", id, entry["weapon"].text());
    };
    auto pair = [](const Source& entry, const std::string& id) {
        return fmt::format("pose: \"{}:{}\", icon: {}", pairClip(entry, 0), pairClip(entry, 1), id);
    };
    auto hand = [](const Source&, const std::string& id) { return "hand: " + id; };
    auto animation = [](const Source& entry, const std::string& id) {
        // An entry "waltz" with a sound gives "animation: waltz, audio: waltz_music.wav"; without
        // one the audio key is left out.
        return "animation: " + id + (entry["sound"] ? ", audio: " + id + "_music.wav" : "");
    };
    // Pairs have no heading of their own: their rows continue the list under "poses:".
    return fmt::format("poses:\n{}{}hands:\n{}animations:\n{}", rowsOf(figure.poses, pose),
                       withPairs ? rowsOf(figure.pairs, pair) : "", rowsOf(figure.hands, hand),
                       rowsOf(figure.animations, animation));
}

void saveContent(const Figure& male, const Figure& female, const path& out) {
    // Pointers, so that the figures are not copied into the list.
    for (const auto& [figure, name] : {std::pair{&male, "male"}, {&female, "female"}}) {
        saveGltf(figure->model, (out / name).concat(".glb"));
        bustOf(*figure).savePng((out / name).concat(".png"));
        saveIcons(*figure, out / name);
    }
    saveCovers(male, female, out);
    savePairIcons(male, female, out / "male");
    // The music is made once, from the male figure's animations, and the catalogues come from the
    // same figure.
    for (const Source& animation : male.animations.items()) {
        const Model::Clip& clip = male.clip(animation["id"].text());
        // Frames mark the ends of intervals, so 61 frames at a rate of 30 last 60 / 30 = 2
        // seconds.
        const float seconds = float(clip.frames.size() - 1) / clip.frameRate;
        // The catalogue builds this file name from the id, so the clip's name has to equal the id
        // it was looked up by.
        if (animation["sound"]) saveTune(animation["sound"], seconds, out / (clip.name + "_music.wav"));
    }
    writeFile(out / "pair-catalogues.yaml", catalogues(male, true));
    writeFile(out / "catalogues.yaml", catalogues(male, false));
}

}  // namespace

int main(int argc, char** argv) try {
    // The count is tested first, so argv[3] is read only when it exists; any other fourth word
    // ends in the usage message.
    const bool sheets = argc == 4 && std::string_view(argv[3]) == "--sheets";
    if (argc != 3 && !sheets) throw std::runtime_error("usage: mavu-make-figures CONTENT_FOLDER OUT_FOLDER [--sheets]");
    const Figure male(argv[1], Build::Male), female(argv[1], Build::Female);
    const path out = argv[2];
    if (sheets) {
        saveSheets(male, out / "male-");
        saveSheets(female, out / "female-");
        savePairSheet(male, female, out / "pairs.png");
    } else {
        saveContent(male, female, out);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
