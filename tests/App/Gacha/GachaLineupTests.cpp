/*
 * Checks how a gacha's rate texts are written and how its lineup is sorted into lists. The lineup
 * tests build small master tables with Masters, a gacha that refers to them by present code with
 * Gacha, and pass both to GetDetailParam. Codes then reduces a resulting list to its present
 * codes, so that content and order are compared together.
 */
#include "App/GachaItemList/GachaDetailDataClass.h"
#include "App/GachaItemList/GachaRateDetailModalController.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::GachaItemList;
using testing::ElementsAre;

namespace
{

using GachaLineup = ThemeTest;

TEST(GachaRates, APresentsRateIsCutAndARaritysRounded)
{
    // The rate is cut to two decimals: 0.0155 gives 0.01, where rounding would give 0.02. The
    // float nearest to 0.29 lies slightly below it, so cutting its exact value would show 0.28;
    // the case asks for 0.29.
    const std::vector<std::pair<float, const char*>> presents{{0.0155f, "0.01％"},     {3, "3.00％"},
                                                              {0.29f, "0.29％"},       {0.999f, "0.99％"},
                                                              {12.345678f, "12.34％"}, {0, "0.00％"}};
    for (const auto& [rate, text] : presents)
        EXPECT_EQ(RarityProbabilityContent::ItemRateText(rate), text) << rate;
    EXPECT_EQ(RarityProbabilityContent::RarityRateText(12.5f), "12.50％");
    EXPECT_EQ(RarityProbabilityContent::RarityRateText(3), "3.00％");
}

// Master tables that agree with one another: a present's item_cd names a row in the card, avatar
// or item table, and its type tells which. A new entry needs both its own row and a present, or
// the lookup by present code has nothing to lead to.
struct Masters
{
    Masters()
    {
        for (const auto& [code, rarity] : {std::pair{"card_a", 5}, {"card_b", 4}, {"card_c", 2}})
        {
            Api::CardMst::Card card;
            card.card_cd = code;
            card.item_cd = code;
            card.name = code;
            card.rarity = rarity;
            cards.card_mst_list.push_back(card);
            presents.present_mst_list.push_back(Present(code, code, "card"));
        }
        Api::AvatarMst::Avatar avatar;
        avatar.item_cd = "hat";
        avatar.item_name = "帽子";
        avatar.rarity = 3;
        avatars.avatar_mst_list.push_back(avatar);
        presents.present_mst_list.push_back(Present("hat", "hat", "avatar"));
        Api::ItemMst::Item gold;
        gold.item_cd = "gold";
        gold.item_name = "金幣";
        gold.image_filename = "gold_001";
        items.item_mst_list.push_back(gold);
        // The one present whose code differs from its item code, so a lookup that mixes up the two
        // codes fails here. The amount of 300 stands on the present, not on the item row.
        presents.present_mst_list.push_back(Present("gold_300", "gold", "item", 300));
    }

    static Api::PresentMst::Present Present(std::string code, std::string itemCd, std::string type,
                                            std::int64_t count = 1)
    {
        Api::PresentMst::Present present;
        present.present_cd = std::move(code);
        present.item_cd = std::move(itemCd);
        present.type = std::move(type);
        present.item_count = count;
        return present;
    }

    GachaDetailMasters Of() const { return {presents, cards, avatars, items}; }

