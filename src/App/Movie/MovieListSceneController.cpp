/*
 * Opens the movie list as a chain of awaited steps: unload scenes, send the access request, fetch
 * the movie table, fill the grid, then fade in and accept input. Each step waits for the one
 * before it, and a failed request ends the chain with the screen still faded out. The status field
 * follows the progress and reaches its select state last.
 */
#include "App/Movie/MovieListSceneController.h"

#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Movie/MovieListCell.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Movie
{

namespace
{
const std::vector<Package> UsePackageList{Package::TextureCollection};
}

bool IsListed(const Api::MovieMst::Movie& movie, std::int64_t now)
{
    // With start 100 and end 200, a time of 100 or 200 passes, while 99 or 201 fails.
    return movie.start <= now && (movie.end <= 0 || movie.end >= now);
}

Routine MovieListSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    ui->FadeOut();
    ui->InputNG();
    co_await sceneManager->UnloadScenes();

    Api::UserAccessRequest access;
    co_await access.Request();
    if (!access.IsSucceeded())
        co_return; // The error notice takes over.
    // Read once, so that every movie is judged at the same moment however long the later loads
    // take.
    const std::int64_t now = api->Timestamp();

    currentStatus = Status::MovieMasterRequest;
    Api::MovieMstRequest master;
    co_await master.Request();
    if (!master.IsSucceeded())
        co_return;

    co_await ListMovies(api->Get<Api::MovieMst>(), now);
    co_await Show();
}

// The table comes by value: the coroutine needs its own copy while it waits for the package.
Routine MovieListSceneController::ListMovies(Api::MovieMst movieMst, std::int64_t now)
{
    currentStatus = Status::MovieListSetup;
    co_await packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});
    packages->UnloadPackage(UsePackageList, /*isQueue=*/true);

    for (const Api::MovieMst::Movie& movie : movieMst.movie_mst_list)
    {
        if (IsListed(movie, now))
            Instantiate(movieCellBase, gridView)->Setup(movie);
    }
}

Routine MovieListSceneController::Show()
{
    ui->ShowHeaderFooter();
    header->SetUpHeaderUI(language->LocalizeText("MOVIE_LIST_TITLE"));
    footer->SetUp(FooterTab::None);
    sound->PlayBgm(BgmSoundCd::Movie);

    co_await ui->FadeInAndWait();
    ui->InputOK();
    currentStatus = Status::MovieSelect;
}

}
