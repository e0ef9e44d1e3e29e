/*
 * Renders surfaces in software into an anti-aliased picture. Everything added is gathered in one
 * surface with the paint multiplied into its tints. A shot draws that surface twice, from the
 * camera and from the key light, whose depths then tell what lies in shadow. Each camera sample
 * becomes shaded clay, a shadow on the floor or nothing, and blocks of samples are averaged into
 * pixels.
 */
#include "sculpt/Studio.h"

#include <algorithm>

namespace mavu::sculpt {
namespace {

constexpr int oversampling = 2;

/// A parallel projection onto a grid of samples, and the nearest triangle at each of them.
class Raster {
public:
    struct Sample {
        float depth = -1e9f;  ///< metres towards the viewer
        // Where the triangle's first corner stands in the surface's indices, so the second
        // triangle is 3; -1 where nothing was drawn.
        int triangle = -1;
        vec2 share{0};  ///< of the triangle's second and third corner
    };

    /// Looks from where `view` takes +z, fitted to the points of `subject`.
    Raster(int width, int height, quat view, const std::vector<vec3>& subject, float margin)
        : _width(width), _height(height), _view(glm::mat3_cast(view)), _samples(size_t(width) * height) {
        Extent seen;
        // A vector on the left applies the transpose, which for a rotation is the inverse, and so
        // gives the point in the viewer's axes.
        for (vec3 point : subject) seen.add(point * _view);
        _center = seen.center();
        // Samples per metre, set by the tighter side: a subject 2 wide and 1 high on 384 by 384
        // samples with margin 0.05 gets 0.9 * 192 = 172.8.
        _scale = (1 - 2 * margin) * std::min(float(width) / seen.size().x, float(height) / seen.size().y);
    }

    float sampleSize() const { return 1 / _scale; }
    const Sample& at(int x, int y) const { return _samples[size_t(y) * _width + x]; }

    vec3 project(vec3 point) const {
        const vec3 v = point * _view - _center;
        return {float(_width) / 2 + v.x * _scale, float(_height) / 2 - v.y * _scale, v.z};
    }

    vec3 unproject(int x, int y, float depth) const {
        const vec2 v = (vec2(x, y) + 0.5f - vec2(_width, _height) / 2.f) / _scale;
        return _view * (_center + vec3(v.x, -v.y, depth));
    }

    void draw(const Surface& surface) {
        std::vector<vec3> projected;
        for (const Point& point : surface.points) projected.push_back(project(point.position));
        const auto& indices = surface.indices;
        for (size_t i = 0; i < indices.size(); i += 3)
            fill(int(i), projected[indices[i]], projected[indices[i + 1]], projected[indices[i + 2]]);
    }

    /// How much of a disc `radius` samples wide about `point` nothing hides.
    float exposure(vec3 point, float radius) const {
        constexpr int taps = 12;
        static const std::vector<vec2> disc = [] {
            std::vector<vec2> spiral;
            // The square root spreads the taps evenly by area, from 0.2 of the radius for the
            // first to 0.98 for the last.
            for (float i = 0.5f; i < taps; ++i)
                spiral.push_back(std::sqrt(i / taps) * vec2(std::cos(i * 2.4f), std::sin(i * 2.4f)));
            return spiral;
        }();
        const vec3 p = project(point);
        int open = 0;
        for (vec2 offset : disc) {
            const int x = int(p.x + offset.x * radius), y = int(p.y + offset.y * radius);
            // Taps off the grid count as open. A tap hides the point only if it is nearer by the
            // disc's radius in metres or more, so a surface sloping up to 45 degrees to the view
            // does not shadow itself.
            open += x < 0 || y < 0 || x >= _width || y >= _height || at(x, y).depth < p.z + radius / _scale;
        }
        return float(open) / taps;
    }

private:
    void fill(int triangle, vec3 a, vec3 b, vec3 c) {
        const vec3 u = b - a, v = c - a;
        const float area = u.x * v.y - u.y * v.x;
        // Rows run downwards, so a triangle wound counterclockwise to the viewer has a negative
        // area here. Back faces are dropped, as are triangles seen edge on, which would divide by
        // zero.
        if (area >= 0) return;
        // Samples sit at half coordinates: a triangle from 2.2 to 5.7 covers columns 2 to 5, whose
        // centres are 2.5 to 5.5.
        const vec3 low = glm::min(a, glm::min(b, c)) + 0.5f, high = glm::max(a, glm::max(b, c)) - 0.5f;
        for (int y = std::max(int(low.y), 0); y <= std::min(int(high.y), _height - 1); ++y)
            for (int x = std::max(int(low.x), 0); x <= std::min(int(high.x), _width - 1); ++x) {
                const vec2 p = vec2(x, y) + 0.5f - vec2(a);
                const vec2 share = vec2(p.x * v.y - p.y * v.x, u.x * p.y - u.y * p.x) / area;
                // The slack keeps rounding from leaving gaps along an edge that two triangles
                // share.
                if (share.x < -1e-4f || share.y < -1e-4f || share.x + share.y > 1.0001f) continue;
                const float depth = a.z + share.x * u.z + share.y * v.z;
                Sample& sample = _samples[size_t(y) * _width + x];
                if (depth > sample.depth) sample = {depth, triangle, share};
            }
    }

