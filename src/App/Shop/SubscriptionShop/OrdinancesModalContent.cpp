/*
 * Builds the dialog that offers the iOS and Android ordinances as two buttons of one look, and
 * keeps both in the component's fields; no click is attached here.
 */
#include "App/Shop/SubscriptionShop/OrdinancesModalContent.h"

#include "App/Common/UI/UI.h"

namespace App::Shop::SubscriptionShop::Modal
{

Node OrdinancesModalContent::Make()
{
    using namespace Theme;
    return Build<OrdinancesModalContent>([](OrdinancesModalContent& c) {
        // Wide enough that the longer label keeps the size of the shorter.
        const ButtonOptions look{.kind = ButtonKind::Sub, .size = ButtonSize::Large};
        return DialogContent(
            Button("SUBSCRIPTION_SHOP_ORDINANCES_IOS", look).Name("iOS").Into(c.OniOSButton),
            Button("SUBSCRIPTION_SHOP_ORDINANCES_ANDROID", look).Name("Android").Into(c.OnAndroidButton));
    });
}

}
