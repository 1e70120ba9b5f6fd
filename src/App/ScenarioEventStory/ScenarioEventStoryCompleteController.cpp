/*
 * Runs the screen shown after a story ticket is finished. Initialize loads packages, requests the
 * event and reports the completion, then fills the header and queues information views in
 * infoViews, in the order in which they will be shown. The next button steps through that queue
 * while numInformations is above one; after that the same button leaves for the story list, the
 * epilogue shop or the next ticket. SetButtons picks the label and OnClickNext the action from the
 * same conditions, so the two must change together. The finished ticket comes from sceneParam,
 * while route and event state come from the event manager.
 */
#include "App/ScenarioEventStory/ScenarioEventStoryCompleteController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/CommonUI/StoryComplete/StoryCompleteHeader.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/EventStoryPlayer/ScenarioEventStoryPlayerController.h"
#include "App/Navigation/EpilogueShop.h"
#include "App/StoryScene/TicketComplete/TicketCompleteSceneContext.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::ScenarioEventStory
{

namespace
{

using Self = ScenarioEventStoryCompleteController;
using Key = Self::LocalizeKey;
using Common::ResourceDataRequest::PackageTextureChara;

constexpr char DefaultBgm[] = "1002";

// Copied into packageList by Initialize, which OnDestroyed then unloads.
const std::vector<Package> PackageList{Package::TextureScenarioEvent, Package::VoiceEvent,   Package::VoiceCommon,
                                       Package::VoiceStory,           Package::TextureItem,  Package::TextureAvatar,
                                       Package::TextureCard,          Package::TextureChara, Package::TextureStill};

bool IsCommonRoute(std::string_view routeType)
{
    // A route type that is empty counts as common, just like "0".
    return routeType.empty() || routeType == "0";
}

}

// The epilogue view

void ScenarioEventEpilogueView::Setup(const std::string& routeType, const Epilog& epilogue)
{
    // The voice is only looked up here and kept for Show. Route "a" takes the A line; every other
    // route, "c" included, takes the B line.
    leadText->SetText(languageManager->LocalizeText(EpilogueUnlock));
    descriptionText->SetText(epilogue.preview);
    voice = sceneContext->FindVoice(routeType == "a" ? HardCodeVoiceKind::Story_RouteClearA
                                                     : HardCodeVoiceKind::Story_RouteClearB,
                                    epilogue.chara_cd);
    Load(sceneContext->LoadCharaFaceImage(epilogue.chara_cd, charaImage));
    FinishSetup();
}

void ScenarioEventEpilogueView::SetupGroup(const Epilog& epilogue)
{
    leadText->SetText(languageManager->LocalizeText(EpilogueUnlock));
    descriptionText->SetText(epilogue.preview);
    // A group epilogue has no voice of its own. Resetting it keeps Show silent even if the view
    // was set up for a character before.
    voice.reset();
    FinishSetup();
}

void ScenarioEventEpilogueView::Show()
{
    AbstractInformationView::Show();
    // The voice waits until the view is ready, so it does not start over a face image that is
    // still loading.
    WhenReady(Guard(this, [this] {
        if (voice)
            sceneContext->PlayVoice(*voice);
    }));
}

// The love-point view

void ScenarioEventLovePointView::Setup(LovePoint lovePoint, std::string charaCdA, std::string charaCdB,
                                       std::string nameA, std::string nameB, int maximum)
{
    // The images load in the background through Load, and the screen's IsAllReady wait covers them
    // before anything is shown.
    Load(Prepare(lovePoint, std::move(charaCdA), std::move(charaCdB), std::move(nameA), std::move(nameB), maximum));
    FinishSetup();
}

// The strings are taken by value because the coroutine outlives the call that starts it:
// references to the caller's locals would dangle after the first suspension. Side A is finished
// before side B begins.
Routine ScenarioEventLovePointView::Prepare(LovePoint lovePoint, std::string charaCdA, std::string charaCdB,
                                            std::string nameA, std::string nameB, int maximum)
{
    co_await SetupSide({charaImageA, lovePointGaugeA, lovePointUpTextA, lovePointInfoA}, std::move(charaCdA),
                       std::move(nameA), lovePoint.A, lovePoint.GainA, maximum);
    co_await SetupSide({charaImageB, lovePointGaugeB, lovePointUpTextB, lovePointInfoB}, std::move(charaCdB),
                       std::move(nameB), lovePoint.B, lovePoint.GainB, maximum);
}

Routine ScenarioEventLovePointView::SetupSide(Side side, std::string charaCd, std::string name, int points, int gain,
                                              int maximum)
{
    // An empty character code means the side is unused, as side B is outside versus events. Its
    // info and gain text are hidden and nothing is loaded.
    if (charaCd.empty())
    {
        side.info->SetActive(false);
        side.upText->Owner()->SetActive(false);
        co_return;
    }
    co_await sceneContext->LoadCharaFaceImage(charaCd, side.image);
    // The maximum is raised to at least 1, so a master value of 0 cannot give the gauge an empty
    // range.
    side.gauge->ShowLovePoint(points, std::max(maximum, 1));
    side.upText->SetText(languageManager->Format(LovePointUp, name, gain));
}

// The screen

int Self::TitleToggleIndex(std::string_view routeType)
{
    if (routeType == "a")
        return static_cast<int>(StoryCompleteType::EventNormal);
    if (routeType == "b")
        return static_cast<int>(StoryCompleteType::EventPremium);
    if (routeType == "c")
        return static_cast<int>(StoryCompleteType::EventSecret);
    // Any other route type, the common "0" and an empty one included, gets the common title.
    return static_cast<int>(StoryCompleteType::EventCommon);
}

std::string Self::EndingName(EventType type, std::string_view routeType)
{
    LanguageManager& language = LanguageManager::Instance();
    if (type == EventType::Normal)
    {
        if (routeType == "a")
            return language.LocalizeText(Key::RouteAEnd);
        if (routeType == "b")
            return language.LocalizeText(Key::RouteBEnd);
        if (routeType == "c")
            return language.LocalizeText(Key::RouteCEnd);
        return "";
    }
    // Group events know two endings here: "a" gives the A name and everything else the B name.
    // Versus and partner events fall through to an empty name; a versus ending is found by
    // SubTitle instead.
    if (type == EventType::Group)
        return language.LocalizeText(routeType == "a" ? Key::GroupRouteAEnd : Key::GroupRouteBEnd);
    return "";
}

// Falls back to Normal while no event is loaded, so callers need no null check for the type alone.
Self::EventType Self::Type() const
{
    const auto event = events->ScenarioEvent();
    return event ? event->EventTypeCd() : EventType::Normal;
}

Routine Self::Initialize()
{
    // Without an argument the parameter keeps the value it already had.
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        sceneParam = *argument;
    // Queue and index are reset together, since infoIndex points into infoViews.
    infoViews.clear();
    infoIndex = 0;
    // Input stays off through loading and the fade. PresentBonuses turns it back on, either at
    // once or when the bonus popup finishes.
    ui->InputNG();
    co_await sceneManager->UnloadScenes();

    packageList = PackageList;
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
    // Has to follow the package load, because the cue sheets are taken from the loaded voice
    // packages.
    packages->AddVoicesToCueSheet();

    co_await events->Request(events->eventCd, events->eventKind);
    if (!events->IsSucceeded())
        co_return; // The facade's handling has taken over.
    if (!events->ScenarioEvent())
        co_return events->OnEventEndedError(); // The master no longer has the event.
    // The completion is sent only after the event is known to exist. The masters read below come
    // with this request's response.
    auto started = events->KindInfo().requests.storyComplete({}, {});
    co_await std::move(started.routine);
    if (!started.request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    ui->ShowFooter({}, {.isFooterBgShow = false});
    footer->SetUp(Common::Chrome::FooterController::SelectType::None);
    // Comes before the set-up calls, which read these masters both directly and through
    // sceneContext.
    KeepMasters();
    SetupHeader();

    const auto& ticket = sceneParam.completeTicket;
    storyProgressChapter->Setup(language->Format("CHAPTER_NO", ticket.chapter_order_no), RouteType::Route::Common,
                                ticket.ticket_order_no);
    storyProgressChapter->Owner()->SetActive(Type() != EventType::Partner);

    // All views start hidden, queued or not. Only the first queued one is shown below, and
    // OnClickNext reveals the rest one at a time.
    for (const Ref<StoryScene::AbstractInformationView>& view :
         std::initializer_list<Ref<StoryScene::AbstractInformationView>>{
             charaVoiceView, epilogueView, epilogueGroupView, lovePointView, commuPointAddView})
        view->Hide();
    // The order of these three calls is the order of display: commu points, love points, then the
    // route's voice and epilogue. A call with nothing to show queues nothing.
    SetupCommuPoints();
    SetupLovePoints();
    SetupRouteEnd();

    // Images load in parallel with the set-up, so the screen waits here and neither the first view
    // nor the fade-in shows half-loaded content.
    co_await Until([this] { return IsAllReady(); });
    numInformations = 0;
    // A view may hold several pieces of information, so taps are counted in pieces and not in
    // views. Views with 1 and 2 pieces give 3, hence two taps on next before the final buttons
    // appear.
    for (const auto& view : infoViews)
        numInformations += view->InformationCount();
    if (!infoViews.empty())
        infoViews.front()->Show();
    nextButton->onClick.Set(Bind(this, &Self::OnClickNext));
    eventMypageButton->onClick.Set(Bind(this, &Self::OnClickEventMypage));
    // Needs numInformations, so it cannot run before the count above.
    SetButtons();
    events->PlaySceneBgm("StoryComplete", DefaultBgm);
    sceneManager->DeleteSceneHistory(SceneConst::Name::ScenarioEventStoryCompleteScene, /*isAll=*/false);
    co_await ui->FadeInAndWait();
    co_await PresentBonuses();
}

void Self::KeepMasters()
{
    charaMst = api->Get<Api::CharaMst>();
    voiceMst = api->Get<Api::VoiceMst>();
    // The rookie event's request brings no commu master; its view is then left out.
    commuMst = api->GetMasterClassData<Api::CommuMst>().value_or(Api::CommuMst());
    sceneContext->presentMst = api->GetMasterClassData<Api::PresentMst>();
    sceneContext->itemMst = api->GetMasterClassData<Api::ItemMst>();
    sceneContext->cardMst = api->GetMasterClassData<Api::CardMst>();
    sceneContext->avatarMst = api->GetMasterClassData<Api::AvatarMst>();
    sceneContext->stillMst = api->GetMasterClassData<Api::StillMst>();
}

void Self::SetupHeader()
{
    // Event and status are used without a check; Initialize has already returned if the event is
    // missing. A route without a name master gets an empty name.
    const auto event = events->ScenarioEvent();
    const auto status = events->EventUserStatus();
    const auto* route = event->FindRoutenameMst(status->event_route_cd);
    storyCompleteHeader->Setup(static_cast<StoryCompleteType>(TitleToggleIndex(status->route_type)),
                               route ? route->route_name : "", SubTitle());
}

std::string Self::SubTitle() const
{
    const auto event = events->ScenarioEvent();
    const auto status = events->EventUserStatus();
    const int chapterNo = sceneParam.completeTicket.chapter_order_no;
    // Tested before the event type, so a common chapter shows just its number in every kind of
    // event.
    if (IsCommonRoute(status->route_type))
        return language->Format(Key::ReadSubTitle, chapterNo);
    switch (Type())
    {
    case EventType::Normal:
    case EventType::Group:
        return language->Format(Key::ReadSubTitleRoute, chapterNo, EndingName(Type(), status->route_type));
    case EventType::Versus:
        // A versus ending belongs to a character: both the route code and the route type have to
        // match the user's status. The first match decides, and a missing name or no match gives
        // an empty subtitle.
        for (const auto& chara : event->event_chara)
            if (chara.event_route_cd == status->event_route_cd && chara.select_route.route_type == status->route_type)
            {
                const auto name = events->GetRouteEndName(status->event_route_cd, chara.event_chara_cd);
                return name ? name->end_name : "";
            }
        return "";
    default: return "";
    }
}

void Self::AddView(Ref<StoryScene::AbstractInformationView> view)
{
    infoViews.push_back(std::move(view));
}

bool Self::IsAllReady() const
{
    if (!storyCompleteHeader->IsReady())
        return false;
    // A null entry counts as ready, so it cannot hold up the wait in Initialize.
    return std::ranges::all_of(infoViews, [](const auto& view) { return !view || view->IsReady(); });
}

void Self::SetupCommuPoints()
{
    const auto& points = sceneParam.completeTicket.commu_add_point_list;
    // Nothing is queued without a positive gain or without a commu master, and only the first
    // entry of the list is used.
    if (points.empty() || points.front().add_commu_p <= 0 || commuMst.chara_list.empty())
        return;
    const Api::CommuAddPoint point = points.front();
    // The point is captured by value, as the callback runs later, after this function's local copy
    // is gone.
    commuPointAddView->Setup(point, commuMst, api->Timestamp(),
                             Guard(this, [this, point] { NotifyCommuLevelUp(point); }));
    AddView(commuPointAddView);
}

void Self::NotifyCommuLevelUp(const Api::CommuAddPoint& point)
{
    const auto* commuChara = commuMst.GetCharaByCharaCd(point.chara_cd);
    const auto* chara = charaMst.GetByCharaCd(point.chara_cd);
    if (!commuChara || !chara)
        return;
    // The total already includes the gain, so the earlier level is looked up at total minus gain.
    // With a total of 120 and a gain of 30, the level at 90 is compared with the level at 120. A
    // jump over several levels gives one notice naming the final level.
    const int before =
        commuMst.GetLevelByCommuPoint(commuChara->level_pattern_cd, point.total_commu_p - point.add_commu_p);
    const int after = commuMst.GetLevelByCommuPoint(commuChara->level_pattern_cd, point.total_commu_p);
    if (after > before)
        Resolve<Common::UI::CommonModelessController>().CommuLaunch(
            language->Format(Key::CommuLevelUpModeleseTitle, chara->chara_name, after),
            language->LocalizeText(Key::CommuLevelUpModelessMessage));
}

void Self::SetupLovePoints()
{
    const auto& ticket = sceneParam.completeTicket;
    int gained = 0;
    // Gains are summed over all characters, and the view is left out when the sum is not positive.
    // In a versus event one side may therefore show a gain of 0 while the other rose.
    for (const auto& entry : ticket.favorability_list)
        gained += entry.add_favorability_p;
    if (gained <= 0)
        return;
    const auto event = events->ScenarioEvent();
    const auto nameOf = [this](const std::string& charaCd) {
        const auto* chara = charaMst.GetByCharaCd(charaCd);
        return chara ? chara->chara_name : std::string();
    };
    const auto sideOf = [&ticket](const auto& chara, int& points, int& gain) {
        // A missing character or one without an entry in the ticket yields 0 points and 0 gain.
        const auto* entry = chara ? ticket.GetFavorability(chara->event_chara_cd) : nullptr;
        points = entry ? entry->total_favorability_p : 0;
        gain = entry ? entry->add_favorability_p : 0;
    };
    ScenarioEventLovePointView::LovePoint love;
    std::string charaA, charaB;
    if (events->IsVersus())
    {
        const auto a = events->SelectRouteAEventCharaData();
        const auto b = events->SelectRouteBEventCharaData();
        sideOf(a, love.A, love.GainA);
        sideOf(b, love.B, love.GainB);
        charaA = a ? a->chara_cd : "";
        charaB = b ? b->chara_cd : "";
    }
    else
    {
        // With a single character only side A is filled. Side B keeps an empty code, which makes
        // SetupSide hide it.
        const auto chara = events->SelectEventChara();
        sideOf(chara, love.A, love.GainA);
        charaA = chara ? chara->chara_cd : "";
    }
    lovePointView->Setup(love, charaA, charaB, nameOf(charaA), charaB.empty() ? "" : nameOf(charaB),
                         event->max_favorability_p);
    AddView(lovePointView);
}

// Null when the selected character has no epilogue; SetButtons then hides the next button on the
// story's last ticket.
const Api::EventMst::ScenarioEvent::EventEpilogInfo::Epilog* Self::SelectedEpilogue() const
{
    const auto event = events->ScenarioEvent();
    return event->event_epilog.FindEventEpilogForEventCharaCd(events->SelectEventCharaCd());
}

void Self::SetupRouteEnd()
{
    const auto& ticket = sceneParam.completeTicket;
    const bool isPartner = Type() == EventType::Partner;
    // Before the story's last ticket only the lead text is set, and no voice or epilogue view is
    // queued.
    if (!sceneParam.IsLastTicketInStory())
    {
        leadText->SetText(isPartner ? language->Format(Key::ReadPartner, ticket.chapter_order_no)
                                    : language->Format(Key::Read, ticket.chapter_order_no, ticket.ticket_order_no));
        return;
    }
    const auto status = events->EventUserStatus();
    // Group events use the view's own group set-up. Otherwise the selected character's End voice
    // is looked up, and the view is queued only if both the timing and the voice master yield one.
    if (Type() == EventType::Group)
    {
        charaVoiceView->SetupGroup();
        AddView(charaVoiceView);
    }
    else if (const auto chara = events->SelectEventChara())
    {
        const auto* eventVoice =
            chara->FindVoiceForTiming(Api::EventMst::ScenarioEvent::EventChara::Voice::Timing::End);
        const auto* voice = eventVoice ? voiceMst.GetByVoiceCd(eventVoice->voice_cd) : nullptr;
        if (voice)
        {
            charaVoiceView->Setup(*voice);
            AddView(charaVoiceView);
        }
    }

    std::string endingName;
    // EndingName has no versus case, so the name comes from SubTitle, which searches by character.
    if (Type() == EventType::Versus)
        endingName = SubTitle();
    else
        endingName = EndingName(Type(), status->route_type);
    leadText->SetText(isPartner ? language->Format(Key::ReadPartner, ticket.chapter_order_no)
                                : language->Format(Key::ReadEpilogue, endingName));

    // The epilogue is announced only on a first clear, and only when one exists. It is queued
    // after the voice view and so appears last.
    if (ticket.IsFirstCharaClearFlg())
        if (const auto* epilogue = SelectedEpilogue())
        {
            if (Type() == EventType::Group)
            {
                epilogueGroupView->SetupGroup(*epilogue);
                AddView(epilogueGroupView);
            }
            else
            {
                epilogueView->Setup(status->route_type, *epilogue);
                AddView(epilogueView);
            }
        }
}

void Self::SetButtons()
{
    const auto& ticket = sceneParam.completeTicket;
    const auto setNext = [this](const char* key) { nextButton->SetText(language->LocalizeText(key)); };
    // Switched on first, because the last branch below may have hidden it in an earlier call.
    nextButton->Owner()->SetActive(true);
    // While more pieces remain, the button only advances and the way to the event page is hidden,
    // so the results cannot be skipped by that route.
    if (numInformations > 1)
    {
        setNext(Key::GotoNext);
        eventMypageButton->Owner()->SetActive(false);
        return;
    }
    eventMypageButton->Owner()->SetActive(true);
    if (Type() == EventType::Partner)
        setNext(Key::GotoStoryListButton);
    else if (sceneParam.IsLastTicketInStory())
    {
        // On the last ticket the button leads to the epilogue, so without one it has no target and
        // disappears.
        if (SelectedEpilogue())
            setNext(Key::GotoEpilogueButton);
        else
            nextButton->Owner()->SetActive(false);
    }
    else
        setNext(ticket.ticket_order_no == ticket.last_ticket_order_no ? Key::GotoStoryListButton
                                                                      : Key::GotoNextSceneButton);
}

Routine Self::PresentBonuses()
{
    const auto& ticket = sceneParam.completeTicket;
    std::vector<std::string> codes = ticket.route_clear_bonus;
    // Route clear bonuses come first and favorability bonuses after them, in one list for a single
    // popup.
    codes.insert(codes.end(), ticket.favorability_bonus.begin(), ticket.favorability_bonus.end());
    const auto event = events->ScenarioEvent();
    std::vector<Common::Events::ScenarioEventBaseManager::Bonus> bonuses = event->FindBonusesByEventBonusCodes(codes);
    co_await events->SetupBonusPopup(std::move(bonuses), Common::Events::BonusMasters::Read(*api));
    // With nothing to show there is no popup to give input back, so it is turned on here.
    if (events->ScenarioEventBonusPopupDataList().empty())
        co_return ui->InputOK();
    bonusPopup->Show(events->ScenarioEventBonusPopupDataList(), Guard(this, [this] { ui->InputOK(); }));
}

void Self::OnClickNext()
{
    if (numInformations > 1)
    {
        // One piece is used up per tap. The view changes only when Next returns true; otherwise
        // the same view stays on screen.
        --numInformations;
        // This is a reference into infoViews, so it must not be used once the vector has been
        // cleared below.
        const auto& shown = infoViews.at(infoIndex);
        if (shown->Next())
        {
            ++infoIndex;
            if (infoIndex < std::ssize(infoViews))
            {
                shown->Hide();
                infoViews[infoIndex]->Show();
            }
            else
                infoViews.clear();
        }
        // Refreshes the label after each step: going from 2 to 1 switches it from advancing to the
        // final action, which the following tap carries out.
        return SetButtons();
    }
    if (Type() == EventType::Partner)
        return OnClickStoryListButton();
    const auto& ticket = sceneParam.completeTicket;
    // SetButtons leaves this button visible on the last ticket only if an epilogue exists, so the
    // shop is opened with something to offer.
    if (sceneParam.IsLastTicketInStory())
        return Navigation::ScenarioEventEpilogueShop::ChangeScene(events->eventCd, events->eventKind);
    // Ticket 2 of 3 continues with the next ticket; ticket 3 of 3 ends the chapter and returns to
    // the list.
    if (ticket.ticket_order_no != ticket.last_ticket_order_no)
        return PlayNextTicket();
    OnClickStoryListButton();
}

void Self::PlayNextTicket()
{
    commuPointAddView->Hide();
    const auto player = Instantiate(scenarioEventStoryPlayController, Owner());
    // The player is created under this screen's own object, which it also receives as its
    // argument.
    player->Play(Owner());
}

void Self::OnClickEventMypage()
{
    events->ChangeSceneMypage();
}

void Self::OnClickStoryListButton()
{
    Navigation::ScenarioEventStoryList::ChangeScene(events->eventCd, events->eventKind);
}

void Self::OnDestroyed()
{
    // Unloads the list Initialize stored, and the cue sheets added from its voice packages are
    // removed with it.
    packages->UnloadPackage(packageList, /*isQueue=*/true);
    sound->RemoveAllCueSheet();
}

}
