/*
 * Builds the chapter list of a story event and leads from it to reading, missions, the route
 * choice, epilogues and replays. Initialize drives the setup: it asks the event facade and the
 * server, loads the packages, keeps the masters in fields and only then builds rows from them.
 * currentChapterStatus is the shared selection that scrolling and voice follow, and it is compared
 * by address with the entries of chapterStatuses. The next ticket's mission group decides whether
 * the current chapter can be read or a mission comes first. Picture loads are gathered in
 * imageLoads and awaited before the fade-in.
 */
#include "App/ScenarioEventStory/ScenarioEventStoryListController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/EventStoryPlayer/ScenarioEventStoryPlayerController.h"
#include "App/Navigation/EpilogueShop.h"
#include "App/Navigation/ItemSelect.h"
#include "App/Navigation/Shop.h"
#include "App/ScenarioEventMission/ScenarioEventRouteSelectMissionController.h"
#include "App/StoryScene/Dialogs/ConfirmModalController.h"
#include "App/StoryScene/StoryList/ChapterViewCell.h"
#include "App/StoryScene/StoryList/StoryListControllerBase.h"
#include "Engine/Core/Tween.h"
#include "Engine/Data/Numbers.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::ScenarioEventStory
{

namespace
{

using Self = ScenarioEventStoryListController;
using Key = Self::LocalizeKey;
using Common::ResourceDataRequest::PackageTextureChara;
using Common::ResourceDataRequest::PackageTextureStoryBg;
using Common::ResourceDataRequest::ScenarioTexturePackage;
using RouteSelect = ScenarioEventMission::ScenarioEventRouteSelectMissionController;
using Vestra::Missions::MissionGroupCd;

constexpr char DefaultBgm[] = "1003";
// Used for every event kind except the rookie event, which has its own key in LocalizeKey.
constexpr char ScenarioStoryListParameter[] = "SCENARIO_EVENT_STORY_LIST_PARAMETER";

// The packages that do not depend on the event. Initialize copies this list and adds the event's
// own package, which is known only after the facade has answered.
const std::vector<Package> BasePackages{Package::TextureStoryBg, Package::VoiceEvent, Package::VoiceCommon,
                                        Package::VoiceStory, Package::TextureChara};

/// A mission group as the next ticket names it, which may be no number.
bool IsGroup(const std::string& missionGroupCd, int group)
{
    // The empty check comes first so that a ticket without a mission group matches no group,
    // whatever number is asked for.
    return !missionGroupCd.empty() && ParseInt(missionGroupCd) == group;
}

}

// Loading

Routine Self::Initialize()
{
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    // These four are templates for Instantiate. They are hidden so that only their copies show,
    // and each copy is switched on again right after it is made.
    for (const Ref<SceneObject>& row : {chapterViewCellBase->Owner(), chapterViewPartnerCellBase->Owner(),
                                        epilogueViewCellBase->Owner(), routeViewCellBase->Owner()})
        row->SetActive(false);
    confirmModal = Owner()->GetComponentInParent<StoryScene::ConfirmModalController>();
    // Input stays off until the last line of this routine, so that no tap can reach rows or
    // dialogs that are only half set up.
    ui->InputNG();
    {
        // The unload is started first and awaited last, so it runs alongside the request and costs
        // only the time it needs beyond it.
        const RoutineHandle unload = sceneManager->UnloadScenes();
        co_await events->Request(param.eventCd, param.eventKind);
        co_await unload;
    }
    // The facade's answer comes first: the event and its master are only known once it has succeeded.
    if (!events->IsSucceeded())
        co_return; // The facade's handling has taken over.
    if (!events->ScenarioEvent())
        co_return events->OnEventEndedError(); // The master no longer has the event.

    // Kept in a field because OnDestroyed unloads by this same list.
    packageList = BasePackages;
    packageList.push_back(events->GetEventPackage());
    // RequestStoryList is a routine without a result, so it reports through this shared flag. The
    // flag starts false and is set only at its very end, which makes every early return count as a
    // failure.
    auto succeeded = std::make_shared<bool>(false);
    {
        // Loading and request run side by side; both have to be finished before the masters and
        // pictures are looked up below.
        const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true}));
        // Cleared beforehand because RequestStoryList leaves it untouched for partner events, and
        // purchases from an earlier answer must not show through.
        epiloguePurchases = {};
        co_await RequestStoryList(succeeded);
        co_await loading;
    }
    // Needs the loaded voice packages, so it stands after the wait. OnDestroyed takes the cue
    // sheets away again.
    packages->AddVoicesToCueSheet();
    if (!*succeeded)
        co_return;
    // Asked again after the waits, since the event can end while the requests are running.
    if (!events->IsEventActive())
        co_return events->OnEventEndedError();
    userStatus = *events->EventUserStatus();
    // After the ending the player is sent to the event's mypage. Partner events are exempt, as
    // their cleared chapters can still be replayed from this list.
    if (userStatus.user_status == Api::EventUserStatus::Status::PostEnding && Type() != EventType::Partner)
        co_return events->ChangeSceneMypage();

    // The order matters: the masters and the scene setting come first, then the pictures from the
    // loaded packages, and ShowCharacter reads both.
    KeepMasters();
    FindPictures();
    co_await ShowCharacter();
    // Not awaited here but gathered with the loads that ShowCharacter and SetupLovePoints start,
    // so the pictures load together.
    imageLoads.push_back(StartRoutine(ShowBackground()));
    SetupHeaderLabels();
    parameterText->SetText(
        language->Format("NUM_COMMA", Type() == EventType::Partner ? userStatus.partner_event_p : userStatus.event_p));
    // Has to run before the loop below, because it can add two more thumbnails to imageLoads.
    SetupLovePoints();
    for (RoutineHandle& load : imageLoads)
        co_await load;
    // The handles are finished; clearing them keeps a later pass from waiting on them again.
    imageLoads.clear();
    // Comes after SetupLovePoints on purpose, because it replaces the top offset set there. The
    // parameter box is moved relative to where it stands, so running this twice would shift it
    // twice.
    if (Type() == EventType::Group)
    {
        mainPanelTransform->SetOffsets(mainPanelTransform->OffsetMin(),
                                       {mainPanelTransform->OffsetMax().x, -groupLoveStoryListTopPosition});
        loveParameterTransform->SetAnchoredPosition(
            loveParameterTransform->AnchoredPosition() +
            Vec2{-groupLoveParameterLeftPosition, groupLoveParameterTopPosition});
    }

    // The back key must belong to this screen before a mission dialog can open over it.
    SetupBars();
    // Also selects a chapter, which the voice call after the fade-in depends on.
    BuildRows();
    events->PlaySceneBgm("StoryList", DefaultBgm);
    co_await ui->FadeInAndWait();
    // Played only once the screen is visible. It stays silent if no chapter was selected.
    OnPlayVoiceButton();
    ui->InputOK();
}

