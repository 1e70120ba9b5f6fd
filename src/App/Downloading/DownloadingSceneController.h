#pragma once

#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace Engine
{
class Camera;
}

namespace Vestra::ResourceData
{
class ManifestManager;
class ResourceDataDownloadManager;
}

namespace App::OpeningMovie
{
class OpeningMovieController;
}

namespace App::Downloading
{

class DownloadCarousel;

/// As the confirmation shows it: to one decimal, ties to even.
double ToMegabytes(std::int64_t bytes);

/// Lies between the title and the game: it fetches the packages that are missing, and then opens the screen at which
/// the player's tutorial stands. With nothing to fetch it is never seen.
class DownloadingSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        LoadVoiceMaster,
        DownloadConfirm,
        Downloading,
        Complete,
        Error,
        End
    };

    struct LoadingGauge
    {
        Ref<SceneObject> object;
        Ref<Image> image;
        Ref<CommonText> progressText;
    };

    Status CurrentStatus() const { return currentStatus; }

    void OnClickNextButton();
    void OnClickMovieButton();
    void OnClickConfirmOkButton();
    void OnClickConfirmCancelButton();

    Ref<Camera> mainCamera;
    Ref<OpeningMovie::OpeningMovieController> openingMovie;
    /// Shows in the carousel's place while there is none.
    Ref<SceneObject> backdrop;
    Ref<DownloadCarousel> carousel;
    LoadingGauge loadingGauge;
    /// The same, over the movie.
    LoadingGauge movieLoadingGauge;
    Ref<CommonButton> nextButton;
    Ref<CommonButton> movieButton;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void ApplyVoiceMaster();
    Routine StartDownload();
    Routine InitializeUi();
    void ShowConfirm(double megabytes);
    Routine DownloadPackage();
    Routine LoadSystemSounds();
    Routine DownloadSkip();
    void ShowProgress(float loadingDataSize);
    void MoviePlay();
    void Route();

    Inject<ApiRequestManager> apiRequestManager;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<TextModalController> textModal;
    Inject<VestraAppManager> vestraAppManager;
    Inject<Vestra::ResourceData::ManifestManager> manifestManager;
    Inject<Vestra::ResourceData::ResourceDataDownloadManager> downloadManager;

    Status currentStatus = Status::None;
    Api::UserStatus userStatus;
    std::vector<std::string> mainCharaCodes;
    std::vector<std::string> allDownloadPackageList;
    bool isPlayingMovie = false;
};

Node DownloadingLayout(DownloadingSceneController& c);

}
