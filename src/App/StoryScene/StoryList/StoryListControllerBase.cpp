// Loading the list, and moving about in it. Reading is in StoryListReading.cpp, the rest in StoryListSideFlows.cpp.
#include "App/StoryScene/StoryList/StoryListControllerBase.h"

#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/MyPage.h"
#include "Engine/Core/Tween.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::StoryScene
{
namespace
{

using namespace Common::ResourceDataRequest;
using Self = StoryListControllerBase;
namespace TimeLog = Common::Utility::TimeLog;

constexpr std::array CueSheetList{"VOICE_COMMON", "VOICE_STORY"};
constexpr double DelaySecondsToPlayVoiceOnStart = 0.3;

// False sorts before true, so complete epilogues come last; within each group the route type
// decides. Chapters that tie on both are equal here, and the stable sort keeps their given order.
bool ComesBefore(const UserChapterStatus& a, const UserChapterStatus& b)
{
    return std::pair(a.IsCompEpilogue(), a.ChapterRouteType()) < std::pair(b.IsCompEpilogue(), b.ChapterRouteType());
}

}

// Gives the scroll position that puts the target's centre in the middle of the view, with 0 at the
// bottom and 1 at the top. For content 2000 high starting at y -2000, a view of 500 and a target
// centred at -600, it is (-600 + 2000 - 250) / 1500, about 0.77.
float GetNormalizedPos(const ScrollRect& scrollRect, const SceneObject& target)
{
    const Rect content = scrollRect.content->LocalRect();
    const float viewHeight = scrollRect.View()->Size().y;
    // Content that fits has nothing to scroll, and the division below would be by zero or less.
    if (content.height <= viewHeight)
        return 0;
    const float centre = target.LocalPosition().y + target.LocalRect().y + target.Size().y / 2;
    // A target near either end cannot reach the middle, so the position stops at the edge.
    return std::clamp((centre - content.y - viewHeight / 2) / (content.height - viewHeight), 0.0f, 1.0f);
}

// Builds the screen behind a faded-out display with input blocked. The user status comes first, as
// it decides whose story is shown and whether there is one to read. The list and the packages
// follow, then the responses are turned into chapters, and the cells are made from those. Several
// early exits change to another scene instead; a normal run ends with the fade-in, whose callback
// gives the input back.
Routine StoryListControllerBase::Initialize()
{
    ui->InputNG();
    co_await ui->FadeOutAndWait();

    Api::UserStatusRequest statusRequest;
    co_await statusRequest.Request();
    if (!statusRequest.IsSucceeded())
        co_return; // The error notice takes over.
    userStatus = api->Get<Api::UserStatus>();
    // Collection mode shows the character it was opened for, who need not be the current partner.
    charaCd = IsCollectionMode() ? storyListSceneParam.charaCd : userStatus.chara_cd;
    // Without partner selection to go to, the finished story's list is better than no screen at all.
    const bool canChangePartner = Service<Scenes>().IsRegistered(SceneConst::Name::ChangePartnerScene);
    if (!HasStoryToRead() && canChangePartner)
        co_return GotoPartnerSelection();

    SetupMasterApiResponse();
    if (const auto* master = charaMst.GetByCharaCd(charaCd))
        chara = *master;
    // Started without waiting, so that packages load while the server is asked for the list. The
    // handle is awaited before the result is checked, so even the failure path leaves with the
    // loading finished.
    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(loadPackageList));
    Api::StoryListRequest listRequest;
    co_await listRequest.Request(charaCd, chara.original_chara_cd, IsCollectionMode());
    co_await loading;
    if (!listRequest.IsSucceeded())
        co_return Navigation::MyPage::ChangeScene();

    // Fills userStoryList and chapterStatuses, which the steps from here on read.
    ReadResponses();
    // HasStoryToRead accepted the suspended epilogue as a reason to stay. If the server's list
    // then has no ticket for it, the local note is out of date and is removed, and the player goes
    // on to choose a partner where that scene exists.
    if (!IsCollectionMode() && TicketProgression::IsEpilogueSuspended() && userStoryList.ticket_cd.empty())
    {
        TicketProgression::Remove();
        if (canChangePartner)
            co_return GotoPartnerSelection();
    }
    for (const char* sheet : CueSheetList)
        AddCueSheet(sheet);
    modalController = GetModalController();
    SetupStoryChangeButton();
    SetupBars();
    co_await LoadAnnouncement();
    lovePointGauge->ShowLovePoint(userStoryList.love_p1, userStoryList.love_p2, chara.love_p_max);
    co_await PrepareMission();
    nameSwitchToggle->SetIndex(IsCollectionMode() ? 1 : 0);
    CreateCells();

    // The cells were created in this frame. Centring waits for its end, when they have been
    // through a layout pass.
    co_await EndOfFrame();
    if (const auto* current = Api::FindIf(chapterStatuses, &UserChapterStatus::isCurrent))
    {
        // Zero seconds means a jump without animation, since the screen is still faded out.
        co_await Centering(FindCell(*current)->Owner(), 0);
        SetChapterNoAndPreviewText(*current);
    }
    else if (!chapterStatuses.empty())
        SetChapterNoAndPreviewText(chapterStatuses.front());

    co_await OnListBuilt();
    ShowMission();
    sound->PlayBgm(BgmSoundCd::StoryList);
    footer->SetInteractable(true);
    ui->FadeIn(Bind(this, &Self::OnFadedIn));
}

