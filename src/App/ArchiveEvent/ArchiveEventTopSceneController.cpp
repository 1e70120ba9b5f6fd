/*
 * Runs the archive event screen, from loading its data to showing one event's detail. Init fetches
 * the top response, copies the masters and the event list, loads the pictures and builds the
 * carousel, and SetEventList builds it again whenever the character filter changes. A tap on a
 * cell flips to the detail face and starts SetupToShow, which requests that event's data, builds
 * its route cells and enables the entry button last. The faces share archiveMst and
 * archiveEventList, and panelNumbers ties an event code to its place in the carousel. OnDestroyed
 * releases the packages and the sound sheets.
 */
#include "App/ArchiveEvent/ArchiveEventTopSceneController.h"

#include "App/ArchiveEvent/ArchiveEventEntrySelectModalController.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ArchiveEventRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/ScenarioEvent.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/Layout.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/PreferenceAccess.h"

namespace App::ArchiveEvent
{

using Common::ResourceDataRequest::PackageTextureArchiveevent;
using Common::ResourceDataRequest::PackageTextureItem;
using EventType = Common::Events::EventType;

namespace
{

constexpr char DefaultBgm[] = "1002";

// Joins prefix and code with no separator: the code \"ev01\" would give \"ArchiveNewKeyev01\".
std::string NewKeyOf(const std::string& eventCd)
{
    return ArchiveEventTopSceneController::NewKey + eventCd;
}

bool IsNew(const std::string& eventCd)
{
    // The absence of the key is what marks an event as new, so a cleared preference store makes
    // all of them new again. The stored value is not looked at.
    return !Vestra::User::PreferenceAccess::Store().HasKey(NewKeyOf(eventCd));
}

}

// The cell

void ArchiveEventListItemCell::Setup(TexturePtr image, bool isNew, Action clickAction, std::string message)
{
    listImage->SetTexture(std::move(image));
    cellButton->onClick.Set(std::move(clickAction));
    SetNewIcon(isNew);
    // Kept on the cell so that centering a panel can show its message without another look into
    // the master.
    appealMessage = std::move(message);
}

void ArchiveEventListItemCell::SetNewIcon(bool isNew)
{
    newIconObject->SetActive(isNew);
}

// Rules

ArchiveEventTopSceneController::RemainTime ArchiveEventTopSceneController::GetRemainTime(std::int64_t seconds)
{
    // Below a day the time is given in whole hours, and never as 0: 7200 seconds gives 2, while
    // 1200 gives 1, as does a time that has already run out and is zero or negative.
    if (seconds < 86400)
        return {LocalizeKey::LimitHourText, seconds < 3600 ? 1 : seconds / 3600};
    // Rounds down as well: 172799 seconds, one short of two days, gives 1.
    return {LocalizeKey::LimitDayText, seconds / 86400};
}

std::string ArchiveEventTopSceneController::GetRemainTimeText(std::int64_t seconds)
{
    // The key and the number travel together, since the hour and day texts are separate localized
    // formats.
    const RemainTime remain = GetRemainTime(seconds);
    return language->Format(remain.key, remain.value);
}

std::vector<Common::Api::ArchiveEventList::Event> ArchiveEventTopSceneController::FilterEvents(
    const std::vector<Common::Api::ArchiveEventList::Event>& events, const Common::Api::ArchiveMst& mst,
    const std::vector<std::string>& charaCds)
{
    // Looks at the first code alone. No codes, \"0\" or a first code that is not a number all give
    // a value below 1 and return the whole list, including events that the master does not know.
    if (charaCds.empty() || ParseInt(charaCds.front()).value_or(0) < 1)
        return events;
    std::vector<Common::Api::ArchiveEventList::Event> shown;
    // One matching character is enough for an event to stay. An event without a master entry is
    // dropped, and the order of the list is kept.
    for (const auto& event : events)
        if (const auto* master = mst.GetArchiveEventByEventCd(event.event_cd))
            if (std::ranges::any_of(charaCds, [&](const std::string& code) { return master->IsValidCharaCd(code); }))
                shown.push_back(event);
    return shown;
}

// Start

Routine ArchiveEventTopSceneController::Init()
{
    // Input stays off through loading and comes back in the callback given to the fade-in at the
    // end, so no button is tapped before its data and handler exist.
    ui->InputNG();
    mainPanelToggle->SetIndex(static_cast<int>(MainPanelStatus::List));
    co_await sceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(usePackageList, {.isAutoUnload = true});

    Common::Api::ArchiveEventTopRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return; // The request layer's notice takes over.
    // The texture packages must be complete before FindPackage and the picture loading below make
    // use of them.
    co_await Until([this] { return packages->IsCompleted(); });

    // Copied into members because the filter, the messages and the detail face go on reading them
    // after Init has ended.
    archiveMst = api->Get<Common::Api::ArchiveMst>();
    charaMst = api->Get<Common::Api::CharaMst>();
    itemMst = api->Get<Common::Api::ItemMst>();
    archiveEventList = api->Get<Common::Api::ArchiveEventList>();

    recommendedButton->onClick.Set(Guard(
        this, [this] { basicWebViewModal->ShowSitePage(LocalizeKey::RecommendedUrl, LocalizeKey::RecommendedTitle); }));
    charaPickerModalController->Initialize(charaMst);
    // The second argument of the signal is ignored; the newly centered index is all that the
    // appeal message needs.
    extendedScrollRect->panelCentered.Add(this, [this](int centered, int) { OnPanelCentered(centered); });
    filterButton->onClick.Set(Guard(this, [this] {
        // The picker hands the chosen codes to CharacterFilterIn, which rebuilds the carousel from
        // them.
        charaPickerModalController->SetupMultiSelect(language->LocalizeText(LocalizeKey::FilterTitle),
                                                     CharaPickerModalController::SelectListDefault,
                                                     Bind(this, &ArchiveEventTopSceneController::CharacterFilterIn));
        charaPickerModalController->Show();
    }));

    // Loaded before SetEventList, because each cell takes its texture from listTexture when it is
    // set up and is not updated if one arrives later. The lambda holds its own copy of the code as
    // the map's key.
    if (const auto package = packages->FindPackage<PackageTextureArchiveevent>())
        for (const auto& event : archiveEventList.event_list)
            co_await package->LoadListImage([this, code = event.event_cd](TexturePtr t) { listTexture[code] = t; },
                                            event.event_cd);
    // The map is keyed by the plain name, not by the result of GetThumbnailName, so the lookups
    // below use the same two constants.
    if (const auto package = packages->FindPackage<PackageTextureItem>())
        for (const char* name : {GoldThumbnail, EntryItemThumbnail})
            co_await package->LoadThumbnail([this, name](TexturePtr t) { itemThumbnails[name] = t; },
                                            Common::Const::GetThumbnailName(name));

    // The template itself stays inactive; SetEventList activates each copy.
    archiveEventListItemCellBase->Owner()->SetActive(false);
    displayEventList = archiveEventList.event_list;
    SetEventList();
    // Finds nothing when no listed event is the active one, and the carousel then stays where it
    // is.
    if (const auto panel = panelNumbers.find(archiveEventList.active_event.event_cd); panel != panelNumbers.end())
        extendedScrollRect->GoToPanel(panel->second);
    // The message is the one of the event that the list stands on, the open one when there is one.
    OnPanelCentered(extendedScrollRect->CenteredPanel());

    // The two amounts are used twice, for the list's cost rows and as the needed counts of the
    // payment choices.
    const Common::Api::ArchiveMst::EntryCostData& cost = archiveMst.entry_cost;
    infoGoldText->SetText(language->Format(LocalizeKey::DetailItemNum, cost.gold));
    infoItemText->SetText(language->Format(LocalizeKey::DetailItemNum, cost.item));
    infoGoldImage->SetTexture(itemThumbnails[GoldThumbnail]);
    infoItemImage->SetTexture(itemThumbnails[EntryItemThumbnail]);

    // An item code that the master does not have still gives a choice, with an empty name and
    // description instead of a null access.
    const auto choice = [&](const char* itemCd, int held, int needed, const char* thumbnail) {
        const auto* item = itemMst.GetByItemCd(itemCd);
        return ArchiveEventEntrySelectModalController::ModalItem{.itemCd = itemCd,
                                                                 .itemName = item ? item->item_name : std::string(),
                                                                 .itemDescription =
                                                                     item ? item->description : std::string(),
                                                                 .itemCount = held,
                                                                 .itemUseCount = needed,
                                                                 .itemThumbnail = itemThumbnails[thumbnail]};
    };
    // The order matters to the dialog, which expects gold first. The held counts are copied here
    // and do not follow later changes of archiveEventList by themselves.
    selectTicketModal->entrySelectModalItems = {
        choice(GoldItemCd, archiveEventList.gold, cost.gold, GoldThumbnail),
        choice(EntryItemCd, archiveEventList.item, cost.item, EntryItemThumbnail)};

    SetListHeader();
    footer->SetUp(FooterTab::None);
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    RestartBGM();
}

void ArchiveEventTopSceneController::RestartBGM()
{
    sound->PlayBgm(DefaultBgm, false);
}

void ArchiveEventTopSceneController::SetListHeader()
{
    // Passes no back callback, unlike the detail header, whose back button has to return to the
    // list face instead of leaving the screen.
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::Title),
                          {.helpCb = Bind(this, &ArchiveEventTopSceneController::ShowHelp)});
    ui->ShowHeaderFooter();
}

