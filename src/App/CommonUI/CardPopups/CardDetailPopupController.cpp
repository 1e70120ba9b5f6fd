/*
 * Shows one card over the current screen. A coroutine fetches the story and card masters, the
 * player's card list if none is held, and the pictures, then passes them to a content object
 * inside the shared frame. Input is held off from the start of `Setup` until `CompleteSetup` or
 * `AbandonSetup` gives it back. The award and spar buttons close the frame first and then move on
 * to their scene or popup. The pictures stay in this controller's fields, which are emptied on
 * closing and on destruction.
 */
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"

#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/BundlePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CardPopups/CardDetailPopupContentItem.h"
#include "App/CommonUI/CardPopups/UseSparPopupController.h"
#include "App/CommonUI/Cards/CardAnimationRenderController.h"
#include "App/Navigation/Card.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Canvas.h"

namespace App::CommonUI::CardPopups
{

namespace
{

using Common::ResourceDataRequest::PackagePrefabCard;
using Common::ResourceDataRequest::PackageTextureCard;

// Stories without a master record are left out, so the map can be smaller than the card's list. A
// code listed twice appears once.
SpecialStories StoriesOf(const Api::CardMst::Card& card, const Api::StorySpecialMst& storySpecialMst)
{
    SpecialStories stories;
    for (const auto& entry : card.card_story_list)
    {
        if (const auto* story = storySpecialMst.GetBySpecialStoryCd(entry.special_story_cd))
            stories.emplace(entry.special_story_cd, *story);
    }
    return stories;
}

}

void CardDetailPopupController::SetupToShow(std::string cardCd, CardDetailActions actions)
{
    StartRoutine(Setup(std::move(cardCd), std::move(actions)));
}

// The parameters are values because the coroutine goes on after `SetupToShow` has returned.
Routine CardDetailPopupController::Setup(std::string cardCd, CardDetailActions actions)
{
    commonUIManager->InputNG();
    // The award and spar buttons leave the last showing's pictures behind.
    ReleasePictures();

    co_await Api::StorySpecialRequest().Request();
    const auto storySpecialMst = apiRequestManager->Get<Api::StorySpecialMst>();
    co_await Api::CardMstRequest().Request();
    const auto cardMst = apiRequestManager->Get<Api::CardMst>();
    const auto* card = cardMst.GetByCardCd(cardCd);
    if (!card)
        co_return AbandonSetup(cardCd);
    // Copied into a member, because the award and spar handlers read it after this coroutine and
    // its local `cardMst` are gone.
    mstCard = *card;
    mstSynthesis = cardMst.card_synthesis_param_list.GetRarityPtn(mstCard.rarity);

    // Only a missing list is requested. One already held is used as it stands, so whoever changes
    // a card has to refresh the list before reopening this popup.
    if (!apiRequestManager->GetUserClassData<Api::CardList>())
    {
        Api::BetaRequest request;
        request.SetRequestData({}, {Api::UserApi::CardList});
        co_await request.Request();
        if (!request.IsSucceeded())
            co_return AbandonSetup(cardCd);
    }
    // Has to come before the pictures, since `LoadIllustrations` uses it to decide on the second
    // texture. It is empty for a card missing from the list, which does not stop the popup.
    userCard = FindUserCard(cardCd);
    co_await (mstCard.AnimationFlg() ? LoadAnimation() : LoadIllustrations());

    instantiatedContent = Begin(baseContentObject);
    instantiatedContent->Setup(
        userCard, mstCard, StoriesOf(mstCard, storySpecialMst), {cardTexture1, cardTexture2, cardAnimObj},
        {.onClose = WrapClose(actions.onClose),
         .onStartOfPlayStory = actions.onStartOfPlayStory,
         .onEndOfPlayStory = actions.onEndOfPlayStory,
         .onCardAwardClick = Bind(this, &CardDetailPopupController::OnCardAward),
         .onUseSparClick = Bind(this, &CardDetailPopupController::OnUseSpar, actions.onEndOfPlayStory)},
        commonPopupController->viewCanvas->Owner());
    CompleteSetup();
}

// Gives input back itself, because a `Setup` that ends here does not reach `CompleteSetup`.
void CardDetailPopupController::AbandonSetup(const std::string& cardCd)
{
    Log::Warning("Card {} cannot be shown: its records are missing", cardCd);
    commonPopupController->Close();
    commonUIManager->InputOK();
}

Routine CardDetailPopupController::LoadAnimation()
{
    co_await LoadPackage(Package::PrefabCard);
    const auto spawn = [this](const Vestra::ResourceData::BundleAssetPtr& asset) {
        cardAnimObj = CardAnimationRenderController::Spawn(*asset);
    };
    if (const auto package = packageDataManager->FindPackage<PackagePrefabCard>())
        co_await package->LoadAssetBundle(Guard(this, spawn), mstCard.card_cd);
}

Routine CardDetailPopupController::LoadIllustrations()
{
    co_await LoadPackage(Package::TextureCard);
    const auto package = packageDataManager->FindPackage<PackageTextureCard>();
    if (!package)
        co_return;
    co_await package->LoadDetail(Into(cardTexture1), mstCard.card_cd, false);
    // Without the player's record or its flag, `cardTexture2` stays empty, as `ReleasePictures`
    // left it.
    if (userCard && userCard->ChangeIllustFlg())
        co_await package->LoadDetail(Into(cardTexture2), mstCard.card_cd, true);
}

void CardDetailPopupController::ReleasePictures()
{
    cardTexture1.reset();
    cardTexture2.reset();
    // The field is emptied as the object is handed to `Destroy`, so a second release, such as
    // `OnDestroyed` after a close, does not meet the old object again.
    Destroy(std::exchange(cardAnimObj, {}));
}

void CardDetailPopupController::OpenEndAction()
{
    instantiatedContent->OnShowEnd();
}

void CardDetailPopupController::CloseEndAction()
{
    ReleasePictures();
    CardPopupBase::CloseEndAction();
    UpdateHostAfterLevelUp();
}

void CardDetailPopupController::UpdateHostAfterLevelUp()
{
    if (!Api::CardUpgradeRequest::HaveAnyCardLevelUp())
        return;
    // Cleared before the host is called, and even without a host, so one level-up leads to at most
    // one update: a second call returns at the check above.
    Api::CardUpgradeRequest::ChangeAnyCardLevelUpToFalse();
    if (levelUpCallback)
        levelUpCallback->IUpdateScene();
}

void CardDetailPopupController::OnCardAward()
{
    commonPopupController->Close(Guard(this, [this] {
        ReleasePictures();
        // The scene is about to change, so the pending host update is dropped rather than run
        // later.
        Api::CardUpgradeRequest::ChangeAnyCardLevelUpToFalse();
        Navigation::CardAward::ChangeScene(mstCard.card_cd);
    }));
}

void CardDetailPopupController::OnUseSpar(Action onEndOfPlayStory)
{
    const Action reopen = Bind(this, &CardDetailPopupController::SetupToShow, mstCard.card_cd,
                               CardDetailActions{.onEndOfPlayStory = std::move(onEndOfPlayStory)});
    // The way back from the spar popup: the frame closes, then `reopen` runs the whole `Setup`
    // again for the same card and so picks up its new level from the card list.
    const Action comeBack = Bind(commonPopupController, &CommonPopupController::Close, reopen);
    commonPopupController->Close(Guard(this, [this, comeBack] {
        ReleasePictures();
        useSparPopupController->SetupToShow(mstCard, mstSynthesis, comeBack, 1);
    }));
}

}
