/*
 * Runs the announcement scene from loading to teardown. Initialize loads the packages, requests
 * the announcement, copies the master data into the controller and puts up pictures, panels and
 * buttons before the fade-in; the handlers afterwards work on those copies and on the one time
 * stamp taken at load. Spoken messages chain through PlayNextMessage, OnVoiceEnded and a timer,
 * and the chain runs on by itself only when the announcement has no chara_cd. Reading a prologue
 * story fades out, stops the voice and hands over to a story player, whose end brings back music,
 * dialog, scroll position and timer.
 */
#include "App/CharaAnnouncePage/CharaAnnounceSceneController.h"

#include "App/CharaAnnouncePage/CharaAnnounceContent.h"
#include "App/CharaAnnouncePage/CharaAnnounceModals.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CharaRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/MyPage.h"
#include "Engine/Core/Stream.h"
#include "Engine/Data/Url.h"
#include "Platform/Browser.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::CharaAnnouncePage
{

using Common::ResourceDataRequest::PackageTextureCharaAnnounce;
using Common::ResourceDataRequest::PackageVoiceCommon;
using Common::ResourceDataRequest::PackageVoiceStory;

namespace
{
// Played by Bgm when the announcement carries no bgm_cd of its own.
constexpr char DefaultBgm[] = "1002";
// The recoverable status that Initialize answers with a message of its own, whose callback leads
// to my page.
constexpr char AnnounceEnded[] = "3401";
}

// The link addresses come from the announcement data, so they are checked before they reach the
// browser. False means either that the check failed or that the browser reported it.
bool OpenWebAddress(const std::string& url)
{
    if (!Url::IsWeb(url))
    {
        Log::Warning("Not a web address, so not opened: '{}'.", url);
        return false;
    }
    return Resolve<Platform::IBrowser>().OpenURL(url);
}

// Used at the first start and again after a story, so the same track comes back both times.
std::string CharaAnnounceSceneController::Bgm() const
{
    return charaAnnounce.bgm_cd.empty() ? DefaultBgm : charaAnnounce.bgm_cd;
}

// Runs once, from OnStart. The order matters: the packages come first, since the cue sheets and
// pictures draw on them, then the request whose answers api->Get hands out, then the copies that
// SetUpButtons and PlayNextMessage read.
Routine CharaAnnounceSceneController::Initialize()
{
    const auto argument = sceneManager->GetArgument<SceneParam>();
    // Without a scene argument the request goes out with an empty code.
    const std::string announceCd = argument ? argument->announceCd : std::string();
    ui->InputNG();
    co_await sceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});

    Api::CharaAnnounceRequest request;
    co_await request.Request(announceCd);
    if (!request.IsSucceeded())
    {
        if (request.IsRecoverable() && request.RecoverableError().status == AnnounceEnded)
        {
            textModal->ShowMessage(ModalSize::Small, language->LocalizeText("CHARA_ANNOUNCE_ERROR_TITLE"),
                                   language->LocalizeText("CHARA_ANNOUNCE_ERROR_MESSAGE"),
                                   [] { Navigation::MyPage::ChangeScene(); });
            // This path leaves before the fade-in below, so the loading display and the input
            // block are lifted here; otherwise both would remain behind the message.
            ui->HideLoadingDisplay();
            ui->InputOK();
        }
        co_return; // Any other failure is the error notice's.
    }

    // Taken once, so the start-time checks of a visit all compare against the same moment. A page
    // left open does not change its buttons when story_start passes.
    timeStamp = api->Timestamp();
    packages->AddVoicesToCueSheet<PackageVoiceCommon>("VOICE_COMMON");
    packages->AddVoicesToCueSheet<PackageVoiceStory>("VOICE_STORY");
    charaAnnounce = api->Get<Api::CharaAnnounce>();
    charaMst = api->Get<Api::CharaMst>();
    voiceMst = api->Get<Api::VoiceMst>();
    storySpecialMst = api->Get<Api::StorySpecialMst>();
    // chara stays empty when the code is empty or the master has no such character, and the
    // handlers test for that.
    if (const auto* found = charaAnnounce.chara_cd.empty() ? nullptr : charaMst.GetByCharaCd(charaAnnounce.chara_cd))
        chara = *found;
    messagePanel->SetActive(charaAnnounce.IsMessageVisible());

    co_await ShowPictures();
    co_await charaAnnounceContent->Initialize(charaAnnounce, charaMst);
    SetUpButtons();

    ui->ShowHeaderFooter();
    footer->SetUp(FooterTab::None);
    header->SetUpHeaderUI(charaAnnounce.title, {.backButton = true, .menuButton = true});
    co_await ui->FadeInAndWait();
    ui->InputOK();
    // Comes after the fade-in, so the first message is not spoken over a page that cannot be seen
    // yet.
    PlayNextMessage();
    sound->PlayBgm(Bgm());
}