void ArchiveEventTopSceneController::SetDetailHeader()
{
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::Title),
                          {.backButtonCb = Bind(this, &ArchiveEventTopSceneController::ShowDetailBackScene),
                           .helpCb = Bind(this, &ArchiveEventTopSceneController::ShowHelp)});
    ui->ShowHeaderFooter();
}

void ArchiveEventTopSceneController::ShowHelp()
{
    basicWebViewModal->ShowSitePage(LocalizeKey::TutorialUrl, LocalizeKey::HelpModalTitle);
}

// The list face

std::string ArchiveEventTopSceneController::LiveAppealMessage(const std::string& eventCd) const
{
    // Both steps can fail: the event may be unknown to the master, or have no entry period at the
    // present time. Either way the message is empty, and SetAppealMessage hides the balloon.
    const auto* event = archiveMst.GetArchiveEventByEventCd(eventCd);
    const auto* entry = event ? event->GetEntryByTimeStamp(api->Timestamp()) : nullptr;
    return entry ? entry->appeal_message : std::string();
}

bool ArchiveEventTopSceneController::IsActiveEvent(const std::string& eventCd) const
{
    // The empty check keeps a blank code from matching an active event whose own code is blank.
    return !eventCd.empty() && eventCd == archiveEventList.active_event.event_cd;
}

