/*
 * Fetches the outcome of a play and presents it step by step. Initialize loads the result for the
 * kind of play, reads the masters and the fresh user status, fills the status panel and fades in.
 * ResultSequence then awaits one step after another: commu gains, bonus present, event bonuses,
 * follow offer, reminders and mission check. The steps read the shared param and the event
 * managers, so they depend on LoadResult having succeeded. Leaving by touch or back key works only
 * after the sequence has set isSequenceFinished.
 */
#include "App/Minigame/MinigameResultSceneController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/ArchiveEventRequests.h"
#include "App/Common/Api/Request/MinigameRequests.h"
#include "App/Common/Api/Request/PartyEventRequests.h"
#include "App/Common/Api/Request/RookieEventRequests.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/Mission.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/EventKind.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/CollectEvent/CollectEventNotEntryModalController.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/FriendList/FriendFollowConfirmModalController.h"
#include "App/CommonUI/PromoteFever/PromoteFeverModal.h"
#include "App/Minigame/MinigameResultViews.h"
#include "App/Minigame/MinigameRules.h"
#include "App/MissionScene/ParameterMissionClearCheckService.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/Mission.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/Navigation.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "App/PartyEvent/PartyLevelGauge.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::Minigame
{

using Self = MinigameResultSceneController;
using Key = MinigameResultSceneController::LocalizeKey;
using Api::MinigameType;
using namespace Common::ResourceDataRequest;
using PresentType = Api::PresentMst::Present::TypeCode;
namespace Kind = Api::MinigameTypeExention;
namespace AdUtility = Common::Advertising::AdUtility;

namespace
{

// Groups the three kinds that run through commonEventManager. Party and collect events have
// managers of their own and do not belong here.
bool IsStoryEvent(MinigameType type)
{
    return Kind::IsScenarioEvent(type) || Kind::IsRookieEvent(type) || Kind::IsArchiveEvent(type);
}

// Meant for the story kinds only: any kind other than rookie and archive comes out as a scenario
// event, so callers check the kind first.
EventKind EventKindOf(MinigameType type)
{
    switch (type)
    {
    case MinigameType::RookieEvent: return EventKind::RookieEvent;
    case MinigameType::ArchiveEvent: return EventKind::ArchiveEvent;
    default: return EventKind::ScenarioEvent;
    }
}

// Archive events share the scenario name. Collect plays fall to the default and use the normal
// one.
std::string PointNameKey(MinigameType type)
{
    switch (type)
    {
    case MinigameType::ScenarioEvent:
    case MinigameType::ArchiveEvent: return Key::MinigamePointScenario;
    case MinigameType::RookieEvent: return Key::MinigamePointRookie;
    case MinigameType::PartyEvent: return Key::MinigamePointParty;
    default: return Key::MinigamePointNormal;
    }
}

// Awaits a package's load method and stores the texture in a shared slot. Without the package it
// ends at once and the slot keeps its empty texture, so callers need no check. The arguments are
// taken by value so that they live in the coroutine's frame for as long as the load runs.
template <class PackageType, class Load, class... Args>
Routine LoadInto(Ref<PackageType> package, std::shared_ptr<TexturePtr> into, Load load, Args... args)
{
    if (package)
        co_await ((*package).*load)([into](TexturePtr texture) { *into = std::move(texture); }, args...);
}

}

// The result is passed as a shared pointer, which is the exact type Initialize asks for when it
// reads the argument.
void Self::ChangeScene(std::shared_ptr<ResultSceneParam> result)
{
    Navigation::Open(SceneConst::Name::MinigameResultScene, {.argument = std::move(result)});
}

Routine Self::Initialize()
{
    // Input stays off through loading and the fade, and the later steps decide when to give it
    // back.
    commonUIManager->InputNG();
    const RoutineHandle unloading = sceneManager->UnloadScenes();
    sceneManager->DeleteSceneHistory(SceneConst::Name::MinigameResultScene, false);
    param = sceneManager->GetArgument<ResultSceneParam>();
    // Everything below dereferences param, so without it the only way on is the title scene.
    if (!param)
    {
        Log::Error("SceneParamが受け取れなかった");
        sceneManager->AdditiveScene(SceneConst::Name::TitleScene, false);
        co_return;
    }

    // OnDestroyed unloads this same list, so it is kept as a member and a package added here is
    // released without further code.
    packageList = {Package::TextureCard, Package::TextureItem, Package::TextureAvatar, Package::TextureChara,
                   Package::TextureStill};
    if (Kind::IsCollectEvent(param->minigameType))
        packageList.push_back(Package::TextureEventCollectEvent);

    // LoadResult reports through this pointer because the routine returns no value. The flag lives
    // in this coroutine's frame, which stays alive while LoadResult is awaited.
    bool stopped = false;
    co_await unloading;
    co_await LoadResult(&stopped);
    if (stopped)
        co_return; // The notice, or the event's end, has taken over.

    // Read only after the result request, so that userStatus holds the values after the play. The
    // methods below use these copies and not the request manager.
    itemMst = apiRequestManager->Get<Api::ItemMst>();
    avatarMst = apiRequestManager->Get<Api::AvatarMst>();
    presentMst = apiRequestManager->Get<Api::PresentMst>();
    charaMst = apiRequestManager->Get<Api::CharaMst>();
    cardMst = apiRequestManager->Get<Api::CardMst>();
    commuMst = apiRequestManager->Get<Api::CommuMst>();
    userStatus = apiRequestManager->Get<Api::UserStatus>();
    ReadEventBonusCodes();
    // The reminder and the banners of a collect event that runs beside a normal play read its fresh status.
    if (Kind::IsNormal(param->minigameType) && IsTutorialEnd() && collectEventManager->IsAnyEventOpen())
    {
        // The code last used is preferred; with none set, the first open event is taken. front()
        // needs a non-empty list, which is what the IsAnyEventOpen check stands for.
        const auto open = collectEventManager->OpenEventList();
        co_await collectEventManager->Request(collectEventManager->eventCd.empty() ? open.front().event_cd
                                                                                   : collectEventManager->eventCd);
    }

    // A party play shows the event's character instead of the deck's leader. PlayResultVoice makes
    // the same choice, so face and voice match only while the two agree.
    std::string shownChara = LeaderCharaCd();
    if (Kind::IsPartyEvent(param->minigameType) && partyEventManager->partyEvent)
        shownChara = partyEventManager->partyEvent->chara_cd;
    characterView->Show(shownChara, CommonUI::EyeBlinkState::AlwaysOpened);
    // The view is captured by copy and tested for null, so the wait also ends if the view has gone
    // in the meantime.
    co_await Until([view = characterView] { return !view || view->IsReady(); });
    co_await packageDataManager->LoadPackageCoroutine(packageList, {.isAutoUnload = true});

    // Comes after the packages have loaded, because a collect event's icon is fetched from one of
    // them.
    FillStatus();
    const Api::MinigameExec& exec = param->minigameExec;
    AdUtility::TrackEarnVirtualCurrency("Gold", static_cast<int>(exec.add_gold));
    AdUtility::TrackLevelUp(static_cast<int>(exec.after_minigame_p), userStatus.chara_cd);
    systemSoundManager->PlayBgm(BgmSoundCd::MinigameResult);
    systemSoundManager->PlaySe(exec.IsResultHigh() ? ResultHighJingleSoundCd : ResultJingleSoundCd);
    PlayResultVoice(exec.IsResultHigh());
    // These parts are switched off before the fade so that they do not show too early;
    // ResultSequence turns each on at its step.
    touchScreenImage->Owner()->SetActive(false);
    titleAnimation->SetActive(false);
    partyLevelGauge->Owner()->SetActive(false);
    // The back key and the touch area lead to the same method. The key works before the touch area
    // appears, so GoToNextScene itself has to refuse an early press.
    appManager->SetBackKeyEvent(Bind(this, &Self::GoToNextScene));
    touchScreenImage->onClick.Add(this, Bind(this, &Self::GoToNextScene));
    co_await commonUIManager->FadeInAndWait();
    co_await ResultSequence();
}

// Asks for the result along one of three routes: plain and collect plays directly, party plays
// through partyEventManager, story events through commonEventManager. Both event routes refresh
// the event first and stop if it is no longer active. On success stopped ends up false.
Routine Self::LoadResult(bool* stopped)
{
    const MinigameType type = param->minigameType;
    if (Kind::IsNormal(type) || Kind::IsCollectEvent(type))
    {
        Api::MinigameResultRequest request;
        co_await request.Request();
        // A failed result leaves nothing to show: the notice is the answer.
        *stopped = !request.IsSucceeded();
        co_return;
    }
    if (Kind::IsPartyEvent(type))
    {
        // The event's status is fetched before the result, since the active check below has to
        // judge its current state.
        co_await partyEventManager->Request(partyEventManager->eventCd);
        if (!partyEventManager->isSucceeded)
        {
            *stopped = true;
            co_return;
        }
        if (!partyEventManager->IsEventActive())
        {
            partyEventManager->OnEventEndedError();
            *stopped = true;
            co_return;
        }
        Api::PartyEventMinigameResultRequest request;
        co_await request.Request(partyEventManager->eventCd);
        *stopped = !request.IsSucceeded();
        co_return;
    }
    // The kind is passed along with the code because this one manager serves scenario, rookie and
    // archive events.
    co_await commonEventManager->Request(commonEventManager->eventCd, EventKindOf(type));
    if (!commonEventManager->IsSucceeded())
    {
        *stopped = true;
        co_return;
    }
    if (!commonEventManager->IsEventActive())
    {
        commonEventManager->OnEventEndedError();
        *stopped = true;
        co_return;
    }
    const std::string eventCd = commonEventManager->eventCd;
    // Each kind has a request type of its own, so the outcome is carried out of the three branches
    // in one flag.
    bool succeeded = false;
    if (Kind::IsScenarioEvent(type))
    {
        Api::EventMinigameResultRequest request;
        co_await request.Request(eventCd);
        succeeded = request.IsSucceeded();
    }
    else if (Kind::IsRookieEvent(type))
    {
        Api::RookieEventMinigameResultRequest request;
        co_await request.Request(eventCd);
        succeeded = request.IsSucceeded();
    }
    else
    {
        Api::ArchiveEventMinigameResultRequest request;
        co_await request.Request(eventCd);
        succeeded = request.IsSucceeded();
    }
    *stopped = !succeeded;
}

std::string Self::LeaderCharaCd() const
{
    // The leader is the card at position 1, wherever it stands in the list. With no such card, or
    // one missing from the master, the result is an empty string. cardMst must have been read
    // before this is called.
    const auto leader = std::ranges::find(param->deck.card_list, 1, &Api::DeckGet::Deck::Card::position);
    if (leader == param->deck.card_list.end())
        return {};
    const Api::CardMst::Card* card = cardMst.GetByCardCd(leader->card_cd);
    return card ? card->chara_cd : std::string();
}

bool Self::IsTutorialEnd() const
{
    // True only for the final tutorial id. GoToNextScene tests for another id, the one at which
    // the tutorial's minigame has just ended.
    return userStatus.tutorial_id == Common::Const::TutorialEndId;
}

// Fills the status panel. A party play with its own result takes the first branch and returns; the
// other plays share Setup, with the point total swapped for story events and an item line added
// for collect events.
void Self::FillStatus()
{
    const MinigameType type = param->minigameType;
    const Api::MinigameExec& exec = param->minigameExec;
    const std::string label = languageManager->LocalizeText(PointNameKey(type));
    if (Kind::IsPartyEvent(type) && param->partyExec)
    {
        const auto party = partyEventManager->partyUserStatus;
        // The total comes from the refreshed party status when there is one, otherwise from the
        // result itself. The gauge in ResultSequence falls back in the same way, so both show the
        // same number.
        userStatusView->SetupParty(static_cast<int>(param->partyExec->after_party_stamina_point), label,
                                   party ? party->total_party_point : param->partyExec->after_party_point,
                                   param->partyExec->add_party_point);
        if (param->partyExec->fever_info.IsActiveFeverAnimation())
            userStatusView->VisiblePartyFeverIcon();
        return;
    }
    // The play's own total is the starting value; story events replace it below with the total of
    // the event.
    std::int64_t point = exec.after_minigame_p;
    if (IsStoryEvent(type))
    {
        const auto status = commonEventManager->EventUserStatus();
        const auto event = commonEventManager->ScenarioEvent();
        // Partner events count in partner_event_p and the others in event_p. If the event cannot
        // be read, event_p is used; without a status the total is 0.
        const bool isPartner = event && event->EventTypeCd() == Api::EventMst::ScenarioEvent::EventType::Partner;
        point = status ? (isPartner ? status->partner_event_p : status->event_p) : 0;
        // Archive events are left out, so they show no fever tag even if the result carries fever
        // data.
        if (!Kind::IsArchiveEvent(type) && param->eventFever && param->eventFever->IsActiveFeverAnimation())
            userStatusView->VisibleFeverIcon();
    }
    userStatusView->Setup(userStatus, label, point, exec.add_minigame_p, exec.add_gold);
    if (Kind::IsCollectEvent(type))
    {
        // A collect play does not refresh the collect manager in this scene, so the items just won
        // are added to its count: 120 held and 15 won show as 135.
        const int got = exec.collect_item_info.get_minigame_count;
        userStatusView->SetupEventItem(collectEventManager->CollectItemCount() + got, got);
        // Started without waiting, as this method is no coroutine; the icon may fill in a little
        // after the rest of the panel.
        if (const auto package = packageDataManager->FindPackage<PackageTextureCollectevent>())
            StartRoutine(package->LoadItemIconImage(eventItemIcon, collectEventManager->eventCd));
        eventItemDetailButton->Owner()->SetActive(true);
        eventItemDetailButton->onClick.Add(this, Bind(this, &Self::OnEventItemDetailButton));
    }
}

// Runs the steps strictly one after another, so that no two popups meet. Each awaited step returns
// at once when it has nothing to show, and the last lines open the way out.
Routine Self::ResultSequence()
{
    titleAnimation->SetActive(true);
    co_await ShowCommu();
    if (Kind::IsPartyEvent(param->minigameType) && param->partyExec && partyEventManager->partyEvent)
    {
        // Turned on only for a party play that has both its result and its event; otherwise the
        // gauge remains hidden.
        partyLevelGauge->Owner()->SetActive(true);
        const auto party = partyEventManager->partyUserStatus;
        partyLevelGauge->SetLevelGaugeAnimation(*partyEventManager->partyEvent,
                                                party ? party->total_party_point
                                                      : static_cast<int>(param->partyExec->after_party_point),
                                                static_cast<int>(param->partyExec->add_party_point));
    }
    co_await ShowBonusPopup();
    // Each popup gives input back as it closes, and the next one may load first: a tap meanwhile would open a dialog
    // of the page beneath under it.
    commonUIManager->InputNG();
    co_await ShowEventBonuses();
    commonUIManager->InputNG();

    using PlayType = Api::CollectMst::CollectEvent::PlayEventType;
    const auto open = collectEventManager->OpenEventList();
    // Only the first open event is looked at to decide whether an election is running.
    const bool isElection = !open.empty() && open.front().EventType() == PlayType::Election;
    // An election counts even when no event is reported active, and a collect play launches in any
    // case.
    if (Kind::IsCollectEvent(param->minigameType) || collectEventManager->IsAnyEventActive() || isElection)
        co_await collectEventManager->Launch("get");

    if (IsTutorialEnd())
    {
        // Only a guest's card leads to a follow offer, and only with a search code, since the
        // status request and the picture are both looked up by it.
        const auto& rented = param->minigameExec.rentaled_friend;
        if (rented.IsGuest() && !rented.friend_search_code.empty())
            co_await OfferFollow(rented.friend_search_code);
        commonUIManager->InputNG();
        // OfferFollow can set isFollowRequested just before this, which decides between waiting
        // for the notices and launching them.
        auto& panels = Resolve<Common::UI::PanelChallengeModelessController>();
        // After a follow the dialog has launched the notices itself.
        if (isFollowRequested)
            co_await Until([&panels] { return panels.IsComplete(); });
        else
            co_await panels.Launch();
    }
    // The reminder is for players who have finished the tutorial and have not entered an open
    // event. It stays away during an election and after event plays other than collect ones.
    if (IsTutorialEnd() && collectEventManager->IsAnyEventOpen() && !isElection &&
        !collectEventManager->IsEventEntry() &&
        (Kind::IsNormal(param->minigameType) || Kind::IsCollectEvent(param->minigameType)))
        co_await ShowNotEntryCollectEvent();
    co_await ShowPromoteFever();
    co_await CheckMission();
    // Set only when each step has finished. The flag is what GoToNextScene tests; the touch area
    // just makes the tap and its prompt available.
    touchScreenImage->Owner()->SetActive(true);
    isSequenceFinished = true;
}

// Lists the commu gains in the order of the deck, then launches a notice for each character who
// rose a level. The notices are not awaited, so the sequence moves on while they are up.
Routine Self::ShowCommu()
{
    const auto& gains = param->minigameExec.commu_add_point_list;
    if (gains.empty())
        co_return;
    // The rented card is passed in as well, so that its character gets a place in the order too.
    const std::vector<std::string> order =
        DeckCharaOrder(param->deck, param->minigameExec.rentaled_friend.leader_card_info.card_cd, cardMst);
    // Sorts a copy, leaving the result untouched. The key is the character's place in the order:
    // first is 0, second 1. One not found gets the length of the list and lands at the end, and
    // the stable sort keeps several such gains as they came.
    std::vector<Api::CommuAddPoint> sorted = gains;
    std::ranges::stable_sort(sorted, {}, [&order](const Api::CommuAddPoint& gain) {
        return std::ranges::distance(order.begin(), std::ranges::find(order, gain.chara_cd));
    });
    co_await commuStatusView->Setup(sorted, LeaderCharaCd(), commuMst, apiRequestManager->Timestamp());
    for (const Api::CommuAddPoint& gain : sorted)
    {
        const Api::CommuMst::Chara* commuChara = commuMst.GetCharaByCharaCd(gain.chara_cd);
        if (!commuChara)
            continue;
        // total_commu_p already includes the gain, so the level before is looked up at the total
        // less the gain. With a total of 130 and a gain of 50, the levels at 80 and at 130 are
        // compared.
        const int before =
            commuMst.GetLevelByCommuPoint(commuChara->level_pattern_cd, gain.total_commu_p - gain.add_commu_p);
        const int after = commuMst.GetLevelByCommuPoint(commuChara->level_pattern_cd, gain.total_commu_p);
        // A rise of several levels still gives one notice, which names the level reached.
        if (after <= before)
            continue;
        const Api::CharaMst::Chara* chara = charaMst.GetByCharaCd(gain.chara_cd);
        Resolve<Common::UI::CommonModelessController>().CommuLaunch(
            languageManager->Format(Key::CommuLevelUpModeleseTitle, chara ? chara->chara_name : std::string(), after),
            languageManager->LocalizeText(Key::CommuLevelUpModelessMessage));
    }
}

// Presents the first bonus that hit; further hits in the list are not shown. It returns without a
// popup if there is no hit or the present is not in its master.
Routine Self::ShowBonusPopup()
{
    const auto& bonuses = param->minigameExec.bonus_present_list;
    const auto hit = std::ranges::find_if(bonuses, &Api::MinigameExec::TreasurePresentInfo::IsHit);
    // Without a hit there is nothing to present.
    if (hit == bonuses.end())
        co_return;
    const Api::PresentMst::Present* present = presentMst.GetByPresentItemCd(hit->present_item_cd);
    if (!present)
        co_return;
    // Starts as an empty texture and stays so if nothing can be loaded, in which case the popup
    // still opens with the name.
    auto texture = std::make_shared<TexturePtr>();
    std::string name;
    if (present->type == PresentType::Card)
    {
        const Api::CardMst::Card* card = cardMst.GetByCardCd(present->card_cd);
        name = card ? card->name : std::string();
        co_await LoadInto(packageDataManager->FindPackage<PackageTextureCard>(), texture,
                          &PackageTextureCard::LoadThumbnail, present->card_cd, false);
    }
    else if (present->type == PresentType::Avatar)
    {
        const Api::AvatarMst::Avatar* avatar = avatarMst.GetByAvatarItemCd(present->avatar_item_cd);
        name = avatar ? avatar->item_name : std::string();
        co_await LoadInto(packageDataManager->FindPackage<PackageTextureAvatar>(), texture,
                          &PackageTextureAvatar::LoadThumbnail, present->avatar_item_cd);
    }
    else
    {
        // Kinds other than card and avatar are looked up as items. An unknown item leaves the name
        // empty.
        const Api::ItemMst::Item* item = itemMst.GetByItemCd(present->item_cd);
        name = item ? item->item_name : std::string();
        co_await LoadInto(packageDataManager->FindPackage<PackageTextureItem>(), texture,
                          &PackageTextureItem::LoadThumbnail, itemMst.GetImageFilename(present->item_cd));
    }
    // A count of 0 leaves the bare name; from 1 upwards the count is written into the text.
    if (present->item_count >= 1)
        name = languageManager->Format(Key::NumValueWithItemName, name, present->item_count);
    bool finished = false;
    // The popup's end is signalled through a local flag, captured by reference. That holds because
    // this coroutine keeps its frame until the flag is set.
    minigameBonusPopupController->Show({{*texture, name}}, [&finished] { finished = true; });
    co_await Until([&finished] { return finished; });
}

// Copies the codes of the bonuses this play unlocked. For normal and collect plays the list stays
// empty, and ShowEventBonuses then returns at once. The story branch picks the response by the
// manager's current kind, so it belongs after LoadResult.
void Self::ReadEventBonusCodes()
{
    eventBonusCdList.clear();
    const MinigameType type = param->minigameType;
    if (Kind::IsPartyEvent(type))
        eventBonusCdList = apiRequestManager->Get<Api::PartyBonusReceive>().party_bonus_cds;
    else if (IsStoryEvent(type))
        eventBonusCdList =
            apiRequestManager->Get<Api::EventBonusReceive>(commonEventManager->KindInfo().actions.bonusReceive)
                .bonus_list;
}

// Turns the codes into popup data through the manager of the event and shows them. Scenario and
// party events differ only in manager and popup; both end in the same wait.
Routine Self::ShowEventBonuses()
{
    if (eventBonusCdList.empty())
        co_return;
    const auto masters = Common::Events::BonusMasters::Read(*apiRequestManager);
    // One flag serves both branches. A branch that shows no popup has to return, because nobody
    // would set the flag and the wait below would never end.
    bool finished = false;
    const Action finish = [&finished] { finished = true; };
    if (IsStoryEvent(param->minigameType))
    {
        const auto event = commonEventManager->ScenarioEvent();
        if (!event)
            co_return;
        // Awaited because it fills the list that the next lines read. Codes that lead to no data
        // leave the list empty, and the popup is skipped.
        co_await commonEventManager->SetupBonusPopup(event->FindBonusesByEventBonusCodes(eventBonusCdList), masters);
        if (commonEventManager->ScenarioEventBonusPopupDataList().empty())
            co_return;
        scenarioEventBonusPopupController->Show(commonEventManager->ScenarioEventBonusPopupDataList(), finish);
    }
    else if (Kind::IsPartyEvent(param->minigameType))
    {
        // The local copy of the pointer is used throughout the branch, so the null check holds for
        // the later call too.
        const auto event = partyEventManager->partyEvent;
        if (!event)
            co_return;
        co_await partyEventManager->SetupBonusPopup(event->bonus_list.FindBonusesByBonusCodes(eventBonusCdList),
                                                    masters);
        if (partyEventManager->partyEventBonusPopupDataList.empty())
            co_return;
        partyEventBonusPopupController->Show(partyEventManager->partyEventBonusPopupDataList, finish);
    }
    else
        co_return;
    co_await Until([&finished] { return finished; });
}

Routine Self::ShowNotEntryCollectEvent()
{
    using NotEntry = CommonUI::CollectEvent::CollectEventNotEntryModalController;
    const auto& info = param->minigameExec.collect_item_info;
    // Put off by the player until the day changes.
    if (!NotEntry::IsToBeShown(apiRequestManager->Timestamp()))
    {
        // Leaves the flag as a closed dialog would, so skipping and closing look the same from
        // outside.
        NotEntryCollectEventFinish = true;
        commonUIManager->InputOK();
        co_return;
    }
    // Cleared before the dialog opens; a value left from before would end the wait immediately.
    NotEntryCollectEventFinish = false;
    collectEventNotEntryModal->SetupToShow(info.total_count, info.get_minigame_count,
                                           Guard(this, [this] { NotEntryCollectEventFinish = true; }));
    co_await Until([this] { return NotEntryCollectEventFinish; });
}

// Offers the fever popup of the running event. Party plays use their own modal, rookie and
// scenario plays share another, and the remaining kinds return without one. Check decides whether
// there is a fever to show now.
Routine Self::ShowPromoteFever()
{
    using ScenarioFever = CommonUI::PromoteFever::ScenarioEventPromoteFeverModalController;
    using PartyFever = CommonUI::PromoteFever::PartyEventPromoteFeverModalController;
    const MinigameType type = param->minigameType;
    const std::int64_t now = apiRequestManager->Timestamp();
    bool closed = false;
    const Action close = [&closed] { closed = true; };
    if (Kind::IsPartyEvent(type))
    {
        const auto status = partyEventManager->partyUserStatus;
        // Asks IsActiveFever, while the fever tags in FillStatus go by IsActiveFeverAnimation; the
        // two are separate conditions. Master and status are tested here because they are
        // dereferenced below.
        if (!param->partyExec || !param->partyExec->fever_info.IsActiveFever() || !partyEventManager->partyMst ||
            !status)
            co_return;
        const auto fever = PartyFever::Check(now, *partyEventManager->partyMst, *status);
        if (!fever)
            co_return;
        partyEventPromoteFeverModal->Show(*fever, *status, close);
        // Logged as soon as the popup opens and not when it closes, so it counts as shown even if
        // the player leaves while it is up.
        PartyFever::SaveShowModalLog(*fever, now, status->fever_end_time);
    }
    else if (Kind::IsRookieEvent(type) || Kind::IsScenarioEvent(type))
    {
        const auto status = commonEventManager->EventUserStatus();
        if (!param->eventFever || !param->eventFever->IsActiveFever() || !status)
            co_return;
        const bool isRookie = Kind::IsRookieEvent(type);
        const auto event = commonEventManager->ScenarioEvent();
        const auto eventMst = commonEventManager->EventMst();
        // A rookie event is checked by the event itself, a scenario event by its master. Without
        // that master there is no fever, and the popup is skipped.
        const std::optional<ScenarioFever::Fever> fever = isRookie
                                                              ? ScenarioFever::CheckForRookie(now, event.get(), *status)
                                                          : eventMst ? ScenarioFever::Check(now, *eventMst, *status)
                                                                     : std::nullopt;
        if (!fever)
            co_return;
        scenarioEventPromoteFeverModal->Show(*fever, *status, close, commonEventManager->eventKind);
        ScenarioFever::SaveShowModalLog(*fever, now, status->fever_end_time, !isRookie);
    }
    else
        co_return;
    co_await Until([&closed] { return closed; });
}

// Fetches the friend's status, then both pictures, and only then opens the dialog, so that it
// appears complete. The search code is taken by value to stay alive across the waits.
Routine Self::OfferFollow(std::string friendSearchCode)
{
    Api::FriendStatusRequest status;
    co_await status.Request(friendSearchCode, Api::FriendStatusRequest::StatusType::None);
    if (!status.IsSucceeded())
        co_return;
    const auto friendStatus = apiRequestManager->Get<Api::FriendStatus>();

    // Each wait ends on failure too: the loader gives its blank picture, and a missing card loads nothing.
    auto avatar = std::make_shared<TexturePtr>();
    // A separate flag is needed, since an empty texture is a possible answer and could not be told
    // from one still loading.
    bool avatarLoaded = false;
    thumbnailLoader->LoadTexture2DSimple(Common::Const::ThumbnailSmallUrlPath, friendSearchCode,
                                         [avatar, &avatarLoaded](TexturePtr texture) {
                                             *avatar = std::move(texture);
                                             avatarLoaded = true;
                                         });
    co_await Until([&avatarLoaded] { return avatarLoaded; });
    auto partner = std::make_shared<TexturePtr>();
    const auto& leader = param->minigameExec.rentaled_friend.leader_card_info;
    if (!leader.card_cd.empty())
        co_await LoadInto(packageDataManager->FindPackage<PackageTextureCard>(), partner,
                          &PackageTextureCard::LoadThumbnail, leader.card_cd, leader.ChangeIllustFlg());

    // No offer when the count has reached its limit: 50 of 50 stops here, 49 of 50 goes on.
    if (friendStatus.follower_count >= friendStatus.max_follower_count)
        co_return;
    // Input was off since the step before; the dialog needs it to be answered.
    commonUIManager->InputOK();
    // 0 means no answer yet, 1 that the first callback ran and 2 the second. One number lets a
    // single wait cover both outcomes.
    int answer = 0;
    friendFollowConfirmModal->SetupToShow(
        friendStatus, *avatar, *partner, [&answer] { answer = 1; }, [&answer] { answer = 2; });
    co_await Until([&answer] { return answer != 0; });
    // Only the first answer sets it, and ResultSequence then waits for the notices instead of
    // launching them again.
    isFollowRequested = answer == 1;
}

// Offers to go to the mission screen when a noted parameter mission can now be cleared. The kind
// of play selects the mission and the pair of functions that read and clear its note, and the rest
// is common. Each way out gives input back, since this is the last step of the sequence.
Routine Self::CheckMission()
{
    const MinigameType type = param->minigameType;
    // The mission screens store the pending mission; the first result that sees it clearable clears the note.
    std::string charaCd;
    std::string missionCd;
    // Stay null for party plays, which have no branch here; the test further down then ends the
    // check.
    bool (*isPending)(const std::string&, const std::string&) = nullptr;
    void (*clearPending)(const std::string&, const std::string&) = nullptr;
    if (Kind::IsNormal(type) || Kind::IsCollectEvent(type))
    {
        const auto missionMst = apiRequestManager->Get<Api::MissionMst>();
        if (!MissionScene::ParameterMissionClearCheckService::CanClear(userStatus, missionMst))
        {
            commonUIManager->InputOK();
            co_return;
        }
        charaCd = userStatus.chara_cd;
        // Takes the first parameter mission that has a note and stops there, so one result asks
        // about one mission at most.
        for (const Api::UserStatus::MissionListInfo& mission : userStatus.mission_list)
            if (mission.type == Api::UserStatus::MissionListInfo::TypeParameter &&
                Vestra::User::UserConfig::GetParameterMissionCanClearCheck(charaCd, mission.mission_cd))
            {
                missionCd = mission.mission_cd;
                break;
            }
        isPending = Vestra::User::UserConfig::GetParameterMissionCanClearCheck;
        clearPending = Vestra::User::UserConfig::SetParameterMissionCanClearCheck;
    }
    else if (IsStoryEvent(type))
    {
        // The three tickets are held as the common EventStoryNextTicket, so the code below need
        // not know which kind it came from.
        const Api::EventStoryNextTicket ticket =
            Kind::IsRookieEvent(type)    ? apiRequestManager->Get<Api::RookieStoryNextTicket>()
            : Kind::IsArchiveEvent(type) ? apiRequestManager->Get<Api::ArchiveStoryNextTicket>()
                                         : apiRequestManager->Get<Api::EventStoryNextTicket>();
        const auto status = commonEventManager->EventUserStatus();
        if (!status || !MissionScene::ParameterMissionClearCheckService::CanClearEventMission(*status, ticket))
        {
            commonUIManager->InputOK();
            co_return;
        }
        if (const auto event = commonEventManager->ScenarioEvent())
            if (const auto* mission = event->FindParameterMissionMst(ticket.mission_cd))
                charaCd = mission->portrait_event_chara_cd;
        missionCd = ticket.mission_cd;
        // Reader and clearer are chosen by the same tests on the kind. They must stay in step, or
        // one event's note would be read and another's cleared.
        isPending = Kind::IsRookieEvent(type) ? Common::User::UserConfig::GetRookieEventParameterMissionCanClearCheck
                    : Kind::IsArchiveEvent(type)
                        ? Common::User::UserConfig::GetArchiveEventParameterMissionCanClearCheck
                        : Common::User::UserConfig::GetScenarioEventParameterMissionCanClearCheck;
        clearPending = Kind::IsRookieEvent(type) ? Common::User::UserConfig::SetRookieEventParameterMissionCanClearCheck
                       : Kind::IsArchiveEvent(type)
                           ? Common::User::UserConfig::SetArchiveEventParameterMissionCanClearCheck
                           : Common::User::UserConfig::SetScenarioEventParameterMissionCanClearCheck;
    }
    if (!isPending || missionCd.empty() || !isPending(charaCd, missionCd))
    {
        commonUIManager->InputOK();
        co_return;
    }
    // Done before the dialog opens, so a player who declines is not asked again at the next result
    // unless the note is stored anew.
    clearPending(charaCd, {});

    const std::string pointName = languageManager->LocalizeText(Kind::IsRookieEvent(type) ? Key::MinigamePointRookie
                                                                : IsStoryEvent(type)      ? Key::MinigamePointScenario
                                                                                          : Key::MinigamePointNormal);
    commonUIManager->InputOK();
    // The dialog is not awaited: the sequence finishes while it is open. The kind is captured by
    // value because the callback runs after this coroutine may have ended.
    textModalController->ShowMessageTwoButton(
        ModalSize::Small, languageManager->Format(Key::ParameterMissionCheckClearTitle, pointName),
        languageManager->LocalizeText(languageManager->Format(Key::ParameterMissionCheckClearMessage, pointName)),
        languageManager->LocalizeText(Key::ParameterMissionCheckClearOk),
        languageManager->LocalizeText(Key::ParameterMissionCheckClearCancel), Guard(this, [this, type] {
            if (IsStoryEvent(type))
                Navigation::ScenarioEventMission::ChangeScene(
                    {.eventCd = commonEventManager->eventCd, .eventKind = EventKindOf(type)});
            else
                Navigation::Mission::ChangeScene();
        }));
}

// Leaves the result. A player at the end of the tutorial's minigame gets a closing dialog and goes
// to My Page; others return to the minigame, or to My Page when their event no longer allows it.
void Self::GoToNextScene()
{
    // Ignores taps and the back key until the sequence is over, so a popup cannot be cut off by a
    // scene change.
    if (!isSequenceFinished)
        return;
    const MinigameType type = param->minigameType;
    if (userStatus.tutorial_id == Common::Const::TutorialMinigameEndId)
    {
        textModalController->SetupBegin(ButtonLayout::OneP1,
                                        languageManager->LocalizeText(Key::TutorialMinigameEndModalTitle));
        textModalController->SetupViewContent(ModalSize::Small,
                                              languageManager->LocalizeText(Key::TutorialMinigameEndModalText));
        // The scene changes in the callback of Close, after the dialog has gone, and not directly
        // in the button's handler.
        textModalController->SetupPositiveButton(
            ButtonPos::Center, languageManager->LocalizeText(Key::TutorialMinigameEndModalButton), Guard(this, [this] {
                textModalController->Close(Guard(this, [] { Navigation::MyPage::ChangeScene(); }));
            }));
        textModalController->Show();
        return;
    }
    // A rookie event asks whether its master is active, a scenario event whether its ranking is.
    // The other kinds go back to the minigame without a check.
    const bool backToTop = Kind::IsRookieEvent(type)     ? commonEventManager->IsEventMstActive()
                           : Kind::IsScenarioEvent(type) ? commonEventManager->IsEventRankingActive()
                                                         : true;
    // Cleared before the scene changes, so a second tap during the change does not open another
    // scene.
    isSequenceFinished = false;
    if (!backToTop)
    {
        Navigation::MyPage::ChangeScene();
        return;
    }
    // Passes the deck just used, so that the minigame opens on it again.
    Navigation::Minigame::ChangeScene({.initialDeckNo = param->deck.deck_no, .minigameType = type});
}

// Opens the breakdown of the collected items. The order matters: the modal is begun, the content
// is made from the template, that content is filled, and only then is it shown.
void Self::OnEventItemDetailButton()
{
    const auto& info = param->minigameExec.collect_item_info;
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(Key::EventSkillDetaleTitle),
                                      {.showCloseButton = true});
    const auto content = commonModalController->SetupViewContent(ModalSize::Middle, eventBonusDetailModal);
    // Filled through the instance that SetupViewContent returned, not through
    // eventBonusDetailModal, which is only the template.
    content->Initialize(info.get_minigame_count, info.get_fever_count, info.get_skill_bonus_count);
    const auto& event = collectEventManager->collectEvent;
    // Takes the texture already on the status panel instead of loading it again. Without an event
    // the name and title are empty.
    content->ShowItem(eventItemIcon->GetTexture(), event ? event->collect_item_name : std::string(),
                      event ? event->title : std::string());
    commonModalController->Show();
}

void Self::PlayResultVoice(bool isHigh)
{
    std::string charaCd = LeaderCharaCd();
    if (Kind::IsPartyEvent(param->minigameType) && partyEventManager->partyEvent)
        charaCd = partyEventManager->partyEvent->chara_cd;
    HardCodeVoice::PlayVoice(isHigh ? ResultHighVoice : ResultVoice, charaCd);
}

void Self::OnDestroyed()
{
    // The list is still empty when the scene ended for want of a parameter, and then there is
    // nothing to unload.
    if (packageDataManager && !packageList.empty())
        packageDataManager->UnloadPackage(packageList, /*isQueue=*/true);
}

}
