/*
 * Implements a popup on top of FrameController, which does the opening and closing, and adds a
 * background whose alpha can be changed and put back.
 */
#include "App/Common/UI/Popup/CommonPopupController.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace App::Common::UI
{

void CommonPopupController::OnCreated()
{
    FrameController::OnCreated();
    // Taken once at creation; RestoreBgAlpha() goes back to this value.
    bgPanelImageAlphaBackup = bgPanelImage->Alpha();
}

void CommonPopupController::SetupBegin(PopupOptions options)
{
    SetupFrame(options.closeAction, options.openEndAction, options.closeEndAction, options.orderInLayer);
}

void CommonPopupController::Show(bool reShow)
{
    if (TakesShow(reShow))
        ShowAction();
    else
        KeepShowing();
}

void CommonPopupController::SetupCloseControl(Button& control, Action action)
{
    // Passes a copy, because the action is still needed for the back key below.
    control.ClickEvent().Add(this, action);
    SetBackKey(std::move(action));
}

void CommonPopupController::SetBgAlpha(float alphaValue)
{
    bgPanelImage->SetAlpha(alphaValue);
}

}