void ArchiveEventTopSceneController::SetEventList()
{
    // Assumes that the carousel holds no panels, because the numbers start again at 0 and the
    // cells are added at the back. Init calls it on a new carousel, and CharacterFilterIn removes
    // the old panels first.
    panelNumbers.clear();
    int index = 0;
    for (const auto& event : displayEventList)
    {
        const Ref<ArchiveEventListItemCell> cell =
            Instantiate(archiveEventListItemCellBase, archiveEventListItemCellParent);
        cell->Owner()->SetActive(true);
        // The click handler captures this copy, since the list element it comes from is replaced
        // by the next filtering.
        const std::string code = event.event_cd;
        cell->Setup(listTexture[code], IsNew(code), Guard(this, [this, code] { OnCellClick(code); }),
                    LiveAppealMessage(code));
        extendedScrollRect->AddToBack(cell->Owner());
        // Counts in step with AddToBack, so the stored number is the panel's index, which
        // GoToPanel and OnCellClick rely on.
        panelNumbers[code] = index++;
    }
    // With one panel or none there is nothing to scroll to, so dragging is turned off.
    scrollRectEventList->SetEnabled(extendedScrollRect->PanelCount() > 1);
    // Starts from the first panel's message, as a rebuilt list begins there; an empty list clears
    // the message and with it the balloon.
    SetAppealMessage(displayEventList.empty() || extendedScrollRect->PanelCount() == 0
                         ? std::string()
                         : extendedScrollRect->Panel(0)->GetComponent<ArchiveEventListItemCell>()->appealMessage);
    cautionObject->SetActive(displayEventList.empty());
}

