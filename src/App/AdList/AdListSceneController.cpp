/*
 * Runs the advert list screen from loading to reward. Initialize fetches the list and the
 * packages, BuildList makes one cell per offer, and a tapped cell opens the confirmation for its
 * type. A confirmed offer goes through Watch to the rewarded video, whose reward event starts
 * Save; the server's answer then picks the reward dialog, and OnRewardClosed rebuilds the cells.
 * The tapped offer is kept in currentAdNetwork, because the video's event does not say which offer
 * it was for. Input is switched off before loading and before saving, and the paths that follow
 * switch it on again.
 */
#include "App/AdList/AdListSceneController.h"

#include "App/AdList/AdListCellItem.h"
#include "App/AdList/AdListModals.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/AdvertRequests.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Navigation/AdList.h"
#include "Engine/Data/Format.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::AdList
{

using Common::ResourceDataRequest::PackageTextureAdList;
using Common::ResourceDataRequest::PackageTextureAvatar;
using Common::ResourceDataRequest::PackageTextureCard;
using Common::ResourceDataRequest::PackageTextureItem;
namespace AdUtility = Common::Advertising::AdUtility;

namespace
{

// Initialize loads this list and OnDestroyed unloads it, so a kind of picture added here is
// covered at both ends. ShowPresent and SetUpCell look their packages up among these.
const std::vector<Package> UsePackageList{Package::TextureAdList, Package::TextureItem, Package::TextureAvatar,
                                          Package::TextureCard};
constexpr char Bgm[] = "1002";
// Marks an amount in the save answer that was not given. Zero is not this mark, so an amount of 0
// still counts as given.
constexpr int NotGranted = -1;

// Makes a load callback that moves the texture into the caller's variable. It holds a reference,
// so the variable must live until the load ends; the callers here keep it as a coroutine local and
// await the load.
auto Into(TexturePtr& slot)
{
    return [&slot](TexturePtr texture) { slot = std::move(texture); };
}

}

// The first match wins, so an answer with several rewards shows just one. With add_tickets -1 and
// add_stamina_p 20 the ticket test fails and the result is Stamina; with add_tickets 5 it is
// Tickets, whatever the other fields hold.
RewardKind RewardOf(const Api::AdNetworkSave& save)
{
    if (save.add_tickets != NotGranted)
        return RewardKind::Tickets;
    if (save.add_stamina_p != NotGranted)
        return RewardKind::Stamina;
    if (save.add_party_stamina_p != NotGranted)
        return RewardKind::PartyStamina;
    if (!save.present_item_cd.empty())
        return RewardKind::Present;
    return RewardKind::None;
}

// Both conditions must hold: a count of 0 keeps the button off even when the flag is set, and so
// does a cleared flag with a count of 3.
bool IsPressable(const Api::AdNetworkList::AdNetwork& offer)
{
    return offer.savable_count > 0 && offer.SavableFlg();
}

// An empty string stands for no active party event. LoadList and Save send it to the server as it
// is, and also test it to decide whether party data can be read.
std::string AdListSceneController::PartyEventCd() const
{
    const auto& party = PartyEventManager::Instance();
    return party.IsEventActive() ? party.partyEvent->event_cd : std::string();
}

Routine AdListSceneController::Initialize()
{
    ui->InputNG();
    // The old scenes unload while the list request is under way, so that the two waits overlap.
    // Both must be over before the packages are loaded or the screen fades in.
    const RoutineHandle unload = sceneManager->UnloadScenes();
    co_await LoadList();
    co_await Until([unload] { return !unload.IsRunning(); });
    // Leaves before the packages, the header and the advert handlers are set up, since all of them
    // serve a list that did not come. The fade and the input must still be restored, or the player
    // would be stuck.
    if (!isLoaded)
    {
        // The error notice has told the player; the screen stays empty.
        co_await ui->FadeInAndWait();
        ui->InputOK();
        co_return;
    }

    co_await packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});
    header->SetUpHeaderUI(language->LocalizeText("ADLIST_TITLE"),
                          {.backButton = true, .helpCb = Bind(this, &AdListSceneController::ShowHelp)});
    // Not awaited: the cells fill in on their own while the rest of the screen is set up and faded
    // in.
    StartRoutine(BuildList());
    tipsDisplay->SetAdNetworkTipsMst(tipsMst);
    tipsDisplay->ShowLoadingTips();

    // This screen's handlers only, and only for as long as it is there.
    AdUtility::ResetOnRewardedAdEvent();
    // The handlers are added after the reset, which would otherwise remove them too.
    AdUtility::RewardedAd().onRewardedAdFailedToDisplayEvent.Add(this,
                                                                 Bind(this, &AdListSceneController::OnFailedToDisplay));
    AdUtility::RewardedAd().onRewardedAdReceivedRewardEvent.Add(this,
                                                                Bind(this, &AdListSceneController::OnReceivedReward));

    ui->ShowHeaderFooter(Guard(this, [this] {
        footer->SetActiveBg(false);
        footer->SetUp(FooterTab::None);
    }));
    co_await ui->FadeInAndWait();
    ui->InputOK();
    sound->PlayBgm(Bgm);
}