Routine Self::RequestStoryList(std::shared_ptr<bool> succeeded)
{
    const auto& info = events->KindInfo();
    const auto event = events->ScenarioEvent();
    auto started = info.requests.storyList(
        {.eventCd = param.eventCd, .eventRouteCd = events->SelectRouteCd(), .eventType = event->EventTypeCd()}, {});
    // Only the routine is moved out and awaited; started.request stays behind and holds the
    // outcome that is read next.
    co_await std::move(started.routine);
    if (!started.request.IsSucceeded())
    {
        // A recoverable refusal is handed to the facade. In either case the flag stays false, and
        // Initialize stops.
        if (started.request.IsRecoverable())
            events->OnRefusal(started.request.RecoverableError());
        co_return;
    }
    // The answers are read from the request manager's store, so this is valid only after the
    // success check above.
    eventStoryList = api->Get<Api::EventStoryList>(info.actions.storyList);
    eventStoryNextTicket = api->Get<Api::EventStoryNextTicket>(info.actions.storyNextTicket);
    // A partner event of the ScenarioEvent kind gets no epilogue rows, so its purchases are not
    // read. Any other combination, a rookie event included, reads them.
    if (param.eventKind != EventKind::ScenarioEvent || event->EventTypeCd() != EventType::Partner)
        epiloguePurchases = api->Get<Api::EventEpilogueGet>(info.actions.epilogueGet);
    parameterLabelText->SetText(language->LocalizeText(
        param.eventKind == EventKind::RookieEvent ? Key::RookieEventParameter : ScenarioStoryListParameter));
    *succeeded = true;
}

void Self::KeepMasters()
{
    scenarioEvent = events->ScenarioEvent();
    voiceMst = api->Get<Api::VoiceMst>();
    charaMst = api->Get<Api::CharaMst>();
    storySpecialMst = api->Get<Api::StorySpecialMst>();
    chapters = events->CurrentStoryChapters();
    // Depends on the ticket number from the story list answer. Only the first setting is used;
    // without one, sceneSetting is empty and the character and background fall back to their
    // defaults.
    const auto settings = events->GetCurrentSceneSettingInfo(eventStoryList.ticket_no);
    sceneSetting = settings.empty() ? std::nullopt : std::optional(settings.front());
}

void Self::FindPictures()
{
    // These lookups find something only once the packages are loaded. The code that uses the
    // results checks them for null before loading a picture.
    charaPictures = packages->FindPackage<PackageTextureChara>();
    eventPictures = packages->FindPackage(events->GetEventPackage()).As<ScenarioTexturePackage>();
    backgrounds = packages->FindPackage<PackageTextureStoryBg>();
}

Self::EventType Self::Type() const
{
    const auto event = events->ScenarioEvent();
    // Without a master the event counts as Normal, so callers need no null check of their own.
    return event ? event->EventTypeCd() : EventType::Normal;
}

