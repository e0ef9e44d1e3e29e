/*
 * Simulates particles on the CPU and turns them into camera-facing quads. In each late frame the
 * living particles age and move, the dead ones go, and then runEmitter adds new ones through emit,
 * which enforces maxParticles. Two flags steer this: emitting_ says whether new particles come,
 * and paused_ freezes everything, so a stopped system still animates until its last particle has
 * died. Drawing reads the same particle list, which is in world space, so moving the object does
 * not drag along what it has already emitted.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Resources.h"
#include "engine/math/Random.h"

namespace mavu {

void ParticleSystem::describe(Class<ParticleSystem>& c) {
    c.base<Renderer>();
    c.field("duration", &ParticleSystem::duration);
    c.field("loop", &ParticleSystem::loop);
    c.field("playOnAwake", &ParticleSystem::playOnAwake);
    c.field("rate", &ParticleSystem::rate);
    c.field("burst", &ParticleSystem::burst);
    c.field("maxParticles", &ParticleSystem::maxParticles);
    c.field("lifetime", &ParticleSystem::lifetime);
    c.field("speed", &ParticleSystem::speed);
    c.field("variation", &ParticleSystem::variation);
    c.field("coneAngle", &ParticleSystem::coneAngle);
    c.field("radius", &ParticleSystem::radius);
    c.field("gravity", &ParticleSystem::gravity);
    c.field("startSize", &ParticleSystem::startSize);
    c.field("endSize", &ParticleSystem::endSize);
    c.field("startColor", &ParticleSystem::startColor);
    c.field("endColor", &ParticleSystem::endColor);
    c.property("isPlaying", &ParticleSystem::isPlaying);
    c.property("particleCount", &ParticleSystem::particleCount);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::family(bool withChildren) {
    return withChildren ? getAllInChildren<ParticleSystem>() : std::vector{Ref(this)};
}

void ParticleSystem::play(bool withChildren) {
    for (const auto& system : family(withChildren)) {
        // A paused system just continues: the `||` then skips the second exchange, so neither the
        // cycle nor the burst starts again. A system that is already emitting is left alone too.
        const bool resumes = std::exchange(system->paused_, false);
        if (resumes || std::exchange(system->emitting_, true)) continue;
        system->cycleTime_ = 0;
        system->emit(system->burst);
    }
}

void ParticleSystem::pause(bool withChildren) {
    // An idle system does not become paused. Otherwise the next play would count as a resume and
    // start nothing.
    for (const auto& system : family(withChildren)) system->paused_ = system->isAlive(false);
}

void ParticleSystem::stop(bool withChildren) {
    // Clearing paused_ as well lets frozen particles move on and die out.
    for (const auto& system : family(withChildren)) system->emitting_ = system->paused_ = false;
}

bool ParticleSystem::isAlive(bool withChildren) {
    return std::ranges::any_of(family(withChildren),
                               [](const auto& system) { return system->emitting_ || !system->particles_.empty(); });
}

void ParticleSystem::emit(int count) {
    // With variation 0.3 and a draw of 0.5, a speed of 1 becomes 1 * (1 - 0.15) = 0.85.
    const auto varied = [this](float value) { return value * (1 - variation * Random::value()); };
    const float scale = std::abs(transform()->worldScale().y);
    while (count-- > 0 && particleCount() < maxParticles) {
        // `rise` is the cosine of the angle to the axis. Drawing the cosine evenly, not the angle,
        // spreads directions evenly over the cone's part of the sphere instead of crowding them at
        // the axis.
        const float rise = Random::range(std::cos(coneAngle * Deg2Rad), 1.f), turn = Random::range(0.f, 2 * Pi);
        // Rounding can push 1 - rise * rise just below 0, and the root would then be NaN.
        const float aside = std::sqrt(std::max(1 - rise * rise, 0.f));
        const Vector3 direction(aside * std::cos(turn), rise, aside * std::sin(turn));
        const Vector2 start = Random::insideUnitCircle() * radius;
        particles_.push_back({transform()->transformPoint({start.x, 0, start.y}),
                              transform()->transformVector(direction) * varied(speed), 0, varied(lifetime),
                              varied(scale)});
    }
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    // A system that was disabled while paused has kept its particles, and stays frozen until
    // someone calls play.
    if (playOnAwake && !paused_) play(false);
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    if (paused_) return;
    stop(false);
    clear();
}

void ParticleSystem::onLateFrame() {
    if (paused_) return;
    const float seconds = Time::delta();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removing the dead before emitting frees their places under maxParticles. New particles are
    // first moved and aged in the next frame.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) runEmitter(seconds);
}

void ParticleSystem::runEmitter(float seconds) {
    // Carries fractions of a particle from frame to frame: at rate 10 and 0.04 seconds a frame,
    // 0.4 is owed, then 0.8, then 1.2, which emits one and keeps 0.2. The cap bounds what one long
    // frame can ask for.
    owed_ = std::min(owed_ + rate * seconds, float(maxParticles));
    emit(int(owed_));
    owed_ -= std::floor(owed_);

    cycleTime_ += seconds;
    if (cycleTime_ < duration) return;
    cycleTime_ = 0;
    emitting_ = loop;
    if (loop) emit(burst);
}

Bounds ParticleSystem::bounds() {
    // Without particles this stays an empty box at the object's position.
    Bounds box{transform()->position(), {}};
    for (const Particle& particle : particles_)
        box.include(Bounds{particle.position, Vector3::one * (particle.size * std::max(startSize, endSize))});
    return box;
}

Shape ParticleSystem::shape(const View& view) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (const Particle& particle : particles_) {
        // Runs from 0 at birth to 1 at the end of life, and drives both size and colour.
        const float t = inverseLerp(0, particle.lifetime, particle.age),
                    size = lerp(startSize, endSize, t) * particle.size;
        const int k = int(vertices.size());
        // The corners are offset along the view's own axes, so the quads face that view and have
        // to be built anew for each one.
        for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
            vertices.push_back(particle.position +
                               (view.right * (corner.x - 0.5f) + view.up * (corner.y - 0.5f)) * size);
            uv.push_back(corner);
            colors.push_back(lerp(startColor, endColor, t));
        }
        triangles.insert(triangles.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
    }
    quads_.setVertices(std::move(vertices));
    quads_.setUv(std::move(uv));
    quads_.setColors(std::move(colors));
    quads_.setTriangles(std::move(triangles));

    // The dot stands in just when the material brings no picture, since a texture given here would
    // replace the material's.
    const bool hasPicture = sharedMaterial() && sharedMaterial()->mainTexture();
    return {.mesh = &quads_, .texture = hasPicture ? nullptr : Resources::load<Texture>("particles/dot")};
}

void ParticleSystem::fingerprint(Fingerprint& print) {
    print.add(startSize, endSize, startColor, endColor).addBytes(particles_.data(), std::span(particles_).size_bytes());
}

}  // namespace mavu
