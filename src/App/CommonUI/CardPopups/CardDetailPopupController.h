#pragma once

#include "App/CommonUI/CardPopups/CardPopupBase.h"

namespace App::CommonUI::CardPopups
{

class CardDetailPopupContentItem;
class UseSparPopupController;

struct CardDetailActions
{
    /// Runs with the screen covered.
    Action onStartOfPlayStory;
    Action onEndOfPlayStory;
    /// Replaces the closing: the host then calls `Close`.
    Action onClose;
};

/// One card over the current screen, with the ways to its story, its level awards and its level-up.
class CardDetailPopupController : public CardPopupBase
{
public:
    class ILevelUpCallback
    {
    public:
        virtual ~ILevelUpCallback() = default;

        /// Refreshes what depends on card levels and on the spar items.
        virtual void IUpdateScene() = 0;
    };

    /// With the spar and level-up popups and their frame.
    static Node Make();

    void SetupToShow(std::string cardCd, CardDetailActions actions = {});
    void SetLevelUpCallback(Ref<ILevelUpCallback> host) { levelUpCallback = std::move(host); }
    /// Once after a level-up, however the popups that followed it were put away.
    void UpdateHostAfterLevelUp();

    Ref<CardDetailPopupContentItem> baseContentObject;
    Ref<UseSparPopupController> useSparPopupController;

private:
    void OpenEndAction() override;
    void CloseEndAction() override;
    void OnDestroyed() override { ReleasePictures(); }

    Routine Setup(std::string cardCd, CardDetailActions actions);
    void AbandonSetup(const std::string& cardCd);
    Routine LoadAnimation();
    Routine LoadIllustrations();
    void ReleasePictures();
    void OnCardAward();
    void OnUseSpar(Action onEndOfPlayStory);

    Ref<CardDetailPopupContentItem> instantiatedContent;
    Ref<ILevelUpCallback> levelUpCallback;
    OptionalUserCard userCard;
    Api::CardMst::Card mstCard;
    Api::CardMst::CardSynthesis mstSynthesis;
    TexturePtr cardTexture1;
    TexturePtr cardTexture2;
    Ref<SceneObject> cardAnimObj;
};

}

namespace App
{
using CommonUI::CardPopups::CardDetailPopupController;
}
