#pragma once

#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI::Cards
{

/// The ornaments along the top and the bottom of a card's picture.
class RarityFrame : public Component
{
public:
    using Rarity = ParameterConst::Rarity;

    struct RarityFrameSetting
    {
        Rarity rarity;
        std::string topSpriteName;
        std::string bottomSpriteName;
    };

    /// To be laid over a picture of that width.
    static Node Make(float width);

    /// A rarity without a setting changes nothing.
    void SetRarity(int rarity);

    Ref<AtlasImage> topImage;
    Ref<AtlasImage> bottomImage;
    std::vector<RarityFrameSetting> settings{
        {.rarity = Rarity::N}, {.rarity = Rarity::R}, {.rarity = Rarity::SR}, {.rarity = Rarity::SSR}};
};

/// A `SwitchToggle` whose index is the number of stars.
Node RarityMarks(float size = 30);

}

namespace App
{
using CommonUI::Cards::RarityFrame;
using CommonUI::Cards::RarityMarks;
}