bool Self::IsRouteSelecting() const
{
    // True while the next ticket asks for the choice of a route rather than for a chapter to read.
    return IsGroup(eventStoryNextTicket.mission_group_cd, static_cast<int>(MissionGroupCd::RouteSelectInScenarioEvent));
}

// The picture

Routine Self::ShowCharacter()
{
    const auto chara = events->SelectEventChara();
    const auto charaA = events->SelectRouteAEventCharaData();
    const auto charaB = events->SelectRouteBEventCharaData();
    // Started apart from the picture, so a slow name tag does not hold up the character.
    if (chara)
        imageLoads.push_back(StartRoutine(ShowNameTag(chara->chara_cd)));

    switch (Type())
    {
    case EventType::Normal:
    case EventType::Partner:
    {
        // The special look needs both a scene setting and a character of this event that it names.
        // If either is missing, the selected character appears in the plain way.
        const auto* shown =
            sceneSetting ? scenarioEvent->FindEventCharaByEventCharaCd(sceneSetting->event_chara_cd) : nullptr;
        if (shown)
            characterViewController->ShowCustomCode(shown->chara_cd, sceneSetting->chara_image_cd,
                                                    {.eyeBlinkState = EyeBlinkState::AlwaysOpened});
        else if (chara)
            characterViewController->Show(chara->chara_cd, EyeBlinkState::AlwaysOpened);
        // The view is captured by value, and the wait also ends when the view has gone, so the
        // routine cannot hang on a destroyed object.
        co_await Until([view = characterViewController] { return !view || view->IsReady(); });
        ThumbnailRootA->SetActive(false);
        ThumbnailRootB->SetActive(false);
        break;
    }
    // Two rivals are shown as two thumbnails in place of the single large character.
    case EventType::Versus:
        if (charaA)
            imageLoads.push_back(StartRoutine(LoadThumbnail(versusThumbnailA, charaA->chara_cd, true)));
        if (charaB)
            imageLoads.push_back(StartRoutine(LoadThumbnail(versusThumbnailB, charaB->chara_cd, true)));
        characterViewController->Owner()->SetActive(false);
        break;
    // A group event has no single character to show, so both the large view and the thumbnails are
    // hidden.
    case EventType::Group:
        characterViewController->Owner()->SetActive(false);
        ThumbnailRootA->SetActive(false);
        ThumbnailRootB->SetActive(false);
        break;
    case EventType::Birthday: break;
    }
}

Routine Self::ShowNameTag(std::string charaCd)
{
    // Without the package no tag is loaded, and the check below then decides by whatever texture
    // the image holds.
    if (const auto pictures = charaPictures)
        co_await pictures->LoadNameTag(nameTagImage, charaCd);
    // The tag spells the name already; the name's words stand in only where there is no tag.
    charaNameTexts[0]->Owner()->SetActive(!nameTagImage->GetTexture());
}

Routine Self::LoadThumbnail(Ref<RawImage> target, std::string charaCd, bool isCollection)
{
    const auto pictures = charaPictures;
    if (!pictures)
        co_return;
    // The large versus pictures ask for the collection kind; the small ones beside the love point
    // gauges ask for the common kind.
    if (isCollection)
        co_await pictures->LoadCollectionThumbnail(target, charaCd);
    else
        co_await pictures->LoadCommonThumbnail(target, charaCd);
}

Routine Self::ShowBackground()
{
    // With no background of its own, the ticket uses the event's mypage image, and the blur layer
    // is hidden since it would have no matching texture.
    if (!sceneSetting || sceneSetting->bg_cd.empty())
    {
        if (const auto package = eventPictures)
            co_await package->LoadMyPageImage(bgImage, param.eventCd);
        bgBlur->Owner()->SetActive(false);
        co_return;
    }
    if (const auto package = backgrounds)
        co_await package->LoadImage(
            [this](TexturePtr texture) {
                // Image and blur layer receive the same texture, so the blurred edge always fits
                // the picture in front of it.
                bgImage->SetTexture(texture);
                bgBlur->SetTexture(texture);
            },
            sceneSetting->bg_cd);
}

