/*
 * Brings the game's resources up to date and then opens the player's first scene. Initialize
 * clears out sounds and scenes and fetches user data, the voice master follows, and StartDownload
 * compares manifests to learn the size. With nothing to fetch it goes straight on; otherwise the
 * player confirms, may watch the movie during the download, and taps next. currentStatus ties the
 * steps together: button handlers act only in the state they belong to, so late or repeated taps
 * do nothing.
 */
#include "App/Downloading/DownloadingSceneController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Tutorial/TutorialUtility.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/Downloading/DownloadCarousel.h"
#include "App/Downloading/FirstScene.h"
#include "App/Navigation/Downloading.h"
#include "App/Navigation/Title.h"
#include "App/OpeningMovie/OpeningMovieController.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Render/Camera.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/ResourceData/ResourceDataDownloadManager.h"
#include "Vestra/ResourceData/ResourceDataManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"

namespace App::Downloading
{

namespace TimeLog = Common::Utility::TimeLog;
using namespace Vestra::ResourceData;
using Vestra::Sounds::SoundChannelKind;

// Rounded to one decimal for the confirmation text: 1,600,000 bytes are 1.526 and show as 1.5,
// while a few kilobytes come out as 0.
double ToMegabytes(std::int64_t bytes)
{
    return RoundHalfEven(static_cast<double>(bytes) / (1024 * 1024), 1);
}

Routine DownloadingSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    auto& sound = Vestra::Sounds::MiddlewareManager::Instance().Sound();
    // Sounds are stopped before their cue sheets are removed, so nothing is still playing from a
    // sheet that goes away.
    for (const auto channel : {SoundChannelKind::Voice, SoundChannelKind::Bgm, SoundChannelKind::Se})
        sound.Stop(channel, true);
    sound.RemoveAllCueSheet();
    co_await appSceneManager->UnloadScenes();

    // The exchange clears the flag as it reads it, so the tutorial's built-in resources are
    // unloaded once and later loads no longer see the flag set.
    if (auto& tutorial = Service<TutorialUtility>(); std::exchange(tutorial.useOnlyBuildInResource, false))
        co_await tutorial.UnloadTutorialBuiltinResource(&Resolve<ResourceDataManager>());
    sound.RestoreBuiltInCueSheets();
    appSceneManager->SetNeverSleepMode(true);

    Api::DownloadingRequest request;
    co_await request.Request();
    // On failure the chain ends here: the voice master, and with it StartDownload, is only reached
    // after a successful request.
    if (!request.IsSucceeded())
    {
        currentStatus = Status::Error;
        co_return;
    }

    // Read after the request, and kept because Route needs the tutorial step and the nickname at
    // the very end.
    userStatus = apiRequestManager->Get<Api::UserStatus>();
    const auto charaMst = apiRequestManager->Get<Api::CharaMst>();
    for (const auto& chara : charaMst.chara_mst_list)
    {
        if (chara.type == Api::CharaMst::CharaType::Main)
            mainCharaCodes.push_back(chara.chara_cd);
    }
    ApplyVoiceMaster();
}

void DownloadingSceneController::ApplyVoiceMaster()
{
    currentStatus = Status::LoadVoiceMaster;
    // StartDownload is handed over as the callback, so the download waits for the voice master.
    HardCodeVoice::LoadVoiceMaster(Bind(this, &DownloadingSceneController::StartDownload));
}

Routine DownloadingSceneController::StartDownload()
{
    currentStatus = Status::DownloadConfirm;
    // Packages are released before the manifest that describes them is cleared and fetched anew.
    co_await packageDataManager->UnloadAllPackageCoroutine();
    manifestManager->ClearManifestData();
    co_await downloadManager->UpdateManifestData();

    for (const ManifestPtr& manifest : manifestManager->GetManifests())
    {
        // Directory entries are left out of the list, so they are neither counted in the size nor
        // downloaded.
        if (manifest->filesystem != FileSystemType::Directory)
            allDownloadPackageList.push_back(manifest->code);
    }
    downloadManager->SetupDownloadPackageList(allDownloadPackageList);
    const std::int64_t bytes = downloadManager->DownloadPackageSize();
    // Nothing to fetch: neither the carousel nor the question is set up, and the screen is not
    // faded in.
    if (bytes < 1)
    {
        co_await DownloadSkip();
        co_return;
    }

    // Awaited before the fade, so the pictures are in place when the screen appears.
    co_await InitializeUi();
    commonUIManager->HideHeaderFooter();
    commonUIManager->FadeIn(Bind(this, &DownloadingSceneController::ShowConfirm, ToMegabytes(bytes)));
}

Routine DownloadingSceneController::InitializeUi()
{
    co_await carousel->LoadGroupResource(mainCharaCodes);
    // Must follow the load, which decides whether the carousel is visible. The backdrop stands in
    // only when there are no pages.
    backdrop->SetActive(!carousel->Owner()->IsActive());
    loadingGauge.object->SetActive(true);
    movieButton->SetActive(true);
    ShowProgress(0);
}

void DownloadingSceneController::ShowConfirm(double megabytes)
{
    // The wait for the player and the download are no loading time.
    TimeLog::End(TimeLog::EventKey::Downloading);
    TimeLog::Pause();

    textModal->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText("DOWNLOAD_CONFIRM_TITLE"));
    textModal->SetupViewContent(ModalSize::Small, languageManager->Format("DOWNLOAD_CONFIRM_MESSAGE", megabytes));
    textModal->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText("NO"),
                                   Bind(this, &DownloadingSceneController::OnClickConfirmCancelButton));
    textModal->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText("YES"),
                                   Bind(this, &DownloadingSceneController::OnClickConfirmOkButton));
    textModal->Show();
    systemSoundManager->PlayBgm(BgmSoundCd::DownLoading);
}

