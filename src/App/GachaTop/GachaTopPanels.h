/*
 * Declares the two info components of the top, whose public references are filled by the layout
 * and whose methods only rearrange what is already built.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Core/Tween.h"

namespace App::GachaTop
{

/// The name, rarity and charm of the pickup shown.
class GachaPickupCardInfoContent : public Component
{
public:
    enum class PickupType
    {
        Card = 0,
        Avatar = 1
    };

    struct LocalizeKey
    {
        static constexpr char CardCharmTitle[] = "GACHA_PICKUP_CARD_CHARM_TITLE";
        static constexpr char AvatarCharmTitle[] = "GACHA_PICKUP_AVATAR_CHARM_TITLE";
    };

    void SwitchPickupContent(PickupType type, bool isVoice);

    Ref<CommonText> CardNameText;
    Ref<SwitchToggle> Rarity;
    Ref<CommonText> CharmText;
    Ref<CommonText> _charmTitleText;
    Ref<CommonButton> VoiceButton;

private:
    Inject<LanguageManager> _languageManager;
};

/// The folding list of the ten-draw prices of a discount.
class GachaTenDiscountInfoContent : public Component
{
public:
    // Number of tags the layout builds, all hidden at first. With all five the open box is 115 +
    // 70 * 5 = 465 high.
    static constexpr int TagCount = 5;

    enum class DoUIStatus
    {
        Open = 0,
        Close = 1
    };

    /// Calls during a change are dropped.
    void SwitchOpenAndCloseUI(DoUIStatus status, int tagCount);

    Ref<CommonText> CurrentDrawCountText;
    Ref<SceneObject> CountTag;
    // The three lists run in step: entry i of each belongs to tag i.
    std::vector<Ref<SceneObject>> Tags;
    std::vector<Ref<CommonText>> TagPriceTexts;
    std::vector<Ref<CommonText>> TagCountTexts;
    Ref<CommonButton> OpenButton;
    Ref<CommonButton> CloseButton;
    // Set when a change starts and cleared by the end of its tween.
    bool isTweening = false;

private:
    Tween resize;
};

}
