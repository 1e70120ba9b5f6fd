/*
 * Blurs in two passes, across and then down, which needs far fewer samples than a square kernel.
 * `SetTexture` keeps the source and sizes the two half-size targets, then `Blur` draws back and
 * forth between them and hands the result to the raw image.
 */
#include "Vestra/CommonUI/Effects/GaussianBlur.h"

#include "Engine/Render/Graphics.h"
#include "Engine/UI/RawImage.h"

#include <cmath>

namespace Vestra::CommonUI
{

std::array<float, 10> GaussianBlur::WeightsFor(float strength)
{
    std::array<float, 10> weights{1};
    float sum = 1;
    for (std::size_t i = 1; i < weights.size(); ++i)
    {
        const float x = 2.0f * static_cast<float>(i);
        // With strength 100 the divisor is 10, so the first neighbour, at x = 2, gets exp(-0.2),
        // about 0.82, before normalising.
        weights[i] = std::exp(-0.5f * x * x / (0.001f * strength * strength));
        // Each weight but the centre serves both sides of the kernel, so it counts twice towards a
        // total of 1.
        sum += 2 * weights[i];
    }
    for (float& weight : weights)
        weight /= sum;
    return weights;
}

void GaussianBlur::Initialize()
{
    if (work->material)
        return;
    // Set before `SetTexture` is called below, because that calls `Initialize` again and relies on
    // the check above to return.
    work->material = Material::Create(shader);
    if (!renderer)
        renderer = Owner()->GetComponent<RawImage>();
    if (isAutomatically)
        SetTexture(renderer->GetTexture());
}

void GaussianBlur::SetTexture(TexturePtr source)
{
    Initialize();
    if (!source)
        return;
    const TexturePtr previous = std::exchange(work->texture, source);
    if (!previous || (previous->Width() != source->Width() && previous->Height() != source->Height()))
    {
        for (TexturePtr* target : {&work->rt1, &work->rt2})
            *target = Texture::Create(std::max(source->Width() / 2, 1), std::max(source->Height() / 2, 1));
    }
    Blur();
}

void GaussianBlur::Blur()
{
    Initialize();
    const auto& [material, texture, rt1, rt2] = *work;
    if (!texture)
        return;
    Graphics::Blit(texture, rt1);
    material->SetFloats("_Weights", WeightsFor(blur));
    // Dividing by the size turns texels into texture coordinates: an offset of 1 on a target 256
    // wide steps by 1/256.
    material->SetVector("_Offsets", {offset / rt1->Size().x, 0, 0, 0});
    Graphics::Blit(rt1, rt2, material);
    material->SetVector("_Offsets", {0, offset / rt1->Size().y, 0, 0});
    Graphics::Blit(rt2, rt1, material);

    // Shown through the blur shader, the picture would be blurred again in every frame that is drawn.
    const MaterialPtr shown = Material::Create();
    shown->SetMainTexture(rt1);
    renderer->SetMaterial(shown);
    renderer->SetTexture(nullptr);
}

}
