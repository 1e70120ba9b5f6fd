#include "App/Shop/SubscriptionShop/OrdinancesModalContent.h"

#include "App/Common/UI/UI.h"

namespace App::Shop::SubscriptionShop::Modal
{

Node OrdinancesModalContent::Make()
{
    using namespace Theme;
    return Build<OrdinancesModalContent>([](OrdinancesModalContent& c) {
        return DialogContent(
            Body("SUBSCRIPTION_SHOP_BEFORE_ORDINANCES_TITLE"),
            Button("SUBSCRIPTION_SHOP_ORDINANCES_IOS", ButtonKind::Sub).Name("iOS").Into(c.OniOSButton),
            Button("SUBSCRIPTION_SHOP_ORDINANCES_ANDROID", ButtonKind::Sub).Name("Android").Into(c.OnAndroidButton));
    });
}

}
