#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/time.h"

namespace {
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

std::size_t liveSystems = 0;

// Effects draw from their own generator so that how many sparks fly never shifts the game's
// seeded sequence.
uint32_t rngState = 0x9E3779B9u;
float Uniform(float a, float b) {
    rngState ^= rngState << 13;
    rngState ^= rngState >> 17;
    rngState ^= rngState << 5;
    return a + (b - a) * static_cast<float>(rngState >> 8) / static_cast<float>(1u << 24);
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return Registry();
}

ParticleSystem::ParticleSystem() {
    // Allocated here, while the scene (or a pool) is being built, rather than on the first Play.
    SizePool();
    // Room in the list of enabled systems for every system there is, so enabling never grows it.
    std::vector<ParticleSystem*>& all = Registry();
    if (++liveSystems > all.capacity()) all.reserve(std::max(liveSystems, 2 * all.capacity()));
}

ParticleSystem::~ParticleSystem() {
    --liveSystems;
}

void ParticleSystem::SizePool() {
    if (particles_.size() != static_cast<std::size_t>(std::max(0, maxParticles))) {
        Clear();
        particles_.assign(static_cast<std::size_t>(std::max(0, maxParticles)), Particle{});
        cursor_ = 0;  // a smaller pool must not be searched from past its end
    }
}

void ParticleSystem::Play() {
    if (emitting_) return;
    SizePool();
    time_ = 0;
    emitCarry_ = 0;
    emitting_ = playing_ = endPending_ = true;
    Emit(burstCount);
    // A lone burst has nothing left to emit: the effect ends with its last particle, not its duration.
    if (!loop && emissionRate <= 0) emitting_ = false;
}

void ParticleSystem::Stop() {
    emitting_ = false;
    playing_ = false;
}

void ParticleSystem::Clear() {
    for (Particle& p : particles_) p.alive = false;
    alive_ = 0;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || particles_.empty()) return;
    const Vector2 origin = transform().position();
    const float heading = transform().rotation();
    const std::size_t n = particles_.size();
    for (std::size_t scanned = 0; count > 0 && alive_ < n && scanned < n; ++scanned) {
        Particle& p = particles_[cursor_];
        cursor_ = (cursor_ + 1) % n;
        if (p.alive) continue;
        const float angle = heading + Uniform(-spreadDegrees / 2, spreadDegrees / 2);
        p.position = origin;
        p.velocity = Mathf::Rotate({1, 0}, angle) * Uniform(speedMin, speedMax);
        p.age = 0;
        p.lifetime = std::max(1e-4f, Uniform(lifetimeMin, lifetimeMax));
        p.alive = true;
        ++alive_;
        --count;
    }
}

void ParticleSystem::OnEnable() {
    SizePool();  // a changed maxParticles takes effect before any Play, not in the middle of one
    Registry().push_back(this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    std::erase(Registry(), this);
    Clear();
    emitting_ = playing_ = endPending_ = false;
}

void ParticleSystem::Update() {
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    // Most pooled effects sit idle: no particle to age, no pass over the pool.
    for (std::size_t i = 0; alive_ > 0 && i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.lifetime) {
            p.alive = false;
            --alive_;
        } else {
            p.position += p.velocity * dt;
        }
    }
    if (emitting_) {
        time_ += dt;
        if (emissionRate > 0) {
            emitCarry_ += emissionRate * std::min(dt, std::max(0.0f, duration - (time_ - dt)));
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (time_ >= duration) {
            if (loop) {
                time_ -= duration;
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && alive_ == 0 && endPending_) {
        endPending_ = false;
        playing_ = false;
        if (deactivateOnEnd) gameObject->SetActive(false);
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return Mathf::Lerp(sizeStart, sizeEnd, Mathf::Clamp01(p.age / p.lifetime));
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    return {Mathf::Lerp(colorStart.r, colorEnd.r, t), Mathf::Lerp(colorStart.g, colorEnd.g, t),
            Mathf::Lerp(colorStart.b, colorEnd.b, t), Mathf::Lerp(colorStart.a, colorEnd.a, t)};
}
