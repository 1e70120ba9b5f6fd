#pragma once

#include "App/Common/UI/Modal/CommonModalController.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::Common::UI
{

/// A dialog with a list to choose from, for sort orders, filters and quantities. Call `Initialize`, `Setup`, `Show`.
class ListPickerModalController : public Component
{
public:
    void Initialize(std::vector<std::string> pickerLabels);
    /// Give one action: the first gets the choice as the dialog starts to close, the second runs when it has closed.
    void Setup(const std::string& title, int first = 0, std::function<void(int)> onClose = {}, Action onClosed = {});
    void Show();

    /// The picker in the dialog. It lasts to the end of the frame in which the dialog has closed.
    Ref<CommonPicker> GetInstantiatedContent() const { return instantiatedContent; }
    /// The choice, also after the dialog has gone; -1 without entries.
    int Index() const { return instantiatedContent ? instantiatedContent->Index() : lastIndex; }

    Ref<CommonModalController> commonModalController;
    Ref<CommonPicker> baseContent;

private:
    void OnClose();

    Ref<CommonPicker> instantiatedContent;
    std::function<void(int)> closeAction;
    Action closeActionWhenModalClosed;
    int firstSelect = 0;
    int lastIndex = -1;
};

}
