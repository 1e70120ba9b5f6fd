/*
 * Brings the event's home page up in one long routine: it fetches the event, lets a first visit be
 * redirected or a choice be recorded, copies the event and the player's status into members, and
 * then builds either the entry page or the main page. Both builders end in the same finish, which
 * fades the page in and then either gives input back or opens the first-visit dialogs. Input is
 * off from the start, so a path that stays on this page has to reach that finish or the handler
 * for a refused choice. The order is binding, since the character choice reads the copied status
 * and the builders read the chosen character, the loaded packages and the response lists.
 */
#include "App/CollectEvent/CollectEventMypageController.h"

#include "App/Banner/BannerListController.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/CommonScene/MenuModalController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/Navigation.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/UnixTime.h"

// The entry to the collect event's home page: where a first visit leads, the resources, the requests, the character
// and background of each kind, the entry page, the prologue and the fade-in.
namespace App::CollectEvent
{

namespace UserConfig = Common::User::UserConfig;
namespace TimeLog = Common::Utility::TimeLog;
namespace UnixTime = Vestra::Utilities::UnixTime;
using Common::ResourceDataRequest::PackageTextureChara;
using Common::ResourceDataRequest::PackageTextureCollectevent;
using Common::ResourceDataRequest::PackageTextureStoryBg;

namespace
{

constexpr char DefaultBgm[] = "1002";
/// Vote and contribute events with this many characters or fewer show large thumbnails in their dialog.
constexpr std::size_t LargeThumbnailCount = 4;

// Wanted by an event of any kind. Initialize works on a copy, to which it adds the character
// textures for kinds with votes.
const std::vector<Package> BasePackages{Package::TextureEventCollectEvent,
                                        Package::VoiceEvent,
                                        Package::VoiceCommon,
                                        Package::VoiceStory,
                                        Package::TextureStoryBg,
                                        Package::TextureItem,
                                        Package::TextureAvatar,
                                        Package::TextureCard,
                                        Package::TextureBanner,
                                        Package::TextureStill};

}

// Each step feeds the next: the status is fetched before the routing, the routing settles before
// the event is copied, and the packages are in before voices, logo and page pictures are used. An
// early co_return leaves the page unbuilt.
Routine CollectEventMypageController::Initialize()
{
    // Both conditions are read through `this` at the moment of the call, so a dialog opened later
    // silences the lines without a new Init.
    voiceLines->Init({.message = messageText,
                      .isSilenced = [this] { return menu->IsLoginBonusConfShow() || isOpeningSelectCharaUseItemModal; },
                      .onShown = [this](const auto& voice) { linesShown.push_back(voice.voice_cd); }});
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    // Kept apart from `param`, because RouteFirstVisit may still raise it for a choice made during
    // this start-up.
    isFirstTransition = param.isFirstTransition;
    if (param.isFirstTransition)
    {
        // Coming back to the page later is no first visit.
        SceneParam cleared = param;
        // Only the stored copy changes. `param` and `isFirstTransition` keep their values, so
        // AfterFadeIn can still open the dialogs on this visit.
        cleared.isFirstTransition = false;
        sceneManager->ReplaceLastScene(SceneConst::Name::CollectEventMyPageScene, cleared);
    }
    // Input stays off through the whole build. AfterFadeIn turns it on when no first-visit dialog
    // follows, and OnChoiceRefused does so after a refused choice.
    ui->InputNG();
    {
        // The handle is taken before the request and awaited after it, so the unloading need not
        // wait for the server, yet is over before the page goes on.
        const RoutineHandle unload = sceneManager->UnloadScenes();
        co_await collect->Request(param.eventCd);
        co_await unload;
    }
    if (!collect->isSucceeded)
        co_return; // The request layer's notice has taken over.
    // One running period is enough. With play over and the ranking still active, the main page is
    // built with `isEventActive` false; only when both are over does the error replace the page.
    if (!collect->IsEventActive() && !collect->IsEventRankingActive())
        co_return collect->OnEventEndedError();

    // The answer comes back in `goesOn`. False means that the player was sent to another screen or
    // that a request for the choice did not succeed.
    co_await RouteFirstVisit();
    if (!goesOn)
        co_return;

    // Copied only now, because RouteFirstVisit may have requested the event again after recording
    // a choice. An earlier copy would still hold the state without it.
    collectEvent = *collect->collectEvent;
    // Null for a kind that KindOf does not know, which is why `kind` is tested before each use in
    // this start-up.
    kind = KindOf(collectEvent->EventType());
    packageList = BasePackages;
    if (kind && kind->hasVotes)
        packageList.push_back(Package::TextureChara);
    // Started here and awaited further down, so that the packages load while the mypage request is
    // under way.
    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(
        packageList, {.isAutoUnload = true, .onComplete = Guard(this, [this] { isReadyLoadPackage = true; })}));

