/*
 * Turns a tab pick, a button press or a swipe into one page change and passes it on to the other
 * controls. `CreateTab` builds and connects them, then selects page 0. Requests go through
 * `SelectTab`, which moves the view, and `TouchArrow`, which marks the page and records it in
 * `index`. That index and the tab bar's `IsSameIndex` keep a change that comes back through a
 * watcher from starting another.
 */
#include "Vestra/CommonUI/Views/PageScrollViewController.h"

#include "Engine/Render/CanvasGroup.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/CommonUI/Views/PageChangeButtonContainer.h"
#include "Vestra/CommonUI/Views/PageFooterContainerController.h"

namespace Vestra::CommonUI
{

namespace
{

template <class T>
bool IsShown(const Ref<T>& part)
{
    return part && part->Owner()->IsActive();
}

}

void PageScrollViewController::OnStart()
{
    if (!commonPageScrollView || !commonPageScrollView->isSelfInit)
        CreateTab();
}

void PageScrollViewController::CreateTab()
{
    // Has to come before `Init`, which reads the view's page count.
    if (commonPageScrollView->isSelfInit)
        commonPageScrollView->Create();
    Init();
    WirePageButtons();
    Owner()->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
    commonPageScrollView->isScrollEnable = isScrollEnable;
    SelectTab(0, false);
}

void PageScrollViewController::Init()
{
    // `Init` can run again; without this, the watchers of the previous run would stay connected
    // beside the new ones.
    watches.Dispose();
    watches = Subscription::For(this);
    pageCount = content->ChildCount();
    realPageCount = commonPageScrollView->ContentChildCount();

    if (tabContainerController)
        tabContainerController->SetActive(pageCount >= 2 && isTabOnFlag);
    if (pageFooterContainerController)
        pageFooterContainerController->SetActive(pageCount >= 2 && isFooterOnFlag);

    // Asked after `SetActive` above, so a bar or dots hidden for a single page are not
    // initialised.
    if (IsShown(tabContainerController))
        InitTabBar();
    if (IsShown(pageFooterContainerController))
        pageFooterContainerController->Init(realPageCount, 0, 1);
    if (IsShown(pageChangeButtonContainer))
    {
        pageChangeButtonContainer->SetActive(isPageButtonEnable);
        pageChangeButtonContainer->Init(index, pageCount);
    }
    if (isScrollEnable && pageCount >= 2)
        FollowView();
}

void PageScrollViewController::InitTabBar()
{
    std::vector<std::string> titles;
    for (const std::string& key : tabTitles)
        titles.push_back(languageManager->LocalizeText(key));
    tabContainerController->Init(realPageCount, 0, tabTotalWidth, tabPositionType, titles);
    // Connected after the bar's `Init`, which replaces the property. `TouchArrow` sets the same
    // property, but by then the index matches, so this does not call `SelectTab` again.
    tabContainerController->Index().Values().Connect(watches, [this](int picked) {
        if (!tabContainerController->IsSameIndex())
            SelectTab(picked, false);
    });
}

void PageScrollViewController::FollowView()
{
    // An arrow turn marks its page as it sets off; the page buttons are not told.
    Watch([this] { return commonPageScrollView->NextPageIndex(); }).Connect(watches, [this](int page) {
        TouchArrow(page);
    });
    Watch([this] { return commonPageScrollView->PageIndex(); }).Connect(watches, [this](int page) {
        SelectTab(page, false);
    });
}

void PageScrollViewController::WirePageButtons()
{
    if (!pageChangeButtonContainer)
        return;
    pageButtonListeners.Dispose();
    pageButtonListeners = Subscription::For(this);
    const auto wire = [this](const Ref<CommonButton>& button, int step) {
        button->onClick.Connect(pageButtonListeners, [this, button, step] {
            // Adding `pageCount` keeps the dividend from going negative: with 3 pages, back from 0
            // gives (0 + 3 - 1) % 3 = 2, and forward from 2 gives 6 % 3 = 0. The check for 0 pages
            // prevents a division by zero.
            if (IsShown(button) && pageCount > 0)
                SelectTab((index + pageCount + step) % pageCount, false);
        });
    };
    wire(pageChangeButtonContainer->prevPageButton, -1);
    wire(pageChangeButtonContainer->nextPageButton, 1);
}

void PageScrollViewController::SelectTab(int pageIndex, bool isForce)
{
    // During a slide even a forced request is dropped: `index` stays as it is, and the tab bar
    // takes back the pick.
    if (ViewIsScroll())
    {
        if (tabContainerController)
            tabContainerController->ResetTabTextColor(pageIndex);
        return;
    }
    // `index` starts at -1, so the first selection of page 0 gets past this. A page that
    // `TouchArrow` has already marked stops here.
    if (pageIndex == index && !isForce)
        return;
    commonPageScrollView->SetPage(pageIndex, true);
    TouchArrow(pageIndex, isForce);
    if (pageChangeButtonContainer && isPageButtonEnable)
        pageChangeButtonContainer->index = pageIndex;
}

void PageScrollViewController::TouchArrow(int pageIndex, bool isForce)
{
    if (isTabOnFlag && tabContainerController)
        tabContainerController->SelectTab(pageIndex, isForce);
    if (isFooterOnFlag && pageFooterContainerController)
        pageFooterContainerController->index = pageIndex;
    index = pageIndex;
}

}
