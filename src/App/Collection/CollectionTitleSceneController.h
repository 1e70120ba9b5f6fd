/*
 * Holds the title page's state: the masters and holdings, the filter choice and the Ref slots that
 * CollectionTitleLayout fills. OnStart starts Initialize, which moves the status from Initalize to
 * Select or, on failure, to End. OnClickConfigButton has to be public, since the layout function
 * binds it from outside the class.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/TitleSelection/SelectTitleModalController.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::Collection
{

/// Every title, held or not, in pages that can be filtered and sorted; the choice outlives the visit.
class CollectionTitleSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        ReadWait,
        End
    };

    void OnClickTitleFrameButton(const Api::TitleMst::Title& title, bool isLock);
    void OnClickFilterAndSortButton();
    void OnClickAscDescButton();
    void OnClickConfigButton();

    // Gate for the click handlers: they do nothing unless this is Select.
    Status _currentStatus = Status::None;

    Ref<CommonButton> _filterAndSortButton;
    Ref<CommonText> _filterAndSortText;
    Ref<CommonButton> _ascDescButton;
    Ref<AtlasImage> _ascDescImage;
    Ref<CommonButton> _configButton;
    Ref<CommonText> _countText;
    Ref<CommonUI::TitleSelection::TitlePageList> _titlePageList;
    Ref<RawImage> _nameTagImage;
    Ref<SelectCharaBg> _selectCharaBg;
    Ref<SelectTitleModalController> _selectTitleModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    void SetSortLabel();
    /// Back to the first page.
    /// Shows the order on its button and lists again.
    void SetAscDesc();
    // Needs both title members and filterAndSort to be filled first.
    void UpdateList();

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;

    // Filled by Initialize once its request has succeeded, then read again whenever the list is
    // rebuilt.
    Api::CharaMst _charaMst;
    Api::TitleMst _titleMst;
    Api::TitleHolder _titleHolder;
    CommonUI::TitleSelection::FilterAndSortTitleInfo filterAndSort;
    // Set once the filter or order has been used; OnDestroyed saves only then.
    bool _isFilterAndSortUpdate = false;
};

Node CollectionTitleLayout(CollectionTitleSceneController& c);

}