    timeStamp = api->Timestamp();
    userStatus = *collect->collectUserStatus;
    isEventActive = collect->IsEventActive();
    // Needs `collectEvent` and `userStatus`, both filled just above.
    ChooseCharacter();

    Common::Api::CollectEventMypageRequest request;
    co_await request.Request(param.eventCd, collectEvent->EventType());
    if (!request.IsSucceeded())
        co_return;
    masters = Common::Events::BonusMasters::Read(*api);
    voiceMst = api->Get<Common::Api::VoiceMst>();
    cardSkill = api->Get<Common::Api::CardSkill>();
    bannerList = api->Get<Common::Api::BannerList>();
    bonusEarlyList = api->Get<Common::Api::CollectBonusEarlyList>();
    // Other kinds keep an empty status, which does no harm here: in this start-up only the vote
    // and contribute branch of BuildMainPage reads it.
    if (kind && kind->hasVotes)
        collectRankingVoteStatus = api->Get<Common::Api::CollectRankingVoteStatus>();

    // The routine's end and its onComplete callback are two separate signals. Waiting for both
    // makes the order in which they arrive irrelevant.
    co_await loading;
    co_await Until([this] { return isReadyLoadPackage; });
    packages->AddVoicesToCueSheet();

    SetUpChrome();
    const bool isEntry = userStatus->IsEntry();
    // Index 0 goes with the entry page and 1 with the main page. The condition is the exact
    // opposite of the one that picks the builder at the end, so the two must change together. A
    // player who has not joined gets 1 once play is over, and then BuildMainPage.
    entryToggle->SetIndex(isEntry || !isEventActive ? 1 : 0);
    RefreshPresentBadge();
    SetEventEndTexts();
    // Bound here because both pages pass this point, whereas BindMainButtons runs for the main
    // page only.
    for (const auto& button : listBonusListButton)
        button->onClick.Add(this, Bind(this, &CollectEventMypageController::OnBonusListButton));
    if (const auto package = packages->FindPackage<PackageTextureCollectevent>())
        co_await package->LoadLogoImage(logoImage, param.eventCd);

    if (isEventActive && !isEntry)
        co_await BuildEntryPage();
    else
        co_await BuildMainPage();
}