// Both members are tested before use. The package list includes the partner's voice package if
// LoadAnnouncement added it, so that one is released here as well.
void StoryListControllerBase::OnDestroyed()
{
    if (packages)
        packages->UnloadPackage(loadPackageList);
    if (sound)
        sound->RemoveAllCueSheet();
}

// One reason is enough: collection mode, a story status without InitStoryFlg, an unread epilogue,
// or an epilogue suspended on this device.
bool StoryListControllerBase::HasStoryToRead() const
{
    return IsCollectionMode() || !userStatus.InitStoryFlg() || userStatus.IsEpilogUnreadFlg() ||
           TicketProgression::IsEpilogueSuspended();
}

void StoryListControllerBase::GotoPartnerSelection()
{
    sceneManager->DeleteLastSceneHistory();
    Navigation::ChangePartner::ChangeScene({.isSpecialBackButton = true});
}

// Reads what the finished requests left in api, so it must run after the list request has
// succeeded. The story list and letters are stored first because the context is built from them.
void StoryListControllerBase::ReadResponses()
{
    userStoryList = api->Get<Api::UserStoryList>();
    letters = Letter::ListOf(api->Get<Api::LetterList>(), letterMst, charaMst);
    const ChapterContext context{.userStoryList = userStoryList,
                                 .letters = letters,
                                 .cardList = api->Get<Api::CardList>(),
                                 .missionInfoList = missionMst.all,
                                 .lovePMax = chara.love_p_max,
                                 .notReceivedCommuTickets = NotReceivedCommuStoryTicketCds(),
                                 .isCollectionMode = IsCollectionMode()};
    // Copied into the member, because the context that supplied the pointer ends with this method.
    if (const IMissionInfo* pending = context.PendingMission())
        missionInfo = *pending;
    // Kept in a variable of its own so that the pointer from GetByCharaCd stays usable during the
    // call below.
    const auto storyStatus = api->Get<Api::StoryStatus>();
    chapterStatuses = CreateUserChapterStatusListService::CreateList(storyListMst.story_list_list, context,
                                                                     storyStatus.GetByCharaCd(charaCd), &userStatus);
}

void StoryListControllerBase::SetupStoryChangeButton()
{
    storyChangeButton->SetActive(IsCollectionMode());
    if (!IsCollectionMode())
        return;
    const std::string pairCd = charaMst.GetPairCharaCd(charaCd);
    const auto storyStatus = api->Get<Api::StoryStatus>();
    const auto* pair = storyStatus.GetByCharaCd(pairCd);
    const bool wasChosen = Api::Contains(api->Get<Api::CharaListSelected>().chara_cd_list, pairCd);
    // The pair must have a status and be released at the server's time. Beyond that one sign of
    // use is enough: with clear_count 0 and no SelectFlg, the button works only if the character
    // is in the selected list. Testing pair first also guards the reads through it.
    storyChangeButton->SetInteractable(pair && charaMst.IsStoryRelease(pairCd, api->Timestamp()) &&
                                       (wasChosen || pair->clear_count >= 1 || pair->SelectFlg()));
    // The label names the story the button leads to: the main one when the pair is this
    // character's original, otherwise the future one.
    storyChangeButton->SetText(language->LocalizeText(
        pairCd == chara.original_chara_cd ? "STORY_CHANGE_BUTTON_TEXT_MAIN" : "STORY_CHANGE_BUTTON_TEXT_FUTURE"));
    storyChangeButton->onClick.Set([pairCd] { Navigation::Story::ChangeScene(true, {{.charaCode = pairCd}}); });
}

void StoryListControllerBase::SetupBars()
{
    ui->ShowHeaderFooter();
    // The title in collection mode comes without the help button.
    if (IsCollectionMode())
        header->SetUpHeaderUI(language->LocalizeText(GetCollectionModeTitleKey()));
    else
        header->SetUpHeaderUI(language->LocalizeText("STORY_LIST_TITLE"),
                              {.helpCb = Bind(this, &Self::ShowHelp, Action())});
    footer->SetUp(FooterTab::None);
}

