/*
 * Stacks a reward with rays, twinkles and sparkles, and plays its entrance. `Make` binds the three
 * moving parts to the component, and `Play` puts them back to their starting pose before it
 * animates them.
 */
#include "App/CommonUI/Widgets/Showcase.h"

#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Render/ParticleSystem.h"

namespace App::CommonUI
{

Node Showcase::Sparkles()
{
    return Node().With<ParticleSystem>([](ParticleSystem& particles) {
        particles.settings = {.shape = ParticleShape::Sparkle,
                              .burst = 18,
                              .lifetime = {0.9f, 1.5f},
                              .speed = {320, 620},
                              .drag = 2.5f,
                              .size = {44, 84},
                              .endScale = 0.4f,
                              .spin = {-120, 120},
                              .color = Shine,
                              .otherColor = Color::Rgb(0xF58FB0)};
    });
}

Node Showcase::Make(const Node& reward, float lightSize)
{
    return Build<Showcase>([&](Showcase& c) {
        return Stack(Picture("shape_rays").Tint(Shine).Size(lightSize).Overlay().Into(c.rays),
                     Picture("showcase_twinkles").Size(lightSize * 1.15f, lightSize * 0.8f).Overlay(),
                     reward.Into(c.reward), Sparkles().Into(c.sparkles));
    });
}

void Showcase::Play()
{
    // An entrance that still runs would fight the new one over the same scales.
    entrance.Kill();
    // The tweens name just their end values, so without this pose a second showing would start at
    // full size and not move.
    reward->SetLocalScale(Vec3(0.5f));
    rays->SetLocalScale(Vec3(0.3f));
    rays->SetLocalRotation({0, 0, 60});
    // All three start together: the reward settles after 0.5 s, the rays reach full size at 0.6 s
    // and turn until 2.5 s.
    entrance = Tweens::Sequence(this)
                   .Append(Tweens::Scale(reward, Vec3(1), 0.5f).SetEase(Ease::OutBack))
                   .Join(Tweens::Scale(rays, Vec3(1), 0.6f))
                   .Join(Tweens::Rotate(rays, Vec3(0), 2.5f));
    sparkles->GetComponent<ParticleSystem>()->Play();
}

}
