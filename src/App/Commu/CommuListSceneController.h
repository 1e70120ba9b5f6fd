/*
 * Declares the controller of the character list scene and the function that builds its node tree
 * from a controller. Entering the scene only starts a routine: listing characters, adding cells
 * and the first-visit tutorial are routines too, so their work may spread over several frames. The
 * public references are the parts a layout can bind.
 */
#pragma once

#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"

namespace App::Commu
{

// A forward declaration is enough, since this header names the type only inside a Ref.
class CommuListCellItem;

/// Every character whose room is open, with the level reached there.
class CommuListSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    static constexpr char TutorialInfoModalCharaCd[] = "10";
    static constexpr char TutorialInfoModalVoiceCd[] = "10_tutorial_264";

    void OnHelpButton();
    void OnClickSelectButton(const std::string& charaCd);

    Status currentStatus = Status::None;

    Ref<CommuListCellItem> selectItemBase;
    Ref<SceneObject> selectItemParent;
    Ref<TutorialInfoModalController> tutorialInfoModal;
    Ref<BasicWebViewModalController> webViewModal;

protected:
    // StartRoutine does not wait for the routine to end, so the list may still be incomplete when
    // OnStart returns.
    void OnStart() override { StartRoutine(Initialize()); }

private:
    enum class TutorialAnswer
    {
        Skip,
        Look
    };

    Routine Initialize();
    // The records come by value because a routine can outlive its caller's variables, and a
    // reference might dangle after the first wait.
    Routine ListCharacters(Api::CommuMst commuMst, Api::CommuCharaList userList);
    Routine AddCell(Api::CommuCharaList::CommuChara chara);
    Routine CheckFirstTime();
    Routine ShowTutorial();
    void OfferHelpPage();
    void OnTutorialAnswered(TutorialAnswer answer);
    Routine FinishTutorial(TutorialAnswer answer);

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<TextModalController> textModal;
    Inject<TutorialFirstInfoManager> firstInfo;
};

Node CommuListLayout(CommuListSceneController& c);

}
