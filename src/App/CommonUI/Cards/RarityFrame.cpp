/*
 * Swaps a card's two ornaments to the sprites stored for a rarity, whose names `RarityFrameLayout`
 * has put into the settings beforehand.
 */
#include "App/CommonUI/Cards/RarityFrame.h"

#include "Vestra/CommonUI/AtlasImage.h"

namespace App::CommonUI::Cards
{

void RarityFrame::SetRarity(int rarity)
{
    const auto setting = std::ranges::find(settings, static_cast<Rarity>(rarity), &RarityFrameSetting::rarity);
    if (setting == settings.end())
        return;
    topImage->SetSpriteName(setting->topSpriteName);
    bottomImage->SetSpriteName(setting->bottomSpriteName);
}

}
