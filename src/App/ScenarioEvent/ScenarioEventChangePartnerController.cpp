/*
 * Runs the scene in which a player picks or changes the partner of a scenario event. Initialize
 * loads the event and its packages, turns the characters into pages and fills the carousel; a
 * partner event gets a grid in front, from which OpenPartnerPage and ReturnToGrid switch to and
 * fro. A choice goes from OnSelectButton through the confirm dialog to ChangePartner, which sends
 * the request and moves to the event's home scene. Initialize sets pages, isFirstVisit and
 * isEventActive, which the later handlers rely on, so its order matters.
 */
#include "App/ScenarioEvent/ScenarioEventChangePartnerController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/EventCarousel/EventCarouselController.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/ScenarioEvent/ScenarioEventChangePartnerConfirmModalController.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"
#include "App/ScenarioEvent/ScenarioEventPeriod.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::ScenarioEvent
{

using Common::Api::EventUserStatus;
using Common::Events::EventType;
using Common::ResourceDataRequest::PackageTextureChara;
using Common::ResourceDataRequest::ScenarioTexturePackage;
using Bonus = ScenarioEventCharaDetailGridViewCell::Bonus;

namespace
{

constexpr char DefaultBgm[] = "1002";
// Up to this many characters get large cells: 4 are drawn large, 5 small.
constexpr int LargeCellRange = 4;

// Gives a copy of the first bonus in list order that has the type and passes the test, or nullopt,
// which leaves a page's slot empty.
template <class Test>
std::optional<Bonus> FirstBonus(const Common::Api::EventMst::ScenarioEvent& event, std::string_view type, Test test)
{
    for (const Bonus& bonus : event.bonus_list)
        if (bonus.bonus_type == type && test(bonus))
            return bonus;
    return std::nullopt;
}

}

Routine ScenarioEventChangePartnerController::Initialize()
{
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    // Input stays blocked through the whole setup; the last lines give it back, or open the guide
    // instead on a first visit.
    ui->InputNG();
    {
        const RoutineHandle unload = sceneManager->UnloadScenes();
        co_await events->Request(param.eventCd, param.eventKind);
        co_await unload;
    }
    // The master is read only once the status has come.
    if (!events->IsSucceeded())
        co_return; // The manager's notice takes over.
    if (!events->ScenarioEvent())
        co_return events->OnEventEndedError(); // The master no longer has the event.
    const auto event = events->ScenarioEvent();
    const auto status = events->EventUserStatus();
    auto started = events->KindInfo().requests.changePartner(
        {.eventCd = event->event_cd, .eventRouteCd = status->event_route_cd, .eventType = event->EventTypeCd()}, {});
    packageList.push_back(events->GetEventPackage());
    for (const Package kind : ScenarioEventCharaDetailGridViewCell::GetPackageList())
        packageList.push_back(kind);
    packageList.push_back(Package::TextureStoryChara);
    {
        // The load is started before the request is awaited, so the two overlap: if they take 2
        // and 3 seconds, the wait is about 3, not 5.
        const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true}));
        co_await std::move(started.routine);
        co_await loading;
    }
    if (!started.request.IsSucceeded())
        co_return; // The request layer's notice takes over.
    // The event can end while the request is under way, so its period is tested after the answer
    // and before anything is built.
    if (!events->IsEventActive())
        co_return events->OnEventEndedError();

    masters = Common::Events::BonusMasters::Read(*api);
    eventStoryList = api->Get<Common::Api::EventStoryList>(events->KindInfo().actions.storyList);
    if (event->EventTypeCd() == EventType::Partner)
        partnerStatus = api->Get<Common::Api::EventRankingPartnerStatus>();
    isEventActive = events->IsEventActive();
    packages->AddVoicesToCueSheet();

    isFirstVisit = status->user_status == EventUserStatus::Status::First;
    progressCheckButton->Owner()->SetActive(!isFirstVisit);
    SetHeader(false);
    ui->ShowHeaderFooter();
    footer->SetActiveBg(false);
    footer->SetUp(FooterTab::None);
    ShowEndDate();
    // The logo loads on its own; the fade-in does not wait for it.
    if (const auto package = packages->FindPackage(events->GetEventPackage()).As<ScenarioTexturePackage>())
        StartRoutine(package->LoadLogoImage(logoImage, event->event_cd));
    SetBackKey();
    if (!event->event_chara.empty())
        SetupButton(event->event_chara.front().event_route_cd);

    // Must come before the page handler and SetData, which both index into pages.
    pages = BuildPageData();
    charaViewController->onPageChanged = Guard(this, [this](int index) {
        if (index < static_cast<int>(pages.size()))
            SetupButton(pages[static_cast<std::size_t>(index)].EventRouteCd);
    });
    // The view calls back with a page object and an index, and the cell is filled from the entry
    // of pages at that index.
    co_await charaViewController->SetData(static_cast<int>(pages.size()), [this](Ref<SceneObject> page, int index) {
        const auto cell = page->GetComponent<ScenarioEventCharaDetailGridViewCell>();
        cell->itemDetailModal = itemDetailModal;
        return cell->SetupCell(pages[static_cast<std::size_t>(index)], eventStoryList, masters);
    });

    // One handler serves both buttons. It looks up the active page at the moment of the tap, not
    // when the handler is set.
    const auto choose = Guard(this, [this] {
        if (const EventChara* chara = CharaOfActivePage())
            StartRoutine(OnSelectButton(*chara));
    });
    selectButton->onClick.Add(this, choose);
    vsSelectButton->onClick.Add(this, choose);
    progressCheckButton->onClick.Add(
        this, Guard(this, [this] {
            storyProgressModalController->StartRoutine(
                storyProgressModalController->SetupToShow(eventStoryList, partnerStatus, masters->charaMst));
        }));
    events->PlaySceneBgm("ChangePartner", DefaultBgm);

    const bool isPartnerEvent = event->EventTypeCd() == EventType::Partner;
    if (isPartnerEvent)
        co_await BuildPartnerGrid();
    // The areas are switched once the grid has been built and before the fade-in, so its cells are
    // in place when the screen appears.
    charaListArea->SetActive(isPartnerEvent);
    charaDetailArea->SetActive(!isPartnerEvent);
    co_await ui->FadeInAndWait();
    if (isFirstVisit)
        StartRoutine(ShowGuideModal({}));
    else
        ui->InputOK();
}

