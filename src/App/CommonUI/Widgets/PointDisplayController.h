#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI
{

/// How much of a currency the player has, with a button to buy more.
class PointDisplayController : public Component
{
public:
    enum class PointType
    {
        Free,
        Paid,
        Gold,
        Total
    };

    /// The label of gold and of a total, which their icon names well enough.
    static constexpr const char* GoldString = "";

    /// Without an action the button is hidden. The actions of earlier calls stay.
    void Init(std::int64_t pointValue, PointType pointType, Action purchaseButtonEvent = {});
    void UpdatePointValue(std::int64_t pointValue);

    Ref<SceneObject> iconDiaObject;
    Ref<SceneObject> iconGoldObject;
    Ref<Text> typeText;
    Ref<Text> pointValueText;
    Ref<CommonButton> purchaseButton;

private:
    Inject<LanguageManager> languageManager;
};

/// A `PointDisplayController`. Give it a width, or let it grow.
Node PointDisplay();

}

namespace App
{
using CommonUI::PointDisplay;
using CommonUI::PointDisplayController;
}
