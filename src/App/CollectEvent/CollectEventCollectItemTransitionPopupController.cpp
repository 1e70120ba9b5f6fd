/*
 * Fills and runs the popup that lists the sources of the event item. SetupToShow loads the
 * textures, reads the event and the user's status from the event manager, fills six source entries
 * and shows the popup last. From then on each entry acts for itself: its handler closes the popup
 * and passes the scene change along as the close callback. Input is blocked at the start of the
 * setup and released by the popup's open-end action, or at once if there is no event.
 */
#include "App/CollectEvent/CollectEventCollectItemTransitionPopupController.h"

#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/LikeList.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/PanelChallenge.h"
#include "App/Navigation/Shop.h"
#include "App/Navigation/Story.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"

namespace App::CollectEvent
{

using Common::ResourceDataRequest::PackageTextureCollectevent;

// A source

void CollectItemTransitionButtonObjectContent::Setup(const std::string& title, const std::string& count,
                                                     const std::string& attention, bool isFever, std::string missionCd)
{
    feverIcon->SetActive(isFever);
    titleText->SetText(title);
    countText->SetText(count);
    attentionText->SetText(attention);
    // An empty notice hides its object instead of leaving a blank text; of the six entries only
    // the friend one passes a notice.
    attentionText->Owner()->SetActive(!attention.empty());
    // Kept for OnclickButtonForChallenge; the entries that pass no code hold an empty one.
    panelmissionCd = std::move(missionCd);
}

// The scene change travels as the close callback, so it does not start while the popup is still
// open.
void CollectItemTransitionButtonObjectContent::CloseThen(Action open)
{
    commonPopupController->Close(std::move(open));
}

/// A player who has read the first story and has nothing to go on with chooses a partner first.
void CollectItemTransitionButtonObjectContent::OnclickButtonForStory()
{
    const auto status = collectEventManager->userStatus;
    // All three conditions must hold: the first-story flag is set, no epilogue is unread and no
    // story is suspended. A player without a status goes to the story scene.
    const bool choosesPartner = status && status->InitStoryFlg() && !status->IsEpilogUnreadFlg() &&
                                !Vestra::Story::Corvalis::TicketProgression::IsStorySuspended();
    // The decision is captured as a plain bool, so the callback needs neither this entry nor the
    // manager once the popup is closing.
    CloseThen([choosesPartner] {
        if (choosesPartner)
            Navigation::ChangePartner::ChangeScene();
        else
            Navigation::Story::ChangeScene(true);
    });
}

void CollectItemTransitionButtonObjectContent::OnclickButtonForMinigame()
{
    CloseThen([] { Navigation::Minigame::ChangeScene({.minigameType = Common::Api::MinigameType::Normal}); });
}

void CollectItemTransitionButtonObjectContent::OnclickButtonForFriend()
{
    CloseThen([] { Navigation::LikeList::ChangeScene(); });
}

void CollectItemTransitionButtonObjectContent::OnclickButtonForChallenge()
{
    // The code is copied into the callback, which therefore does not reach back into this entry.
    CloseThen([code = panelmissionCd] { Navigation::PanelChallenge::ChangeScene(code); });
}

void CollectItemTransitionButtonObjectContent::OnclickButtonForShop()
{
    CloseThen([] { Navigation::ItemShop::ChangeScene(); });
}

// The popup

std::string CollectEventCollectItemTransitionPopupController::CountText(int amount) const
{
    // Reads the unit from the current event, so there must be one; SetupToShow calls this after
    // its own check.
    return languageManager->Format(LocalizeKey::CountText, std::to_string(amount),
                                   collectEventManager->collectEvent->unit);
}

Routine CollectEventCollectItemTransitionPopupController::SetupToShow()
{
    commonUIManager->InputNG();
    // Must finish before FindPackage below looks for the collect event's textures.
    co_await packageDataManager->LoadPackageCoroutine(usePackageList, {.isAutoUnload = true});
    const auto event = collectEventManager->collectEvent;
    const auto status = collectEventManager->collectUserStatus;
    // Without an event nothing is shown, so the open-end action will not run and input has to be
    // given back here.
    if (!event)
    {
        commonUIManager->InputOK();
        co_return;
    }
    if (status && status->IsFeverActive())
    {
        // Story and minigame have separate flags, so a fever can mark one without the other.
        isStoryFever = status->fever_info.StoryActiveFlg();
        isMinigameFever = status->fever_info.MinigameActiveFlg();
    }

    // Input returns when the opening has ended, which keeps presses from landing on a popup that
    // is still moving in.
    commonPopupController->SetupBegin(
        {.openEndAction = Guard(this, [this] { commonUIManager->InputOK(); }), .orderInLayer = 10});
    const auto view = commonPopupController->SetupViewContent(popupContent);
    const auto package = packageDataManager->FindPackage<PackageTextureCollectevent>();
    TexturePtr icon;
    // Loaded once and then shared by the six entries and the popup's own thumbnail. The callback
    // writes to a local of this routine, which is still alive because the load is awaited. Without
    // the package the icon stays null.
    if (package)
        co_await package->LoadItemIconImage([&icon](TexturePtr texture) { icon = std::move(texture); },
                                            collectEventManager->eventCd);
    const std::array buttons{view->storyButtonContent,  view->minigameButtonContent,  view->missionButtonContent,
                             view->friendButtonContent, view->challengeButtonContent, view->shopButtonContent};
    for (const auto& button : buttons)
        button->CollectItemThumbnail->SetTexture(icon);
    view->collectItemThumbnail->SetTexture(icon);

    const auto& conf = event->get_collect_item_conf;
    const auto text = [this](const char* key) { return languageManager->LocalizeText(key); };
    view->storyButtonContent->Setup(text(LocalizeKey::StoryButtonText), CountText(conf.story), "", isStoryFever);
    view->minigameButtonContent->Setup(text(LocalizeKey::MinigameButtonText), CountText(conf.minigame), "",
                                       isMinigameFever);
    // Missions share the story's fever mark, as their button leads the same way.
    view->missionButtonContent->Setup(text(LocalizeKey::MissionButtonText), CountText(conf.mission), "", isStoryFever);
    // This title takes a number of its own, required_friend_like_count, while friend_like_item
    // goes into the count. A fever does not mark this entry.
    view->friendButtonContent->Setup(
        languageManager->Format(LocalizeKey::FriendButtonText, std::to_string(conf.required_friend_like_count)),
        CountText(conf.friend_like_item), text(LocalizeKey::FriendAttentionText), false);
    view->challengeButtonContent->Setup(text(LocalizeKey::ChallengeButtonText), CountText(conf.panelmission), "", false,
                                        event->panelmission_cd);
    // The entry is filled in either case and then hidden when the event has no panel mission, so
    // no press can open the challenge with an empty code.
    view->challengeButtonContent->Owner()->SetActive(!event->panelmission_cd.empty());
    // A purchase has no fixed count, so a text takes the place of the number.
    view->shopButtonContent->Setup(text(LocalizeKey::ShopButtonText), text(LocalizeKey::ShopButtonBuyText), "", false);

    if (package)
        co_await package->LoadSetBannerImage(view->bannerImage, collectEventManager->eventCd);
    view->loginInformationText->SetText(languageManager->Format(LocalizeKey::LoginText, conf.login, event->unit));
    view->headerTitleText->SetText(languageManager->Format(LocalizeKey::Title, event->collect_item_name));

    // The handlers are set rather than added, so each button has one even if the setup runs again
    // on the same view.
    view->historyButton->onClick.Set(
        Bind(this, &CollectEventCollectItemTransitionPopupController::OnClickHistoryButton));
    view->closeButton->onClick.Set(Bind(this, &CollectEventCollectItemTransitionPopupController::Close));
    view->bannerButton->onClick.Set(Bind(this, &CollectEventCollectItemTransitionPopupController::OnClickBanner));
    // Comes after the awaited image loads and the texts, so the popup does not appear half filled.
    commonPopupController->Show();
}

void CollectEventCollectItemTransitionPopupController::Close()
{
    commonPopupController->Close();
}

void CollectEventCollectItemTransitionPopupController::OnClickHistoryButton()
{
    commonPopupController->Close([] { Navigation::CollectEventCollectItemHistory::ChangeScene(); });
}

void CollectEventCollectItemTransitionPopupController::OnClickBanner()
{
    // Copied out before the close, so the callback does not depend on the manager still holding
    // the event. Without an event the code is empty.
    const std::string saleCd =
        collectEventManager->collectEvent ? collectEventManager->collectEvent->combinedsale_cd : std::string();
    commonPopupController->Close([saleCd] { Navigation::Combinedsale::ChangeScene({.code = saleCd}); });
}

}