// Reads the manager directly, since the members `collectEvent` and `userStatus` are not filled
// yet. It either lets the page go on, records a choice that needs no decision from the player, or
// hands over to another screen.
Routine CollectEventMypageController::RouteFirstVisit()
{
    // These references point into the manager's current data. Neither is read after the repeated
    // collect->Request below, which may replace what they refer to.
    const auto& event = *collect->collectEvent;
    const auto& status = *collect->collectUserStatus;
    const PlayEventType type = event.EventType();
    const bool isPlaying = collect->IsEventActive();
    const bool isEntry = status.IsEntry();
    // Cleared first, so a branch that leaves can simply return; the paths that stay have to set
    // it.
    goesOn = false;

    // Covers both a player who has not joined and one who joined without picking a home character.
    // Because it comes first, a vote in its play period does not lead such a player to the entry
    // page of this class.
    if (type == PlayEventType::Vote && isPlaying && (!isEntry || status.mypage_select_chara_cd.empty()))
        co_return OnLpButton();
    // A player who has not joined has nothing to choose yet: this is false for them, `goesOn`
    // becomes true and the entry page can follow.
    const bool choosesFirst =
        isPlaying && isEntry && status.touch_select_route_cd.empty() && status.mypage_select_chara_cd.empty();
    const bool isSingleRoute = event.route_list.size() == 1;
    // A single route can be chosen without knowing the kind, so an unknown kind goes on unchosen
    // only when it has several routes. With one route it takes the branch below, with three it
    // leaves here.
    if (!choosesFirst || (!isSingleRoute && !KindOf(type)))
    {
        goesOn = true;
        co_return;
    }
    if (isSingleRoute)
    {
        // Raised even if the scene argument said otherwise, so that AfterFadeIn greets a player
        // whose route is being chosen right now.
        isFirstTransition = true;
        Common::Api::CollectTouchSelectRequest select;
        co_await select.Request(param.eventCd, event.route_list.front().route_cd);
        // Whatever the choice answered, the status says what was chosen.
        co_await collect->Request(param.eventCd);
        // Here a failed status request stops the start-up, unlike in the contribute branch below.
        goesOn = collect->isSucceeded;
        co_return;
    }
    // Vote cannot get this far: a joined player without a choice in the play period was caught by
    // the first test. Kinds such as Normal and Touch with several routes let the player pick on
    // the other screen.
    if (type != PlayEventType::Contribute)
        co_return Navigation::CollectEventChangePartner::ChangeScene(param.eventCd);

    isFirstTransition = true;
    Common::Api::CollectMypageSelectRequest select;
    // Sends the code for a random character instead of one the player picked. A recoverable
    // refusal goes to OnChoiceRefused, which fades the page in and returns input, while `goesOn`
    // stays false and Initialize ends.
    co_await select.Request(param.eventCd, RandomCollectVoteCharaCd,
                            {.recoverable = Bind(this, &CollectEventMypageController::OnChoiceRefused)});
    if (!select.IsSucceeded())
        co_return;
    // The choice decides: a status that fails now leaves its notice, over a page that goes on.
    co_await collect->Request(param.eventCd);
    goesOn = true;
}

// Decides whom the page shows and leaves the code in `viewCharaCd`. The route kinds take the
// manager's selection; the vote kinds fall back on a character of the event when the player has
// none. A kind not listed leaves the members as they are.
void CollectEventMypageController::ChooseCharacter()
{
    const bool isEntry = userStatus->IsEntry();
    // Gives the code back only if the vote character also has an entry in the home list, and an
    // empty string otherwise.
    const auto homeOf = [this](const VoteChara& chara) {
        const auto* home =
            Common::Api::FindBy(collectEvent->mypage_chara_list, &EventRecord::MypageChara::chara_cd, chara.chara_cd);
        return home ? home->chara_cd : std::string();
    };
    // Null resets both members together, so the vote character and the home code cannot come from
    // different choices.
    const auto takeVoteChara = [&](const VoteChara* chara) {
        selectVoteChara = chara ? std::optional(*chara) : std::nullopt;
        selectMypageCharaCd = chara ? homeOf(*chara) : std::string();
    };

    switch (collectEvent->EventType())
    {
    case PlayEventType::Normal:
    case PlayEventType::Touch:
        // A missing selection empties the member instead of keeping an older value, and
        // `viewCharaCd` then becomes empty too.
        selectRoute = collect->selectRoute ? std::optional(*collect->selectRoute) : std::nullopt;
        selectRouteStage = collect->selectRouteStage ? std::optional(*collect->selectRouteStage) : std::nullopt;
        viewCharaCd = selectRoute ? selectRoute->chara_cd : std::string();
        break;
    case PlayEventType::Vote:
        // Outside the play period RouteFirstVisit lets players without a choice through, so the
        // first character of the list stands in for them. An empty list gives no vote character
        // and empty codes.
        if (isEntry && !collect->selectMypageCharaCd.empty())
        {
            selectMypageCharaCd = collect->selectMypageCharaCd;
            selectVoteChara = collect->selectVoteChara ? std::optional(*collect->selectVoteChara) : std::nullopt;
        }
        else
            takeVoteChara(collectEvent->vote_chara_list.empty() ? nullptr : &collectEvent->vote_chara_list.front());
        viewCharaCd = selectMypageCharaCd;
        break;
    case PlayEventType::Contribute:
        if (isEntry)
        {
            selectMypageCharaCd = collect->selectMypageCharaCd;
            selectVoteChara = collect->selectVoteChara ? std::optional(*collect->selectVoteChara) : std::nullopt;
        }
        else
            takeVoteChara(collectEvent->GetRandomVoteChara());
        viewCharaCd = selectMypageCharaCd;
        break;
    default: break;
    }
}