void ArchiveEventTopSceneController::SetAppealMessage(const std::string& message)
{
    textAppealMessage->SetText(message);
    // An empty message hides the whole balloon, not just its text.
    objectAppealMessage->SetActive(!message.empty());
}

void ArchiveEventTopSceneController::OnPanelCentered(int centeredIndex)
{
    // An index outside the panels, such as -1 or one equal to the count, leaves the shown message
    // as it was.
    if (centeredIndex >= 0 && centeredIndex < extendedScrollRect->PanelCount())
        SetAppealMessage(
            extendedScrollRect->Panel(centeredIndex)->GetComponent<ArchiveEventListItemCell>()->appealMessage);
}

void ArchiveEventTopSceneController::CharacterFilterIn(std::vector<std::string> charaCds)
{
    // Filters the full list each time, so a new choice replaces the last one and does not narrow
    // it further.
    displayEventList = FilterEvents(archiveEventList.event_list, archiveMst, charaCds);
    const bool isFiltered = !charaCds.empty() && charaCds.front() != "0";
    // The badge counts the chosen characters, not the events found: three codes show 3 even if one
    // event matches.
    filterButton->badge->SetText(isFiltered ? std::to_string(charaCds.size()) : std::string());
    filterButton->badge->SetVisibility(isFiltered);
    // Has to run before SetEventList. With three old panels left in place, the first new cell
    // would be stored as number 0 but stand at index 3.
    while (extendedScrollRect->PanelCount() > 0)
        extendedScrollRect->Remove(0);
    SetEventList();
}

void ArchiveEventTopSceneController::OnCellClick(std::string eventCd)
{
    if (IsNew(eventCd))
    {
        // Writing the key ends the event's new state for later visits too; the code is stored as
        // the value merely to have one.
        Vestra::User::PreferenceAccess::SaveValue(NewKeyOf(eventCd), eventCd);
        // The cell already on screen took its mark when it was set up, so it has to be switched
        // off by hand.
        if (const auto panel = panelNumbers.find(eventCd); panel != panelNumbers.end())
            extendedScrollRect->Panel(panel->second)->GetComponent<ArchiveEventListItemCell>()->SetNewIcon(false);
    }
    mainPanelToggle->SetIndex(static_cast<int>(MainPanelStatus::Detail));
    StartRoutine(SetupToShow(std::move(eventCd)));
}

void ArchiveEventTopSceneController::ShowDetailBackScene()
{
    // Flips the face and changes the header without rebuilding the carousel, so its cells and
    // filter remain as they were.
    mainPanelToggle->SetIndex(static_cast<int>(MainPanelStatus::List));
    SetListHeader();
}

// The detail face

