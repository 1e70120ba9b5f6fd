/*
 * Checks what a gacha draw costs and which ticket choices it offers. The payment tests build a
 * button from a wallet, tickets and prices, press it through Tap or directly, and compare the
 * returned parameters: whether the draw can be paid, with what, and the balances before and after.
 * The remaining tests cover the progress towards a guaranteed draw and the list of tickets a
 * player can choose from. The functions get everything as arguments, so the cases do not depend on
 * their order.
 */
#include "App/Gacha/GachaCommonButtonClass.h"
#include "App/Gacha/GachaGuaranteedInfoContent.h"
#include "App/Gacha/GachaSelectTicketModalController.h"
#include "Engine/Data/Record.h"

#include <gtest/gtest.h>

using namespace App;
using namespace App::Gacha;

namespace
{

using Button = GachaCommonButtonClass;
using Sel = Button::GachaSelType;
using Status = Button::UserTicketStatus;

// The gacha code is fixed to "g", and ticket entries in the tests count only when they carry the
// same code.
Api::GachaList::GachaListInfo Prices(int one, int ten, int discount)
{
    Api::GachaList::GachaListInfo info;
    info.gacha_cd = "g";
    info.price = Api::GachaList::PriceInfo{.one = one, .ten = ten, .discount = discount};
    return info;
}

// Returns the key as its own text, so a title can be checked for being filled in without loading
// any language data.
std::string Key(std::string_view key)
{
    return std::string(key);
}

// Names the button to press, so that one table can cover methods with different names and
// arguments.
enum class Push
{
    One,
    Ten,
    OneDay,
    CoinOne,
    CoinFree,
    CoinTen
};

Button::GachaSelectParams Tap(const Button& button, Push push)
{
    switch (push)
    {
    case Push::One: return button.OneTimesButtonPush("g", false);
    case Push::Ten: return button.TenTimesButtonPush();
    case Push::OneDay: return button.OneDayButtonPush();
    case Push::CoinOne: return button.OneTimesCoinButtonPush("gold");
    case Push::CoinFree: return button.OneTimesCoinButtonPush("free");
    case Push::CoinTen: return button.TenTimesCoinButtonPush();
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return {};
}

TEST(GachaPayment, FreeGemsAlwaysGoFirst)
{
    const struct
    {
        std::int64_t free, paid, gold;
        Status tickets;
        Push push;
        bool canPay;
        Sel type;
        // Two balance lines. With 30 free and 100 paid gems, a draw at 50 takes all 30 free gems
        // (30 to 0) and the other 20 from the paid ones (100 to 80). When one currency pays alone
        // it stands in the first line and the second stays 0.
        std::int64_t before1, after1, before2, after2;
        // 1 is expected where gems are short and 2 where gold is. The once-a-day draw that cannot
        // be paid leaves it at 0, although its need and take are filled in.
        int lack;
        // On a shortage, need is the price and take is what the player holds of the currency that
        // counts: 10 free and 5 paid gems against 50 give 50 and 15. For the once-a-day draw 500
        // free gems are left out, which gives 25 and 10. Both stay 0 when the draw can be paid.
        std::int64_t need, take;
    } cases[] = {
        // free, paid, gold, tickets, push: pays, kind, line 1, line 2, shortage.
        {30, 100, 0, {}, Push::One, true, Sel::Mix, 30, 0, 100, 80, 0, 0, 0},
        {20, 100, 0, {}, Push::One, true, Sel::Mix, 20, 0, 100, 70, 0, 0, 0},
        {0, 300, 0, {}, Push::Ten, true, Sel::Compensetion, 300, 0, 0, 0, 0, 0, 0},
        {300, 0, 0, {}, Push::Ten, true, Sel::Free, 300, 0, 0, 0, 0, 0, 0},
        {50, 0, 0, {}, Push::One, true, Sel::Free, 50, 0, 0, 0, 0, 0, 0},
        {10, 5, 0, {}, Push::One, false, Sel::Free, 0, 0, 0, 0, 1, 50, 15},
        {0, 0, 0, {}, Push::Ten, false, Sel::Free, 0, 0, 0, 0, 1, 300, 0},
        // The once-a-day draw takes paid gems only.
        {500, 10, 0, {}, Push::OneDay, false, Sel::Free, 0, 0, 0, 0, 0, 25, 10},
        {0, 25, 0, {}, Push::OneDay, true, Sel::Compensetion, 25, 0, 0, 0, 0, 0, 0},
        // Gold, and the free draw that needs none.
        {0, 0, 1000, {}, Push::CoinOne, true, Sel::None, 1000, 950, 0, 0, 0, 0, 0},
        {0, 0, 40, {}, Push::CoinOne, false, Sel::Free, 0, 0, 0, 0, 2, 50, 40},
        {0, 0, 0, {}, Push::CoinFree, true, Sel::FreeCoin, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 299, {}, Push::CoinTen, false, Sel::Free, 0, 0, 0, 0, 2, 300, 299},
        {0, 0, 300, {}, Push::CoinTen, true, Sel::None, 300, 0, 0, 0, 0, 0, 0},
        // Tickets pay only a single draw, and only those of this gacha count.
        {0, 0, 0, {0, 0, 1, {}}, Push::One, true, Sel::Ticket, 0, 0, 0, 0, 0, 0, 0},
        {100, 0, 0, {0, 0, 0, {{"other", 1, "t"}}}, Push::One, true, Sel::Free, 100, 50, 0, 0, 0, 0, 0},
        {0, 0, 0, {0, 0, 0, {{"g", 2, "t"}}}, Push::One, true, Sel::Ticket, 0, 0, 0, 0, 0, 0, 0},
        {300, 0, 0, {10, 0, 0, {}}, Push::Ten, true, Sel::Free, 300, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        // The constructor takes the paid gems before the free ones, the reverse of the table's
        // columns. Both are plain numbers, so swapping them would still compile.
        const Button button(c.paid, c.free, c.tickets, c.gold, Prices(50, 300, 25), nullptr, Key);
        const auto params = Tap(button, c.push);
        const auto where = testing::Message() << "free " << c.free << " paid " << c.paid << " gold " << c.gold
                                              << " push " << static_cast<int>(c.push);
        EXPECT_EQ(params.GachaSelectFlg, c.canPay) << where;
        EXPECT_EQ(params.SelType, c.type) << where;
        EXPECT_EQ(std::tuple(params.beforeCount1, params.afterCount1, params.beforeCount2, params.afterCount2),
                  std::tuple(c.before1, c.after1, c.before2, c.after2))
            << where;
        EXPECT_EQ(std::tuple(params.ContentLabelType, params.NeedCount, params.TakeCount),
                  std::tuple(c.lack, c.need, c.take))
            << where;
        // A title is set exactly when the draw can be paid.
        EXPECT_EQ(params.TitleText.empty(), !c.canPay) << where;
    }
}

TEST(GachaPayment, TheGemOnlyRuleIgnoresTickets)
{
    // Both the five tickets and the 80 free gems could pay for a single draw, so the flag passed
    // to the push alone decides which is used.
    const Button button(0, 80, Status(5, 0, 0, {}), 0, Prices(50, 300, 25), nullptr, Key);
    EXPECT_EQ(button.OneTimesButtonPush("g", true).SelType, Sel::Free);
    const auto ticket = button.OneTimesButtonPush("g", false);
    EXPECT_EQ(ticket.SelType, Sel::Ticket);
    // Stops the test here if the status is absent, because the next line dereferences it.
    ASSERT_TRUE(ticket.UserTicketStatus);
    EXPECT_EQ(ticket.UserTicketStatus->TicketCount, 5);
}

TEST(GachaGuarantee, CyclesAlternateAndTheLastDrawIsTheGuaranteedOne)
{
    const struct
    {
        // current is the count of all draws so far and goal the length of a cycle. 29 draws with a
        // goal of 10 are two full cycles and 9 draws, so the progress is 9, the fill 0.9, and the
        // cycle is an ordinary one again. After 10 draws the first cycle is over and a pickup
        // cycle starts at 0.
        int current, goal;
        bool shown, pickup;
        int progress;
        float fill;
        // True when one more draw completes the cycle: 9 of 10, and also 0 of 1, where every draw
        // is the guaranteed one. A goal of 0 or a negative count gives no progress at all.
        bool next;
    } cases[] = {
        {9, 10, true, false, 9, 0.9f, true}, {10, 10, true, true, 0, 0, false}, {29, 10, true, false, 9, 0.9f, true},
        {0, 10, true, false, 0, 0, false},   {0, 1, true, false, 0, 0, true},   {5, 0, false, false, 0, 0, false},
        {-1, 10, false, false, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        const auto progress = ProgressOf(c.current, c.goal);
        // An assertion rather than an expectation, so that a wrong result ends the test instead of
        // going on to the fields.
        ASSERT_EQ(progress.has_value(), c.shown) << c.current << '/' << c.goal;
        if (!progress)
            continue;
        EXPECT_EQ(progress->isPickupCycle, c.pickup) << c.current;
        EXPECT_EQ(progress->progress, c.progress) << c.current;
        EXPECT_FLOAT_EQ(progress->fill, c.fill) << c.current;
        EXPECT_EQ(progress->isNextGuaranteed, c.next) << c.current;
    }
}

TEST(GachaTickets, ALimitedTicketHidesTheCommonOneOfItsKind)
{
    // The kind of a limited ticket comes from its item's category: "lm" is a medal and "l5" a
    // ticket of the 5over kind.
    const auto items = *ParseRecord<Api::ItemMst>(R"({"item_mst_list": [
        {"item_cd": "lm", "category_cd": "gacha_limited_medal_001"},
        {"item_cd": "l5", "category_cd": "gacha_limited_decide5_001"}]})");
    // Flattens the choices into tuples, which compare and print without an operator on
    // TicketChoice.
    const auto choices = [&](Status status) {
        std::vector<std::tuple<std::string, std::string, std::int64_t, bool>> found;
        for (const TicketChoice& choice : TicketChoices(status, items, "g"))
            found.emplace_back(choice.gachaPriceType, choice.itemCd, choice.ticketCount, choice.isOverTicket);
        return found;
    };
    using Found = std::vector<std::tuple<std::string, std::string, std::int64_t, bool>>;

    // The 30 common medals disappear behind the two limited ones. They are not added together, and
    // the count shown is the limited ticket's own.
    EXPECT_EQ(choices(Status(30, 0, 0, {{"g", 2, "lm"}})), (Found{{"medal", "lm", 2, false}}));
    EXPECT_EQ(choices(Status(12, 1, 15, {})), (Found{{"medal", "gacha_common_medal_001_001", 12, false},
                                                     {"4over", "gacha_common_decide4_001_001", 1, true},
                                                     {"5over", "gacha_common_decide5_001_001", 15, true}}));
    // Another gacha's ticket and an empty one count for nothing.
    EXPECT_EQ(choices(Status(0, 0, 1, {{"other", 3, "lm"}, {"g", 0, "l5"}})),
              (Found{{"5over", "gacha_common_decide5_001_001", 1, true}}));
}

}
