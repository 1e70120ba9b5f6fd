/*
 * Fetches the characters and badges, adds a cell per main character and a last one for the common
 * code, then fades in and runs the tutorial check. Work that doesn't depend on an earlier result
 * overlaps. Input is off from the start and comes back through OnTutorialChecked or, when the
 * tutorial is shown, after its answer is saved. The tap and help handlers also need Select, which
 * is set only once the tutorial check is done.
 */
#include "App/Collection/CollectionTopSceneController.h"

#include "App/Collection/CollectionRules.h"
#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Collection.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Collection
{

namespace
{
const std::vector<Package> LoadPackageList{Package::TextureChara};
}

Routine CollectionTopSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    ui->InputNG();

    const RoutineHandle unloading = sceneManager->UnloadScenes();
    Api::CharaMstRequest charaRequest;
    co_await charaRequest.Request();
    // Awaited before the result is checked, so that a failed request doesn't end the routine with
    // the unloading still under way.
    co_await unloading;
    if (!charaRequest.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    const auto charaMst = api->Get<Api::CharaMst>();
    // Started without waiting, to run alongside the request below; both have ended before the
    // result is checked.
    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true}));
    Api::CollectionLoadingRequest request;
    co_await request.Request();
    co_await loading;
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return;
    }
    const auto badge = api->Get<Api::UserCollectionBadge>();
    packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);

    // Awaited one at a time, so the cells are created in the order of MainCharacters, with the
    // common one last.
    for (const Api::CharaMst::Chara& chara : CollectionRules::MainCharacters(charaMst))
        co_await AddCell(chara.chara_cd, CollectionRules::HasNewMark(charaMst, badge, chara.chara_cd));
    co_await AddCell(Api::CharaMst::CommonCharaCd,
                     CollectionRules::HasNewMark(charaMst, badge, Api::CharaMst::CommonCharaCd));

    sound->PlayBgm(BgmSoundCd::CollectionTop);
    header->SetUpHeaderUI(language->LocalizeText("COLLECTION_TOP_TITLE"),
                          {.helpCb = Bind(this, &CollectionTopSceneController::OnHelpButton)});
    footer->SetUp(FooterTab::Collection);
    ui->ShowHeaderFooter();
    co_await ui->FadeInAndWait();
    CheckTutorial();
}

// Takes the code by value because the coroutine suspends during the picture load and uses the code
// again afterwards, when a caller's string might be gone.
Routine CollectionTopSceneController::AddCell(std::string charaCd, bool isNew)
{
    const auto cell = Instantiate(selectItemBase, selectItemParent);
    cell->Owner()->SetName("Chara" + charaCd);
    // Off until the callback below delivers a texture. If no package is found, the picture stays
    // off but the cell still gets its click handler and mark.
    cell->Thumbnail->SetEnabled(false);
    if (const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureChara>())
        co_await package->LoadCollectionThumbnail(Guard(cell,
                                                        [cell](TexturePtr texture) {
                                                            cell->Thumbnail->SetTexture(std::move(texture));
                                                            cell->Thumbnail->SetEnabled(true);
                                                        }),
                                                  charaCd);
    cell->Button->onClick.Add(Bind(this, &CollectionTopSceneController::OnClickSelectButton, charaCd));
    cell->NewIcon->SetActive(isNew);
    selectItemList[charaCd] = cell;
}

void CollectionTopSceneController::OnClickSelectButton(const std::string& charaCd)
{
    if (currentStatus != Status::Select)
        return;
    // Set before the scene change, so that a second tap fails the check above.
    currentStatus = Status::End;
    Navigation::CollectionSelect::ChangeScene(charaCd);
}

void CollectionTopSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        webViewModal->ShowSitePage("TUTORIAL_COLLECTION_URL", "COLLECTION_TOP_HELP_MODAL_TITLE");
}

void CollectionTopSceneController::CheckTutorial()
{
    // Initialize ends here with input still off; the callback decides whether to give it back or
    // to show the tutorial first.
    firstInfo->ShowCheck(FirstTutorialType::Collection, Bind(this, &CollectionTopSceneController::OnTutorialChecked));
}

void CollectionTopSceneController::OnTutorialChecked()
{
    if (firstInfo->IsWillShow())
        ShowTutorial();
    else
        ui->InputOK();
    // Set in both cases. The Look answer later goes through OnHelpButton, which does nothing in
    // any other state.
    currentStatus = Status::Select;
}

void CollectionTopSceneController::ShowTutorial()
{
    textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText("COLLECTION_TOP_TUTORIAL_MODAL_TITLE"));
    textModal->SetupViewContent(ModalSize::Middle, language->LocalizeText("COLLECTION_TOP_TUTORIAL_MODAL_MESSAGE"));
    textModal->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("SKIP"),
                                   Bind(this, &CollectionTopSceneController::OnTutorialAnswered, TutorialAnswer::Skip));
    textModal->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("LOOK"),
                                   Bind(this, &CollectionTopSceneController::OnTutorialAnswered, TutorialAnswer::Look));
    textModal->Show();
}

void CollectionTopSceneController::OnTutorialAnswered(TutorialAnswer answer)
{
    // Once the modal has closed, input is turned off for the time of the save; the routine started
    // here sees to giving it back.
    textModal->Close(Guard(this, [this, answer] {
        ui->InputNG();
        StartRoutine(FinishTutorial(answer));
    }));
}

Routine CollectionTopSceneController::FinishTutorial(TutorialAnswer answer)
{
    // Saved for either answer, so skipping the tutorial is recorded just like looking at it.
    co_await firstInfo->Save(FirstTutorialType::Collection);
    if (answer == TutorialAnswer::Look)
        OnHelpButton(); // The help page gives input back once it is open.
    else
        ui->InputOK();
}

}
