#pragma once

#include "App/CommonUI/CardPopups/CardPopupBase.h"

namespace App::CommonUI::CardPopups
{

class CardDetailPopupController;

class CardLevelUpPopupContentItem : public CardPopupContent
{
public:
    struct TitleParameter
    {
        Ref<Text> titleText;
        Ref<Text> afterValueText;
    };

    void Setup(const std::string& message, const Api::CardUpgrade& cardUpgrade, TexturePtr thumbnail,
               CloseRequest closeRequest);
    void OnClickGoAwardButton(const std::string& cardCd);
    /// Closes the frame before it asks.
    void OnClickCloseButton();

    Ref<Text> titleText;
    Ref<Text> messageText;
    Ref<SceneObject> buttonGroup;
    Ref<RawImage> thumbnailRawImage;
    TitleParameter cardLevelTitleParameter;
    TitleParameter cardCharmTitleParameter;
    Ref<CommonButton> goAwardButton;

private:
    void Fill(const TitleParameter& block, std::string_view titleKey, int value);
};

/// The result of a level-up, and what it means for the card's awards.
class CardLevelUpPopupController : public CardPopupBase
{
public:
    using Bonus = Api::CardMst::CardSynthesisBonus;

    void SetupToShow(std::string cardCd, Api::CardUpgrade cardUpgrade, Action onClose = {});

    // Both read the masters of the last request.
    std::string AwardMessage(const std::vector<Bonus>& bonuses, const Api::CardUpgrade& cardUpgrade) const;
    /// Empty when a record is missing.
    std::string PresentName(const Bonus& bonus) const;

    Ref<CardLevelUpPopupContentItem> baseContentObject;
    /// Whose host shows the cards and spars that a level-up changed.
    Ref<CardDetailPopupController> cardDetailPopupController;

private:
    void CloseEndAction() override;
    Routine Setup(std::string cardCd, Api::CardUpgrade cardUpgrade, Action onClose);
    std::string NameWithCount(const std::string& presentItemCd) const;

    /// Only until the content has it.
    TexturePtr cardTexture;
};

}