// Chooses between two image slots. Without a chara_image_cd the title image goes to mainImage,
// with one it goes to titleImage, and the other slot is hidden. The standing picture needs both
// codes, so an image code without a character still selects titleImage but shows no figure.
Routine CharaAnnounceSceneController::ShowPictures()
{
    const bool hasStandingPicture = !charaAnnounce.chara_cd.empty() && !charaAnnounce.chara_image_cd.empty();
    if (hasStandingPicture)
    {
        characterViewController->ShowCustomCode(charaAnnounce.chara_cd, charaAnnounce.chara_image_cd,
                                                {.eyeBlinkState = EyeBlinkState::AlwaysOpened});
        // Holds the routine until the figure is ready, so that the later fade-in does not uncover
        // a half-loaded one.
        co_await Until([this] { return characterViewController->IsReady(); });
    }
    const Ref<RawImage> target = charaAnnounce.chara_image_cd.empty() ? mainImage : titleImage;
    mainImage->Owner()->SetActive(target == mainImage);
    titleImage->Owner()->SetActive(target == titleImage);
    if (const auto package = packages->FindPackage<PackageTextureCharaAnnounce>())
        co_await package->LoadTitleImage(target, charaAnnounce.announce_cd, charaAnnounce.image_advert_cd);
}

void CharaAnnounceSceneController::SetUpButtons()
{
    detailInfoButton->onClick.Add(this, Bind(this, &CharaAnnounceSceneController::OnDetailInfo));
    prologueButton->onClick.Add(this, Bind(this, &CharaAnnounceSceneController::OnPrologue));
    const std::string name = chara ? chara->chara_name : std::string();
    if (charaAnnounce.button_text.empty())
    {
        prologueButton->SetText(language->LocalizeText("CHARA_ANNOUNCE_PROLOGUE_BUTTON"));
        // The same comparison as in OnDetailInfo, so the label tells what a press will do. With a
        // story_start of 1000, a time stamp of 999 leads to the detail dialog and 1000 to the
        // partner selection.
        const bool hasStarted = chara && timeStamp >= chara->story_start;
        detailInfoButton->SetText(language->Format(
            hasStarted ? "CHARA_ANNOUNCE_INFO_CHANGE_SCENE_BUTTON" : "CHARA_ANNOUNCE_INFO_BUTTON", name));
    }
    else
    {
        prologueButton->SetText(charaAnnounce.button_text);
        prologueButtonBadgeObject->SetActive(timeStamp >= charaAnnounce.button_story_started_at);
    }
    // Special stories switch the toggle to Prologue, an empty list to CharaDetail; the
    // enumerator's value serves as the index.
    typeToggle->SetIndex(static_cast<int>(charaAnnounce.button_special_story_cd_list.empty() ? TypeToggle::CharaDetail
                                                                                             : TypeToggle::Prologue));
    twitterLinkButton->onClick.Add(this, Guard(this, [this] { OpenWebAddress(charaAnnounce.twitter_url); }));
    lineAtLinkButton->onClick.Add(this, Guard(this, [this] { OpenWebAddress(charaAnnounce.line_at_url); }));
    voiceMessageButton->onClick.Add(this, Bind(this, &CharaAnnounceSceneController::OnVoiceMessageButton));
}

// Messages

void CharaAnnounceSceneController::PlayNextMessage()
{
    // voiceTagName holds the message spoken last. On the first call there is none, and
    // GetRandomVoice gets nullopt instead of an empty code.
    const std::optional<std::string> current =
        voiceTagName.empty() ? std::nullopt : std::optional<std::string>(voiceTagName);
    const std::optional<std::string> code = charaAnnounce.GetRandomVoice(current);
    const auto* voice = code ? voiceMst.GetByVoiceCd(*code) : nullptr;
    if (!voice)
        return; // Nothing to say: the message stays as it is.
    // Stored before playback starts, because OnVoiceEnded compares the ended voice with it.
    voiceTagName = voice->voice_cd;
    // The message button can be pressed while a wait is running; dropping the wait keeps it from
    // cutting into the new message. With a chara_cd no timer is ever started, so there is nothing
    // to drop.
    if (charaAnnounce.chara_cd.empty())
        voiceTimer.Dispose();
    // The speaker comes from the voice and not from the announcement, so different characters can
    // speak in turn. An unknown speaker clears the name but the message still plays.
    const auto* speaker = charaMst.GetByCharaCd(voice->chara_cd);
    nameText->SetText(speaker ? speaker->chara_name : std::string());
    messageText->SetText(voice->message_text);
    sound->PlayVoice(*voice, Bind(this, &CharaAnnounceSceneController::OnVoiceEnded));
}