void Self::SetupHeaderLabels()
{
    // The facade finds no chapter for a status that names none; the labels then stay empty.
    if (const auto current = events->CurrentStoryChapter())
    {
        prologueText->SetText(current->preview);
        // The box is hidden along with an empty preview, so that no bare frame remains.
        prologueBg->SetActive(!current->preview.empty());
        chapterToggle->SetToggle(RouteType::Route::Common);
        chapterToggle->SetText(language->Format(Key::ChapterNo, current->story_num));
    }
    else
        prologueBg->SetActive(false);

    const auto chara = events->SelectEventChara();
    switch (Type())
    {
    case EventType::Normal:
    case EventType::Partner:
    {
        // Null when no character is selected or the master does not know it; the name is then left
        // empty.
        const auto* master = chara ? charaMst.GetByCharaCd(chara->chara_cd) : nullptr;
        // Index 0 goes with charaNameTexts[0], the text that ShowNameTag hides when a tag picture
        // is there. Versus and group events use index 1 and the second text, which the tag does
        // not affect.
        charaNameToggle->SetIndex(0);
        charaNameTexts[0]->SetText(master ? master->chara_fullname : "");
        break;
    }
    case EventType::Versus:
    {
        const auto nameOf = [this](const auto& eventChara) {
            const auto* master = eventChara ? charaMst.GetByCharaCd(eventChara->chara_cd) : nullptr;
            return master ? master->chara_fullname : std::string();
        };
        charaNameToggle->SetIndex(1);
        charaNameTexts[1]->SetText(language->Format(Key::VersusCharaName, nameOf(events->SelectRouteAEventCharaData()),
                                                    nameOf(events->SelectRouteBEventCharaData())));
        break;
    }
    case EventType::Group:
    {
        // A group is named by its route, not by a character.
        const auto* route = scenarioEvent->FindRoutenameMst(events->SelectRouteCd());
        charaNameToggle->SetIndex(1);
        charaNameTexts[1]->SetText(route ? route->route_name : "");
        break;
    }
    case EventType::Birthday: break;
    }
}

void Self::SetupLovePoints()
{
    const auto withTopOffset = [this](float top) {
        // Only the upper edge moves: x and the minimum offsets keep their values. The sign is
        // turned, so a top position of 200 is stored as -200.
        mainPanelTransform->SetOffsets(mainPanelTransform->OffsetMin(), {mainPanelTransform->OffsetMax().x, -top});
    };
    // Without love points the box is hidden, and the main panel gets the offset meant for that
    // case.
    if (!events->IsLovePoint())
    {
        withTopOffset(noLovePointTopPosition);
        loveParameterTransform->SetActive(false);
        return;
    }
    const int maximum = scenarioEvent->max_favorability_p;
    const auto pointsOf = [this](const auto& eventChara) {
        // A character without an entry in the answer counts as 0 points, so the gauge starts
        // empty.
        const auto* entry = eventChara ? eventStoryList.GetFavorability(eventChara->event_chara_cd) : nullptr;
        return entry ? entry->total_favorability_p : 0;
    };
    // Versus shows two gauges against the same maximum, which keeps the rivals comparable.
    if (events->IsVersus())
    {
        lovePointGaugeToggle->SetIndex(static_cast<int>(LovePointGauge::Versus));
        const auto charaA = events->SelectRouteAEventCharaData();
        const auto charaB = events->SelectRouteBEventCharaData();
        const auto nameOf = [this](const auto& eventChara) {
            const auto* master = eventChara ? charaMst.GetByCharaCd(eventChara->chara_cd) : nullptr;
            return master ? master->chara_name : std::string();
        };
        // Both the widget and the character may be absent; then this thumbnail alone is skipped
        // and the rest is still set up.
        if (lovePointThumnailA && charaA)
            imageLoads.push_back(StartRoutine(LoadThumbnail(lovePointThumnailA, charaA->chara_cd, false)));
        if (lovePointThumnailB && charaB)
            imageLoads.push_back(StartRoutine(LoadThumbnail(lovePointThumnailB, charaB->chara_cd, false)));
        lovePointCharaAText->SetText(nameOf(charaA));
        lovePointCharaBText->SetText(nameOf(charaB));
        lovePointGaugeVersusA->ShowLovePoint(pointsOf(charaA), maximum);
        lovePointGaugeVersusB->ShowLovePoint(pointsOf(charaB), maximum);
        withTopOffset(versusLovePointTopPosition);
        return;
    }
    lovePointGaugeToggle->SetIndex(static_cast<int>(LovePointGauge::Normal));
    lovePointGauge->ShowLovePoint(pointsOf(events->SelectEventChara()), maximum);
    withTopOffset(normalLovePointTopPosition);
}

void Self::SetupBars()
{
    // Set, not added, so calling this again leaves one handler on the button.
    voiceButton->onClick.Set(Bind(this, &Self::OnPlayVoiceButton));
    header->SetUpHeaderUI(language->LocalizeText(Key::StoryListTitle), {.helpCb = Guard(this, [this] { ShowHelp(); })});
    header->SetActiveBg(true);
    ui->ShowHeaderFooter();
    footer->SetUp(Common::Chrome::FooterController::SelectType::None);
}

// The rows

void Self::BuildRows()
{
    // Taken once, so that the statuses and the cell items of this pass agree.
    const bool isRouteSelecting = IsRouteSelecting();
    for (const Chapter& chapter : chapters)
    {
        // An item refers to its status by address, and the selection compares those addresses. The
        // statuses therefore have to stay in place for as long as the rows exist.
        chapterStatuses.emplace_back(*scenarioEvent, chapter, userStatus, eventStoryList, isRouteSelecting);
        cellItemList.emplace_back(chapterStatuses.back(), isRouteSelecting);
    }
    if (Type() == EventType::Partner)
        return BuildPartnerRows(chapters);
    BuildChapterRows(chapters);
}