// Makes one page for a character, or one for a route where the event type says so, and switches
// the select buttons to match. The order follows event_chara, and the carousel's page index is the
// index into this list.
std::vector<PageData> ScenarioEventChangePartnerController::BuildPageData() const
{
    const auto event = events->ScenarioEvent();
    const EventType type = event->EventTypeCd();
    std::vector<PageData> result;
    // A birthday event has no pages, and this early return also leaves both select buttons as they
    // were.
    if (type == EventType::Birthday)
        return result;
    const bool perRoute = events->TypeInfo().pagesPerRoute;
    for (const EventChara& chara : event->event_chara)
    {
        // On such a route the character of type B stands for the page. With two routes that hold
        // an A and a B each, four characters give two pages.
        if (perRoute && chara.select_route.route_type != EventUserStatus::RouteTypeB)
            continue;
        // A missing route or scene setting is allowed: the page then has an empty title or
        // background code.
        const auto* route = event->FindRoutenameMst(chara.event_route_cd);
        const auto* setting = event->FindSceneSettingByEventCharaCode(chara.event_chara_cd);
        PageData page{.CharaCd = chara.chara_cd,
                      .EventCharaCd = chara.event_chara_cd,
                      .EventRouteCd = chara.event_route_cd,
                      .Preview = chara.preview,
                      .RouteTitle = route ? route->route_name : std::string(),
                      .BgCd = setting ? setting->bg_cd : std::string(),
                      .PrologueTicketCd = chara.prologue_ticket_cd,
                      .Type = type};
        const auto ofChara = [&](const std::string& code) {
            return [code](const Bonus& bonus) { return bonus.event_chara_cd == code; };
        };
        // Accepts a bonus of any character that shares this page's route, so a group's bonus is
        // found whichever member it is listed under.
        const auto onRoute = [&](const Bonus& bonus) {
            return std::ranges::any_of(event->event_chara, [&](const EventChara& other) {
                return other.event_route_cd == chara.event_route_cd && other.event_chara_cd == bonus.event_chara_cd;
            });
        };
        switch (type)
        {
        case EventType::Normal:
            page.APresentItemInfo = FirstBonus(*event, SweetEnd, ofChara(chara.event_chara_cd));
            page.BPresentItemInfo = FirstBonus(*event, PremierEnd, ofChara(chara.event_chara_cd));
            page.CPresentItemInfo = FirstBonus(*event, SecretEnd, ofChara(chara.event_chara_cd));
            break;
        case EventType::Versus:
        {
            // A versus page joins two characters: the sweet bonus comes from the route's type A
            // character, the premier one from the page's own. Without a type A character the first
            // slot stays empty.
            const auto sweet = std::ranges::find_if(event->event_chara, [&](const EventChara& other) {
                return other.event_route_cd == chara.event_route_cd &&
                       other.select_route.route_type == EventUserStatus::RouteTypeA;
            });
            if (sweet != event->event_chara.end())
                page.APresentItemInfo = FirstBonus(*event, SweetEnd, ofChara(sweet->event_chara_cd));
            page.BPresentItemInfo = FirstBonus(*event, PremierEnd, ofChara(chara.event_chara_cd));
            break;
        }
        case EventType::Group:
            page.APresentItemInfo = FirstBonus(*event, SweetEnd, onRoute);
            page.BPresentItemInfo = FirstBonus(*event, PremierEnd, onRoute);
            page.CPresentItemInfo = FirstBonus(*event, SecretEnd, onRoute);
            // The route's own picture carries its characters.
            page.BgCd = chara.event_route_cd;
            break;
        // Partner pages carry no bonus. Birthday has already returned above and stands here to
        // complete the switch.
        case EventType::Partner:
        case EventType::Birthday: break;
        }
        result.push_back(std::move(page));
    }
    selectButton->Owner()->SetActive(!perRoute);
    vsSelectButton->Owner()->SetActive(perRoute);
    return result;
}

