/*
 * Counts the units to spend on a slider and sends the use to the server. UnitSlider sets up the
 * slider and its two steps, which change the value quietly and then report through one callback.
 * UseCollectItem sends the request and passes the answer to `onSucceeded`, or a recoverable error
 * to OnCollectItemUseRefused.
 */
#include "App/CommonUI/CollectEvent/CollectItemUse.h"

#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "Engine/UI/Slider.h"

namespace App::CommonUI::CollectEvent
{

namespace
{

constexpr char RefusedTitle[] = "COLLECT_EVENT_USE_ITEM_ERROR_TITLE";

}

void UnitSlider::Setup(Component& owner, int maxUnits, Action onChange) const
{
    slider->SetWholeNumbers(true);
    slider->SetRange(SliderMinValue, static_cast<float>(std::max(maxUnits, SliderMinValue)));
    // Setting up does not run `onChange`, so a screen that shows the count has to draw its first
    // value itself.
    slider->SetValueWithoutNotify(SliderMinValue);
    slider->valueChanged.Add(&owner, [onChange](float) { onChange(); });
    const bool canStep = maxUnits != SliderMinValue;
    plusButton->SetInteractable(canStep);
    minusButton->SetInteractable(canStep);
    if (!canStep)
        return;
    const auto step = [this, onChange](int by) {
        // The handler holds a copy of the references, so it does not need this UnitSlider to stay
        // where it was.
        return [copy = *this, onChange, by] {
            copy.AddValueChange(by);
            onChange();
        };
    };
    plusButton->onClick.Add(&owner, Guard(&owner, step(SliderAddValue)));
    minusButton->onClick.Add(&owner, Guard(&owner, step(-SliderAddValue)));
}

void UnitSlider::AddValueChange(int step) const
{
    slider->SetValueWithoutNotify(slider->Value() + static_cast<float>(step));
}

int UnitSlider::Value() const
{
    return static_cast<int>(slider->Value());
}

void OnCollectItemUseRefused(const Vestra::HTTPCommunication::WWWRecoverableError& error, bool isCovered)
{
    auto& events = Resolve<CollectEventManager>();
    if (!events.IsEventActive())
        return events.OnEventEndedError();
    auto& ui = Resolve<ICommonUIManager>();
    auto& language = Resolve<LanguageManager>();
    Resolve<TextModalController>().ShowMessage(ModalSize::Small, language.LocalizeText(RefusedTitle), error.message);
    if (isCovered)
        ui.FadeIn();
    ui.InputOK();
}

// The parameters are taken by value because the routine suspends, and a caller's own strings may
// be gone when it resumes.
Routine UseCollectItem(std::string eventCd, int itemCount, std::optional<std::string> collectVoteCharaCd,
                       std::function<void(const Common::Api::CollectItemUse&)> onSucceeded)
{
    Common::Api::CollectItemUseRequest request;
    co_await request.Request(eventCd, itemCount, collectVoteCharaCd);
    // A failure that is not recoverable takes neither branch and goes straight on to the panels.
    if (request.IsSucceeded())
        onSucceeded(Resolve<ApiRequestManager>().Get<Common::Api::CollectItemUse>());
    else if (request.IsRecoverable())
        OnCollectItemUseRefused(request.RecoverableError());
    co_await Resolve<Common::UI::PanelChallengeModelessController>().Launch();
}

}
