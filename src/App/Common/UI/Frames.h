#pragma once

// The layouts of the frames. The resident scene has one of each in the container, which suits most dialogs; a screen
// adds one of its own (`ModalFrame().Into(c.frame)`) for a dialog that opens over another.

#include "Engine/UI/Node.h"

namespace App::Common::UI
{

/// A `CommonModalController`.
Node ModalFrame();
/// A `CommonPopupController`.
Node PopupFrame();
/// A `TextModalController`.
Node MessageBox();
/// A `ListPickerModalController`.
Node ListPicker();
/// A `ForceNoticeModalController`.
Node ForcedNotice();
/// A `CommonModelessController` with its three launchers.
Node Toasts();

/// For the resident scene: every frame but the list picker, and the toasts, each bound in the container as its class
/// and its interface.
Node ResidentFrames();

/// `Theme::Option` as a `PickerGroupContentItem`.
Node PickerOption(std::string_view key = {}, bool isMultiSelect = false);

/// A `PickerListViewController`, with a check box in each row.
Node PickerList();

/// The foremost canvas and the tap effect, which the framework loads by name. Call it before the app manager starts.
void RegisterTemplates();

}

namespace App
{
using Common::UI::ListPicker;
using Common::UI::MessageBox;
using Common::UI::ModalFrame;
using Common::UI::PickerOption;
using Common::UI::PopupFrame;
}
