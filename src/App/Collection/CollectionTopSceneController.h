/*
 * Declares the cell and the controller of the collection's first page. The layout fills the
 * controller's Ref slots, OnStart starts Initialize, and each AddCell call makes a TopSelectItem
 * from selectItemBase. The tutorial methods form a chain: CheckTutorial, OnTutorialChecked and, if
 * there is something to show, ShowTutorial, OnTutorialAnswered and FinishTutorial.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/UserBadge.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"

#include <map>

namespace App::Collection
{

/// One character of the collection's first page.
class TopSelectItem : public Component
{
public:
    Ref<CommonButton> Button;
    /// Shown once its picture has come.
    Ref<RawImage> Thumbnail;
    // Switched on or off by AddCell from its isNew argument.
    Ref<SceneObject> NewIcon;
};

/// A cell for each main character and one for everything else, with a mark where something is unseen.
class CollectionTopSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    void OnClickSelectButton(const std::string& charaCd);
    void OnHelpButton();

    // Cell taps and help work only in Select. End stands for a failed load as well as for a chosen
    // cell.
    Status currentStatus = Status::None;

    // The template that AddCell instantiates, not a cell of the page itself.
    Ref<TopSelectItem> selectItemBase;
    Ref<SceneObject> selectItemParent;
    Ref<BasicWebViewModalController> webViewModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    enum class TutorialAnswer
    {
        Skip,
        Look
    };

    Routine Initialize();
    Routine AddCell(std::string charaCd, bool isNew);
    void CheckTutorial();
    void OnTutorialChecked();
    void ShowTutorial();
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

    // Keyed by character code; adding a code twice would replace the entry here, while the grid
    // would get a second cell.
    std::map<std::string, Ref<TopSelectItem>> selectItemList;
};

Node CollectionTopLayout(CollectionTopSceneController& c);

}
