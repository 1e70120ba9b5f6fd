#include "App/CommonUI/BuyAvatarModal/BuyAvatarModalController.h"

#include <gtest/gtest.h>

namespace App::CommonUI::BuyAvatarModal
{
namespace
{

using Size = BuyAvatarModalController::Size;

struct SizeCase
{
    const char* what;
    std::optional<bool> isPremiumMission;
    std::int64_t goldPrice;
    bool isClosetFull;
    int owned;
    ButtonLayout layout;
    Size content;
    ModalSize frame;
};

TEST(BuyDialogSizes, AMissionsItemIsTallOnlyWhenGoldCouldPayButTheClosetIsFull)
{
    const SizeCase cases[] = {
        {"mission, gold price, full closet", false, 500, true, 0, ButtonLayout::None, Size::LargeNoneButton,
         ModalSize::LargePlus},
        {"premium keeps its gem button, still tall", true, 500, true, 0, ButtonLayout::OneP1, Size::LargeNoneButton,
         ModalSize::LargePlus},
        {"mission without a gold price", false, 0, true, 0, ButtonLayout::None, Size::Large, ModalSize::Large},
        {"mission with room", true, 500, false, 0, ButtonLayout::TwoP2OneN1, Size::Large, ModalSize::Large},
        {"shop, full closet", std::nullopt, 500, true, 0, ButtonLayout::None, Size::LargeNoneButton, ModalSize::Large},
        {"shop, full closet, owned already", std::nullopt, 500, true, 2, ButtonLayout::None,
         Size::LargeNoneButtonDuplicatedWithCloset, ModalSize::LargePlus},
        {"shop with room", std::nullopt, 500, false, 2, ButtonLayout::TwoP2OneN1, Size::Large, ModalSize::Large},
    };
    for (const SizeCase& c : cases)
    {
        AvatarOffer offer{.userAvatarCount = c.owned, .isPremiumMission = c.isPremiumMission};
        offer.avatar.gold_price = static_cast<decltype(offer.avatar.gold_price)>(c.goldPrice);
        offer.userStatus.room_avatar_max = 10;
        offer.userStatus.avatar_count = c.isClosetFull ? 10 : 3;
        const BuyDialogSizes sizes = DialogSizesOf(offer, c.layout);
        EXPECT_EQ(sizes.content, c.content) << c.what;
        EXPECT_EQ(sizes.frame, c.frame) << c.what;
    }
}

}
}