// Run by Initialize and again by OnChoiceRefused, so it must bear being repeated and must not read
// the copied event or status.
void CollectEventMypageController::SetUpChrome()
{
    header->SetUpHeaderUI("", {.backButton = false, .helpCb = Bind(this, &CollectEventMypageController::OnHelpButton)});
    ui->ShowHeaderFooter({}, {.isFooterBgShow = false, .isHeaderBgShow = false});
    footer->SetUp(FooterTab::None);
    Resolve<VestraAppManager>().SetBackKeyEvent(Bind(this, &CollectEventMypageController::OnClickBackButton));
}

// Needs `isEventActive` and `collectEvent`. While play lasts, the text shows the end date in the
// localized format; afterwards it is a fixed text without a date, and the end panel takes the
// place of the early or ranking bonus.
void CollectEventMypageController::SetEventEndTexts()
{
    eventEndDateText->SetText(
        isEventActive
            ? UnixTime::DateTimeToFormat(collectEvent->ended_at, language->LocalizeText(LocalizeKey::PeriodUntilAt))
            : language->LocalizeText(LocalizeKey::PeriodEndAt));
    earlyRankingBonusObject->SetActive(isEventActive);
    eventEndPanel->SetActive(!isEventActive);
}

// The main page

Routine CollectEventMypageController::BuildMainPage()
{
    // The switch only gathers the codes of character and background; the loading follows once for
    // all kinds. A code may stay empty, and LoadBackground then falls back on the event's own
    // picture.
    const PlayEventType type = collectEvent->EventType();
    const bool isEntry = userStatus->IsEntry();
    std::string totalLabel = kind ? kind->wording.totalCountLabel : "";
    switch (type)
    {
    case PlayEventType::Normal:
        // With a single route, a joined player sees a home character drawn anew at each build,
        // which replaces the one ChooseCharacter took from the route. The background still comes
        // from the route. With several routes, or before joining, `home` is null and the route's
        // own picture is used.
        if (const auto* home = collectEvent->IsSingleRoute() && isEntry ? collectEvent->GetRandomMypage() : nullptr)
        {
            charaImageCd = home->chara_image_cd;
            viewCharaCd = home->chara_cd;
        }
        else if (selectRoute)
            charaImageCd = selectRoute->chara_image_cd;
        bgCd = selectRoute ? selectRoute->bg_cd : std::string();
        break;
    case PlayEventType::Touch:
    {
        // No progress counts as stage 1. A player at stage 3 gets the figure, background and voice
        // of stage 3. If the route has no such stage, the codes stay empty, but the text still
        // names the number.
        const auto* progress = userStatus->GetCurrentRoute();
        const int stageNo = progress ? progress->stage_no : 1;
        const Stage* stage = selectRoute ? selectRoute->FindStageByStageNo(stageNo) : nullptr;
        if (stage)
        {
            charaImageCd = stage->chara_base.base_no;
            bgCd = stage->bg_img_hash;
            if (const auto* voice = voiceMst.GetByVoiceCd(stage->voice_cd))
                voiceLines->SetLines({*voice});
        }
        stageText->SetText(language->Format(LocalizeKey::StageNo, stageNo));
        break;
    }
    case PlayEventType::Vote:
    case PlayEventType::Contribute:
        if (const auto* home = Common::Api::FindBy(collectEvent->mypage_chara_list, &EventRecord::MypageChara::chara_cd,
                                                   selectMypageCharaCd))
            charaImageCd = home->chara_image_cd;
        bgCd = selectVoteChara ? selectVoteChara->bg_cd : std::string();
        // Only a contribute event can get the large pictures: four ranked characters give large
        // ones, five give small ones. A vote passes false whatever the count.
        co_await LoadVoteThumbnails(type == PlayEventType::Contribute &&
                                    collectRankingVoteStatus.rank_list.size() <= LargeThumbnailCount);
        break;
    default: break;
    }
    totalCountLabelText->SetText(language->LocalizeText(totalLabel));
    stageObject->SetActive(type == PlayEventType::Touch && collect->IsEventRankingActive() && isEntry);

    characterViewController->ShowCustomCode(viewCharaCd, charaImageCd, {});
    // Holds the rest back until the character can be drawn, so the fade-in at the end does not
    // reveal an empty place.
    co_await Until([this] { return characterViewController->IsReady(); });
    co_await LoadBackground(bgCd);
    // With play over and the ranking still running, a kind with `usesInPlayPeriodOnly` gets false
    // and another known kind gets true. A player who has not joined gets the inactive icon in
    // either case.
    const bool usesIcon = kind && (kind->usesInPlayPeriodOnly ? isEventActive : collect->IsEventRankingActive());
    co_await LoadUseItemIcon(usesIcon && isEntry);

    bannerListController->Owner()->SetActive(isEventActive);
    if (isEventActive)
        bannerListController->Initialize(Banner::BannerListController::FilteringType::CollectCarousel, bannerList,
                                         timeStamp, "");
    {
        // Started first and awaited last, so the two bonus displays are prepared side by side and
        // both are finished before the fade-in.
        const RoutineHandle next = StartRoutine(SetNextBonusItem(*collectEvent, *userStatus, {}));
        co_await SetEarlyOrRankingBonusItem(*collectEvent, bonusEarlyList);
        co_await next;
    }
    BindMainButtons();
    SetupUI(*collectEvent, selectRoute ? &*selectRoute : nullptr, selectRouteStage ? &*selectRouteStage : nullptr,
            *userStatus, true);
    collect->PlaySceneBgm("Mypage", DefaultBgm);
    FinishStartUp();
}

