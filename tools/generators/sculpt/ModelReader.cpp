/*
 * Builds a model from a content file, all within the constructor of ModelReader. Paints and nodes
 * come first, because parts look both up by name; each part is then turned from shapes into a
 * surface, bound to its bones and filed under a node and a paint. What belongs to the left side is
 * written once and added again as its mirror image. Lengths stay in the file's unit until the
 * scaling after the last part, and motion is laid over the scaled rest posture.
 */
#include "sculpt/Model.h"
#include "sculpt/Shapes.h"

#include <algorithm>
#include <numeric>

namespace mavu::sculpt {
namespace {

bool isLeft(const std::string& name) { return name.starts_with("Left"); }
std::string twinOf(const std::string& name) { return isLeft(name) ? "Right" + name.substr(4) : name; }

class ModelReader {
public:
    explicit ModelReader(const Source& source) {
        source.allowKeys("unit paints nodes parts motion icon");
        for (const Source& paint : source.require("paints").items()) addPaint(paint);
        for (const Source& node : source.require("nodes").items()) addNode(node, -1, false);
        _world = model.inModelSpace(model.rest());
        for (const Source& part : source.require("parts").items()) addPart(part);
        model.scale(source["unit"].number(0.01f));
        if (source["motion"]) addMotion(source["motion"]);
    }

    Model model;

private:
    int nodeCalled(const std::string& name, const Source& where) const {
        try {
            return model.find(name);
        } catch (const std::exception& error) {
            where.fail(error.what());
        }
    }

    int paintOf(const Source& name) const {
        for (size_t i = 0; i < model.paints.size(); ++i)
            if (model.paints[i].name == name.text()) return int(i);
        name.fail("no paint is called '" + name.text() + "'");
    }

    void addPaint(const Source& paint) {
        paint.allowKeys("color roughness metallic toneOf");
        // Colours are given as 0..255, so 51 becomes 0.2. The toneOf paint is looked up before
        // this one is added, so it has to stand earlier in the file.
        model.paints.push_back({paint.key(), paint.require("color").vector() / 255.f, paint["roughness"].number(0.9f),
                                paint["metallic"].number(), paint["toneOf"] ? paintOf(paint["toneOf"]) : -1});
    }

    /// Adds a node and what hangs from it; a branch that starts with a "Left" node is added again as its mirror image.
    void addNode(const Source& entry, int parent, bool twin) {
        entry.allowKeys("under at turn hidden children");
        if (entry["under"]) parent = nodeCalled(entry["under"].text(), entry);
        Placement rest{entry["at"].vector(), euler(entry["turn"].vector())};
        if (twin) rest = {mirrored(rest.position), mirrored(rest.rotation)};
        const int index = int(model.nodes.size());
        model.nodes.push_back(
            {twin ? twinOf(entry.key()) : entry.key(), parent, rest, entry["hidden"].number() != 0, false, {}});
        for (const Source& child : entry["children"].items()) addNode(child, index, twin);
        // Only the topmost left node starts a twin; a LeftHand below a LeftArm is mirrored by the
        // recursion of that twin, and would otherwise be added twice.
        const bool startsBranch = isLeft(entry.key()) && (parent < 0 || !isLeft(model.nodes[parent].name));
        if (startsBranch && !twin) addNode(entry, parent, true);
    }

    void addPart(const Source& part) {
        part.allowKeys("name on origin into paint cell triangles crease shapes skin copies");
        const Field field = readShapes(part.require("shapes"), _named);
        if (part["name"]) _named[part["name"].text()] = field;
        if (!part["on"]) return;

        Surface surface = surfaceOf(
            field, {part.require("cell").number(), int(part.require("triangles").number()), part["crease"].number()});
        if (surface.indices.empty()) part.fail("nothing is left of this part");
        if (part["copies"]) surface = copiesOf(surface, part["copies"]);

        const std::string on = part["on"].text();
        // `into` may be a list, with the left holder first and the right one last, or one name,
        // whose twin then takes the mirror image.
        const auto& holders = part["into"].items();
        const std::string into = !holders.empty() ? holders.front().text() : part["into"] ? part["into"].text() : on;
        attach(part, surface, on, into);
        if (!isLeft(on)) return;
        // Attaching works on a copy, so this surface is still in the part's own coordinates.
        // Mirrored, it fits the twin bone, whose placement was mirrored too.
        surface.mirror();
        attach(part, surface, twinOf(on), holders.empty() ? twinOf(into) : holders.back().text());
    }