// The rows are made from cellItemList, which BuildRows has filled from the same chapters. Partner
// events have neither route headers nor epilogues, and reading starts from a callback of its own.
void Self::BuildPartnerRows(const std::vector<Chapter>& /*chapters*/)
{
    for (ScenarioEventChapterCellItem& item : cellItemList)
    {
        const auto cell = Instantiate(chapterViewPartnerCellBase, mainCellItemParent);
        cell->Owner()->SetActive(true);
        // Both callbacks are in place before the cell receives its content.
        cell->SetSelectedCallback(Bind(this, &Self::OnPartnerChapterSelected));
        cell->SetReadCallback(Bind(this, &Self::OnPartnerRead));
        cell->UpdateContent(item);
        listPartnerChapterViewCell.push_back(cell);
    }
    // If no chapter is current, the last one stands selected, whereas the ordinary list falls back
    // to the first.
    const ScenarioEventUserChapterStatus* selected = FirstCurrent();
    if (!selected && !chapterStatuses.empty())
        selected = &chapterStatuses.back();
    if (!selected)
        return;
    currentChapterStatus = selected;
    SetChapterNoAndPreviewText(*selected);
    // Zero seconds means a jump: the list opens at its place instead of scrolling there.
    StartRoutine(CenteringChapter(selected->ChapterRecord().chapter_cd_main, selected->StoryNum(), 0));
}

// Lays down the chapters in master order, then the epilogues, and finally selects a chapter. Like
// the partner rows, it works on cellItemList.
void Self::BuildChapterRows(const std::vector<Chapter>& /*chapters*/)
{
    const bool isScenario = param.eventKind != EventKind::RookieEvent;
    for (ScenarioEventChapterCellItem& item : cellItemList)
    {
        const Chapter& chapter = item.Status->ChapterRecord();
        // A chapter off the common route gets a header row in front of it.
        if (!RouteType::IsCommon(chapter.route_type))
        {
            const auto routeHeader = Instantiate(routeViewCellBase, mainCellItemParent);
            routeHeader->Owner()->SetActive(true);
            routeHeader->SetRoute(RouteType::GetRoute(chapter.route_type));
            if (const auto ending = CommonUI::EndingOf(Type(), chapter.route_type))
                routeHeader->ShowEnding(*ending);
            // One route type can have several ending names, so the player's own route code has to
            // match as well. If neither finds a name, the header's text is empty.
            const auto* endName = Api::FindIf(scenarioEvent->end_name_list, [&](const auto& name) {
                return name.route_type == chapter.route_type && name.event_route_cd == userStatus.event_route_cd;
            });
            routeHeader->SetRouteText(endName ? endName->end_name : "");
        }
        const auto cell = Instantiate(chapterViewCellBase, mainCellItemParent);
        cell->Owner()->SetActive(true);
        cell->SetSelectedCallback(Bind(this, &Self::OnChapterSelected));
        cell->UpdateContent(item, isScenario);
        listChapterViewCell.push_back(cell);
    }
    // Called after the loop, because rows are appended to the same parent and the epilogues belong
    // at the bottom.
    BuildEpilogueRows();

    // Without a current chapter the first one stands selected.
    const ScenarioEventUserChapterStatus* selected = FirstCurrent();
    if (!selected && !chapterStatuses.empty())
        selected = &chapterStatuses.front();
    if (!selected)
        return;
    currentChapterStatus = selected;
    // While a route is to be chosen, the labels set by SetupHeaderLabels are left as they are.
    if (!IsRouteSelecting())
        SetChapterNoAndPreviewText(*selected);
    StartRoutine(CenteringChapter(selected->ChapterRecord().chapter_cd_main, selected->StoryNum(), 0));
    // Opens a waiting mission as soon as the list is built. The result is ignored, because the
    // story itself starts only when the player taps.
    CheckMission(*selected);
}

void Self::BuildEpilogueRows()
{
    const auto& epilog = scenarioEvent->event_epilog;
    // Entries may be null where a lookup found nothing; the loop at the end skips them.
    std::vector<const Epilog*> found;
    bool looked = true;
    switch (Type())
    {
    case EventType::Normal: found.push_back(epilog.FindEventEpilogForEventCharaCd(events->SelectEventCharaCd())); break;
    case EventType::Versus:
        // Each rival has an epilogue of their own, so a versus event can yield up to two rows.
        for (const auto& chara : {events->SelectRouteAEventCharaData(), events->SelectRouteBEventCharaData()})
            found.push_back(chara ? epilog.FindEventEpilogForEventCharaCd(chara->event_chara_cd) : nullptr);
        break;
    case EventType::Group: found.push_back(epilog.FindEventEpilogForEventRouteCd(events->SelectRouteCd())); break;
    default: looked = false; break;
    }
    // For the remaining types not even the header appears. For the types handled above it is made
    // even if no lookup succeeded.
    if (!looked)
        return;
    const auto header = Instantiate(routeViewCellBase, mainCellItemParent);
    header->Owner()->SetActive(true);
    header->SetRoute(RouteType::Route::Comp);
    header->SetRouteText(language->LocalizeText(Key::Epilogue));
    for (const Epilog* epilogue : found)
        if (epilogue)
            AddEpilogueRow(*epilogue);
}