const char* StoryListControllerBase::GetCollectionModeTitleKey() const
{
    return chara.story_season == Api::CharaMst::StorySeasonNumber::Future ? "COLLECTION_STRATEGY_FUTURE_TITLE"
                                                                          : "COLLECTION_STRATEGY_MAIN_TITLE";
}

/// The face and the voices with which the partner speaks of a letter or card.
Routine StoryListControllerBase::LoadAnnouncement()
{
    const auto* current = Api::FindIf(chapterStatuses, &UserChapterStatus::isCurrent);
    // Only an occurred letter or card on the current chapter needs these assets, so other visits
    // skip the loading.
    if (!current || !(AnnouncementsOf(*current).IsLetterOccured() || AnnouncementsOf(*current).IsCardOccured()))
        co_return;
    if (const auto faces = packages->FindPackage<PackageTextureChara>())
        co_await faces->LoadCommonThumbnail([this](TexturePtr texture) { faceImage = texture; }, charaCd);
    // Voices go by the original character's number, while the face above goes by charaCd itself. A
    // code that is not a number falls back to 0.
    co_await packages->LoadPackageCoroutine(Package::VoiceMypage, {ParseInt(chara.original_chara_cd).value_or(0)});
    // Joins the list so that OnDestroyed unloads it with the rest.
    loadPackageList.push_back(Package::VoiceMypage);
}

// Sorts the chapters and makes one cell for each in the same order. FindCell relies on equal
// positions in both lists, so neither may be reordered or shortened on its own afterwards.
void StoryListControllerBase::CreateCells()
{
    std::stable_sort(chapterStatuses.begin(), chapterStatuses.end(), ComesBefore);
    std::map<RouteType::Route, Ref<RouteViewCell>> headers;
    for (const UserChapterStatus& status : chapterStatuses)
    {
        // The lookup creates an empty entry the first time a route turns up. For the common route
        // it stays empty, so those chapters have no header and cannot be folded.
        Ref<RouteViewCell>& routeHeader = headers[status.ChapterRoute()];
        if (!routeHeader && status.ChapterRoute() != RouteType::Route::Common)
        {
            // Created just before the route's first cell under the same parent, which places the
            // header above its chapters.
            routeHeader = Instantiate(routeViewCellBase, mainCellItemParent);
            routeHeader->SetRoute(status.ChapterRoute());
        }
        const Ref<ChapterViewCell> cell = Instantiate(chapterViewCellBase, mainCellItemParent);
        cell->Owner()->SetName(status.ChapterCode());
        cell->UpdateContent(
            {.status = status, .isSelectingRoute = IsSelectingRoute(), .isSelectingEpilogue = IsSelectingEpilogue()});
        cell->SetSelectedCallback(Bind(this, &Self::OnChapterSelected));
        listChapterViewCell.push_back(cell);
        if (routeHeader)
            routeHeader->AddCell(cell->Owner());
    }
}

void StoryListControllerBase::OnFadedIn()
{
    TimeLog::End(TimeLog::EventKey::StoryList);
    // Until the tutorial has ended, the chapter's voice does not start by itself.
    if (userStatus.tutorial_id == Const::TutorialEndId)
        StartRoutine(PlayVoiceOnStart());
    // Gives back the input that was blocked at the start of Initialize.
    ui->InputOK();
    DisplaySuspenedStoryDialog();
}

// A tap on the chapter that already has the prompt opens its dialog at once. Another chapter first
// gets the prompt, is scrolled to the middle and speaks its line, and the dialog follows when the
// scrolling is over. Collection mode takes the longer way even for the prompted chapter.
void StoryListControllerBase::OnChapterSelected(const UserChapterStatus& status)
{
    if (status.isReread)
        OnReread(status);
    if (IsPromptVisible(status) && !IsCollectionMode())
        return ShowConfirmDialog(status);
    // Stays blocked while the list scrolls; CenteringChapter releases it.
    ui->InputNG();
    // Must precede OnPlayVoiceButton, which plays the voice of whichever chapter has the prompt.
    SetChapterNoAndPreviewText(status);
    StartRoutine(CenteringChapter(status));
    OnPlayVoiceButton();
}

void StoryListControllerBase::SetChapterNoAndPreviewText(const UserChapterStatus& status)
{
    SetPromptVisible(status);
    chapterToggle->SetToggle(status.ChapterRoute());
    chapterToggle->SetText(StoryListUtility::GetChapterToggleText(status));
    prologueText->SetText(status.PreviewText());
}

// Visits every cell, so the chapter that had the prompt before loses it in the same pass.
void StoryListControllerBase::SetPromptVisible(const UserChapterStatus& status)
{
    const Ref<ChapterViewCell> prompted = FindCell(status);
    for (const auto& cell : listChapterViewCell)
        cell->ShowPrompt(cell == prompted);
}