Routine ArchiveEventTopSceneController::SetupToShow(std::string eventCd)
{
    // The entry waits for this event's detail: a tap before it would enter the one viewed last.
    ui->InputNG();
    // Together with the cleared handler and the disabled button, this makes sure that nothing of
    // the last event can be entered or seen while the new one loads.
    detailEvent.reset();
    entryButton->onClick.Clear();
    entryButton->SetInteractable(false);
    detailMainCanvasGroup->SetAlpha(0);
    pointText->SetText("");
    infoLimitText->SetText("");
    infoItemObject->SetActive(false);
    playPrologueButton->Owner()->SetActive(false);
    SetDetailHeader();

    {
        // Started before the banner and awaited after it, so the two loads overlap and the wait is
        // that of the longer one.
        const RoutineHandle status = StartRoutine(events->Request(eventCd, EventKind::ArchiveEvent));
        if (const auto package = packages->FindPackage<PackageTextureArchiveevent>())
            co_await package->LoadBannerImage(bannerImage, eventCd);
        // The route cells and the points further down read from the event manager, so its request
        // has to be finished by then.
        co_await status;
    }
    Common::Api::ArchiveUserDetailRequest request;
    co_await request.Request(eventCd);
    if (!request.IsSucceeded())
    {
        ui->InputOK(); // The face stays clear; its back button still leads to the list.
        co_return;
    }

    // Read after the detail request has succeeded, so that the route cells are given the story
    // list that belongs with this reply.
    const auto storyList = api->Get<Common::Api::ArchiveStoryList>();
    const auto* master = archiveMst.GetArchiveEventByEventCd(eventCd);
    // Without a master entry there are no routes or costs to show, so the face stays blank and the
    // entry disabled, as after a failed request.
    if (!master)
    {
        ui->InputOK();
        co_return;
    }
    detailEvent = *master;
    const bool isActive = IsActiveEvent(eventCd);
    // An event already entered shows the time it has left: 200000 seconds gives 2 days. Any other
    // shows how long it would stay open.
    if (isActive)
        infoLimitText->SetText(GetRemainTimeText(archiveEventList.active_event.ended_at - api->Timestamp()));
    else
    {
        const auto* entry = master->GetEntryByTimeStamp(api->Timestamp());
        // The costs stay hidden when no entry period covers the present time and when the entry is
        // free.
        infoItemObject->SetActive(entry && entry->entry_type != "free");
        infoLimitText->SetText(language->Format(LocalizeKey::LimitText, ActiveDays(archiveMst.active_time)));
    }

    prologueTicketCd = master->event_prologue_ticket_cd;
    // The prologue is offered ahead of entering, so it needs a ticket code and an event that is
    // not the active one. In other cases the button stays hidden, as set at the start.
    if (!prologueTicketCd.empty() && !isActive)
    {
        playPrologueButton->Owner()->SetActive(true);
        // The code is read from the member when the button is tapped, and the background music is
        // restored when playback ends.
        playPrologueButton->onClick.Set(
            Guard(this, [this] { PlayEpilogue(prologueTicketCd, Guard(this, [this] { sound->RestoreBgm(false); })); }));
    }

    // Awaited so that all cells exist before the layout is rebuilt and the face is shown.
    co_await BuildProgressCells(*master, storyList);
    const auto status = events->EventUserStatus();
    // Without a user status the points read 0 and not blank.
    pointText->SetText(language->Format(LocalizeKey::NumComma, status ? status->event_p : 0));
    // Comes before the scroll position is set, because a normalized position depends on the height
    // of the content, which the new cells have just changed.
    Layout::Rebuild(cellParent);
    scrollRect->SetVerticalNormalizedPosition(1);
    // Made visible after the cells and texts are in place, so the player does not see them fill in
    // one by one.
    detailMainCanvasGroup->SetAlpha(1);

    entryButtonText->SetText(
        language->LocalizeText(isActive ? LocalizeKey::DetailEventButton : LocalizeKey::DetailEntryButton));
    // Enabled last, when detailEvent is set and describes the event on the face.
    entryButton->onClick.Set(Bind(this, &ArchiveEventTopSceneController::OnClickEntry));
    entryButton->SetInteractable(true);
    ui->InputOK();
}