// Callers must test for null: with no pages even index 0 is past the end, as 0 >= 0.
const ScenarioEventChangePartnerController::EventChara* ScenarioEventChangePartnerController::CharaOfActivePage() const
{
    const int index = charaViewController->ActiveDataIndex();
    if (index >= static_cast<int>(pages.size()))
        return nullptr;
    const auto event = events->ScenarioEvent();
    return event->FindEventCharaByEventCharaCd(pages[static_cast<std::size_t>(index)].EventCharaCd);
}

// Sets the header for the grid or for a page. On a partner event's page, told by the locked view,
// back returns to the grid. On a first visit the back button shows just there, since it leads to
// the grid and not out of the scene.
void ScenarioEventChangePartnerController::SetHeader(bool onGrid)
{
    const bool onPartnerPage =
        !onGrid && events->ScenarioEvent()->EventTypeCd() == EventType::Partner && charaViewController->IsLocked();
    Common::Chrome::HeaderOptions options{.backButton = !isFirstVisit || onPartnerPage,
                                          .helpCb = Bind(this, &ScenarioEventChangePartnerController::OnHelpButton)};
    if (onPartnerPage)
        options.backButtonCb = Bind(this, &ScenarioEventChangePartnerController::ReturnToGrid);
    header->SetUpHeaderUI(onGrid ? language->LocalizeText(LocalizeKey::Title) : std::string(), std::move(options));
    header->SetActiveBg(onGrid);
}

void ScenarioEventChangePartnerController::SetBackKey()
{
    // A first visit is not left before a partner is chosen.
    if (isFirstVisit)
        Resolve<VestraAppManager>().SetBackKeyEvent(Guard(this, [this] { textModal->ShowNotBackKey(); }));
}