Routine AdListSceneController::LoadList()
{
    // Read once before the request, so that the question sent and the party test at the end agree
    // even if the event ends while the answer is on its way.
    const std::string partyEventCd = PartyEventCd();
    Api::AdListRequest request;
    co_await request.Request("", "", partyEventCd);
    isLoaded = request.IsSucceeded();
    if (!isLoaded)
        co_return;
    presentMst = api->Get<Api::PresentMst>();
    itemMst = api->Get<Api::ItemMst>();
    cardMst = api->Get<Api::CardMst>();
    avatarMst = api->Get<Api::AvatarMst>();
    tipsMst = api->Get<Api::AdNetworkTipsMst>();
    adNetworkList = api->Get<Api::AdNetworkList>();
    userStatus = api->Get<Api::UserStatus>();
    // Without a party event the status is emptied rather than left as it was; OnTapOffer takes an
    // empty one as a sign to ignore party offers.
    partyUserStatus = partyEventCd.empty() ? std::nullopt : api->GetUserClassData<Api::PartyUserStatus>();
}

void AdListSceneController::OnDestroyed()
{
    if (packages)
        packages->UnloadPackage(UsePackageList);
}

// Used for the first build and again after each reward. It reads adNetworkList as it stands and
// sends no request, so the list must be up to date before the call.
Routine AdListSceneController::BuildList()
{
    rewardButton->SetActive(false);
    // Removes the cells of the previous build; on the first build there are none.
    for (const auto& cell : cells)
        DestroyImmediate(cell->Owner());
    cells.clear();

    std::vector<RoutineHandle> loads;
    for (const auto& offer : adNetworkList.adnetwork_list)
    {
        const Ref<AdListCellItem> cell = Instantiate(cellTemplate, cellParent);
        // Hidden until its picture has been loaded. All cells are created in this loop, in the
        // server's order, so a picture that arrives early cannot change the order on screen.
        cell->Owner()->SetActive(false);
        cells.push_back(cell);
        loads.push_back(StartRoutine(SetUpCell(cell, offer)));
    }
    co_await Until([loads] { return std::ranges::none_of(loads, &RoutineHandle::IsRunning); });
    co_await NextFrame();
}

// The offer is taken by value because the routine pauses for the picture, and Save may replace
// adNetworkList in the meantime. Without the package the cell is still shown, with an empty
// picture.
Routine AdListSceneController::SetUpCell(Ref<AdListCellItem> cell, Api::AdNetworkList::AdNetwork offer)
{
    TexturePtr picture;
    if (const auto package = packages->FindPackage<PackageTextureAdList>())
        co_await package->LoadTexture(Into(picture), Format(ButtonPathFormat, offer.adnetwork_cd));
    // The cell may have been destroyed by a newer BuildList during the load.
    if (!cell)
        co_return;
    cell->Owner()->SetActive(true);
    cell->Setup(picture, Guard(this, [this, offer] { OnTapOffer(offer); }), IsPressable(offer),
                language->Format("ADLIST_LIMIT_COUNT", offer.savable_count));
}

// Remembers the offer and opens the confirmation for its type; a type not named below opens
// nothing. Each confirmation gets the same action, Watch, so only currentAdNetwork tells Save
// which offer to claim.
void AdListSceneController::OnTapOffer(const Api::AdNetworkList::AdNetwork& offer)
{
    currentAdNetwork = offer;
    const Action watch = Bind(this, &AdListSceneController::Watch);
    if (offer.type == "story")
    {
        storyConfirmModal->Show(language->LocalizeText("ADLIST_CONFIRM_STORY_MODAL_TITLE"),
                                language->Format("ADLIST_CONFIRM_STORY_MODAL_MESSAGE", offer.savable_count),
                                userStatus.remain_tickets, watch);
    }
    else if (offer.type == "minigame")
    {
        // Shows the stamina before and after as a preview: 40 points and an offer of 20 give 40
        // and 60. Nothing is changed here; the real values come with the save answer.
        minigameConfirmModal->Show(language->LocalizeText("ADLIST_CONFIRM_MINIGAME_MODAL_TITLE"),
                                   language->Format("ADLIST_CONFIRM_MINIGAME_MODAL_MESSAGE", offer.savable_count),
                                   language->LocalizeText("STAMINA_POINT"), userStatus.stamina_point,
                                   userStatus.stamina_point + offer.add_stamina_p, watch);
    }
    else if (offer.type == "party_minigame")
    {
        if (!partyUserStatus)
            return; // No party event ran when the list was loaded.
        const int stamina = partyUserStatus->party_stamina_point;
        minigameConfirmModal->Show(language->LocalizeText("ADLIST_CONFIRM_PARTY_MINIGAME_MODAL_TITLE"),
                                   language->Format("ADLIST_CONFIRM_PARTY_MINIGAME_MODAL_MESSAGE", offer.savable_count),
                                   language->LocalizeText("PARTY_STAMINA_POINT"), stamina,
                                   stamina + offer.add_party_stamina_p, watch);
    }
    else if (offer.type == "gem_roulette")
    {
        textModal->ShowMessageTwoButton(
            ModalSize::Middle, language->LocalizeText("ADLIST_CONFIRM_GEM_ROULETTE_MODAL_TITLE"),
            language->Format("ADLIST_CONFIRM_GEM_ROULETTE_MODAL_MESSAGE", offer.savable_count),
            language->LocalizeText("ADLIST_CONFIRM_MODAL_OK"), language->LocalizeText("CANCEL"), watch);
    }
}

