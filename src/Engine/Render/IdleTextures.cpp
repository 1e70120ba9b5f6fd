/*
 * Keeps recently shown textures decoded within a pixel budget and unloads the rest. Each sweep
 * gathers the unloadable textures now in use, then goes through those remembered from earlier
 * sweeps. `decoded` runs from the longest unused to the latest shown, and holds weak references,
 * so it keeps no texture alive.
 */
#include "Engine/Render/IdleTextures.h"

#include "Engine/Core/Container.h"
#include "Engine/Render/PictureBudget.h"
#include "Engine/Render/TextureStorage.h"

namespace Engine
{

namespace
{

/// Enough for the rows that a list scrolls back to, or for one screen-sized picture that blinks.
constexpr int KeptPixels = 1 << 20;

}

bool IdleTextures::Sweep(const DrawList& list, std::span<const TexturePtr> offscreen)
{
    std::vector<TexturePtr> shown;
    const auto show = [&](const TexturePtr& texture) {
        if (texture && texture->Storage().CanUnload() && std::ranges::count(shown, texture) == 0)
            shown.push_back(texture);
    };
    for (const DrawItem& item : list.Items())
        show(item.texture);
    std::ranges::for_each(offscreen, show);
    Service<PictureBudget>().Shown(shown);

    // Must come before `decoded` is rebuilt, which would make every shown texture look known.
    const bool hasNewBackdrop = std::ranges::any_of(shown, [this](const TexturePtr& texture) {
        return texture->Width() * texture->Height() > KeptPixels / 2 &&
               std::ranges::count(decoded, texture, &std::weak_ptr<Texture>::lock) == 0;
    });

    std::vector<std::weak_ptr<Texture>> kept;
    int pixels = 0;
    // Latest first, so these claim the budget before older ones. One that does not fit is
    // unloaded, yet a smaller, older one may still be kept.
    for (auto entry = decoded.rbegin(); entry != decoded.rend(); ++entry)
    {
        const TexturePtr texture = entry->lock();
        if (!texture || std::ranges::count(shown, texture) > 0)
            continue;
        if (const int area = texture->Width() * texture->Height(); pixels + area <= KeptPixels)
        {
            pixels += area;
            kept.push_back(texture);
        }
        else
            texture->Storage().Unload();
    }
    // Reversed again to restore oldest first.
    decoded.assign(kept.rbegin(), kept.rend());
    decoded.insert(decoded.end(), shown.begin(), shown.end());
    return hasNewBackdrop;
}

}