void Self::AddEpilogueRow(const Epilog& epilogue)
{
    const auto* story = storySpecialMst.GetBySpecialStoryCd(epilogue.special_story_cd);
    const auto* purchase = epiloguePurchases.GetByEpilogItemCd(epilogue.epilog_item_cd);
    // Sold out is the state of an epilogue that the player already owns. Without a purchase entry
    // it counts as not bought.
    const bool isBought = purchase && purchase->purchase_status == Api::EventEpilogueGet::PurchaseStatusType::SoldOut;
    const auto cell = Instantiate(epilogueViewCellBase, mainCellItemParent);
    cell->Owner()->SetActive(true);
    // The epilogue is captured by value, so the tap does not depend on the reference passed in
    // here. A missing story only leaves the title empty.
    cell->SetUp(story ? story->title : "", isBought,
                Guard(this, [this, epilogue, isBought] { OnEpilogue(epilogue, isBought); }));
}

// Returns the first current status in list order, or null; each caller chooses its own fallback.
const ScenarioEventUserChapterStatus* Self::FirstCurrent() const
{
    for (const ScenarioEventUserChapterStatus& status : chapterStatuses)
        if (status.IsCurrent())
            return &status;
    return nullptr;
}

// Selection

void Self::OnChapterSelected(const ScenarioEventUserChapterStatus& status)
{
    // Has to come first: CenteringChapter scrolls only to the selected status, and the voice is
    // looked up from it.
    currentChapterStatus = &status;
    SetChapterNoAndPreviewText(status);
    StartRoutine(CenteringChapter(status.ChapterRecord().chapter_cd_main, status.StoryNum(), autoScrollSeconds));
    OnPlayVoiceButton();
    // The order of the test matters, since CheckMission opens dialogs. For a chapter that is not
    // current it is never asked, and the tap only selects, scrolls and speaks.
    if (status.IsCurrent() && !CheckMission(status))
        PlayStory();
}

void Self::OnPartnerChapterSelected(const ScenarioEventUserChapterStatus& status)
{
    // A tap on a partner row only selects it; reading goes through OnPartnerRead.
    currentChapterStatus = &status;
    SetChapterNoAndPreviewText(status);
    StartRoutine(CenteringChapter(status.ChapterRecord().chapter_cd_main, status.StoryNum(), autoScrollSeconds));
    OnPlayVoiceButton();
}

void Self::SetChapterNoAndPreviewText(const ScenarioEventUserChapterStatus& status)
{
    SetPromptVisible(status);
    chapterToggle->SetToggle(RouteType::Route::Common);
    chapterToggle->SetText(language->Format(Key::ChapterNo, status.StoryNum()));
    prologueText->SetText(status.PreviewText());
    prologueBg->SetActive(!status.PreviewText().empty());
}

void Self::SetPromptVisible(const ScenarioEventUserChapterStatus& status)
{
    // The flag is kept in the items as well as set on the cells, so data and display agree.
    // Comparing addresses leaves at most one prompt on.
    for (ScenarioEventChapterCellItem& item : cellItemList)
        item.IsPromptVisible = item.Status == &status;
    for (const auto& cell : listChapterViewCell)
        if (cell)
            cell->ShowPrompt(cell->ChapterStatus() == &status);
    // Only one of the two cell lists is filled, depending on the event type; the other loop does
    // nothing.
    for (const auto& cell : listPartnerChapterViewCell)
        if (cell)
            cell->ShowPrompt(cell->ChapterStatus() == &status);
}

Ref<SceneObject> Self::FindRow(const ScenarioEventUserChapterStatus& status) const
{
    for (const auto& cell : listChapterViewCell)
        if (cell && cell->ChapterStatus() == &status)
            return cell->Owner();
    for (const auto& cell : listPartnerChapterViewCell)
        if (cell && cell->ChapterStatus() == &status)
            return cell->Owner();
    // Empty when no row shows the status, which CenteringChapter takes as nothing to do.
    return {};
}

