#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Gacha
{

/// One face of a draw button. Any part may be missing.
class DrawGachaButtonContentInfo : public Component
{
public:
    /// Hides the labels and the appeal boards; the titles stay as they are.
    void AllObjectSetActiveFalse();

    Ref<SceneObject> GemLabelObject;
    Ref<CommonText> GemLabelText;
    Ref<SceneObject> CoinLabelObject;
    Ref<CommonText> CoinLabelText;
    Ref<SceneObject> PaidGemOnlyLabelObject;
    Ref<CommonText> PaidGemOnlyLabelText;
    Ref<SceneObject> BoardAppealHeaderObject;
    Ref<SceneObject> BoardAppealFooterObject;
    Ref<CommonText> BoardAppealFooterText;
    Ref<CommonText> GachaTitleText;
    Ref<CommonText> GachaDiscountTitleText;
    Ref<CommonText> GachaDiscountText;
};

/// The faces of a draw button, of which the screen shows one.
class DrawGachaButtonContent : public Component
{
public:
    enum class Face
    {
        OneDayLimitPaidGem,
        OneDayLimitFree,
        UseTicket,
        OneTime,
        TenTime
    };

    /// A button of the draw menu with all five faces.
    static Node Make(Ref<CommonButton>& button, Ref<DrawGachaButtonContent>& content);

    void AllObjectSetActiveFalse();

    Ref<DrawGachaButtonContentInfo> OneDayLimitPaidGem;
    Ref<DrawGachaButtonContentInfo> OneDayLimitFree;
    Ref<DrawGachaButtonContentInfo> UseTicket;
    Ref<DrawGachaButtonContentInfo> OneTime;
    Ref<DrawGachaButtonContentInfo> TenTime;
};

}
