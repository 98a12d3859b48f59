#pragma once
// Pooled particles drawn in the sprite batch: bursts and continuous emission with lifetime, speed,
// size and colour over life. With `deactivateOnEnd`, the object deactivates itself once a
// non-looping effect has no live particles (pooled explosions return to their pool that way).
// Particles live in world space (they stay where they were emitted when the object moves) in a
// pool sized to maxParticles when the system is made (and again on enable or Play if maxParticles
// changed since), so a pooled effect playing mid-battle never allocates. Enabled systems are listed
// in All() for the renderer.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class ParticleSystem : public Component {
  public:
    ParticleSystem();
    ~ParticleSystem() override;

    int sprite = -1;
    int sortingOrder = 10;
    bool loop = false;
    bool playOnEnable = true;
    bool deactivateOnEnd = false;
    float duration = 1;      ///< emission time of one cycle, seconds
    float emissionRate = 0;  ///< particles per second while emitting
    int burstCount = 20;     ///< particles emitted at once when playing starts
    int maxParticles = 128;
    float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
    float speedMin = 1, speedMax = 3;        ///< world units per second
    float sizeStart = 0.3f, sizeEnd = 0.0f;  ///< world units
    Color colorStart = Color::White(), colorEnd = Color(1, 1, 1, 0);
    float spreadDegrees = 360;  ///< emission cone around the object's right direction
    bool useUnscaledTime = false;

    /// Starts a cycle with its burst; does nothing while already emitting.
    void Play();
    void Stop();  ///< stops emitting; live particles fade out
    void Clear();
    /// From Play until the effect is over (emission done and every particle gone) or Stop.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    std::size_t aliveCount() const { return alive_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1;
        bool alive = false;
    };
    /// The pool; draw only the entries whose `alive` is set.
    const std::vector<Particle>& particles() const { return particles_; }
    /// Size and colour of a particle at its age (over-life interpolation).
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    /// Every enabled particle system, in enable order.
    static const std::vector<ParticleSystem*>& All();

  private:
    void Emit(int count);
    void SizePool();
    std::vector<Particle> particles_;
    std::size_t alive_ = 0;
    std::size_t cursor_ = 0;  ///< where the search for a free particle starts
    float time_ = 0, emitCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool endPending_ = false;  ///< played since the last end: the end still has to be handled
};
