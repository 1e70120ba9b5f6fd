#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Gacha
{

/// Where a gacha stands on its way to the next guaranteed draw.
struct GuaranteeProgress
{
    /// The odd cycles guarantee a pickup of the rarity, the even ones the rarity.
    bool isPickupCycle = false;
    int progress = 0;
    float fill = 0;
    bool isNextGuaranteed = false;
};

/// None for a gacha without a guarantee, and for a count that no draw can complete.
std::optional<GuaranteeProgress> ProgressOf(int currentCount, int goalCount);

/// The gauge of draws towards the next guaranteed one.
class GachaGuaranteedInfoContent : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char GuaranteedTitle[] = "GACHA_GUARANTEED_TITLE";
        static constexpr char GuaranteedPickupTitle[] = "GACHA_GUARANTEED_PICKUP_TITLE";
    };

    static Node Make();

    /// Hides itself when the count cannot be shown.
    void SetupGuaranteedInfoContent(int rarity, int currentCount, int goalCount);

    bool IsNextGuaranteed = false;

    Ref<CommonText> _titleText;
    Ref<CommonText> _currentCount;
    Ref<CommonText> _goalCount;
    Ref<Image> _gaugeImage;

private:
    Inject<LanguageManager> _languageManager;
};

}
