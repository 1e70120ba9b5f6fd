/*
 * Switches a profile between its panel and the bare avatar, with the panel's active flag as the
 * only state.
 */
#include "App/CommonUI/ProfileWidgets/ProfileFullView.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::CommonUI::ProfileWidgets
{

void ProfileFullView::Toggle(ICommonUIManager& commonUIManager) const
{
    // Read once, so that header, switch and panel all follow the same old state.
    const bool isPanelShown = panel->IsActive();
    if (isPanelShown)
    {
        commonUIManager.HideHeaderFooter();
        switchToggle->Select(onButton);
    }
    else
    {
        commonUIManager.ShowHeaderFooter({}, {.isFooterBgShow = false});
        switchToggle->Select(offButton);
    }
    panel->SetActive(!isPanelShown);
}

}
