/*
 * Runs the scene that lists characters and leads to their rooms. `Initialize` fetches the data,
 * builds the cells and fades in with input blocked, and `CheckFirstTime` then opens the scene or
 * starts the tutorial. `currentStatus` guards the buttons: they work in `Select` alone, and
 * choosing a room ends that state. The tutorial goes from its info dialog to a question, whose
 * answer is saved before the help page opens or input returns.
 */
#include "App/Commu/CommuListSceneController.h"

#include "App/Common/Api/Request/CommuRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Commu/CommuListCellItem.h"
#include "App/Navigation/Commu.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::Commu
{

namespace
{
const std::vector<Package> LoadPackageList{Package::TextureChara};
}

Routine CommuListSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    ui->InputNG();

    // Runs alongside the request to save time. Both are awaited before the result is tested, so
    // the old scenes are gone even when the request fails.
    const RoutineHandle unloading = sceneManager->UnloadScenes();
    Api::CommuCharaListRequest request;
    co_await request.Request();
    co_await unloading;
    if (!request.IsSucceeded())
    {
        // Input is still blocked here, and the status keeps the buttons dead as well.
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    co_await ListCharacters(api->Get<Api::CommuMst>(), api->Get<Api::CommuCharaList>());

    sound->PlayBgm(BgmSoundCd::CommuList);
    header->SetUpHeaderUI(language->LocalizeText("COMMU_LIST_TITLE"),
                          {.helpCb = Bind(this, &CommuListSceneController::OnHelpButton)});
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    co_await ui->FadeInAndWait();
    co_await CheckFirstTime();
}

Routine CommuListSceneController::ListCharacters(Api::CommuMst commuMst, Api::CommuCharaList userList)
{
    co_await packages->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true});
    // Asks for a queued unload, since the cells below still read their pictures from this package.
    packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);

    std::vector<RoutineHandle> loads;
    for (const Api::CommuMst::Chara& chara : commuMst.CharaListInStartTime(api->Timestamp()))
    {
        // Stands in for a character the player has no entry for, who is listed at level 1.
        const Api::CommuCharaList::CommuChara unvisited{.chara_cd = chara.chara_cd, .level = 1};
        const auto* entry = userList.GetCommuCharaByCharaCd(chara.chara_cd);
        // The pictures load side by side, so the wait below lasts about as long as the slowest
        // one, not as long as all of them in turn.
        loads.push_back(StartRoutine(AddCell(entry ? *entry : unvisited)));
    }
    co_await WaitForWork([&loads] { return std::ranges::none_of(loads, &RoutineHandle::IsRunning); });
}

// Takes the entry by value: the one passed may be a local of the caller's loop, which is gone by
// the time this routine resumes.
Routine CommuListSceneController::AddCell(Api::CommuCharaList::CommuChara chara)
{
    // The cell is created before its picture is awaited, so a slow picture does not change its
    // place in the list.
    const auto cell = Instantiate(selectItemBase, selectItemParent);
    cell->Owner()->SetName("Room" + chara.chara_cd);

    TexturePtr picture;
    co_await packages->FindPackage(Package::TextureChara)
        ->LoadTexture(picture, Common::ResourceDataRequest::PackageTextureChara::GetCommuListPath(chara.chara_cd));
    cell->Setup(picture, chara.level, chara.LevelUpDispFlg(),
                Bind(this, &CommuListSceneController::OnClickSelectButton, chara.chara_cd));
}

void CommuListSceneController::OnClickSelectButton(const std::string& charaCd)
{
    if (currentStatus != Status::Select)
        return;
    // Set before the scene change, so a second tap on this or another cell is ignored.
    currentStatus = Status::End;
    Navigation::Commu::ChangeToRoomScene(charaCd);
}

void CommuListSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        webViewModal->ShowSitePage("TUTORIAL_COMMU_URL", "COMMU_LIST_HELP_MODAL_TITLE");
}

Routine CommuListSceneController::CheckFirstTime()
{
    co_await firstInfo->ShowCheck(FirstTutorialType::Commu);
    // Has to precede the tutorial: its "look" answer calls `OnHelpButton`, which does nothing in
    // other states.
    currentStatus = Status::Select;
    // Reads the result of the check awaited above. With a tutorial to show, input is not opened
    // here.
    if (firstInfo->IsWillShow())
        co_await ShowTutorial();
    else
        ui->InputOK();
}

Routine CommuListSceneController::ShowTutorial()
{
    co_await tutorialInfoModal->Init();
    const std::string playerName = Vestra::User::UserConfig::GetPlayerName();
    tutorialInfoModal->SetUpToShow({.title = language->LocalizeText("COMMU_LIST_TUTORIAL_MODAL_TITLE"),
                                    .text = language->Format("COMMU_LIST_TUTORIAL_INFO_MODAL_MESSAGE", playerName),
                                    .charaCd = TutorialInfoModalCharaCd,
                                    .voiceCd = TutorialInfoModalVoiceCd},
                                   Bind(this, &CommuListSceneController::OfferHelpPage));
}

// Runs as the callback of the info dialog. Both buttons lead to `OnTutorialAnswered` and differ
// just in the bound answer.
void CommuListSceneController::OfferHelpPage()
{
    textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText("COMMU_LIST_TUTORIAL_MODAL_TITLE"));
    textModal->SetupViewContent(ModalSize::Middle, language->LocalizeText("COMMU_LIST_TUTORIAL_MODAL_MESSAGE"));
    textModal->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("SKIP"),
                                   Bind(this, &CommuListSceneController::OnTutorialAnswered, TutorialAnswer::Skip));
    textModal->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("LOOK"),
                                   Bind(this, &CommuListSceneController::OnTutorialAnswered, TutorialAnswer::Look));
    textModal->Show();
}

void CommuListSceneController::OnTutorialAnswered(TutorialAnswer answer)
{
    // Blocks further taps while the dialog closes and the answer is saved.
    ui->InputNG();
    // The close callback is a plain function and cannot wait, so it starts a routine for the rest.
    textModal->Close(Guard(this, [this, answer] { StartRoutine(FinishTutorial(answer)); }));
}

Routine CommuListSceneController::FinishTutorial(TutorialAnswer answer)
{
    // Saved for either answer, so skipping the help page also counts as having seen the tutorial.
    co_await firstInfo->Save(FirstTutorialType::Commu);
    if (answer == TutorialAnswer::Look)
        OnHelpButton();
    else
        ui->InputOK();
}

}
