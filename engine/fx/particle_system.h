#pragma once
// Pooled particles drawn in the sprite batch: bursts and continuous emission with lifetime, speed,
// size and colour over life. With `deactivateOnEnd`, the object deactivates itself once a
// non-looping effect has no live particles (pooled explosions return to their pool that way).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class ParticleSystem : public Component {
public:
    int sprite = -1;
    int sortingOrder = 10;
    bool loop = false;
    bool playOnEnable = true;
    bool deactivateOnEnd = false;
    float duration = 1;         ///< emission time of one cycle, seconds
    float emissionRate = 0;     ///< particles per second while emitting
    int burstCount = 20;        ///< particles emitted at once when playing starts
    int maxParticles = 128;
    float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
    float speedMin = 1, speedMax = 3;      ///< world units per second
    float sizeStart = 0.3f, sizeEnd = 0.0f;  ///< world units
    Color colorStart = Color::White(), colorEnd = Color(1, 1, 1, 0);
    float spreadDegrees = 360;  ///< emission cone around the object's right direction
    bool useUnscaledTime = false;

    void Play();
    void Stop();  ///< stops emitting; live particles fade out
    void Clear();
    bool isPlaying() const { return playing_; }
    std::size_t aliveCount() const { return alive_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1;
        bool alive = false;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void Emit(int count);
    std::vector<Particle> particles_;
    std::size_t alive_ = 0;
    float time_ = 0, emitCarry_ = 0;
    bool playing_ = false;
};
