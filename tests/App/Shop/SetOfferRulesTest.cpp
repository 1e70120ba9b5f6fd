/*
 * Checks when the special offers may be shown again, which currency an offer is sold for and how
 * many hours it runs. The first two tests save the time of a showing and then ask whether the next
 * is due, so they share stored state and the time zone offset set by the fixture. The price and
 * hour tests are plain calculations without a fixture.
 */
#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"
#include "Engine/Data/Preferences.h"
#include "Support/EngineTest.h"
#include "Vestra/Utilities/UnixTime.h"

using App::Shop::CombinedsaleSpecialPurchaseController;

namespace
{

// Eight hours in seconds. Midnight at this offset is 16:00 UTC of the day before, so counting days
// in UTC would give different answers below.
constexpr std::int64_t Offset = 8 * 3600;
/// 00:00 of a day on the server's clock.
constexpr std::int64_t Midnight = 1775001600 - Offset;
constexpr std::int64_t Minute = 60;

struct SetOfferRulesTest : EngineTest
{
    // The offset is set before the rules run, because the start of a personal offer's day depends
    // on it.
    SetOfferRulesTest() { Vestra::Utilities::UnixTime::SetTimeZoneOffset(Offset); }
};

}

TEST_F(SetOfferRulesTest, PersonalOffersComeOnceAServerDay)
{
    using Rule = CombinedsaleSpecialPurchaseController;
    // Nothing has been saved yet, and an offer that was never shown is due. This has to come
    // before the first save.
    EXPECT_TRUE(Rule::CheckPersonal(Midnight));

    struct Case
    {
        std::int64_t shown;
        std::int64_t now;
        bool isDue;
    };
    // The calendar day decides, not the time elapsed: from 23:59 to 00:01 is two minutes and due,
    // from 00:01 to 23:00 almost a day and not due.
    for (const Case& c :
         {Case{Midnight - Minute, Midnight + Minute, true}, Case{Midnight + Minute, Midnight + 23 * 3600, false},
          Case{Midnight, Midnight, false}, Case{Midnight + 86400 - Minute, Midnight + 86400, true}})
    {
        Rule::SavePersonalShowModalLog(c.shown);
        EXPECT_EQ(Rule::CheckPersonal(c.now), c.isDue) << c.shown << " " << c.now;
    }
}

TEST_F(SetOfferRulesTest, TheResidentOfferComesOnceInThirtyDays)
{
    using Rule = CombinedsaleSpecialPurchaseController;
    EXPECT_TRUE(Rule::CheckResident(Midnight));
    Rule::SaveResidentShowModalLog(Midnight);
    // This period is counted in seconds from the last showing, and its very last second is still
    // too early.
    EXPECT_FALSE(Rule::CheckResident(Midnight + Rule::ResidentReShowTime - 1));
    EXPECT_TRUE(Rule::CheckResident(Midnight + Rule::ResidentReShowTime));
    EXPECT_TRUE(Engine::Resolve<Engine::Preferences>().HasKey(Rule::ResidentLastShowKey));
}

TEST(SetOfferPriceTest, RealMoneyOverridesGemsAndGemsOverrideGold)
{
    using Offer = CombinedsaleSpecialPurchaseController;
    using Type = Offer::BuyType;
    struct Case
    {
        std::int64_t gold;
        std::int64_t gems;
        int price;
        Type shown;
        Type expected;
    };
    // With 3000 gold, 50 gems and a price of 120 the price wins; without it the gems do, and gold
    // is left when both are 0.
    for (const Case& c : {Case{3000, 50, 0, Type::GEM, Type::GEM},
                          {3000, 50, 120, Type::GEM, Type::PURCHASE},
                          {3000, 0, 0, Type::GEM, Type::GOLD},
                          {0, 0, 150, Type::GOLD, Type::PURCHASE},
                          // Priced in nothing: as the offer shown before.
                          {0, 0, 0, Type::GOLD, Type::GOLD},
                          {0, 0, 0, Type::PURCHASE, Type::PURCHASE}})
    {
        const Offer::MstItem mst{.gold_price = c.gold, .point_price = c.gems};
        EXPECT_EQ(Offer::BuyTypeOf(mst, c.price, c.shown), c.expected) << c.gold << " " << c.gems << " " << c.price;
    }
}

TEST(SetOfferPriceTest, TheOfferLastsItsWholeHours)
{
    using Offer = CombinedsaleSpecialPurchaseController;
    EXPECT_EQ(Offer::OfferHours(1700000000, 1700086400), 24);
    // Hours are cut off, not rounded: 5399 seconds are one hour, and 3599 seconds are none.
    EXPECT_EQ(Offer::OfferHours(1700000000, 1700005399), 1);
    EXPECT_EQ(Offer::OfferHours(1700000000, 1700003599), 0);
}
