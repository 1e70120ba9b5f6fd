/*
 * Runs the bonus-list screen for either a collect or a party event, steered by a table of function
 * pointers so that one loading routine serves both. Init walks a fixed chain of event status,
 * packages, bonus list, rows, then tabs and fade-in, and stops early when there is no event to
 * show or the list request fails. The row data comes ready-made from the tab builders, and
 * BuildTab turns it into cells under four contents that share one scroll view. Selecting a tab
 * afterwards only switches which content is active and moves the scroll position.
 */
#include "App/EventBonusList/EventBonusListController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Api/Request/PartyEventRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/SlideShow/ImageSlideShowView.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::EventBonusList
{

namespace
{

using namespace Common::ResourceDataRequest;
using Common::Events::StartedRequest;

constexpr char DefaultBgm[] = "1002";

const std::vector<Package> ItemPackages{Package::TextureItem, Package::TextureAvatar, Package::TextureCard,
                                        Package::TextureStill};

template <class Request, class... Args>
StartedRequest StartRequest(const Args&... args)
{
    Request request;
    Routine routine = request.Request(args...);
    return {request, std::move(routine)};
}

/// Both kinds of package hold the two folders of samples.
template <class Package>
Routine LoadPickups(std::function<void(PickupPictures)> callback, std::string eventCd)
{
    // Without the package both lists stay none and the callback still runs, so the caller can hide
    // both slideshows. The lambdas may write to the local pictures by reference because each load
    // is awaited before the routine goes on.
    const auto package = Resolve<PackageDataManager>().FindPackage<Package>();
    PickupPictures pictures;
    if (package)
    {
        co_await package->LoadPickupMainTexture(
            [&](std::optional<std::vector<TexturePtr>> loaded) { pictures.pickups = std::move(loaded); }, eventCd);
        co_await package->LoadPickupAvatarTexture(
            [&](std::optional<std::vector<TexturePtr>> loaded) { pictures.avatars = std::move(loaded); }, eventCd);
    }
    Invoke(callback, std::move(pictures));
}

void ShowSlides(const Ref<SceneObject>& frame, const Ref<ImageSlideShowView>& slides,
                std::optional<std::vector<TexturePtr>> pictures)
{
    // The frame follows whether a folder was there, so none hides the panel as well as the
    // pictures.
    frame->SetActive(pictures.has_value());
    if (pictures)
        slides->SetTextureList(std::move(*pictures));
}

// The collect event

CollectEventManager& Collect()
{
    return CollectEventManager::Instance();
}

ItemEventTabs CollectTabs(const ApiRequestManager& api, LanguageManager& /*language*/)
{
    using PlayEventType = Common::Api::CollectMst::CollectEvent::PlayEventType;
    const auto& manager = Collect();
    const auto& event = *manager.collectEvent;
    const auto earlyList = api.Get<Common::Api::CollectBonusEarlyList>();
    // Only vote and contribute events have their vote status read; for other types a null pointer
    // goes on, and the rows that depend on votes count 0. The optional lives until the builder has
    // returned, which keeps the pointer valid for the call.
    std::optional<Common::Api::CollectRankingVoteStatus> voteStatus;
    if (event.EventType() == PlayEventType::Vote || event.EventType() == PlayEventType::Contribute)
        voteStatus = api.Get<Common::Api::CollectRankingVoteStatus>();
    return CollectBonusTabs(event, {.status = *manager.collectUserStatus,
                                    .earlyList = earlyList,
                                    .voteStatus = voteStatus ? &*voteStatus : nullptr,
                                    .showsEarlyLimit = manager.IsEventEntry() && manager.IsEventRankingActive()});
}

// The party event

PartyEventManager& Party()
{
    return PartyEventManager::Instance();
}

ItemEventTabs PartyTabs(const ApiRequestManager& api, LanguageManager& language)
{
    const auto& manager = Party();
    const auto earlyList = api.Get<Common::Api::PartyBonusEarlylist>();
    return PartyBonusTabs(*manager.partyEvent,
                          {.status = *manager.partyUserStatus,
                           .earlyList = earlyList,
                           .showsEarlyLimit = manager.IsEventEntry() && manager.IsEventRankingActive(),
                           .rankingTitle = language.LocalizeText(PartyRankingTitle)});
}

}

// The lambdas capture nothing, which lets them convert to the plain function pointers of the kind.
// They look the manager up at each call, so defining this constant touches no manager.
const ItemEventBonusListKind CollectEventBonusList{
    .titleKey = CollectBonusListKeys::SceneTitle,
    .lastTabKey = "COLLECT_EVENT_BONUS_LIST_TAB_COLLECT",
    .cellKeys = {.playStory = CollectBonusListKeys::PlayStory,
                 .readLetter = CollectBonusListKeys::ReadLetter,
                 .itemNum = CollectBonusListKeys::ItemNum},
    .hidesOutsideBand = true,
    .eventPackage = Package::TextureEventCollectEvent,
    .packages = {Package::TextureEventCollectEvent, Package::TextureItem, Package::TextureAvatar, Package::TextureCard,
                 Package::TextureStill},
    .currentEventCd = [] { return Collect().eventCd; },
    .requestStatus = [](std::string eventCd) { return Collect().Request(std::move(eventCd)); },
    .isEventKnown = [] { return Collect().collectEvent && Collect().collectUserStatus; },
    .showEventEnded = [] { Collect().ShowEventEndedError(); },
    .requestBonusList =
        [](const std::string& eventCd) {
            return StartRequest<Common::Api::CollectEventBonusListRequest>(eventCd,
                                                                           Collect().collectEvent->EventType());
        },
    .tabs = CollectTabs,
    .loadPickups = LoadPickups<PackageTextureCollectevent>,
    .playBgm = [] { Collect().PlaySceneBgm(Common::Api::EventBgm::SceneCd::BonusList, DefaultBgm); },
};

const ItemEventBonusListKind PartyEventBonusList{
    .titleKey = "PARTY_EVENT_BONUS_LIST_TITLE",
    .lastTabKey = "PARTY_EVENT_BONUS_LIST_TAB_POINT",
    .cellKeys = {.playStory = "PARTY_EVENT_BONUS_LIST_PLAY_STORY_BUTTON_TEXT",
                 .readLetter = "PARTY_EVENT_BONUS_LIST_READ_LETTER_BUTTON",
                 .itemNum = "PARTY_EVENT_BONUS_LIST_ITEM_NUM"},
    .hidesOutsideBand = false,
    .eventPackage = Package::TexturePartyEvent,
    .packages = {Package::TexturePartyEvent, Package::TextureItem, Package::TextureAvatar, Package::TextureCard,
                 Package::TextureStill},
    .currentEventCd = [] { return Party().eventCd; },
    .requestStatus = [](std::string eventCd) { return Party().Request(std::move(eventCd)); },
    .isEventKnown = [] { return Party().partyEvent && Party().partyUserStatus; },
    .showEventEnded = [] { Party().ShowEventEndedError(); },
    .requestBonusList =
        [](const std::string& eventCd) { return StartRequest<Common::Api::PartyEventBonusListRequest>(eventCd); },
    .tabs = PartyTabs,
    .loadPickups = LoadPickups<PackageTexturePartyevent>,
    .playBgm = [] { Resolve<SystemSoundManager>().PlayBgm(DefaultBgm, true); },
};

// Loading

Routine EventBonusListController::Init()
{
    ui->InputNG();
    co_await sceneManager->UnloadScenes();
    // Opened by a page's action, the list may find no event that the player was in.
    const std::string eventCd = kind->currentEventCd();
    if (eventCd.empty())
        co_return kind->showEventEnded();
    // The status first: the collect manager loads the item package on its way, which would unload the others.
    co_await kind->requestStatus(eventCd);
    // The calls below dereference the manager's event and user status, so both must be present
    // from here on.
    if (!kind->isEventKnown())
        co_return kind->showEventEnded();
    co_await packageDataManager->LoadPackageCoroutine(kind->packages, {.isAutoUnload = true});
    packageDataManager->UnloadPackage(kind->packages, true);

    auto started = kind->requestBonusList(eventCd);
    // Only the routine is moved out; the request stays in started so that its outcome can be read
    // afterwards.
    co_await std::move(started.routine);
    if (!started.request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    cellKeys = kind->cellKeys;
    ReadRecords(kind->eventPackage, eventCd, kind->packages);
    tabs = kind->tabs(*api, *language);

    pickupContent->SetActive(true);
    co_await kind->loadPickups(
        Guard(this,
              [this](PickupPictures pictures) {
                  // Without its "meta.json" a folder has no pictures, and its slideshow hides.
                  ShowSlides(pickupSlideFrame, pickupImageSlideShowView, std::move(pictures.pickups));
                  ShowSlides(avatarSlideFrame, avatarImageSlideShowView, std::move(pictures.avatars));
              }),
        eventCd);

    // All four contents stay inactive while their rows are created; TabSelectExec below turns on
    // the selected one.
    for (const auto& content : {pickupContent, storyBonusContent, avatarBonusContent, lastBonusContent})
        content->SetActive(false);
    for (const auto& rowTemplate : {clearBonusCellBase, rankingBonusCellBase, bonusCellBase})
        rowTemplate->Owner()->SetActive(false);

    // The pickup tab is finished on its own before the others start. Those three may then
    // interleave, and the awaits make sure that each has finished before the tabs are set up.
    co_await BuildTab(pickupContent, nullptr, tabs.pickup, 0, false);
    {
        const RoutineHandle story =
            StartRoutine(BuildTab(storyBonusContent, storyCategory, tabs.story, tabs.storyCategoryAt, false));
        const RoutineHandle avatar =
            StartRoutine(BuildTab(avatarBonusContent, avatarCategory, tabs.avatar, tabs.avatarCategoryAt, false));
        const RoutineHandle last = StartRoutine(BuildTab(lastBonusContent, nullptr, tabs.last, 0, true));
        co_await story;
        co_await avatar;
        co_await last;
    }

    // The button order here, the indices passed to SelectTab and the order of tabContentObjectList
    // must agree: index 2, say, is the avatar button, its click handler and avatarBonusContent.
    tagTypeGroup->Setup(
        std::vector<Ref<CommonButton>>{tabPickupButton, tabStoryBonusButton, tabAvatarBonusButton, tabLastBonusButton});
    tagTypeGroup->SetSelect(tabPickupButton);
    tabPickupButton->onClick.Add(this, Bind(this, &EventBonusListController::OnClickTabPickupButton));
    tabStoryBonusButton->onClick.Add(this, Bind(this, &EventBonusListController::OnClickTabStoryBonusButton));
    tabAvatarBonusButton->onClick.Add(this, Bind(this, &EventBonusListController::OnClickTabAvatarBonusButton));
    tabLastBonusButton->onClick.Add(this, Bind(this, &EventBonusListController::OnClickTabLastBonusButton));
    tabContentObjectList = {pickupContent, storyBonusContent, avatarBonusContent, lastBonusContent};
    // Must follow the filling of tabContentObjectList; with an empty list the range check would
    // return and no content would be shown.
    TabSelectExec();

    header->SetUpHeaderUI(language->LocalizeText(kind->titleKey),
                          {.backButtonCb = Bind(this, &EventBonusListController::OnBackButton)});
    ui->ShowHeaderFooter();
    footer->SetUp(FooterTab::None);
    Resolve<VestraAppManager>().SetBackKeyEvent(Bind(this, &EventBonusListController::OnBackButton));
    kind->playBgm();
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
}

// Kinds without a template of their own fall back to the clear one. The collect and party tab
// builders make only clear, ranking and bonus rows.
Ref<EventBonusListRootCell> EventBonusListController::TemplateOf(RowKind rowKind) const
{
    switch (rowKind)
    {
    case RowKind::Ranking: return rankingBonusCellBase;
    case RowKind::Bonus: return bonusCellBase;
    default: return clearBonusCellBase;
    }
}

// Creates and fills one row after another, in the order of the list. The arguments are taken by
// value because a coroutine keeps such copies in its frame, where references could be left
// dangling at a suspension. With 5 rows and categoryAt 2, rows 0 and 1 are created, the heading is
// moved to the end, and rows 2 to 4 land behind it.
Routine EventBonusListController::BuildTab(Ref<SceneObject> content, Ref<SceneObject> category,
                                           std::vector<BonusRow> rows, std::size_t categoryAt, bool keepsReached)
{
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        // The category heading follows the early rows.
        if (category && index == categoryAt)
            category->SetAsLastSibling();
        const auto cell = CreateRow(TemplateOf(rows[index].kind), content, rows[index]);
        // An empty lastReachedRow equals no index, so nothing is kept when no row was reached. The
        // index counts rows of tabs.last, which is why only that tab passes keepsReached.
        if (keepsReached && tabs.lastReachedRow == index)
            lastReachedRow = cell->Owner();
        co_await FillRow(cell, rows[index]);
    }
    // With no rows after the early ones the loop never meets categoryAt, so the heading is moved
    // here; 2 rows with categoryAt 2, or an empty list, end up this way.
    if (category && categoryAt >= rows.size())
        category->SetAsLastSibling();
}

// Tabs

void EventBonusListController::SelectTab(int index)
{
    tagTypeGroup->SetSelect(index);
    TabSelectExec();
}

void EventBonusListController::TabSelectExec()
{
    const int selected = tagTypeGroup->GetSelectIndex();
    if (selected < 0 || selected >= std::ssize(tabContentObjectList))
        return;
    const Ref<SceneObject>& shown = tabContentObjectList[static_cast<std::size_t>(selected)];
    for (const auto& content : tabContentObjectList)
        content->SetActive(content == shown);
    // The newly shown content changes the scroll height, so the layout is rebuilt before any
    // heights are measured for the position.
    Layout::Rebuild(scrollRect->Owner());
    // The last tab opens at the player's latest reached reward; the others, and a last tab without
    // one, start at the top, which is position 1.
    if (shown == lastBonusContent && lastReachedRow)
        SetVerticalNormalizedPosition(lastReachedRow);
    else
        scrollRect->SetVerticalNormalizedPosition(1);
}

float EventBonusListController::VerticalPositionFor(float contentHeight, float viewHeight, float rowTop)
{
    return std::clamp((contentHeight + rowTop - viewHeight) / (contentHeight - viewHeight), 0.0f, 1.0f);
}

void EventBonusListController::SetVerticalNormalizedPosition(const Ref<SceneObject>& row)
{
    const float contentHeight = scrollRect->content->Size().y;
    const float viewHeight = scrollRect->View()->Size().y;
    // Content that fits the view has nothing to scroll, and equal heights would divide by 0.
    if (contentHeight <= viewHeight)
        return;
    // The row's top edge in the content, whose top is at 0 and which grows downwards.
    const Vec3 top = scrollRect->content->ToLocal(row->ToWorld({0, row->LocalRect().Max().y, 0}));
    const Rect content = scrollRect->content->LocalRect();
    // Subtracting the content's own top makes the value independent of its pivot: a local top of
    // 400 in a content that reaches up to 1000 gives -600.
    scrollRect->SetVerticalNormalizedPosition(VerticalPositionFor(contentHeight, viewHeight, top.y - content.Max().y));
}

void EventBonusListController::OnBackButton()
{
    header->DefaultBack();
}

}
