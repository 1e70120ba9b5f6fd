/*
 * Simulates particles on the processor and draws each as a textured quad. `Play` seeds the random
 * source and emits the first burst; `OnFrame` then lets `Advance` move, remove and emit particles,
 * and calls `Reshape` after the change. `BuildGeometry` only reads the particles. Emitting and
 * playing are separate flags, so particles live out their time after emission ends.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Core/Clock.h"
#include "Engine/Render/ParticleShapes.h"

#include <numbers>

namespace Engine
{

namespace
{

constexpr float PrewarmStep = 0.1f;
constexpr float SwayRadiansPerSecond = 1.7f;

Vec2 Heading(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Ramp(float share, float length)
{
    // A length of 0 means no fade, and must not reach the division.
    return length > 0 ? Clamp01(share / length) : 1;
}

}

void ParticleSystem::Play()
{
    if (state->isEmitting)
        return;
    if (settings.additive && !GetMaterial())
        SetMaterial(Material::Create(Shader::Additive));

    const Vec3 place = Owner()->WorldPosition();
    // Systems started in the same frame differ by place, sibling index or layer; if all of these
    // match, they draw the same sequence.
    std::seed_seq seed{static_cast<int>(Time::Frame()), static_cast<int>(place.x), Owner()->SiblingIndex(),
                       Owner()->Layer()};
    state->random.seed(seed);
    state->time = state->owed = 0;
    state->isPlaying = state->isEmitting = true;
    Emit(settings.burst);
    // Runs only after the seed and flags are set, as `Advance` draws numbers and emits only while
    // `isEmitting`. A longest life of 0.25 takes three steps.
    for (float time = 0; settings.prewarm && time < settings.lifetime.max; time += PrewarmStep)
        Advance(PrewarmStep);
    Reshape();
}

void ParticleSystem::Stop()
{
    state->isEmitting = false;
}

void ParticleSystem::Clear()
{
    state->particles.clear();
    Reshape();
}

void ParticleSystem::OnEnabled()
{
    if (settings.playOnEnabled)
        Play();
}

void ParticleSystem::OnDisabled()
{
    // With `isPlaying` off, `OnFrame` returns early, so disabling does not raise `stopped`.
    state->isPlaying = state->isEmitting = false;
    Clear();
}

void ParticleSystem::OnFrame()
{
    if (!state->isPlaying)
        return;
    Advance(Time::Delta());
    Reshape();
    if (state->isEmitting || !state->particles.empty())
        return;
    // Cleared before the event, so that a handler may call `Play` again without its flag being
    // overwritten.
    state->isPlaying = false;
    stopped.Raise();
}

void ParticleSystem::Advance(float seconds)
{
    for (Particle& particle : state->particles)
    {
        particle.age += seconds;
        // The exponential makes drag depend little on frame length, and a long frame cannot
        // reverse the velocity.
        particle.velocity = (particle.velocity + settings.gravity * seconds) * std::exp(-settings.drag * seconds);
        particle.position += Vec3(particle.velocity * seconds, 0);
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(state->particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!state->isEmitting)
        return;

    // Carries the fraction over: at a rate of 30 and steps of 0.016 s, the third step reaches
    // 1.44, emits one and keeps 0.44.
    state->owed += settings.rate * seconds;
    const int due = static_cast<int>(state->owed);
    state->owed -= static_cast<float>(due);
    Emit(due);

    state->time += seconds;
    if (state->time < settings.duration)
        return;
    state->time = 0;
    state->isEmitting = settings.loop;
    // A looping system with no duration gets here on every step, so it lives on `rate` alone
    // instead of repeating its burst.
    if (settings.loop && settings.duration > 0)
        Emit(settings.burst);
}

void ParticleSystem::Emit(int count)
{
    const Spread half(-0.5f, 0.5f);
    for (int i = 0; i < count; ++i)
    {
        state->particles.push_back({
            .position = settings.offset + settings.box * Vec3{Draw(half), Draw(half), Draw(half)},
            .velocity = Heading(Draw(settings.direction)) * Draw(settings.speed),
            .color = Lerp(settings.color, settings.otherColor.value_or(settings.color), Draw({0, 1})),
            .age = 0,
            .lifetime = Draw(settings.lifetime),
            .size = Draw(settings.size),
            .rotation = Draw(settings.rotation),
            .spin = Draw(settings.spin),
            .swayPhase = Draw({0, 2 * std::numbers::pi_v<float>}),
        });
    }
}

float ParticleSystem::Draw(Spread spread)
{
    return Lerp(spread.min, spread.max, std::uniform_real_distribution<float>()(state->random));
}

void ParticleSystem::BuildGeometry(Geometry& geometry)
{
    Mesh& mesh = geometry.With(settings.texture ? settings.texture : TextureOf(settings.shape));
    for (const Particle& particle : state->particles)
    {
        const float life = particle.age / particle.lifetime;
        const float radius = particle.size * Lerp(1.0f, settings.endScale, life) / 2;
        const Vec3 right(Heading(particle.rotation) * radius, 0);
        const Vec3 up(Heading(particle.rotation + 90) * radius * settings.aspect, 0);
        // Added only to the drawn centre, so the swing never builds up in the stored position.
        const float sway = settings.sway * std::sin(particle.swayPhase + particle.age * SwayRadiansPerSecond);
        const Vec3 centre = particle.position + Vec3(sway, 0, 0);
        // With a `fadeOut` of 0.3, a particle at 0.85 of its life has 0.15 left and shows at half
        // its alpha.
        const Color color =
            particle.color.WithAlpha(particle.color.a * Ramp(life, settings.fadeIn) * Ramp(1 - life, settings.fadeOut));
        mesh.AddQuad({Vertex{centre - right - up, {0, 0}, color}, Vertex{centre - right + up, {0, 1}, color},
                      Vertex{centre + right + up, {1, 1}, color}, Vertex{centre + right - up, {1, 0}, color}});
    }
}

}