// Keeps two lists in step with `rank_list`: index i in both belongs to rank i. An unknown
// character or a missing package adds null textures instead of being skipped, so three ranks with
// the second unknown give picture, null, picture.
Routine CollectEventMypageController::LoadVoteThumbnails(bool isLarge)
{
    collectVoteThumbnailList.clear();
    resultCharaThumbnailList.clear();
    const auto package = packages->FindPackage<PackageTextureChara>();
    for (const auto& rank : collectRankingVoteStatus.rank_list)
    {
        const auto* chara = Common::Api::FindBy(collectEvent->vote_chara_list, &VoteChara::collect_vote_chara_cd,
                                                rank.collect_vote_chara_cd);
        const std::string charaCd = chara ? chara->chara_cd : std::string();
        TexturePtr vote;
        TexturePtr common;
        if (package && chara)
        {
            // The callbacks write to locals of this loop turn, so each load must be awaited before
            // the turn ends.
            const auto keepVote = [&vote](TexturePtr texture) { vote = std::move(texture); };
            if (isLarge)
                co_await package->LoadCollectVoteLargeThumbnail(keepVote, charaCd);
            else
                co_await package->LoadCollectVoteThumbnail(keepVote, charaCd);
            co_await package->LoadCommonThumbnail([&common](TexturePtr texture) { common = std::move(texture); },
                                                  charaCd);
        }
        collectVoteThumbnailList.push_back(vote);
        resultCharaThumbnailList.push_back(common);
    }
}

