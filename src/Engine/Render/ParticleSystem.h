#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Render/Drawable.h"

#include <random>

namespace Engine
{

/// Built-in particle pictures, white and made in code.
enum class ParticleShape
{
    Glow,
    Disc,
    Ring,
    Sparkle,
    Streak,
    Petal,
    Heart,
    Leaf
};

/// A value that each particle draws at random.
struct Spread
{
    Spread(float value) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}

    float min, max;
};

/// Lengths are in the object's own units, angles in degrees counter-clockwise from the right, times in seconds.
struct ParticleSettings
{
    ParticleShape shape = ParticleShape::Glow;
    /// Takes the place of the shape.
    TexturePtr texture;
    bool additive = false;

    bool playOnEnabled = true;
    bool loop = false;
    /// Starts as if it had been running for a particle's whole life.
    bool prewarm = false;
    /// How long one round of emission lasts.
    float duration = 0;
    /// Particles at the start of each round, and particles a second during it.
    int burst = 0;
    float rate = 0;

    /// Particles start inside this box, which is centred on `offset`.
    Vec3 box{0};
    Vec3 offset{0};
    Spread lifetime = 1;
    Spread direction{0, 360};
    Spread speed = 0;
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    /// How far a particle swings from side to side.
    float sway = 0;

    Spread size = 32;
    /// Height over width.
    float aspect = 1;
    /// The size at the end of a life, as a share of the first.
    float endScale = 1;
    Spread rotation = 0;
    Spread spin = 0;

    /// Each particle takes a colour between these.
    Color color = Color::White();
    std::optional<Color> otherColor;
    /// The shares of a life spent fading in and out.
    float fadeIn = 0;
    float fadeOut = 0.3f;
};

class ParticleSystem : public WorldDrawable
{
public:
    void Play();
    /// Ends the emission; `stopped` follows when the last particle has gone.
    void Stop();
    /// Removes the particles that are alive.
    void Clear();

    bool IsPlaying() const { return state->isPlaying; }

    ParticleSettings settings;
    Event<> stopped;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void BuildGeometry(Geometry& geometry) override;

private:
    struct Particle
    {
        Vec3 position;
        Vec2 velocity;
        Color color;
        float age, lifetime, size, rotation, spin, swayPhase;
    };

    struct State
    {
        std::vector<Particle> particles;
        /// Apart from the game's random source, whose sequence must not depend on decoration.
        std::minstd_rand random;
        float time = 0;
        float owed = 0;
        bool isPlaying = false;
        bool isEmitting = false;
    };

    void Advance(float seconds);
    void Emit(int count);
    float Draw(Spread spread);

    Transient<State> state;
};

}
