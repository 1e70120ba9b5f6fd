/*
 * Fills the progress pages with texts, gauges, pictures and voices from the values handed in.
 * Loads that a page must wait for are given to the view before its set-up is marked finished,
 * since it could otherwise count as ready too early. LoadPicture does both, so it comes last in a
 * set-up. Showing a page then starts its gauge or voice. The page for the complete epilogue can
 * also leave the screen: it has the ticket validated and then changes the scene mode.
 */
#include "App/StoryScene/TicketComplete/ProgressViews.h"

#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/StoryWidgets/RouteType.h"
#include "Engine/Core/Log.h"

namespace App::StoryScene
{

using namespace Common::ResourceDataRequest;

void CommuPointAddView::Setup(Api::CommuAddPoint point, Api::CommuMst master, std::int64_t serverTime, Action onFilled)
{
    commuAddPoint = std::move(point);
    commuMst = std::move(master);
    timestamp = serverTime;
    endAction = std::move(onFilled);
    messageText->SetText(languageManager->Format("STORY_COMMU_POINT_ADD_MESSAGE", commuAddPoint.add_commu_p));
    Load(sceneContext->LoadImage(&PackageTextureChara::LoadCommuLevelGaugeName, commuAddPoint.chara_cd,
                                 Guard(this, [this](TexturePtr texture) { nameTexture = std::move(texture); })));
    FinishSetup();
}

void CommuPointAddView::OnEnabled()
{
    // The gauge needs the points, the master and the name picture, so the view must become active
    // after IsReady holds. An earlier activation starts neither the gauge nor the end action it is
    // given.
    if (!IsReady())
        return;
    commuLevelGauge->SetCommuLevelGaugeAnimation(commuMst, commuAddPoint.total_commu_p, commuAddPoint.add_commu_p,
                                                 commuAddPoint.chara_cd, nameTexture,
                                                 commuAddPoint.commu_chara_limit_break_cd, timestamp, endAction);
}

void LovePointView::Set(const Api::LovePoint& lovePoint, int lovePMax)
{
    parameterGauge->ShowLovePoint(lovePoint.B, lovePoint.A, lovePMax);
    resultText->SetText(
        languageManager->Format("STORY_COMPLETE_LOVE_POINT_GAIN_INFO", lovePoint.GainB, lovePoint.GainA));
    // Short of the maximum no voice is set, so PlayVoice finds no data and stays silent.
    if (lovePoint.IsGainedMaximumlly())
        SetupVoice(HardCodeVoiceKind::LovePoint_Up_Max);
    FinishSetup();
}

Routine LovePointView::SpeakWhenAllowed()
{
    // The flag is set from outside, so it is looked at once a frame; if it is already set, the
    // voice plays without a wait.
    while (!isVoiceReady)
        co_await NextFrame();
    PlayVoice();
}

std::string_view RouteView::MessageKey(bool isAOpen, bool isBOpen)
{
    if (isAOpen)
        return isBOpen ? "STORY_COMPLETE_UNLOCK_ROUTE_BOTH" : "STORY_COMPLETE_UNLOCK_ROUTE_A";
    return isBOpen ? "STORY_COMPLETE_UNLOCK_ROUTE_B" : "";
}

void RouteView::Setup(int a, int b, int requiredA, int requiredB, int lovePMax)
{
    Log::Info("LP A = {} , B = {}", a, b);
    Log::Info("RQ A = {} , B = {}", requiredA, requiredB);
    // Reaching the requirement exactly is enough: with a = 50, b = 30 and requirements of 50 and
    // 40, only route A counts as open.
    const std::string_view key = MessageKey(a >= requiredA, b >= requiredB);
    // An empty key means that neither route is open; it clears the text and is not looked up.
    messageText->SetText(key.empty() ? "" : languageManager->LocalizeText(key));
    lovePointGuage->ShowLovePoint(a, b, lovePMax);
    FinishSetup();
}

void EpilogueAppealView::Setup(const std::string& missionCode, const Api::LovePoint& lovePoint,
                               const Vestra::Missions::IConditionsInfo& conditions, std::string_view route)
{
    // The two conditions are added up and compared with the total, not one by one. With conditions
    // of 60 and 40, a total of 85 leaves 15 and takes the not-yet text, while 100 leaves 0 and
    // takes the clear text. Going past the goal gives a negative number, which also counts as
    // clear.
    const std::int64_t remaining = conditions.a_parameter + conditions.b_parameter - lovePoint.Total();
    const auto setLead = [&](const char* clearKey, const char* notYetKey) {
        leadText->SetText(languageManager->Format(remaining < 1 ? clearKey : notYetKey, remaining));
    };
    // For a route that is neither A nor B, the lead text stays as it was.
    if (RouteType::IsRouteA(route))
        setLead("STORY_COMPLETE_EPILOGUE_APPEAL_CLEAR_A", "STORY_COMPLETE_EPILOGUE_APPEAL_NOT_A");
    else if (RouteType::IsRouteB(route))
        setLead("STORY_COMPLETE_EPILOGUE_APPEAL_CLEAR_B", "STORY_COMPLETE_EPILOGUE_APPEAL_NOT_B");
    LoadPicture(&PackageTextureMission::LoadEpilogue, missionCode);
}

void PovView::SetTicketCode(const SpecialStory& story, const Api::StoryCompleteTicket::HisStoryCommuInfo& commuInfo)
{
    voice = story.voice;
    leadText->SetText(
        commuInfo.IsCommuFlg()
            ? languageManager->Format("STORY_COMPLETE_COMMU_POV_STORY_BUYABLE", commuInfo.commu_level, story.title)
            : languageManager->Format("STORY_COMPLETE_POV_STORY_BUYABLE", story.title));
    povButton->SetEnabled(voice.visible == 1);
    voiceIcon->SetActive(voice.visible == 1);
    LoadPicture(&PackageTextureStorySpecial::LoadThumbnail, story.special_story_cd);
}

void PovView::Show()
{
    PictureView::Show();
    // This is no VoicedView, so it has to start its voice itself once the picture is there.
    WhenReady(Bind(this, &PovView::PlayVoice));
}

void PovView::PlayVoice()
{
    if (voice.visible != 0)
        sceneContext->PlayVoice(voice.sheet, voice.voice_cd, voice.SoundName());
}

void PovAppealView::SetTicketCode(const std::string& titles)
{
    messageText->SetText(languageManager->Format("STORY_COMPLETE_POV_APPEAL_MESSAGE", titles));
    FinishSetup();
}

void RouteAppealView::Setup(const std::string& appealName)
{
    LoadPicture(&PackageTextureMission::LoadRouteClear, appealName);
}

void BothRouteClearEpilogueAppealView::Setup(const std::string& charaCode)
{
    LoadPicture(&PackageTextureMission::LoadCompEpilogue, charaCode);
}

void BothRouteClearEpilogueGetView::Setup(std::string compTicketCode, std::string compCharaCode)
{
    ticketCode = std::move(compTicketCode);
    charaCode = std::move(compCharaCode);
    actionOtherButton = Bind(this, &BothRouteClearEpilogueGetView::StartStory);
    actionOtherButtonText = languageManager->LocalizeText("STORY_COMPLETE_EPILOGUE_READ");
    // Passes the member, because the parameter was moved from above.
    BothRouteClearEpilogueAppealView::Setup(charaCode);
}

Routine BothRouteClearEpilogueGetView::StartStory()
{
    // Input is blocked while the request runs, so that a second press cannot start another. On
    // failure ReportUnreadableStory releases it.
    ui->InputNG();
    Api::StoryValidateRequest request;
    co_await request.RequestValidateSpecial(ticketCode);
    if (!request.IsSucceeded())
        co_return ReportUnreadableStory(request);

    // The music stops only after the ticket has passed, so a refused story leaves the screen as it
    // was.
    sound->StopBgm();
    sceneContext->sceneController->ChangeMode(
        StorySceneId::CompEpilogueStoryPlay,
        MainSceneData{.storyKind = StoryKind::CompEpilogue, .charaCode = charaCode, .ticketCode = ticketCode});
}

// Ready only when the face is loaded and the click handler is in place. The context must be set
// beforehand, as the routine reads the character code from it. Each run adds another handler, so a
// button is to be set up once.
Routine FaceButton::Setup(std::optional<Voice> voice)
{
    isReady = false;
    voiceData = std::move(voice);
    co_await sceneContext->LoadCharaFaceImage(sceneContext->charaCode, thumbnailImage);
    button->onClick.Add(Bind(this, &FaceButton::PlayVoice));
    isReady = true;
}

void FaceButton::PlayVoice()
{
    if (voiceData)
        sceneContext->PlayVoice(*voiceData);
}

void OutlineView::Setup(int nextChapterNo, const std::string& outline)
{
    captionText->SetText(languageManager->Format("STORY_OUTLINE_CAPTION", nextChapterNo));
    outlineText->SetText(outline);
    // The button's whole set-up counts as a load of this view, so Show does not let the face speak
    // before it is ready.
    Load(faceButton->Setup(sceneContext->FindVoice(HardCodeVoiceKind::Story_Next, sceneContext->charaCode)));
    FinishSetup();
}

void OutlineView::Show()
{
    AbstractInformationView::Show();
    WhenReady(Bind(faceButton, &FaceButton::PlayVoice));
}

void CharaVoiceView::Setup(const Voice& voice)
{
    SetVoice(voice);
    voiceIcon->SetActive(!voice.voice_cd.empty());
    // Started on the context and not through Load, so IsReady does not wait for this face and the
    // line may begin before it appears.
    sceneContext->StartRoutine(sceneContext->LoadCharaFaceImage(voice.chara_cd, charaImage));
    FinishSetup();
}

void CharaVoiceView::SetupGroup()
{
    // No voice empties the text, hides the voice area and makes the later Speak do nothing.
    SetVoice(std::nullopt);
    FinishSetup();
}

void ReportUnreadableStory(const Api::AbstractApiRequestBase& request)
{
    // Comes before the check below, so input is released whichever kind of error it was.
    Resolve<ICommonUIManager>().InputOK();
    if (!request.IsRecoverable())
        return;
    auto& language = Resolve<LanguageManager>();
    Resolve<TextModalController>().ShowMessageOneButton(ModalSize::Small,
                                                        language.LocalizeText("STORY_COMPLETE_UNREADABLE_TITLE"),
                                                        request.ErrorMessage(), language.LocalizeText("CLOSE"));
}

}