// The code is taken by value, so it outlives the waits even if `bgCd` changes meanwhile.
Routine CollectEventMypageController::LoadBackground(std::string code)
{
    if (code.empty())
    {
        if (const auto package = packages->FindPackage<PackageTextureCollectevent>())
            co_await package->LoadMyPageImage(bgImage, param.eventCd);
        // The event's own picture is not handed to the blur, so the blur layer is hidden instead
        // of showing something else.
        bgBlur->Owner()->SetActive(false);
        co_return;
    }
    if (const auto package = packages->FindPackage<PackageTextureStoryBg>())
        co_await package->LoadImage(
            [this](TexturePtr texture) {
                bgImage->SetTexture(texture);
                bgBlur->SetTexture(texture);
            },
            code);
}

Routine CollectEventMypageController::LoadUseItemIcon(bool isActive)
{
    const auto package = packages->FindPackage<PackageTextureCollectevent>();
    if (!package || !kind)
        co_return;
    // A vote has a face of its own; the other kinds share the icon.
    using enum PlayEventType;
    const std::vector<PlayEventType> faces =
        kind->type == Vote ? std::vector{Vote} : std::vector{Normal, Touch, Contribute};
    co_await package->LoadButtonItemIconImage(Guard(this,
                                                    [this, faces](TexturePtr texture) {
                                                        // The kind's number is the index into the six slots
                                                        // of `useItemTexts`, so a kind added to `faces` must
                                                        // be numbered below 6. Slots without an icon are
                                                        // passed over.
                                                        for (const PlayEventType face : faces)
                                                            if (const auto& icon = useItemTexts[std::size_t(face)].icon)
                                                                icon->SetTexture(texture);
                                                    }),
                                              param.eventCd, isActive);
}

void CollectEventMypageController::BindMainButtons()
{
    const auto bind = [this](const Ref<CommonButton>& button, void (CollectEventMypageController::*handler)()) {
        // Emptied first, so that binding again leaves one handler and a tap does not act twice.
        button->onClick.Clear();
        button->onClick.Add(this, Bind(this, handler));
    };
    bind(getItemButton, &CollectEventMypageController::OnGetItemButton);
    bind(useItemButton, &CollectEventMypageController::OnUseItemButton);
    bind(rankingButton, &CollectEventMypageController::OnRankingButton);
    bind(scheduleButton, &CollectEventMypageController::OnScheduleButton);
    bind(changePartnerButton, &CollectEventMypageController::OnChangePartnerButton);
    bind(lpButton, &CollectEventMypageController::OnLpButton);
    bind(presentBoxButton, &CollectEventMypageController::OnPresentBoxButton);

    const bool isEntry = userStatus->IsEntry();
    const PlayEventType type = collectEvent->EventType();
    // Switching needs more than one candidate and a joined player. With two routes it stays
    // possible while the ranking runs; with two vote characters it ends with the play period.
    // Contribute keeps false.
    bool showsPartner = false;
    if (type == PlayEventType::Normal || type == PlayEventType::Touch)
        showsPartner = collectEvent->route_list.size() > 1 && collect->IsEventRankingActive() && isEntry;
    else if (type == PlayEventType::Vote)
        showsPartner = collectEvent->vote_chara_list.size() > 1 && isEventActive && isEntry;
    changePartnerButton->Owner()->SetActive(showsPartner);
    lpButton->Owner()->SetActive(type == PlayEventType::Vote);
}

// The entry page

Routine CollectEventMypageController::BuildEntryPage()
{
    // The entry button is the only one bound for this page alone; the handlers of BindMainButtons
    // are not attached.
    entryButton->onClick.Clear();
    entryButton->onClick.Add(this, Bind(this, &CollectEventMypageController::OnClickEntryButton));
    if (const auto package = packages->FindPackage<PackageTextureCollectevent>())
        co_await package->LoadTopImage(bgImage, param.eventCd);
    bgBlur->Owner()->SetActive(false);
    bannerListController->Owner()->SetActive(false);

    const std::string prologue = collectEvent->collect_prologue_ticket_cd;
    // Kept as a callback because its moment differs: after the story if a prologue plays, at once
    // if not.
    const auto playEntryBgm = Guard(this, [this] { collect->PlaySceneBgm("Entry", DefaultBgm); });
    if (!prologue.empty() && UserConfig::GetCollectEventReadPrologueEventCd() != collectEvent->event_cd)
    {
        // Marked before the story starts, so a story broken off halfway counts as read.
        UserConfig::SetCollectEventReadPrologueEventCd(collectEvent->event_cd);
        // The story hides the page, which ends this routine; the start-up goes on once the story has started.
        PlayPrologue(playEntryBgm, Bind(this, &CollectEventMypageController::FinishStartUp));
        co_return;
    }
    playEntryBgm();
    FinishStartUp();
}