bool StoryListControllerBase::IsPromptVisible(const UserChapterStatus& status) const
{
    return FindCell(status)->Item().isPromptVisible;
}

// Means the chapter with the prompt, which after a tap may differ from the one flagged isCurrent.
// Null while no cell has the prompt.
const UserChapterStatus* StoryListControllerBase::GetCurrent() const
{
    const auto* cell = Api::FindIf(listChapterViewCell, [](const auto& each) { return each->Item().isPromptVisible; });
    return cell ? &(*cell)->ChapterStatus() : nullptr;
}

// The pointer leads into chapterStatuses, so it must not be kept across a change to that list.
const UserChapterStatus* StoryListControllerBase::FindStatus(std::string_view chapterCode) const
{
    return Api::FindBy(chapterStatuses, &UserChapterStatus::ChapterCode, chapterCode);
}

// Looks the chapter up by code, as the given status may be a copy, and uses its position for the
// cells: the third chapter lies at data() + 2 and so has cell 2. The code must belong to a chapter
// of this list.
Ref<ChapterViewCell> StoryListControllerBase::FindCell(const UserChapterStatus& status) const
{
    return listChapterViewCell.at(FindStatus(status.ChapterCode()) - chapterStatuses.data());
}

// Holds its own copy of the status, as it runs on after the tap's handler has returned.
Routine StoryListControllerBase::CenteringChapter(UserChapterStatus status)
{
    co_await Centering(FindCell(status)->Owner(), autoScrollSeconds);
    // First, as a dialog that has to ask the server blocks it again.
    ui->InputOK();
    ShowConfirmDialog(status);
}

Routine StoryListControllerBase::Centering(Ref<SceneObject> target, float seconds)
{
    // Brings the positions up to date before they are measured. The list's own movement is stopped
    // next, so that it does not pull against the scrolling.
    Layout::Rebuild(scrollRect->Owner());
    scrollRect->StopMovement();
    const float from = scrollRect->VerticalNormalizedPosition();
    const float to = GetNormalizedPos(*scrollRect, *target);
    const auto scrollTo = Bind(scrollRect, &ScrollRect::SetVerticalNormalizedPosition);
    // A step that is too small to see is set directly: from 0.5 to 0.50005 no animation is started
    // or waited for.
    if (seconds == 0 || std::abs(to - from) < 1e-4f)
        scrollTo(to);
    else
        co_await Tweens::Value(scrollRect, from, to, seconds, scrollTo);
}

// Does nothing when no chapter has the prompt, when the chapter names no voice, or when the voice
// master does not know the code.
void StoryListControllerBase::OnPlayVoiceButton()
{
    const UserChapterStatus* prompted = GetCurrent();
    if (!prompted || prompted->master.voice.voice_cd.empty())
        return;
    if (const auto* voice = voiceMst.GetByVoiceCd(prompted->master.voice.voice_cd))
        sound->PlayVoice(*voice);
}

Routine StoryListControllerBase::PlayVoiceOnStart()
{
    co_await Seconds(DelaySecondsToPlayVoiceOnStart);
    // Input is already open during the delay, so a tap may have started a voice; that one is not
    // cut off.
    if (!sound->IsPlaying(Vestra::Sounds::SoundChannelKind::Voice))
        OnPlayVoiceButton();
}

// Built anew at each call from the current members. FindVoice is passed along so that looking up a
// voice also registers its cue sheet.
ItemAnnouncements StoryListControllerBase::AnnouncementsOf(const UserChapterStatus& status)
{
    return {status, userStoryList, missionMst, faceImage, Bind(this, &Self::FindVoice)};
}

std::optional<Api::VoiceMst::Voice> StoryListControllerBase::FindVoice(HardCodeVoiceKind kind,
                                                                       const std::string& speakerCd)
{
    std::optional<Api::VoiceMst::Voice> voice = HardCodeVoice::FindVoice(kind, speakerCd);
    // The sheet is added before the voice is returned, so the caller can play it right away.
    // Without a voice nothing is added.
    if (voice)
        AddCueSheet(voice->sheet);
    return voice;
}

// The package is a template argument and must be known at compile time, so its name is compared
// with each supported type. A sheet of any other package is ignored.
void StoryListControllerBase::AddCueSheet(const std::string& sheet)
{
    const std::string packageName = PackageVoiceBase::CreatePackageName(sheet);
    if (packageName == "PackageVoiceCommon")
        packages->AddVoicesToCueSheet<PackageVoiceCommon>(sheet);
    else if (packageName == "PackageVoiceStory")
        packages->AddVoicesToCueSheet<PackageVoiceStory>(sheet);
    else if (packageName == "PackageVoiceMypage")
        packages->AddVoicesToCueSheet<PackageVoiceMypage>(sheet);
}

}
