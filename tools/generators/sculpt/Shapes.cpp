/*
 * Builds one solid field from a parsed list of shapes. Each shape is read as a basic form, then
 * grown, hollowed and placed as its keys ask, and becomes a step that adds, cuts or keeps with a
 * blend. A group reads its own list by the same route, so shapes nest, and the named fields are
 * handed down for `copy` and `cling`. Faults in the notation end the reading through `fail`.
 */
#include "sculpt/Shapes.h"

#include "sculpt/Curve.h"

namespace mavu::sculpt {
namespace {

const Field& lookUp(const Source& name, const NamedFields& named) {
    auto found = named.find(name.text());
    if (found == named.end()) name.fail("no earlier part is called '" + name.text() + "'");
    return found->second;
}

const std::vector<Source>& atLeast(size_t count, const Source& list) {
    if (list.items().size() < count) list.fail("expected " + std::to_string(count) + " entries or more");
    return list.items();
}

vec2 readPair(const Source& pair) {
    auto values = pair.numbers(2, 2);
    return {values[0], values[1]};
}

std::vector<vec2> readOutline(const Source& list, bool smooth) {
    std::vector<vec2> outline;
    for (const Source& point : atLeast(3, list)) outline.push_back(readPair(point));
    return smooth ? smoothed(outline, 4) : outline;
}

Field readRod(const Source& shape, const NamedFields& named) {
    std::vector<vec4> beads;
    for (const Source& bead : atLeast(2, shape["rod"])) {
        auto v = bead.numbers(4, 4);
        beads.emplace_back(v[0], v[1], v[2], v[3]);
    }
    // Rods are smoothed unless told otherwise, while lathes and prisms are smoothed on `true`
    // alone. Clinging comes second, so that it moves the beads that smoothing returns; each keeps
    // its fourth number.
    if (shape["smooth"].text() != "false") beads = smoothed(beads, 4);
    if (shape["cling"])
        for (vec4& bead : beads) bead = vec4(lookUp(shape["cling"], named).nearest(vec3(bead)), bead.w);
    return rod(std::move(beads));
}

Field readMuscle(const Source& shape) {
    const auto& ends = atLeast(2, shape["muscle"]);
    const vec3 from = ends[0].vector(), to = ends[1].vector();
    const vec2 radii = readPair(shape.require("size"));
    // Ends (0, 0, 0) and (0, 4, 0) give 2 for the ellipsoid's y and a centre at (0, 2, 0);
    // `frameOf` then turns y along the muscle. The ends must differ, since their difference is
    // normalized there.
    return placed(ellipsoid({radii.x, glm::distance(from, to) / 2, radii.y}),
                  {(from + to) / 2.f, frameOf(to - from, shape["facing"].vector(axisZ))});
}

Field readLoft(const Source& shape) {
    std::vector<Section> sections;
    for (const Source& row : atLeast(2, shape["loft"])) {
        auto v = row.numbers(4, 5);
        // Four numbers are short for a row whose first two bounds mirror each other: 1, 0.3, -0.2,
        // 0.4 becomes y = 1 with (-0.3, 0.3, -0.2, 0.4).
        sections.push_back({v[0], v.size() == 4 ? vec4(-v[1], v[1], v[2], v[3]) : vec4(v[1], v[2], v[3], v[4])});
    }
    std::sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) { return a.y < b.y; });
    return loft(sections, readPair(shape.require("caps")), shape["square"].number());
}

Field readForm(const Source& shape, const NamedFields& named) {
    const bool smooth = shape["smooth"].flag();
    // The keys are tried in this order, and the first one present decides the form.
    if (shape["ball"]) return ellipsoid(shape["ball"].vector());
    if (shape["box"]) return roundedBox(shape["box"].vector(), shape["round"].number());
    if (shape["rod"]) return readRod(shape, named);
    if (shape["muscle"]) return readMuscle(shape);
    if (shape["loft"]) return readLoft(shape);
    if (shape["lathe"]) return lathe(readOutline(shape["lathe"], smooth));
    if (shape["prism"]) return prism(readOutline(shape["prism"], smooth), shape.require("depth").number());
    if (shape["ring"]) return ring(readPair(shape["ring"]).x, readPair(shape["ring"]).y);
    if (shape["group"]) return readShapes(shape["group"], named);
    if (shape["copy"]) return lookUp(shape["copy"], named);
    shape.fail("the shape has no form");
}

Field readShape(const Source& shape, const NamedFields& named) {
    // Checked before anything is read, because a misspelt key would otherwise pass as absent and
    // quietly give a default.
    shape.allowKeys(
        "ball box round rod cling muscle size facing loft caps square lathe prism depth smooth ring group "
        "copy grow hollow stretch turn at mirror around add cut keep");
    Field field = readForm(shape, named);
    // Growing and hollowing work on the form in its own measure, before it is stretched and
    // turned.
    if (shape["grow"]) field = grown(std::move(field), shape["grow"].number());
    if (shape["hollow"]) field = hollowed(std::move(field), shape["hollow"].number());
    if (shape["at"] || shape["turn"] || shape["stretch"])
        field = placed(std::move(field), {shape["at"].vector(), euler(shape["turn"].vector())},
                       shape["stretch"].vector(vec3(1)));
    return field;
}

}  // namespace

Field readShapes(const Source& shapes, const NamedFields& named) {
    using enum Step::Action;
    std::vector<Step> steps;
    for (const Source& shape : atLeast(1, shapes)) {
        const Field field = readShape(shape, named);
        const Step::Action action = shape["cut"] ? Cut : shape["keep"] ? Keep : Add;
        const float blend = shape[action == Cut ? "cut" : action == Keep ? "keep" : "add"].number();
        // Both halves join the solid as one, or the second would blend with the first and the whole be lopsided.
        std::vector<Step> copies{{field}};
        if (shape["mirror"]) copies.push_back({mirrored(field), Add, shape["mirror"].number()});
        // With 3, copies are added at 120 and 240 degrees; the shape itself is the one at 0.
        const int around = int(shape["around"].number(1));
        for (int i = 1; i < around; ++i)
            copies.push_back({placed(field, {vec3(0), about(axisY, 360.f * float(i) / float(around))})});
        steps.push_back({copies.size() == 1 ? field : combined(std::move(copies)), action, blend});
    }
    if (steps.front().action != Add) shapes.fail("the first shape must add");
    return combined(std::move(steps));
}

}  // namespace mavu::sculpt
