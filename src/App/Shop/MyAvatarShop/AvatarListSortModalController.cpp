/*
 * Runs the sort dialog, whose content is made anew from a hidden template each time it is shown.
 * Show passes the current choices in; the close action reads the new ones and hands them to the
 * callback as two numbers, the sort index and 1 or 0 for the filter.
 */
#include "App/Shop/MyAvatarShop/AvatarListSortModalController.h"

#include "App/Common/UI/Picker/PickerGroup.h"
#include "App/Common/UI/UI.h"
#include "Engine/Core/Stream.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::Shop::MyAvatarShop
{

int AvatarListSortModalContent::GetSortType() const
{
    // A negative index from the picker becomes 0, the first sort type.
    return std::max(0, sortPicker->Index());
}

void AvatarListSortModalContent::Setup(int sortIndex, bool isFilterOn)
{
    sortPicker->Initialize(sortPickerItemList, {.firstSelect = sortIndex});
    filterButtonCheckFlg = isFilterOn;
    filterButton->onClick.Set(Guard(this, [this] { filterButtonCheckFlg = !filterButtonCheckFlg; }));
}

void AvatarListSortModalContent::OnStart()
{
    subscriptions = Engine::Subscription::For(this);
    // The toggle shows as on while it is pressed, as well as while it is on.
    Watch([this] {
        return filterButton->ButtonIsPressed() || filterButtonCheckFlg;
    }).Connect(subscriptions, [this](bool isOn) { filterButtonController->ChangeSelect(isOn); });
}

void AvatarListSortModalController::OnStart()
{
    contentTemplate->Owner()->SetActive(false);
}

void AvatarListSortModalController::Show(int sortIndex, int filterIndex, std::function<void(int, int)> onClose)
{
    // Kept as a member because it is called only after the frame has closed.
    closeCallback = std::move(onClose);
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(LocalizeKey::Title),
                      {.showCloseButton = true,
                       .closeAction = Guard(this, [this] {
                           // Input is blocked first, so that closing starts once. Both choices are
                           // read before Close and captured by value, so the callback does not
                           // need the content any more.
                           ui->InputNG();
                           const int sort = instantiatedContent->GetSortType();
                           const int filter = instantiatedContent->GetSortFilterType();
                           frame->Close(Guard(this, [this, sort, filter] { Invoke(closeCallback, sort, filter); }));
                       })});
    instantiatedContent = frame->SetupViewContent(ModalSize::Large, contentTemplate);
    frame->Show({.isFit = true});
    instantiatedContent->Setup(sortIndex, filterIndex == 1);
}

}