// Starts the wait only if the ended voice is still the current one. If B has replaced A, a late
// end of A changes nothing, and B's own end starts the timer.
void CharaAnnounceSceneController::OnVoiceEnded(const std::string& voiceCd)
{
    if (voiceCd == voiceTagName && IsActiveAndEnabled() && charaAnnounce.chara_cd.empty())
        StartVoiceTimer();
}

// Drops a running wait first, so at most one is pending. When it fires, PlayNextMessage speaks,
// and the end of that voice leads back here through OnVoiceEnded.
void CharaAnnounceSceneController::StartVoiceTimer()
{
    voiceTimer.Dispose();
    voiceTimer = Timer(PlayVoiceTime).Subscribe(this, [this] { PlayNextMessage(); });
}

// Ends the voice and the pending wait together; with the voice alone stopped, the timer could
// still start a message during the story.
void CharaAnnounceSceneController::StopVoicePlayback()
{
    sound->StopVoice();
    if (charaAnnounce.chara_cd.empty())
        voiceTimer.Dispose();
}

// Resumes with a full wait instead of speaking at once. With a chara_cd it does nothing, as
// messages do not chain then.
void CharaAnnounceSceneController::RestartVoiceTimer()
{
    if (charaAnnounce.chara_cd.empty())
        StartVoiceTimer();
}

// Buttons

void CharaAnnounceSceneController::OnDetailInfo()
{
    if (!chara)
        return; // The character is not known yet: there is nothing to show.
    if (timeStamp >= chara->story_start)
    {
        Navigation::ChangePartner::ChangeScene({.charaCd = chara->chara_cd});
        return;
    }
    // Show takes the character by value, so the routine keeps its own copy while the dialog loads.
    StartRoutine(
        charaDetailModal->Show(language->Format("CHARA_ANNOUNCE_DETAIL_MODAL_TITLE", chara->chara_name), *chara));
}

void CharaAnnounceSceneController::OnPrologue()
{
    if (!charaAnnounce.button_special_story_cd_list.empty())
        ShowPrologue();
}

// Serves the first opening as well as the return from a story. The dialog is set up anew each
// time, so the remembered scroll position has to be applied afterwards.
void CharaAnnounceSceneController::ShowPrologue()
{
    prologueModal->SetupModal(charaAnnounce, storySpecialMst, timeStamp,
                              Bind(this, &CharaAnnounceSceneController::ReadPrologueStory));
    prologueModal->Show();
    prologueModal->SetScrollPosition(prologueScroll);
}

void CharaAnnounceSceneController::ReadPrologueStory(std::string ticketCd)
{
    ui->InputNG();
    // Read before the story takes over, so that ShowPrologue can put the list back where the
    // player left it.
    prologueScroll = prologueModal->ScrollPosition();
    // The switch to the story happens in the fade's callback, not under the player's eyes.
    // ticketCd is captured by value because the callback runs after this method has returned.
    ui->FadeOut(Guard(this, [this, ticketCd] {
        StopVoicePlayback();
        // The page returns after the story and still needs its packages, so they are taken off the
        // unload queue; OnDestroyed unloads them explicitly.
        packages->RemoveUnloadPackageQueue(packageList);
        const auto player = Instantiate(commonStoryPlayer);
        player->SetSkipButtonType(SkipButtonType::Skip);
        player->Play(ticketCd, prologueModal->Owner(), Bind(this, &CharaAnnounceSceneController::OnPrologueStoryEnded));
    }));
}

// Brings the page back behind the fade. The dialog is put up without waiting for the fade-in, and
// input stays blocked until that has finished.
void CharaAnnounceSceneController::OnPrologueStoryEnded()
{
    ui->InputNG();
    ui->ShowHeaderFooter();
    sound->PlayBgm(Bgm());
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    ShowPrologue();
    RestartVoiceTimer();
}

// The voice stops before the packages are unloaded, and the cue sheets go last. Each service is
// tested first, for a teardown in which it is no longer there.
void CharaAnnounceSceneController::OnDestroyed()
{
    voiceTimer.Dispose();
    if (sound)
        sound->StopVoice();
    if (packages)
        packages->UnloadPackage(packageList);
    if (sound)
        sound->RemoveAllCueSheet();
}

}