    Api::PresentMst presents;
    Api::CardMst cards;
    Api::AvatarMst avatars;
    Api::ItemMst items;
};

// Builds a gacha whose normal and over4 tables list the given codes in order. The over5 table is
// present but empty, so the code under test also meets a table without rows.
Api::GachaList::GachaListInfo Gacha(std::vector<std::string> normal, std::vector<std::string> over4 = {})
{
    Api::GachaList::GachaListInfo gacha;
    gacha.gacha_name = "汐燈之夜";
    const auto rates = [](const std::vector<std::string>& codes) {
        Api::GachaList::ProbabilityBaseInfo base;
        for (const std::string& code : codes)
            base.item_probability_list.push_back({.item_rarity = 0, .present_cd = code, .probability = 1.5f});
        // The rarity is left at 0 in the gacha, so the 5 expected for card_a has to come from the
        // card master.
        return base;
    };
    gacha.rarity_probability = Api::GachaList::RarityProbabilityInfo{
        .normal = rates(normal), .over4 = rates(over4), .over5 = Api::GachaList::ProbabilityBaseInfo{}};
    return gacha;
}

// Keeps the order and any duplicates, which lets ElementsAre check the sequence as well as the
// members.
std::vector<std::string> Codes(const std::vector<GachaItemInfo>& list)
{
    std::vector<std::string> codes;
    for (const GachaItemInfo& info : list)
        codes.push_back(info.PresentCd);
    return codes;
}

TEST_F(GachaLineup, ACardGachaPutsItsPickupsApartAndLeavesOutWhatIsNoCard)
{
    const Masters masters;
    // In the normal table card_a and card_b go to the pickup list and card_c stays in the ordinary
    // one. The avatar "hat" is dropped because this is a card gacha, and "missing" has no present
    // at all.
    Api::GachaList::GachaListInfo gacha = Gacha({"card_c", "card_a", "hat", "card_b", "missing"}, {"card_a", "card_b"});
    gacha.pickup_item_list = {{"card_a"}, {"card_b"}};
    gacha.present_list = {{.present_cd = "card_c", .new_disp_flg = 1}, {.present_cd = "card_a", .new_disp_flg = 0}};
    // Has to come before the call, because the unknown code is met while the lists are being
    // built.
    ExpectError("missing");
    const GachaDetailDataClass detail =
        GetDetailParam(gacha, GachaKind::Card, masters.Of(), 0, LanguageManager::Instance());

    EXPECT_THAT(Codes(detail.NormalPickupItemList), ElementsAre("card_a", "card_b"));
    EXPECT_THAT(Codes(detail.NormalItemList), ElementsAre("card_c"));
    EXPECT_THAT(Codes(detail.Over4PickupItemList), ElementsAre("card_a", "card_b"));
    EXPECT_TRUE(detail.ItemListForCoin.empty());
    // card_c has new_disp_flg 1 and card_a has 0. Being listed in present_list is therefore not
    // enough to be marked as new.
    EXPECT_TRUE(detail.NormalItemList[0].IsNew);
    EXPECT_FALSE(detail.NormalPickupItemList[0].IsNew);
    EXPECT_EQ(detail.NormalPickupItemList[0].Probability, 1.5f);
    EXPECT_EQ(detail.NormalPickupItemList[0].Rarity, 5);
    EXPECT_EQ(detail.GachaName, "汐燈之夜");
}

TEST_F(GachaLineup, ACoinGachaListsItemsAvatarsAndCardsWithItemsApart)
{
    const Masters masters;
    const GachaDetailDataClass detail = GetDetailParam(Gacha({"gold_300", "hat", "card_a"}), GachaKind::Coin,
                                                       masters.Of(), 0, LanguageManager::Instance());

    // The item goes to the coin list alone, while the avatar and the card share the normal list in
    // table order.
    EXPECT_THAT(Codes(detail.ItemListForCoin), ElementsAre("gold_300"));
    EXPECT_EQ(detail.ItemListForCoin[0].ItemCount, 300);
    EXPECT_EQ(detail.ItemListForCoin[0].PresentType, GachaItemInfo::Item);
    // Masters sets no rarity on the gold row, and the gacha entry carries 0, yet the item is
    // listed with rarity 2.
    EXPECT_EQ(detail.ItemListForCoin[0].Rarity, 2);
    EXPECT_THAT(Codes(detail.NormalItemList), ElementsAre("hat", "card_a"));
    EXPECT_EQ(detail.NormalItemList[0].PresentType, GachaItemInfo::Avatar);
}

TEST(GachaLineupTabs, OnlyCardAvatarAndGoldGachasHaveATab)
{
    EXPECT_EQ(KindOfCategory("card"), GachaKind::Card);
    EXPECT_EQ(KindOfCategory("avatar"), GachaKind::Avatar);
    EXPECT_EQ(KindOfCategory("gold"), GachaKind::Coin);
    // A category without a tab gives an empty optional rather than a default kind.
    EXPECT_EQ(KindOfCategory("tutorial"), std::nullopt);
    EXPECT_EQ(KindOfCategory("special"), std::nullopt);
}

}
