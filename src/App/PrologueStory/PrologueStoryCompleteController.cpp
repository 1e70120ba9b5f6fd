#include "App/PrologueStory/PrologueStoryCompleteController.h"

#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Tutorial/TutorialUtility.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Story.h"
#include "Engine/Data/Format.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::PrologueStory
{

namespace
{
constexpr char CompleteTicketCharaImagePath[] = "/{0}/complete_ticket/{1}.png";
constexpr int PrologueTutorialIdAdjust = 999;
constexpr int PrologueTutorialEndId = 1099;
constexpr int PrologueTutorialEndCount = 10;
constexpr int PrologueTutorialEndImageCount = 1009;
const std::vector<Package> PackageList{Package::TextureChara};
}

int ChaptersRead(int tutorialId)
{
    return tutorialId == PrologueTutorialEndId ? PrologueTutorialEndCount
                                               : std::max(tutorialId - PrologueTutorialIdAdjust, 1);
}

int CompleteImageNumber(int tutorialId)
{
    return tutorialId == PrologueTutorialEndId ? PrologueTutorialEndImageCount : tutorialId;
}

void PrologueStoryCompleteController::Setup(Ref<PrologueStorySceneController> scene, Chapter nextChapter)
{
    sceneController = std::move(scene);
    next = std::move(nextChapter);
}

Routine PrologueStoryCompleteController::Initialize()
{
    completeMenu->SetActive(false);
    Api::UserStatusRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return sceneManager->AdditiveScene(SceneConst::Name::TitleScene, false);

    const auto userStatus = api->Get<Api::UserStatus>();
    latestTutorialId = userStatus.tutorial_id;
    // Before the first chapter is over there is nothing to look back on.
    if (next.tutorialId == TutorialId::FirstChapter && IsNextChapterBegun())
    {
        ShowResumeDialog();
        sound->StopBgm(true);
    }
    else
        co_await ShowMenu(userStatus.chara_cd);

    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
}

Routine PrologueStoryCompleteController::ShowMenu(std::string partnerCharaCd)
{
    co_await packages->LoadPackageCoroutine(PackageList, {.isAutoUnload = true});
    if (const auto pictures = packages->FindPackage(Package::TextureChara))
    {
        co_await pictures->LoadTexture(
            completeImage, Format(CompleteTicketCharaImagePath, partnerCharaCd, CompleteImageNumber(latestTutorialId)));
    }

    const int count = ChaptersRead(latestTutorialId);
    storyCompleteHeader->Setup(StoryCompleteType::NormalCommon, language->LocalizeText("PROLOGUE_END_TITLE"), "");
    chapterCountText->SetText(language->Format("CHAPTER_NO", count));
    readEndText->SetText(language->Format("PROLOGUE_COMPLETE_CHAPTER", count));
    skipNextButtons->SetActive(!next.ticketCode.empty());
    partnerChangeButton->SetActive(next.ticketCode.empty());
    completeMenu->SetActive(true);

    app->SetBackKeyEvent(Bind(textModal.Get(), &TextModalController::ShowGoTitle));
    sound->PlayBgm(BgmSoundCd::CompleteTicket);
}

bool PrologueStoryCompleteController::IsNextChapterBegun() const
{
    const auto saved = TicketProgression::Load();
    return saved && saved->kind == StoryKind::Prologue && saved->ticketNoInChapter == next.tutorialId;
}

Routine PrologueStoryCompleteController::OnClickGotoNextSceneButton()
{
    ui->InputNG();
    co_await ui->FadeOutAndWait();
    if (IsNextChapterBegun())
        ShowResumeDialog();
    else if (next.ticketCode.empty())
        sceneController->ChangeCharacterSelect([screen = Owner()] { Destroy(screen); });
    else
        co_await Play(latestTutorialId);
}

void PrologueStoryCompleteController::ShowResumeDialog()
{
    // There is nothing behind it to go back to, so the back key resumes.
    const Action resume = Bind(this, &PrologueStoryCompleteController::OnClickResumeButton);
    textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText("RESUME_STORY_TITLE"), {.closeAction = resume});
    textModal->SetupViewContent(ModalSize::Small, language->LocalizeText("RESUME_STORY_MESSAGE"));
    textModal->SetupPositiveButton(ButtonPos::Left, language->LocalizeText("RESUME_READ_BUTTON"), resume);
    textModal->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("RESUME_READ_FROM_TOP_BUTTON"),
                                   Bind(this, &PrologueStoryCompleteController::OnClickFromTopButton));
    textModal->Show();
}

void PrologueStoryCompleteController::OnClickResumeButton()
{
    textModal->Close(Bind(this, &PrologueStoryCompleteController::Play, next.tutorialId));
}

void PrologueStoryCompleteController::OnClickFromTopButton()
{
    TicketProgression::Remove();
    OnClickResumeButton();
}

Routine PrologueStoryCompleteController::Play(int tutorialId)
{
    ui->InputNG();
    co_await ui->FadeOutAndWait();
    sceneController->PlayTicket({next.chapterCode, next.ticketCode, tutorialId});
    Destroy(Owner());
}

void PrologueStoryCompleteController::OnDestroyed()
{
    const auto* tutorial = TryResolve<TutorialUtility>();
    if (packages && tutorial && !tutorial->useOnlyBuildInResource)
        packages->UnloadPackage(PackageList, /*isQueue=*/true);
}

}