// Takes its arguments by value, since a coroutine that suspends must own what it reads after each
// wait.
Routine ArchiveEventTopSceneController::BuildProgressCells(ArchiveEvent event,
                                                           std::optional<Common::Api::EventStoryList> storyList)
{
    // Removes the cells of the event viewed before; without this its routes would stand above the
    // new ones.
    for (const auto& child : cellParent->Children())
        Destroy(child);
    // One flag for the whole event: any maximum above 0 selects the love point templates for all
    // its normal or versus routes.
    const bool isLovePoint = event.max_favorability_p > 0;
    for (const auto& route : event.route_name_list)
    {
        // Gives the character of one of the route's two ends, or an empty code when the event
        // manager has no name for that end.
        const auto endCharaOf = [&](Common::Api::EventStoryList::Route end) {
            const auto name = events->GetRouteEndName(route.event_route_cd, end);
            return name ? name->event_chara_cd : std::string();
        };
        Ref<ScenarioEventStoryProgressCell> base;
        std::string charaA;
        std::string charaB;
        switch (event.EventTypeCd())
        {
        // One character per route, looked up in the event's own master entry.
        case EventType::Normal:
        {
            base = isLovePoint ? cellBaseNormalLovePoint : cellBaseNormal;
            const auto* chara = event.FindEventCharaByRouteCode(route.event_route_cd);
            charaA = chara ? chara->event_chara_cd : std::string();
            break;
        }
        // Two characters per route, taken from its ends A and B and not from the route's
        // character.
        case EventType::Versus:
            base = isLovePoint ? cellBaseVsLovePoint : cellBaseVs;
            charaA = endCharaOf(Common::Api::EventStoryList::Route::A);
            charaB = endCharaOf(Common::Api::EventStoryList::Route::B);
            break;
        // Looks the character up in the event manager's current scenario event, not in the master
        // entry passed in, and has no love point variant.
        case EventType::Group:
        {
            base = cellBaseGroup;
            const auto current = events->ScenarioEvent();
            const auto* chara = current ? current->FindEventCharaByRouteCode(route.event_route_cd) : nullptr;
            charaA = chara ? chara->event_chara_cd : std::string();
            break;
        }
        // Continues the loop over the routes, not the switch, so the route is skipped before the
        // unset template could be copied.
        default: continue; // The archive keeps no other kind.
        }
        const Ref<ScenarioEventStoryProgressCell> cell = Instantiate(base, cellParent);
        cell->Owner()->SetActive(true);
        // Awaited one at a time, so the cells are created and filled in the order of the route
        // list.
        co_await cell->SetupCell(route.route_name, route.event_route_cd, charaA, charaB, storyList, false);
    }
}

void ArchiveEventTopSceneController::OnBonusListButton()
{
    // Takes the event from the event manager, which SetupToShow has asked for the event shown, and
    // not from detailEvent.
    Navigation::ScenarioEventBonusList::ChangeScene(events->eventCd, events->eventKind);
}

// The prologue

void ArchiveEventTopSceneController::PlayEpilogue(std::string ticketCd, Action endAction)
{
    // The plain function starts the routine and returns at once; a caller that has to act after
    // playback passes that as endAction.
    StartRoutine(CoPlayEpilogue(std::move(ticketCd), std::move(endAction)));
}

Routine ArchiveEventTopSceneController::CoPlayEpilogue(std::string ticketCd, Action endAction)
{
    // Hands over the story player made by the layout and this screen's own object, over which the
    // story is played.
    co_await Common::StoryPlayer::CommonStoryPlayerController::PlayOverEventScreen(
        commonStoryPlayer, Owner(), std::move(ticketCd), std::move(endAction));
}

void ArchiveEventTopSceneController::OnDestroyed()
{
    // The null checks cover a teardown in which a manager is already gone. The list is the one
    // that Init loaded, so exactly those packages are given back.
    if (packages)
        packages->UnloadPackage(usePackageList, true);
    if (sound)
        sound->RemoveAllCueSheet();
}

}