void ScenarioEventChangePartnerController::ShowEndDate()
{
    eventEndDateTimeText->SetText(EventPeriodText(*events, *language, isEventActive));
}

void ScenarioEventChangePartnerController::SetupButton(const std::string& routeCd)
{
    const auto status = events->EventUserStatus();
    // Blocks the route in progress. While r1 is being played, r1's page has a dead button and r2's
    // a live one; once the status is past its end, r1 can be chosen again.
    const bool isPlaying = status && routeCd == status->event_route_cd && !status->IsPostEnd();
    selectButton->SetInteractable(!isPlaying);
    vsSelectButton->SetInteractable(!isPlaying);
}

// The partner grid of a partner event

Routine ScenarioEventChangePartnerController::BuildPartnerGrid()
{
    const auto event = events->ScenarioEvent();
    const bool isLarge = static_cast<int>(event->event_chara.size()) <= LargeCellRange;
    SetHeader(true);
    for (const auto& arrow : arrows)
        arrow->SetActive(false);
    // The two bases are templates: they stay hidden, and each copy is switched on after it has
    // been made.
    selectItemBase->Owner()->SetActive(false);
    selectLargeItemBase->Owner()->SetActive(false);
    const auto& base = isLarge ? selectLargeItemBase : selectItemBase;
    selectItemParent->SetActive(!isLarge);
    selectLargeItemParent->SetActive(isLarge);
    const auto status = events->EventUserStatus();
    const auto package = packages->FindPackage<PackageTextureChara>();
    for (const EventChara& chara : event->event_chara)
    {
        const Ref<ScenarioEventChangePartnerCharaListItem> item =
            Instantiate(base, isLarge ? selectLargeItemParent : selectItemParent);
        item->Owner()->SetActive(true);
        item->Thumbnail->Owner()->SetActive(false);
        if (package)
        {
            const Ref<RawImage> thumbnail = item->Thumbnail;
            const auto show = [thumbnail](TexturePtr texture) {
                // The load can end after the item is gone, so the callback tests the reference
                // before use.
                if (!thumbnail)
                    return;
                thumbnail->SetTexture(texture);
                thumbnail->Owner()->SetActive(true);
            };
            // Not awaited: the pictures load side by side and the grid is ready without them.
            StartRoutine(isLarge ? package->LoadScenarioChangePartnerLargeThumbnail(show, chara.chara_cd)
                                 : package->LoadScenarioChangePartnerThumbnail(show, chara.chara_cd));
        }
        item->ClearIcon->SetActive(eventStoryList && eventStoryList->IsAnyRouteClear(chara.event_route_cd));
        item->SelectIcon->SetActive(status->event_route_cd == chara.event_route_cd && !status->IsPostEnd());
        item->PointText->SetText(
            std::to_string(partnerStatus ? partnerStatus->GetMinigamePByEventCharaCd(chara.event_chara_cd) : 0));
        // The route is copied into the handler, as the tap comes after the loop has ended.
        item->Button->onClick.Add(this, Guard(this, [this, route = chara.event_route_cd] { OpenPartnerPage(route); }));
    }
    co_return;
}

void ScenarioEventChangePartnerController::OpenPartnerPage(std::string eventRouteCd)
{
    charaListArea->SetActive(false);
    charaDetailArea->SetActive(true);
    // Comes before SetHeader, which reads the view's lock to tell whether back should lead to the
    // grid.
    SetPageByEventRouteCd(eventRouteCd);
    SetHeader(false);
    Resolve<VestraAppManager>().SetBackKeyEvent(Bind(this, &ScenarioEventChangePartnerController::ReturnToGrid));
}

void ScenarioEventChangePartnerController::SetPageByEventRouteCd(const std::string& eventRouteCd)
{
    // Takes the first page with this route; if there is none, the view keeps its page.
    const auto page = std::ranges::find(pages, eventRouteCd, &PageData::EventRouteCd);
    if (page != pages.end())
        charaViewController->SetPage(static_cast<int>(page - pages.begin()), true);
}

