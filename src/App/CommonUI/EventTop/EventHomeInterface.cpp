/*
 * Switches an event home page between its interface and the bare picture. ResetInterface wires the
 * two buttons and sets the shown state; ShowInterface then applies the state it is given, since
 * none is kept here.
 */
#include "App/CommonUI/EventTop/EventHomeInterface.h"

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/ICommonUIManager.h"

namespace App::CommonUI::EventTop
{

namespace
{

void ShowObjects(const EventHomeInterface& page, bool isShown)
{
    for (const auto& object : page.shownWith)
        object->SetActive(isShown);
    for (const auto& object : page.shownWithout)
        object->SetActive(!isShown);
}

}

void ResetInterface(const EventHomeInterface& page, const Ref<Object>& owner, const Action& flip)
{
    // Without clearing, a second reset would leave two handlers on a button and one press would
    // run `flip` twice.
    page.onButton->onClick.Clear();
    page.offButton->onClick.Clear();
    page.onButton->onClick.Add(owner, flip);
    page.offButton->onClick.Add(owner, flip);
    // While the interface is shown the off button is the one selected. The header and footer are
    // not touched here.
    page.toggle->Select(page.offButton->Owner());
    ShowObjects(page, true);
}

void ShowInterface(const EventHomeInterface& page, bool isShown, ICommonUIManager& ui,
                   Common::Chrome::HeaderController& header, Common::Chrome::FooterController& footer)
{
    ShowObjects(page, isShown);
    if (isShown)
    {
        ui.ShowHeaderFooter();
        header.SetActiveBg(false);
        footer.SetActiveBg(false);
        page.toggle->Select(page.offButton->Owner());
        return;
    }
    ui.HideHeaderFooter();
    page.toggle->Select(page.onButton->Owner());
}

}
