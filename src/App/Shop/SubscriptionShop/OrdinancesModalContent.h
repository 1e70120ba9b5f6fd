#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Shop::SubscriptionShop::Modal
{

/// The ordinances, one button a store's. Nothing opens it: the shop's ordinances button shows a web page.
class OrdinancesModalContent : public Component
{
public:
    static Node Make();

    Ref<CommonButton> OniOSButton;
    Ref<CommonButton> OnAndroidButton;
};

}