// Shows the video if one is ready, and otherwise only asks for one to be loaded. The sound is
// stopped just before the video, so a press without a video leaves the music playing.
void AdListSceneController::Watch()
{
    if (!AdUtility::IsRewardedAdReady())
    {
        AdUtility::LoadRewardedAd();
        return; // The player presses again once a video is there.
    }
    sound->StopBgm(/*stopImmidiately=*/true);
    sound->StopVoice({}, /*stopImidiately=*/true);
    AdUtility::ShowRewardedAd();
}

void AdListSceneController::OnFailedToDisplay(const std::string& adUnitId, int errorCode)
{
    Log::Info("OnRewardedAdFailedToDisplayEvent : {} {}", adUnitId, errorCode);
    // Watch stopped the music for a video that never appeared. No save follows, so the offer's
    // count stays as it was.
    sound->RestoreBgm();
}

void AdListSceneController::OnReceivedReward(const std::string& adUnitId, const std::string& rewardName,
                                             const std::string& adInfo)
{
    Log::Info("OnRewardedAdReceivedRewardEvent : {} {} {}", adUnitId, rewardName, adInfo);
    sound->RestoreBgm();
    // Input stays off while the reward is saved, so that the player cannot start another offer and
    // overwrite currentAdNetwork before Save has read it.
    ui->InputNG();
    StartRoutine(Save(adInfo));
}

// Claims the reward and refreshes the local data, then closes the text modal and the common frame
// one after the other before ShowReward runs. The advert info is taken by value because the
// request outlives the event that delivered it.
Routine AdListSceneController::Save(std::string adInfo)
{
    const std::string partyEventCd = PartyEventCd();
    Api::AdListSaveRequest request;
    co_await request.Request(currentAdNetwork.adnetwork_cd, adInfo, partyEventCd);
    if (!request.IsSucceeded())
    {
        if (request.IsRecoverable())
            ShowRefusal(request.ErrorMessage());
        co_return; // Anything else is the error notice's.
    }

    const auto save = api->Get<Api::AdNetworkSave>();
    // The answer also brings the new list and user status. They are stored before any dialog
    // opens, so that the rebuild after it shows the reduced counts.
    adNetworkList = api->Get<Api::AdNetworkList>();
    userStatus = api->Get<Api::UserStatus>();
    // With no party event now, the earlier party status is kept instead of being read from this
    // answer.
    if (!partyEventCd.empty())
        partyUserStatus = api->GetUserClassData<Api::PartyUserStatus>();
    // Whichever confirmation is still open closes first; a closed one goes on at once.
    textModal->Close(Guard(this, [this, save] { frame->Close(Bind(this, &AdListSceneController::ShowReward, save)); }));
}

// The refusal uses the same text modal as a confirmation, so it waits for that one to close. Its
// button enters the screen anew, which loads a fresh list. Input, off since OnReceivedReward,
// comes back so that the button can be pressed.
void AdListSceneController::ShowRefusal(const std::string& message)
{
    textModal->Close(Guard(this, [this, message] {
        textModal->ShowMessageOneButton(ModalSize::Small, language->LocalizeText("ADLIST_REQUEST_ERROR_MODAL_TITLE"),
                                        message, language->LocalizeText("YES"),
                                        [] { Navigation::AdList::ChangeScene(); });
        ui->InputOK();
    }));
}