    int _width, _height;
    glm::mat3 _view;
    std::vector<Sample> _samples;
    vec3 _center;
    float _scale;
};

/// A warm key light with a soft shadow, a cool fill, light from the sky and a rim that lifts the outline.
class Lighting {
public:
    // The key light follows the camera's yaw, 38 degrees to the viewer's left, but stays 42
    // degrees above the level at any pitch. Its depths are fitted to all points, not to the shot's
    // frame, so parts outside the picture still cast shadows.
    Lighting(const Surface& surface, const std::vector<vec3>& points, const Shot& shot, quat view)
        : _eye(view * axisZ),
          _fill(view * glm::normalize(vec3(0.9f, 0.1f, 0.35f))),
          _keyTurn(euler({-42, shot.yaw - 38, 0})),
          _key(_keyTurn * axisZ),
          _shadows(shot.height * oversampling, shot.height * oversampling, _keyTurn, points, 0.02f) {
        _shadows.draw(surface);
    }

    vec3 shade(vec3 position, vec3 normal, vec3 color) const {
        const float facing = std::max(glm::dot(normal, _key), 0.f);
        // The lookup starts 2.5 shadow samples off the surface, again to keep it from shadowing
        // itself.
        const float key =
            facing > 0 ? facing * _shadows.exposure(position + normal * 2.5f * _shadows.sampleSize(), 2) : 0;
        const float edge = 1 - std::max(glm::dot(normal, _eye), 0.f);
        const vec3 light = vec3(1.f, 0.95f, 0.88f) * key +
                           vec3(0.13f, 0.16f, 0.21f) * std::max(glm::dot(normal, _fill), 0.f) +
                           glm::mix(vec3(0.11f, 0.09f, 0.08f), vec3(0.2f, 0.21f, 0.24f), normal.y / 2 + 0.5f) +
                           vec3(0.1f * edge * edge * edge);
        // The square root acts on the light alone, like a gamma of 2: light of 0.25 halves the
        // colour.
        return glm::min(color * glm::sqrt(light), 1.f);
    }

    float shadowOnFloor(vec3 position) const { return 0.3f * (1 - _shadows.exposure(position, 4)); }

private:
    // The order matters: `_key` and `_shadows` are initialized from `_keyTurn`, which must come
    // before them.
    vec3 _eye, _fill;
    quat _keyTurn;
    vec3 _key;
    Raster _shadows;
};

}  // namespace

void Studio::add(const Model& model) {
    for (size_t i = 0; i < model.nodes.size(); ++i)
        if (model.shown(int(i)))
            for (const Model::Piece& piece : model.nodes[i].pieces) add(piece.surface, model.paints[piece.paint].color);
}

void Studio::add(Surface surface, vec3 color) {
    for (Point& point : surface.points) point.tint *= color;
    _surface.append(surface);
}

Picture Studio::shoot(const Shot& shot) const {
    std::vector<vec3> points, framed;
    for (const Point& point : _surface.points) points.push_back(point.position);
    for (int i = 0; shot.frame && i < 8; ++i) framed.push_back(shot.frame->corner(i));

    const quat view = euler({-shot.pitch, shot.yaw, 0});
    const vec3 eye = view * axisZ;
    const int width = shot.width * oversampling, height = shot.height * oversampling;
    Raster raster(width, height, view, shot.frame ? framed : points, shot.margin);
    raster.draw(_surface);
    const Lighting lighting(_surface, points, shot, view);

    auto modelAt = [&](int x, int y, const Raster::Sample& sample) {
        const vec3 shares(1 - sample.share.x - sample.share.y, sample.share);
        const unsigned* corners = &_surface.indices[sample.triangle];
        vec3 normal(0), color(0);
        for (int k = 0; k < 3; ++k) {
            normal += _surface.points[corners[k]].normal * shares[k];
            color += _surface.points[corners[k]].tint * shares[k];
        }
        return vec4(lighting.shade(raster.unproject(x, y, sample.depth), glm::normalize(normal), color), 1);
    };
    auto floorAt = [&](int x, int y) {
        const vec3 origin = raster.unproject(x, y, 0);
        // The shadow fades out before the picture's edge would cut it.
        const float inset = float(std::min({x, y, width - 1 - x, height - 1 - y})) / float(height);
        const float fade = glm::smoothstep(0.f, 0.08f, inset);
        // Follows the line of sight to y = 0: from a height of 1 with eye.y = 0.5 it goes 2 eye
        // lengths. The caller admits no eye.y near zero or below, where this would divide by
        // almost nothing or look from underneath.
        return vec4(0, 0, 0, fade * lighting.shadowOnFloor(origin - eye * (origin.y / eye.y)));
    };

    Picture picture(shot.width, shot.height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixels start clear and each of the 4 samples adds a quarter. With 3 of them on the
            // model and the last on nothing, alpha ends at 0.75 and the colour is already
            // multiplied by it.
            vec4& pixel = picture.at(x / oversampling, y / oversampling);
            if (const Raster::Sample& sample = raster.at(x, y); sample.triangle >= 0)
                pixel += modelAt(x, y, sample) / float(oversampling * oversampling);
            else if (shot.floor && eye.y > 0.01f)
                pixel += floorAt(x, y) / float(oversampling * oversampling);
        }
    return picture;
}

}  // namespace mavu::sculpt