    /// One loop, in which nodes spin evenly and swing to and fro.
    void addMotion(const Source& motion) {
        motion.allowKeys("seconds spin swing");
        Model::Clip& clip = model.clips.emplace_back();
        clip.name = "motion";
        // 2 seconds at 24 frames a second give 48 steps and 49 frames, the last of which closes
        // the loop. A spin meets its start there only if it makes full turns; a swing does so by
        // itself, as its sine is back at 0.
        const int steps = std::max(1, int(motion.require("seconds").number() * clip.frameRate));
        clip.frames.assign(steps + 1, model.rest());
        const auto turn = [&](const Source& entry, auto share) {
            const int node = clip.turned.emplace_back(nodeCalled(entry.key(), entry));
            for (int i = 0; i <= steps; ++i)
                clip.frames[i][node].rotation *= euler(entry.vector() * share(float(i) / float(steps)));
        };
        for (const Source& entry : motion["spin"].items()) turn(entry, [](float t) { return t; });
        for (const Source& entry : motion["swing"].items())
            turn(entry, [](float t) { return std::sin(glm::radians(360 * t)); });
    }

    static Surface copiesOf(const Surface& surface, const Source& places) {
        Surface all;
        for (const Source& place : places.items()) {
            auto v = place.numbers(3, 4);
            Surface copy = surface;
            copy.move({{v[0], v[1], v[2]}, about(axisY, v.size() > 3 ? v[3] : 0)});
            all.append(copy);
        }
        return all;
    }

    void attach(const Source& part, Surface surface, const std::string& on, const std::string& into) {
        const int bone = nodeCalled(on, part), paint = paintOf(part.require("paint"));
        for (Point& point : surface.points) point.nodes.x = uint16_t(bone);
        // Skinning comes before the move, so ramps are given in the same coordinates as the
        // shapes.
        if (part["skin"]) skin(surface, bone, part["skin"]);
        if (part["origin"].text() != "model") surface.move(_world[bone]);

        Model::Node& holder = model.nodes[nodeCalled(into, part)];
        // A surface held by another node than the one it follows cannot ride on its holder, so it
        // is skinned even without ramps. Once set, the flag stays for pieces that join later.
        holder.skinned = holder.skinned || on != into || part["skin"];
        auto piece =
            std::find_if(holder.pieces.begin(), holder.pieces.end(), [&](auto& p) { return p.paint == paint; });
        if (piece == holder.pieces.end())
            holder.pieces.push_back({paint, std::move(surface)});
        else
            piece->surface.append(surface);
    }

    /// Across each ramp a bone takes over, smoothly, the weight that its parent has.
    void skin(Surface& surface, int first, const Source& ramps) const {
        struct Ramp {
            int bone;
            vec3 from, span;
        };
        std::vector<Ramp> list;
        for (const Source& ramp : ramps.items()) {
            const vec3 from = ramp.require("from").vector(), span = ramp.require("to").vector() - from;
            list.push_back({nodeCalled(ramp.key(), ramp), from, span});
            // Both sides are listed whichever side the part is on; a ramp whose parent bone has no
            // weight takes nothing.
            if (isLeft(ramp.key()))
                list.push_back({nodeCalled(twinOf(ramp.key()), ramp), mirrored(from), mirrored(span)});
        }
        for (Point& point : surface.points) {
            std::vector<float> weights(std::max<size_t>(model.nodes.size(), 4));
            weights[first] = 1;
            for (const auto& [bone, from, span] : list) {
                // Ramps work in order, so in a chain the upper bone must come first, and each bone
                // needs a parent. The dot products measure the way along the span: from y = 0 to
                // 4, a point at y = 1 gives 4 of 16, and smoothstep turns that quarter into 0.156
                // of the parent's weight.
                float& parent = weights[model.nodes[bone].parent];
                weights[bone] =
                    parent * glm::smoothstep(0.f, glm::dot(span, span), glm::dot(point.position - from, span));
                parent -= weights[bone];
            }
            keepStrongest(weights, point);
        }
    }

    static void keepStrongest(std::vector<float>& weights, Point& point) {
        // Picks in falling order, so unused slots come last, which the loops that stop at weight 0
        // count on. Shares up to 0.002 are dropped, and the rest is divided by its sum: 0.5, 0.3,
        // 0.1 and 0.06 add up to 0.96, and 0.5 becomes 0.52.
        for (int k = 0; k < 4; ++k) {
            auto strongest = std::max_element(weights.begin(), weights.end());
            const bool counts = *strongest > 0.002f;
            point.nodes[k] = uint16_t(counts ? strongest - weights.begin() : 0);
            point.weights[k] = counts ? *strongest : 0;
            *strongest = 0;
        }
        point.weights /= glm::dot(point.weights, vec4(1));
    }

    Posture _world;
    NamedFields _named;
};

}  // namespace

Model readModel(const Source& source) { return ModelReader(source).model; }

}  // namespace mavu::sculpt