// Opens one dialog for the kind of reward. Each path ends in OnRewardClosed, directly or through
// the dialog, and that is where the list is rebuilt.
void AdListSceneController::ShowReward(Api::AdNetworkSave save)
{
    const Action closed = Bind(this, &AdListSceneController::OnRewardClosed);
    switch (RewardOf(save))
    {
    case RewardKind::Tickets:
        textModal->ShowMessage(ModalSize::Small, language->LocalizeText("ADLIST_STORY_REWARD_MODAL_TITLE"),
                               language->Format("ADLIST_STORY_REWARD_MODAL_MESSAGE", save.add_tickets), closed);
        // Input is needed here already: OnRewardClosed also restores it, but runs only once the
        // message has been closed.
        ui->InputOK();
        return;
    case RewardKind::Stamina:
        // The answer holds the total after the reward, so the value before it is worked out: a
        // total of 60 with 20 added shows 40 and 60.
        minigameRewardModal->Show(language->LocalizeText("ADLIST_MINIGAME_REWARD_MODAL_TITLE"),
                                  language->Format("ADLIST_MINIGAME_REWARD_MODAL_MESSAGE", save.add_stamina_p),
                                  language->LocalizeText("STAMINA_POINT"), save.stamina_p - save.add_stamina_p,
                                  save.stamina_p, closed);
        return;
    case RewardKind::PartyStamina:
        minigameRewardModal->Show(
            language->LocalizeText("ADLIST_PARTY_MINIGAME_REWARD_MODAL_TITLE"),
            language->Format("ADLIST_PARTY_MINIGAME_REWARD_MODAL_MESSAGE", save.add_party_stamina_p),
            language->LocalizeText("PARTY_STAMINA_POINT"), save.party_stamina_p - save.add_party_stamina_p,
            save.party_stamina_p, closed);
        return;
    case RewardKind::Present: StartRoutine(ShowPresent(std::move(save))); return;
    case RewardKind::None:
        // Nothing to tell: the counts still change.
        OnRewardClosed();
        return;
    }
}

// Looks the present up by its code, then finds its name and picture in the item, card or avatar
// data according to its type. The name decides whether there is a popup; a missing picture package
// only leaves the picture empty.
Routine AdListSceneController::ShowPresent(Api::AdNetworkSave save)
{
    // This iterator is used again after the picture loads. It stays valid because presentMst is
    // filled in LoadList, before the cells exist, and is not changed later.
    const auto present =
        std::ranges::find(presentMst.present_mst_list, save.present_item_cd, &Api::PresentMst::Present::present_cd);
    TexturePtr picture;
    std::optional<std::string> name;
    bool hasStory = false;
    if (present != presentMst.present_mst_list.end() && present->type == Api::PresentMst::Present::TypeCode::Item)
    {
        if (const auto* item = itemMst.GetByItemCd(present->item_cd))
        {
            name = item->item_name;
            if (const auto package = packages->FindPackage<PackageTextureItem>())
                co_await package->LoadThumbnail(Into(picture), item->image_filename);
        }
    }
    else if (present != presentMst.present_mst_list.end() && present->type == Api::PresentMst::Present::TypeCode::Card)
    {
        if (const auto* card = cardMst.GetByCardCd(present->card_cd))
        {
            name = card->name;
            // A card with at least one story gets the story icon in the popup; items and avatars
            // never do.
            hasStory = !card->card_story_list.empty();
            if (const auto package = packages->FindPackage<PackageTextureCard>())
                co_await package->LoadThumbnail(Into(picture), card->card_cd);
        }
    }
    else if (present != presentMst.present_mst_list.end() &&
             present->type == Api::PresentMst::Present::TypeCode::Avatar)
    {
        if (const auto* avatar = avatarMst.GetByAvatarItemCd(present->avatar_item_cd))
        {
            name = avatar->item_name;
            if (const auto package = packages->FindPackage<PackageTextureAvatar>())
                co_await package->LoadThumbnail(Into(picture), present->avatar_item_cd);
        }
    }
    if (!name)
    {
        // An unknown present, or one of no kind shown here: the list goes on without a popup.
        Log::Warning("The advert's present '{}' is not shown.", save.present_item_cd);
        // Called by hand because no popup will do it; without it input would stay off and the old
        // counts would remain.
        OnRewardClosed();
        co_return;
    }
    // The count comes from the present, not from the item, card or avatar data, which supply only
    // the name and the picture.
    rouletteRewardPopup->Show(language->LocalizeText("ADLIST_GEM_ROULETTE_REWARD_POPUP_TITLE"),
                              language->Format("NUM_VALUE_WITH_ITEM_NAME", *name, present->item_count), picture,
                              hasStory, Bind(this, &AdListSceneController::OnRewardClosed));
}

// The common end of every reward. Save has already stored the new list, so a rebuild is enough to
// show it.
void AdListSceneController::OnRewardClosed()
{
    ui->InputOK();
    StartRoutine(BuildList());
}

void AdListSceneController::ShowHelp()
{
    webViewModal->ShowSitePage("TUTORIAL_ADLIST_URL", "ADLIST_HELP_MODAL_TITLE");
}

}