void ScenarioEventChangePartnerController::ReturnToGrid()
{
    SetHeader(true);
    charaListArea->SetActive(true);
    charaDetailArea->SetActive(false);
    // Replaces the back key set by OpenPartnerPage: a first visit gets the notice again, a later
    // one the header's default way back.
    if (isFirstVisit)
        SetBackKey();
    else
        Resolve<VestraAppManager>().SetBackKeyEvent(Guard(this, [this] { header->DefaultBack(); }));
}

// Choosing

Routine ScenarioEventChangePartnerController::OnSelectButton(EventChara chara)
{
    ui->InputNG();
    const auto* route = events->ScenarioEvent()->FindRoutenameMst(chara.event_route_cd);
    // Nothing is sent yet: the request goes out if the player confirms. The handler keeps its own
    // copy of the route code, since this routine may have ended by then.
    co_await changePartnerConfirmModalController->SetupToShow(
        Guard(this, [this, routeCd = chara.event_route_cd] { ChangePartnerRequest(routeCd); }), chara.chara_cd,
        route ? route->route_name : std::string(), chara.event_route_cd);
}

void ScenarioEventChangePartnerController::ChangePartnerRequest(std::string routeCd)
{
    // Blocks input again for the time of the request, because the dialog has closed by way of its
    // button.
    ui->InputNG();
    StartRoutine(ChangePartner(std::move(routeCd)));
}

Routine ScenarioEventChangePartnerController::ChangePartner(std::string routeCd)
{
    const auto& kind = events->KindInfo();
    auto started =
        kind.requests.charaChange({.eventCd = events->ScenarioEvent()->event_cd, .eventRouteCd = routeCd}, {});
    co_await std::move(started.routine);
    if (!started.request.IsSucceeded())
    {
        // Failures are sorted step by step: those the common notice covers, then an event that is
        // over, and last any other refusal.
        if (!started.request.IsRecoverable())
            co_return; // The common notice takes over.
        const auto& error = started.request.RecoverableError();
        // Each kind refuses a change with its own code once its event is over.
        if (events->IsNotInPeriod(error))
            co_return events->OnRecoverableError(error);
        // A refusal that the manager has no message for is told as the server words it, and the choice stays open.
        textModal->ShowMessage(ModalSize::Small, language->LocalizeText("SCENARIO_EVENT_CHANGE_PARTNER_ERROR_TITLE"),
                               error.message);
        // Gives back the input that ChangePartnerRequest took, as the scene stays open.
        ui->InputOK();
        co_return;
    }
    // Tested after a success too, since the period can run out during the request.
    if (!events->IsEventActive())
        co_return events->OnEventEndedError();
    // For kinds that start over with a new partner, the next ticket number goes back to 1 before
    // the home scene opens.
    if (kind.partnerChangeRestartsTickets)
        kind.setNextTicketNo(1);
    // Stored before the scene change, so the manager already holds the new bonuses when the home
    // scene opens.
    events->SetEventBonusCdList(api->Get<Common::Api::EventCharaChange>(kind.actions.charaChange).bonus_list);
    events->ChangeSceneMypage();
}

// The guide and the help

Routine ScenarioEventChangePartnerController::ShowGuideModal(Action closeEndAction)
{
    co_await guideModalController->Open(ScenarioEventGuideModalController::Guide::EventDescription,
                                        ScenarioEventGuideModalController::Guide::EventDescription,
                                        std::move(closeEndAction));
}

void ScenarioEventChangePartnerController::OnHelpButton()
{
    basicWebViewModal->ShowSitePage(events->GetTutorialUrlLocalizeKey(), events->KindInfo().texts.helpTitle);
}

void ScenarioEventChangePartnerController::OnDestroyed()
{
    // Also covers a setup that gave up early: the list then holds what had been added by that
    // point, perhaps nothing.
    if (packages)
        packages->UnloadPackage(packageList, true);
}

}
