/*
 * Paints a sky by working out a colour for each pixel's bearing and height, from a gradient, a
 * sun, clouds and hill ranges read from YAML. Sky::paint turns pixels into angles, finds the hill
 * crests once per column and calls shade, which lays the layers over each other from far to near.
 * One Sky serves both pictures, so the icon shows a piece of the panorama's own sky.
 */
#include "sculpt/Picture.h"
#include "sculpt/Source.h"

#include <fmt/core.h>

using namespace mavu::sculpt;
using glm::mix;
using glm::smoothstep;
using std::filesystem::path;

namespace {

/// Smooth, 0 to 1, with features one unit apart.
float noise(vec2 p) {
    // Value noise: each whole-numbered corner gets a hashed value, and smoothstep flattens the
    // slope at the cell borders, so that neighbouring cells join without a crease.
    const vec2 cell = glm::floor(p), t = smoothstep(0.f, 1.f, p - cell);
    const auto at = [cell](int dx, int dy) {
        uint32_t h = uint32_t(int(cell.x) + dx) * 374761393u + uint32_t(int(cell.y) + dy) * 668265263u;
        h = (h ^ h >> 13) * 1274126177u;
        return float((h ^ h >> 16) & 0xffff) / 0xffff;
    };
    return mix(mix(at(0, 0), at(1, 0), t.x), mix(at(0, 1), at(1, 1), t.x), t.y);
}

float billows(vec2 p, int octaves) {
    float sum = 0;
    // The matrix doubles lengths (1.6 squared plus 1.2 squared is 4) and turns by about 37
    // degrees, so each octave is finer and its grid is askew to the last one. The weights 1/2, 1/4
    // and so on keep the sum below 1; five octaves reach 0.97 at most.
    for (float weight = 0.5f; octaves-- > 0; weight /= 2, p = glm::mat2(1.6f, 1.2f, -1.2f, 1.6f) * p + 7.f)
        sum += weight * noise(p);
    return sum;
}

vec3 colorOf(const Source& color) { return color.vector() / 255.f; }

/// Degrees from the panorama's middle, and above the horizon.
vec3 direction(float bearing, float height) { return euler({-height, bearing, 0}) * axisZ; }

/// The notation is explained in assets/content/README.md.
class Sky {
public:
    explicit Sky(const Source& source) {
        source.allowKeys("gradient sun clouds hills");
        for (const Source& stop : source.require("gradient").items())
            gradient.push_back({stop.require("height").number(), colorOf(stop.require("color"))});
        const Source &sunSource = source.require("sun"), &clouds = source.require("clouds");
        sunBearing = sunSource.require("bearing").number();
        sun = direction(sunBearing, sunSource.require("height").number());
        glow = colorOf(sunSource.require("glow"));
        cover = clouds.require("cover").number();
        cloudLight = colorOf(clouds.require("light"));
        cloudShade = colorOf(clouds.require("shade"));
        for (const Source& range : source["hills"].items())
            hills.push_back({range.require("height").number(), colorOf(range.require("color"))});
    }

    /// What lies between two bearings and two heights.
    Picture paint(int width, int height, vec2 bearings, vec2 heights) const {
        Picture picture(width, height);
        for (int x = 0; x < width; ++x) {
            const float bearing = mix(bearings.x, bearings.y, (float(x) + 0.5f) / float(width));
            const std::vector<float> crests = crestsAt(bearing);
            for (int y = 0; y < height; ++y) {
                // Row 0 is the top, so heights run from y down to x; the half takes the middle of
                // the pixel.
                const float up = mix(heights.y, heights.x, (float(y) + 0.5f) / float(height));
                picture.at(x, y) = vec4(glm::min(shade(bearing, up, crests), 1.f), 1);
            }
        }
        return picture;
    }

    float sunBearing = 0;

private:
    struct Band {
        float height;
        vec3 color;
    };

    vec3 clear(float height) const {
        vec3 color = gradient.front().color;
        for (size_t i = 1; i < gradient.size(); ++i) {
            const float from = gradient[i - 1].height, to = gradient[i].height;
            // Stops already passed clamp to 1 and replace the colour, those ahead clamp to 0 and
            // change nothing. With stops at 0, 10 and 30, height 20 ends halfway between the last
            // two. Heights must rise strictly, as their difference is the divisor.
            color = mix(color, gradient[i].color, glm::clamp((height - from) / (to - from), 0.f, 1.f));
        }
        return color;
    }

    std::vector<float> crestsAt(float bearing) const {
        // Sampling the noise on a circle lets the outline close where -180 meets 180 degrees. The
        // shift by a range's height gives ranges of different heights different outlines.
        const vec3 d = direction(bearing, 0);
        std::vector<float> crests;
        for (const Band& range : hills)
            crests.push_back(range.height * 2 * (billows(vec2(d.x, d.z) * 4.f + range.height * 9, 5) - 0.15f));
        return crests;
    }

    /// They lie on a ceiling, and are lit on the side that thins out towards the sun.
    vec3 withClouds(vec3 color, vec3 d) const {
        const vec2 place = vec2(d.x, d.z) / (d.y + 0.22f) * 1.9f;
        // More cover lowers the density at which cloud begins: 0.72 at cover 0, 0.32 at cover 1.
        const float density = billows(place, 6), edge = 0.72f - 0.4f * cover;
        if (density < edge) return color;
        const float beyond = billows(place + glm::normalize(vec2(sun.x, sun.z)) * 0.14f, 4);
        const float lit = glm::clamp(0.7f + 4 * (density - beyond) - 3 * (density - edge), 0.f, 1.f);
        return mix(color, mix(cloudShade, cloudLight, lit),
                   smoothstep(edge, edge + 0.13f, density) * smoothstep(0.02f, 0.16f, d.y));
    }

    vec3 shade(float bearing, float height, const std::vector<float>& crests) const {
        const vec3 d = direction(bearing, height);
        // The straight distance between two unit vectors stands in for the angle; the two agree
        // closely near the sun, where the glow and the disc are decided.
        const float fromSun = glm::degrees(glm::distance(d, sun));
        vec3 color = clear(height);
        if (height > 0) {
            color = mix(color, glow, 0.9f * std::exp(-fromSun / 13));
            color = mix(vec3(1, 0.98f, 0.9f), color, smoothstep(1.2f, 1.9f, fromSun));
            // Clouds come after the disc, so they can hide the sun.
            color = withClouds(color, d);
        }
        // Each range stands in haze that thickens down to the ground's own colour.
        for (size_t i = 0; i < hills.size(); ++i) {
            const vec3 slope = mix(clear(std::min(height, -1.f)), hills[i].color, smoothstep(-4.f, crests[i], height));
            // A later range paints over the earlier ones, so the nearest has to be listed last.
            // The 0.15 degrees on either side soften the skyline.
            color = mix(slope, color, smoothstep(crests[i] - 0.15f, crests[i] + 0.15f, height));
        }
        return color;
    }

    std::vector<Band> gradient, hills;
    vec3 sun, glow, cloudLight, cloudShade;
    float cover;
};

}  // namespace

/// Paints one content file into NAME_panorama.png and its icon NAME.png.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: mavu-make-sky NAME.yaml OUT_FOLDER");
    const Sky sky(Source::load(argv[1]));
    const std::string out = path(argv[2]) / path(argv[1]).stem();
    sky.paint(2048, 1024, {-180, 180}, {-90, 90}).savePng(out + "_panorama.png");
    // The icon spans 52 degrees each way, with the sun about two thirds of the way across.
    sky.paint(160, 160, sky.sunBearing + vec2(-34, 18), {-8, 44}).savePng(out + ".png");
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
