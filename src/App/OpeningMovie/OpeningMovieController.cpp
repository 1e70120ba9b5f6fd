/*
 * Plays the opening movie from loading to its end, and lets the skip button or the back key end it
 * early after a confirmation. The natural end and a confirmed skip both run into NextScene, where
 * `isOver` lets the first one through and drops the second. The back key is borrowed meanwhile:
 * OnStart keeps its former action and NextScene puts it back.
 */
#include "App/OpeningMovie/OpeningMovieController.h"

#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Title.h"
#include "Engine/Video/MoviePlayer.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::OpeningMovie
{

void OpeningMovieController::OnStart()
{
    const Action askToSkip = Bind(this, &OpeningMovieController::ShowSkipConfirm);
    tempBackKeyAction = vestraAppManager->GetBackKeyEvent();
    vestraAppManager->SetBackKeyEvent(askToSkip);

    // A callback in the scene's argument replaces the one set on the component; without one, the
    // component keeps its own.
    if (const auto param = appSceneManager->GetArgument<Navigation::Title::OpeningMovieParam>();
        param && param->endCallback)
        endCallback = param->endCallback;

    systemSoundManager->StopVoice();
    systemSoundManager->StopBgm(true);
    skipButton->onClick.Add(askToSkip);

    commonUIManager->HideHeaderFooter();
    commonUIManager->FadeIn(Bind(this, &OpeningMovieController::PlayMovie));
}

void OpeningMovieController::OnFrame()
{
    // Pausing follows the dialog frame by frame, so NO needs no handler to let the movie run on.
    if (moviePlayer)
        moviePlayer->Pause(textModal->IsShowing());
}

Routine OpeningMovieController::PlayMovie()
{
    moviePlayer = Instantiate(movieComponentGraphic, movieScreenLayer);
    moviePlayer->Prepare();
    commonUIManager->InputOK();

    co_await Until([this] { return moviePlayer->GetStatus() == MoviePlayer::Status::Ready; });
    moviePlayer->Play();
    co_await Until([this] { return moviePlayer->GetStatus() == MoviePlayer::Status::PlayEnd; });
    NextScene();
}

void OpeningMovieController::ShowSkipConfirm()
{
    // A box that is still fading out cannot be set up again.
    if (isOver || textModal->IsShowing())
        return;

    commonUIManager->FadeIn();
    textModal->SetupBegin(ButtonLayout::TwoN1P1, "");
    textModal->SetupViewContent(ModalSize::Small, languageManager->LocalizeText("MOVIE_SKIP_CONFIRM"));
    textModal->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText("NO"));
    textModal->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText("YES"),
                                   Bind(this, &OpeningMovieController::OnClickSkipOk));
    textModal->Show();
}

void OpeningMovieController::OnClickSkipOk()
{
    textModal->Close();
    NextScene();
}

void OpeningMovieController::NextScene()
{
    if (std::exchange(isOver, true))
        return;
    Vestra::User::UserConfig::SetOpeningMoviePlayedFlg(true);
    // Put back before the callback, which takes the movie away.
    vestraAppManager->SetBackKeyEvent(tempBackKeyAction);
    Invoke(endCallback);
}

}
