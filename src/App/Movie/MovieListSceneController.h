#pragma once

#include "App/Common/Api/Response/Movie.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"

namespace App::Movie
{

class MovieListCell;

/// Both bounds count, and an end of 0 or less is open.
bool IsListed(const Api::MovieMst::Movie& movie, std::int64_t now);

/// The promotional movies of the moment. Each opens in the system browser.
class MovieListSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        MovieMasterRequest,
        MovieListSetup,
        MovieSelect,
        End
    };

    Status currentStatus = Status::None;

    Ref<MovieListCell> movieCellBase;
    Ref<SceneObject> gridView;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine ListMovies(Api::MovieMst movieMst, std::int64_t now);
    Routine Show();

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
};

Node MovieListLayout(MovieListSceneController& c);

}
