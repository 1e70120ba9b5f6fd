#pragma once

#include "Vestra/CommonUI/Views/CommonPageScrollView.h"
#include "Vestra/CommonUI/Views/TabContainerController.h"

namespace Vestra::CommonUI
{

class LanguageManager;
class PageChangeButtonContainer;
class PageFooterContainerController;

/// Keeps a paged view, a tab bar, page dots and page buttons in step.
class PageScrollViewController : public Component
{
public:
    /// Builds everything and shows the first page. It runs at the start, unless the view `isSelfInit`.
    void CreateTab();
    void Init();
    void SelectTab(int pageIndex, bool isForce);

    /// The selected page; -1 before there is one.
    int Index() const { return index; }
    Ref<SceneObject> GetActivePageObject() const { return commonPageScrollView->GetActivePageObject(); }
    Ref<SceneObject> GetClonePageObject() const { return commonPageScrollView->GetClonePageObject(); }
    bool ViewIsScroll() const { return commonPageScrollView && commonPageScrollView->IsScroll(); }
    float DiffX() const { return commonPageScrollView ? commonPageScrollView->DiffX() : 0; }
    bool IsPagingScroll() const { return commonPageScrollView && commonPageScrollView->IsPagingScroll(); }

    Ref<CommonPageScrollView> commonPageScrollView;
    /// These three are optional.
    Ref<TabContainerController> tabContainerController;
    Ref<PageFooterContainerController> pageFooterContainerController;
    Ref<PageChangeButtonContainer> pageChangeButtonContainer;
    /// The view's strip.
    Ref<SceneObject> content;

    bool isTabOnFlag = true;
    TabContainerController::TabPositionType tabPositionType = TabContainerController::TabPositionType::Full;
    /// With 0, the width of the tab bar's parent.
    float tabTotalWidth = 750;
    bool isFooterOnFlag = true;
    bool isScrollEnable = true;
    bool isPageButtonEnable = true;
    /// Keys of the string table.
    std::vector<std::string> tabTitles;

protected:
    void OnStart() override;

private:
    void InitTabBar();
    void FollowView();
    void WirePageButtons();
    /// Marks the page on the tab bar and the dots, which an arrow turn does as it sets off.
    void TouchArrow(int pageIndex, bool isForce = false);

    Inject<LanguageManager> languageManager;
    Subscription watches, pageButtonListeners;
    int index = -1;
    int pageCount = 0;
    int realPageCount = 0;
};

}
