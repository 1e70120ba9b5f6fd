#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace Engine
{
class MoviePlayer;
}

namespace App::OpeningMovie
{

/// Plays the opening over whatever is on screen: as a scene of its own, or as an object of the download screen.
class OpeningMovieController : public Component
{
public:
    /// Runs once, when the movie has ended or was skipped; it must take the movie away.
    Action endCallback;

    Ref<CommonButton> skipButton;
    Ref<SceneObject> movieScreenLayer;
    Ref<MoviePlayer> movieComponentGraphic;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Routine PlayMovie();
    void ShowSkipConfirm();
    void OnClickSkipOk();
    void NextScene();

    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<TextModalController> textModal;
    Inject<VestraAppManager> vestraAppManager;

    Action tempBackKeyAction;
    Ref<MoviePlayer> moviePlayer;
    bool isOver = false;
};

Node OpeningMovieLayout(OpeningMovieController& c);

}
