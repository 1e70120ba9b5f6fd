/*
 * Runs the debug menu: it prepares the screen, switches between the menu and the mode panels, and
 * carries out downloads and deletions. ResourceDownload and OnFrame work through two shared
 * fields: the routine sets isOnGui and loadingDataSize, and OnFrame shows them in the overlay.
 * Init decides how the screen is left, either back to a hidden parent or to the title.
 */
#include "App/Debug/DebugModeSceneController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Debug/DebugTools.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Scene/Input.h"
#include "Vestra/HTTPCommunication/ResponseCacheManager.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/ResourceData/ResourceDataDownloadManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"
#include "Vestra/Utilities/CustomPlayerPrefs.h"

namespace App::Debug
{

namespace
{

namespace UserConfig = Vestra::User::UserConfig;
namespace CustomPlayerPrefs = Vestra::Utilities::CustomPlayerPrefs;

const std::vector<Package> BuiltInSounds{Package::BGMBuildin, Package::SEBuildin};

}

void ClearStoryResumePoint()
{
    // The five values together make up the resume point, so they are cleared as one; a chapter
    // without its ticket would be half a position.
    UserConfig::SetLastStoryChapterCode("");
    UserConfig::SetLastStoryTicketCode("");
    UserConfig::SetLastStorySceneCode("");
    UserConfig::SetLastStoryKind(0);
    UserConfig::SetLastStoryTicketNoInChapter(0);
}

std::string DebugModeSceneController::ProgressText(float percent)
{
    // The value is taken as a percentage already and is not scaled: 12.5 gives "Progress: 12.5%"
    // and 100 gives "Progress: 100.0%".
    return fmt::format("Progress: {:.1f}%", percent);
}

Routine DebugModeSceneController::Start()
{
    co_await appSceneManager->UnloadScenes();
    co_await downloadManager->UpdateManifestData();
    ShowMultiTouchText();
    co_await packageDataManager->LoadPackageCoroutine(BuiltInSounds);
    TopMenu();
    commonUIManager->HideHeaderFooter();
    // The screen is shown and input released only now that the manifest, the sounds and the menu
    // are ready.
    co_await commonUIManager->FadeInAndWait();
    commonUIManager->InputOK();
}

void DebugModeSceneController::OnFrame()
{
    // Read anew in each frame, so the download needs no access to the overlay.
    progressOverlay->SetActive(isOnGui);
    if (isOnGui)
        progressText->SetText(ProgressText(loadingDataSize));
}

void DebugModeSceneController::Init(Ref<SceneObject> parent)
{
    parentObj = std::move(parent);
    if (parentObj)
        parentObj->SetActive(false);
}

void DebugModeSceneController::ActivateMode(const std::string& modeName)
{
    topMenu->SetActive(false);
    modes->SetActive(true);
    // This also turns off the panel shown before. A name that no panel bears leaves the area
    // empty.
    for (const Ref<SceneObject>& panel : modesParent->Children())
        panel->SetActive(panel->Name() == modeName);
}

void DebugModeSceneController::TopMenu()
{
    topMenu->SetActive(true);
    modes->SetActive(false);
}

void DebugModeSceneController::ExitDebugMode()
{
    if (parentObj)
    {
        parentObj->SetActive(true);
        // The controller goes with its owner, so nothing but the return may follow.
        Destroy(Owner());
        return;
    }
    // Opened as a screen of its own: back to the title.
    appSceneManager->AdditiveScene("TitleScene", false);
}

void DebugModeSceneController::RemoveTutorialFlg()
{
    UserConfig::RemoveAllTutorialFlags();
}

void DebugModeSceneController::SwitchDebugInfoView(int mode)
{
    auto& preferences = Resolve<Preferences>();
    preferences.SetInt(DebugInfoView::DebugInfoViewOnKey, mode);
    preferences.Save();
}

void DebugModeSceneController::ChangeMultiTouchEnabled()
{
    auto& input = Service<Input>();
    input.multiTouchEnabled = !input.multiTouchEnabled;
    ShowMultiTouchText();
}

void DebugModeSceneController::ShowMultiTouchText()
{
    // The button takes the text of the opposite state: MultiTouchOff while multi-touch is on.
    multiTouchButtonText->SetText(Service<Input>().multiTouchEnabled ? MultiTouchOff : MultiTouchOn);
}

void DebugModeSceneController::OnClickResourceDownload()
{
    StartRoutine(ResourceDownload());
}

Routine DebugModeSceneController::ResourceDownload()
{
    // Input stays blocked until the end, so a second download cannot be started from the menu
    // meanwhile.
    commonUIManager->InputNG();
    co_await commonUIManager->FadeOutAndWait();
    // Reset before the overlay appears, which would otherwise begin with the last run's figure.
    loadingDataSize = 0;
    isOnGui = true;
    co_await downloadManager->UpdateManifestData();
    std::vector<std::string> archives;
    // Manifests kept as directories are left out of the download list.
    for (const auto& manifest : Resolve<Vestra::ResourceData::ManifestManager>().GetManifests())
        if (manifest->filesystem != Vestra::ResourceData::FileSystemType::Directory)
            archives.push_back(manifest->code);
    downloadManager->SetupDownloadPackageList(archives);
    co_await downloadManager->DownloadPackage(
        archives, {.percent = Guard(this, [this](float progress) { loadingDataSize = progress; })});
    downloadManager->DeleteExpiredPartitions();
    isOnGui = false;
    co_await commonUIManager->FadeInAndWait();
    commonUIManager->InputOK();
}

void DebugModeSceneController::OnClickDeleteAll()
{
    // The dialog is fully set up before Show. Deletion is passed to Close as its end action, so it
    // waits for the dialog to finish closing.
    textModal->SetupBegin(ButtonLayout::TwoN1P1, "DeleteAll");
    textModal->SetupViewContent(ModalSize::Small, "ユーザー情報も削除消えますが、よろしいですか？");
    textModal->SetupPositiveButton(ButtonPos::Right, "OK", Guard(this, [this] {
                                       textModal->Close(Bind(this, &DebugModeSceneController::DeleteAll));
                                   }));
    textModal->SetupNegativeButton(ButtonPos::Left, "NG", Guard(this, [this] { textModal->Close(); }));
    textModal->Show();
}

void DebugModeSceneController::DeleteAll()
{
    Vestra::ResourceData::ResourceDataDownloadManager::DeleteAllResource();
    CustomPlayerPrefs::DeleteAll();
    CustomPlayerPrefs::Flush();
    auto& preferences = Resolve<Preferences>();
    preferences.DeleteAll();
    preferences.Save();
}

void DebugModeSceneController::OnClickMasterDataCacheDelete()
{
    Vestra::HTTPCommunication::ResponseCacheManager::DeleteCacheAll();
    CustomPlayerPrefs::Flush();
}

void DebugModeSceneController::OnClickClearResourceHash()
{
    // Only the stored hash changes; unlike DeleteAll, this removes no resources.
    UserConfig::SetResourceHash(ResourceHashCleared);
}

void DebugModeSceneController::OnClickDeleteUser()
{
    // Narrower than DeleteAll: the identifier, name and resume point go, while resources and other
    // preferences stay.
    Vestra::User::UserIdentifier::RemoveUUID();
    UserConfig::SetPlayerName("");
    ClearStoryResumePoint();
}

void DebugModeSceneController::OnClickDeleteStorySuspensionData()
{
    // The finished ticket's result goes along with the resume point, but the player's identifier
    // and name are kept.
    UserConfig::RemoveCompleteTicketResult();
    ClearStoryResumePoint();
}

}