Routine Self::CenteringChapter(std::string chapterCdMain, int storyNum, float seconds)
{
    Ref<SceneObject> target;
    // The address is compared as well as code and number, so a request for a chapter that is no
    // longer selected finds no target.
    for (const ScenarioEventUserChapterStatus& status : chapterStatuses)
        if (status.ChapterRecord().chapter_cd_main == chapterCdMain && status.StoryNum() == storyNum &&
            &status == currentChapterStatus)
            target = FindRow(status);
    if (!target)
        co_return;
    // Newly made rows have no final positions yet. Waiting for the end of the frame and rebuilding
    // the layout makes the measurement below meaningful.
    co_await EndOfFrame();
    Layout::Rebuild(scrollRect->Owner());
    // Stops leftover momentum, which would otherwise pull against the new position.
    scrollRect->StopMovement();
    const float from = scrollRect->VerticalNormalizedPosition();
    const float to = StoryScene::GetNormalizedPos(*scrollRect, *target);
    const auto scrollTo = Bind(scrollRect, &ScrollRect::SetVerticalNormalizedPosition);
    // Zero seconds or a tiny distance sets the position at once. Going from 0.5 to 0.50005 is a
    // step of 0.00005, below the limit of 0.0001, so no tween is started.
    if (seconds == 0 || std::abs(to - from) < 1e-4f)
        scrollTo(to);
    else
        co_await Tweens::Value(scrollRect, from, to, seconds, scrollTo);
}

void Self::OnPlayVoiceButton()
{
    const auto chara = events->SelectEventChara();
    if (!chara || !currentChapterStatus)
        return;
    // Two lookups lead to the sound: the chapter number gives the character's voice entry, and its
    // code gives the voice in the master. A miss in either stays silent.
    const auto* eventVoice = chara->FindVoiceForChapterNo(currentChapterStatus->StoryNum());
    const auto* voice = eventVoice ? voiceMst.GetByVoiceCd(eventVoice->voice_cd) : nullptr;
    if (voice)
        sound->PlayVoice(*voice);
}

// Reading

void Self::PlayStory()
{
    // Neither a chapter nor a ticket number is handed over, so callers have to make sure
    // beforehand that the next ticket is the one to read.
    const auto player = Instantiate(scenarioEventStoryPlayController, Owner());
    player->Play(Owner());
}

// True means that a mission stands before the next ticket and the story must not start. The
// parameter mission is tried first, so at most one dialog opens.
bool Self::CheckMission(const ScenarioEventUserChapterStatus& status)
{
    return CheckParameterMission(status) || CheckRouteSelectMission();
}

bool Self::CheckParameterMission(const ScenarioEventUserChapterStatus& status)
{
    if (!IsGroup(eventStoryNextTicket.mission_group_cd, static_cast<int>(MissionGroupCd::ParameterInScenarioEvent)))
        return false;
    if (scenarioEvent->FindParameterMissionMst(eventStoryList.mission_cd))
        // An event's chapter costs no tickets, so the dialog counts none.
        confirmModal->OpenEventMission(status, {-1, -1, -1, -1, -1}, MissionGroupCd::ParameterInScenarioEvent,
                                       param.eventKind != EventKind::RookieEvent, Bind(this, &Self::OnConfirmMission),
                                       status.IsMissionOrderNoList().value_or(std::vector<int>()));
    else
        Log::Error("The parameter mission {} does not exist", eventStoryList.mission_cd);
    // Also true when the master lacks the mission: no dialog opens then, but the caller still does
    // not start the story.
    return true;
}

bool Self::CheckRouteSelectMission()
{
    if (!IsRouteSelecting())
        return false;
    // The dialog is opened by a routine of its own, so this call returns at once and does not wait
    // for the view.
    if (scenarioEvent->FindRouteMissionMst(eventStoryList.mission_cd))
        StartRoutine(ShowRouteSelect());
    else
        Log::Error("The route-select mission {} does not exist", eventStoryList.mission_cd);
    return true;
}

void Self::OnConfirmMission(StoryScene::ConfirmModalResult result)
{
    // Every answer other than Cancel leads to the mission screen.
    if (result == StoryScene::ConfirmModalResult::Cancel)
        return;
    ui->InputNG();
    Navigation::ScenarioEventMission::ChangeScene(
        {.eventCd = events->eventCd, .eventKind = events->eventKind, .isShowStartScreen = false});
}

Routine Self::ShowRouteSelect()
{
    // Built on the first call and kept; later calls just show it again with the data from that
    // first setup.
    if (!routeSelectMission)
    {
        routeSelectMission = Instantiate(routeSelectMissionTemplate, Owner());
        routeSelectMission->Owner()->SetActive(true);
        routeSelectMission->Setup(eventStoryList, eventStoryNextTicket);
        routeSelectMission->SetEventP(userStatus.event_p);
        routeSelectMission->SetCallback(Bind(this, &Self::RouteSelected));
        // The view has to be ready before Show, and InputNG is not needed for this wait because
        // nothing is sent yet.
        co_await Until([view = routeSelectMission] { return !view || view->IsReady(); });
    }
    routeSelectMission->Show();
}

void Self::RouteSelected(const std::string& value)
{
    // The value is either a destination or a route type. Empty means that nothing was chosen, so
    // the list simply stays.
    if (value.empty())
        return;
    // The three fixed values have to be tested before the last line, which would send anything
    // else to the server as a route type.
    if (value == RouteSelect::ItemShop)
        return Navigation::ItemShop::ChangeScene();
    if (value == RouteSelect::ScenarioEventLoveItem)
        return Navigation::ItemSelect::ChangeScene(Navigation::ItemSelect::ItemType::ScenarioEventParam);
    if (value == RouteSelect::RookieEventLoveItem)
        return Navigation::ItemSelect::ChangeScene(Navigation::ItemSelect::ItemType::RookieEventParam);
    StartRoutine(CompleteRouteSelect(value));
}

