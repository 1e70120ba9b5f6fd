#pragma once

#include "Vestra/Story/Driver/Choices/SelectItem.h"
#include "Vestra/Story/Driver/SystemDialogs/SystemDialogBase.h"
#include "Vestra/Story/Driver/SystemDialogs/VoiceReplay.h"

namespace Engine
{
class Text;
}

namespace Vestra::CommonUI
{
class CommonButton;
}

namespace Vestra::Story::Driver
{

class AbstractNameWindow;

/// The choice dialog: the reader marks a choice, then confirms it.
class DefaultSelectItemController : public SystemDialogBase, public ISelectItemDialogController
{
public:
    ItemSelectedEvent& OnItemSelected() override { return onItemSelected; }
    /// Once it has faded in.
    Event<>& OnBecomeAvaiable() { return onBecomeAvailable; }
    /// The data must be a `DefaultSelectItemData`.
    void SetSelectItemData(const ISelectItemData& data, const BlackBoard& blackBoard) override;

    void OnSelected(int index);
    void ConfirmSelection();
    void OnClickPlayVoiceButton() const { voice.Play(); }

    /// Those beyond the number of choices are hidden.
    std::vector<Ref<CommonUI::CommonButton>> selectItems;
    Ref<CommonUI::CommonButton> confirmYes, voiceButton;
    Ref<Text> message;
    Ref<AbstractNameWindow> nameWindow;

protected:
    void StartInner() override;
    void UpdateInner() override;

private:
    ItemSelectedEvent onItemSelected;
    Event<> onBecomeAvailable;
    DefaultSelectItemData selectItemData;
    VoiceReplay voice;
    int selectedIndex = -1;
    bool enableConfirmation = false;
    bool start = false;
};

}