void CollectEventMypageController::OnClickEntryButton()
{
    // Blocked before the request goes out, so a second tap cannot send a second entry.
    ui->InputNG();
    StartRoutine(Entry());
}

Routine CollectEventMypageController::Entry()
{
    Common::Api::CollectUserEntryRequest request;
    co_await request.Request(param.eventCd,
                             {.recoverable = Bind(this, &CollectEventMypageController::OnChoiceRefused)});
    if (!request.IsSucceeded())
        co_return;
    // Passing true makes the fresh page treat this as a first visit, and its RouteFirstVisit
    // records the single route or the random character. In the other case the player has to pick
    // first.
    if (collectEvent->IsSingleRoute() || collectEvent->EventType() == PlayEventType::Contribute)
        Navigation::CollectEventMypage::ChangeScene(param.eventCd, true);
    else
        Navigation::CollectEventChangePartner::ChangeScene(param.eventCd);
}

void CollectEventMypageController::OnChoiceRefused(const Vestra::HTTPCommunication::WWWRecoverableError& error)
{
    // The status alone does not decide: the play period must be over as well, or the general
    // notice is shown. The manager is asked again because the period may have ended since
    // start-up, and `isEventActive` may not be set yet.
    if (error.status == "3101" && !collect->IsEventActive())
        return collect->ShowEventEndedError();
    // The page stays usable: the player is told, and may try again or leave.
    if (auto* notice = TryResolve<Navigation::INotice>())
        notice->ShowNotice(language->LocalizeText(LocalizeKey::NoticeNotInPeriod));
    // A refusal inside RouteFirstVisit comes before Initialize has set up header, footer and back
    // key. Without this call the player would have no back key to leave with.
    SetUpChrome();
    ui->FadeIn();
    ui->InputOK();
}

// The prologue

void CollectEventMypageController::PlayPrologue(Action endAction, Action onStarted)
{
    // Returns without waiting for the story; what comes next hangs on the two callbacks.
    StartRoutine(Common::StoryPlayer::CommonStoryPlayerController::PlayOverEventScreen(
        commonStoryPlayer, Owner(), collectEvent->collect_prologue_ticket_cd, std::move(endAction),
        std::move(onStarted)));
}

// The end of the start-up

void CollectEventMypageController::FinishStartUp()
{
    // The launch runs as a routine of the toast controller, not of this page, so it does not end
    // when the prologue hides the page. The fade-in waits for the callback of that launch.
    auto& toasts = Resolve<Common::UI::PanelChallengeModelessController>();
    toasts.StartRoutine(
        toasts.Launch(Guard(this, [this] { ui->FadeIn(Bind(this, &CollectEventMypageController::AfterFadeIn)); })));
}

void CollectEventMypageController::AfterFadeIn()
{
    TimeLog::End(TimeLog::EventKey::CollectEventMypage);
    // The first-visit dialogs greet a player who has joined, as the party event's page does. A status that says
    // otherwise brings up the entry page, which the prologue may be hiding: no dialog can start on it then.
    if (!isFirstTransition || !userStatus->IsEntry())
    {
        // Only this branch returns input itself; the ones below hand over to the dialogs.
        ChangeNextVoice();
        ui->InputOK();
        return;
    }
    if (collectEvent->IsSingleRoute() || collectEvent->EventType() == PlayEventType::Contribute)
    {
        // Players who had no character to pick see the guide first, and its closing opens the
        // present dialog. The others go straight to the present.
        StartRoutine(ShowGuidModal(Bind(this, &CollectEventMypageController::ShowFirstPresentModal)));
        return;
    }
    ShowFirstPresentModal();
}

}