void DownloadingSceneController::OnClickConfirmCancelButton()
{
    // Once DownloadPackage has set Downloading, a late tap on cancel no longer leads back to the
    // title.
    if (currentStatus != Status::DownloadConfirm)
        return;
    textModal->Close();
    Navigation::Title::Return();
}

void DownloadingSceneController::OnClickConfirmOkButton()
{
    if (currentStatus != Status::DownloadConfirm)
        return;
    textModal->Close();
    // From here on the back key goes to the text modal's notice instead of leaving the scene. That
    // notice may still be open at the end, which is why DownloadPackage closes it.
    vestraAppManager->SetBackKeyEvent(Bind(textModal.Get(), &TextModalController::ShowNotBackKey));
    if (!Vestra::User::UserConfig::GetOpeningMoviePlayedFlg())
        MoviePlay();
    StartRoutine(DownloadPackage());
}

Routine DownloadingSceneController::DownloadPackage()
{
    currentStatus = Status::Downloading;
    AdUtility::TrackStartDownload();
    // A failure is reported through this callback rather than by the awaited call, so the status
    // has to be checked once the wait is over.
    const auto onStatus = Guard(this, [this](DownloadStatus::Status status) {
        if (status == DownloadStatus::Status::Error)
            currentStatus = Status::Error;
    });
    co_await downloadManager->DownloadPackage(
        allDownloadPackageList, {.percent = Bind(this, &DownloadingSceneController::ShowProgress)}, onStatus);
    if (currentStatus == Status::Error)
        co_return; // Its notice leads back to the title.

    // A movie may outlast the download. The sounds and the next button wait until it has ended,
    // and the status stays Downloading meanwhile.
    co_await While([this] { return isPlayingMovie; });
    co_await LoadSystemSounds();

    // From now on the movie button is ignored and the next button is accepted.
    currentStatus = Status::Complete;
    AdUtility::TrackFinishDownload();
    if (textModal->IsShowing())
        textModal->Close();
    movieButton->SetActive(false);
    loadingGauge.object->SetActive(false);
    nextButton->SetActive(true);
}

Routine DownloadingSceneController::LoadSystemSounds()
{
    // StartDownload unloaded all packages, so both ways to the end, with and without a download,
    // have to load these again.
    return packageDataManager->LoadPackageCoroutine({Package::BGMBuildin, Package::SEBuildin});
}

Routine DownloadingSceneController::DownloadSkip()
{
    co_await LoadSystemSounds();
    // Set first, since OnClickNextButton returns in any other state. Calling it directly takes the
    // place of the player's tap.
    currentStatus = Status::Complete;
    OnClickNextButton();
}

void DownloadingSceneController::ShowProgress(float loadingDataSize)
{
    // Both gauges are updated together, so the one over the movie is right the moment it appears.
    // 42.7 fills 0.427 of the bar and reads 42; the text is cut, not rounded, so 99.9 still reads
    // 99.
    const float percent = std::clamp(loadingDataSize, 0.0f, 100.0f);
    for (const LoadingGauge& gauge : {loadingGauge, movieLoadingGauge})
    {
        gauge.image->SetFillAmount(percent / 100);
        gauge.progressText->SetText(std::to_string(static_cast<int>(percent)) +
                                    languageManager->LocalizeText("PERCENT"));
    }
}

void DownloadingSceneController::OnClickMovieButton()
{
    // After the download nothing would wait for the movie any more, so it can be started only
    // while one runs.
    if (currentStatus == Status::Downloading)
        MoviePlay();
}

void DownloadingSceneController::MoviePlay()
{
    // Sets the flag and tests its old value in one step, so a second call cannot start another
    // movie. DownloadPackage waits on the same flag.
    if (std::exchange(isPlayingMovie, true))
        return;

    systemSoundManager->StopBgm(true);
    const auto movie = Instantiate(openingMovie, Owner());
    mainCamera->SetEnabled(false);
    movieLoadingGauge.object->SetActive(true);
    // Undoes the steps above when the movie ends. The flag is cleared last, so DownloadPackage
    // goes on only after the camera and the music are back.
    movie->endCallback = Guard(this, [this, movie] {
        mainCamera->SetEnabled(true);
        movieLoadingGauge.object->SetActive(false);
        Destroy(movie->Owner());
        systemSoundManager->PlayBgm(BgmSoundCd::DownLoading);
        isPlayingMovie = false;
    });
}

void DownloadingSceneController::OnClickNextButton()
{
    if (currentStatus != Status::Complete)
        return;
    // Leaving Complete at once makes a second tap harmless while the screen fades out.
    currentStatus = Status::End;
    commonUIManager->InputNG();
    commonUIManager->FadeOut(Bind(this, &DownloadingSceneController::Route));
}

void DownloadingSceneController::Route()
{
    downloadManager->DeleteExpiredPartitions();
    // Only for players past the tutorial's first step; at exactly TutorialStartId the recovery is
    // skipped.
    if (userStatus.tutorial_id > Const::TutorialStartId)
        Vestra::User::UserTakeoverRecovery::RecoveryAtPreMypage(userStatus.nickname);

    OpenFirstScene(userStatus.tutorial_id, Service<Navigation::Downloading::Arrival>().holdGachaData);
}

}