Routine Self::CompleteRouteSelect(std::string routeType)
{
    // Blocks a second tap while the choice is being sent. A failed request turns input on again;
    // after success the player takes over.
    ui->InputNG();
    auto started = events->KindInfo().requests.storyCompleteMission(
        {.eventCd = events->eventCd, .missionCd = eventStoryList.mission_cd, .routeType = routeType}, {});
    co_await std::move(started.routine);
    if (!started.request.IsSucceeded())
    {
        // Told, and then the player stays, or leaves when the event is over.
        if (started.request.IsRecoverable())
            events->OnRefusal(started.request.RecoverableError());
        ui->InputOK();
        co_return;
    }
    // Has to precede PlayStory, which passes no ticket number of its own: reading goes on with
    // ticket 1 after the choice.
    events->KindInfo().setNextTicketNo(1);
    PlayStory();
}

// Partner chapters and epilogues

void Self::OnPartnerRead(const ScenarioEventUserChapterStatus& status)
{
    // The current chapter is read as the next ticket, while a cleared one is replayed by its own
    // ticket code. Any other chapter does nothing.
    if (status.IsCurrent())
        return PlayStory();
    if (status.IsCleared())
        Replay(status.ChapterRecord().story_ticket_cd, Bind(this, &Self::RestoreMusic));
}

void Self::OnEpilogue(const Epilog& epilogue, bool isBought)
{
    // An epilogue not yet bought leads to the offer instead of the story.
    if (!isBought)
        return ShowEpilogueLocked();
    const auto* story = storySpecialMst.GetBySpecialStoryCd(epilogue.special_story_cd);
    if (story)
        Replay(story->ticket_cd, Bind(this, &Self::RestoreMusic));
}

void Self::ShowEpilogueLocked()
{
    textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(Key::EpilogueModalTitle));
    textModal->SetupViewContent(ModalSize::Small, language->LocalizeText(Key::EpilogueModalMessage),
                                {.alignment = TextAnchor::MiddleCenter});
    textModal->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(Key::EpilogueModalNegative),
                                   Guard(this, [this] { textModal->Close(); }));
    textModal->SetupPositiveButton(
        ButtonPos::Right, language->LocalizeText(Key::EpilogueModalPositive), Guard(this, [this] {
            // Copied into locals so that the callback after closing needs nothing from this
            // screen.
            const std::string eventCd = events->eventCd;
            const EventKind kind = events->eventKind;
            textModal->Close([eventCd, kind] { Navigation::ScenarioEventEpilogueShop::ChangeScene(eventCd, kind); });
        }));
    textModal->Show();
}

void Self::Replay(std::string ticketCd, Action endAction)
{
    // The strings and the action are moved into the routine, which owns them until the replay has
    // been started.
    StartRoutine(CoPlayCommonStory(std::move(ticketCd), std::move(endAction)));
}

Routine Self::CoPlayCommonStory(std::string ticketCd, Action endAction)
{
    // Input goes off before the fade, so no tap can start a second replay while the screen
    // darkens. The callback below turns it on again.
    ui->InputNG();
    co_await ui->FadeOutAndWait();
    // Placed next to this screen under the same parent, unlike PlayStory, which puts its player
    // below the screen.
    const auto player = Instantiate(commonStoryPlayer, Owner()->Parent());
    player->SetSkipButtonType(SkipButtonType::Skip);
    // Undoes the fade and the input lock from above, with input last so that the screen is back
    // before it reacts. The same action is passed for both of the player's callbacks, so either
    // way out restores the list.
    const Action ended = Guard(this, [this, endAction] {
        ui->FadeIn();
        ui->ShowHeaderFooter();
        Invoke(endAction);
        ui->InputOK();
    });
    player->Play(std::move(ticketCd), Owner(), ended, ended);
}

void Self::RestoreMusic()
{
    // The same scene name and default as in Initialize, so the list sounds the same after a replay
    // as when it opened.
    events->PlaySceneBgm("StoryList", DefaultBgm);
}

// Help

void Self::ShowHelp(Action onCloseEnd)
{
    // Only the title depends on the event kind here; the page's address key comes from the facade.
    const char* title = param.eventKind == EventKind::RookieEvent ? Key::RookieHelpModalTitle : Key::HelpModalTitle;
    webViewModal->ShowSitePage(events->GetTutorialUrlLocalizeKey(), title, std::move(onCloseEnd));
}

void Self::OnDestroyed()
{
    // Gives back what Initialize loaded, including the event's own package, which is why the list
    // is kept in a field.
    packages->UnloadPackage(packageList, /*isQueue=*/true);
    sound->RemoveAllCueSheet();
}

}
