#pragma once

#include "engine/render/Renderer.h"

namespace mavu {

/// Emits soft dots (or its material's picture) into a cone around the object's +y, and draws them.
class ParticleSystem : public Renderer {
public:
    static void describe(Class<ParticleSystem>& c);

    void play(bool withChildren = true);
    /// Freezes the particles until the next `play`.
    void pause(bool withChildren = true);
    /// Stops emitting; the particles live out.
    void stop(bool withChildren = true);
    void clear() { particles_.clear(); }
    void emit(int count);

    bool isPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
    bool isAlive(bool withChildren = true);
    int particleCount() const { return int(particles_.size()); }

    Bounds bounds() override;
    Shape shape(const View& view) override;
    void fingerprint(Fingerprint& print) override;

    float duration = 5;  ///< seconds of one cycle
    bool loop = true;
    bool playOnAwake = true;
    float rate = 10;  ///< particles a second
    int burst = 0;    ///< particles at the start of each cycle
    int maxParticles = 1000;
    float lifetime = 2;                      ///< seconds
    float speed = 1;                         ///< metres a second
    float variation = 0.3f;                  ///< share by which lifetime, speed and size may fall short, 0 to 1
    float coneAngle = 20;                    ///< degrees from the axis; 180 is every direction
    float radius = 0;                        ///< metres, of the disc that they start on
    float gravity = 0;                       ///< metres a second squared, downwards
    float startSize = 0.1f, endSize = 0.1f;  ///< metres
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

private:
    struct Particle {
        Vector3 position, velocity;  ///< world space
        float age, lifetime, size;
    };

    std::vector<Ref<ParticleSystem>> family(bool withChildren);
    void runEmitter(float seconds);

    std::vector<Particle> particles_;
    bool emitting_ = false, paused_ = false;
    float cycleTime_ = 0, owed_ = 0;
    Mesh quads_;
};

}  // namespace mavu
