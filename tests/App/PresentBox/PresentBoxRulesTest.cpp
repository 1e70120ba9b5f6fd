/*
 * Pins the rules behind the present box: paging, filtering, choosing what a bulk receive takes,
 * error texts, list entries built from masters, synthesis result texts, history order and the
 * choice of the cheapest offer. Small builders make presents, masters and history records with
 * just the fields a rule reads, and the tests compare ids or finished strings. Expected texts are
 * mostly formatted through the same LanguageManager keys as the code under test, so they check
 * arguments and order without fixing the wording.
 */
#include "App/PresentBox/PresentBoxHistorySceneController.h"
#include "App/PresentBox/PresentBoxSceneController.h"
#include "App/PresentBox/PresentCardSynthesisResultModalController.h"
#include "App/PresentBox/PresentPagingController.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::PresentBox;
using testing::ElementsAre;

namespace
{

using PresentBoxRules = ThemeTest;

// Ids equal positions, so a test can tell from an id which entries were kept. With limitEvery 2,
// entries 0, 2, 4 and so on get the limits 1000, 1002, 1004; with 0 no limit is set.
std::vector<PresentBoxListCellData> Entries(int count, std::int64_t limitEvery = 0)
{
    std::vector<PresentBoxListCellData> entries(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        entries[static_cast<std::size_t>(i)].UserPresentId = i;
        if (limitEvery > 0 && i % limitEvery == 0)
            entries[static_cast<std::size_t>(i)].AcceptLimit = 1000 + i;
    }
    return entries;
}

// The code is "p" for every master made here, which is what the history records must name to find
// it.
Api::PresentMst::Present Master(std::string type, std::string itemCd, std::int64_t count = 1)
{
    Api::PresentMst::Present master;
    master.present_cd = "p";
    master.type = std::move(type);
    master.item_cd = std::move(itemCd);
    master.item_count = count;
    return master;
}

Api::PresentList::Present Sent(std::int64_t id, std::int64_t acceptLimit = 0)
{
    Api::PresentList::Present present;
    present.user_present_id = id;
    present.accept_limit = acceptLimit;
    return present;
}

Api::PresentHistory::Present Received(std::string code, std::int64_t id, std::int64_t at)
{
    Api::PresentHistory::Present present;
    present.present_item_cd = std::move(code);
    present.user_present_id = id;
    present.get_present_time = at;
    return present;
}

// Reduces the pages to their lengths, so that an empty page still shows up as a 0.
std::vector<std::size_t> PageSizes(int count)
{
    std::vector<std::size_t> sizes;
    for (const PresentPagingData& page : PreparePages(Entries(count)))
        sizes.push_back(page.List.size());
    return sizes;
}

std::vector<std::int64_t> Ids(const std::vector<PresentBoxListCellData>& entries)
{
    std::vector<std::int64_t> ids;
    for (const PresentBoxListCellData& entry : entries)
        ids.push_back(entry.UserPresentId);
    return ids;
}

}

TEST_F(PresentBoxRules, PresentsAreCutIntoPagesOfAHundred)
{
    EXPECT_THAT(PageSizes(250), ElementsAre(100, 100, 50));
    EXPECT_THAT(PageSizes(200), ElementsAre(100, 100));
    EXPECT_THAT(PageSizes(100), ElementsAre(100));
    // An empty box still yields one page, with nothing in it, rather than no pages.
    EXPECT_THAT(PageSizes(0), ElementsAre(0));
}

TEST_F(PresentBoxRules, TheLimitedFilterAndReceivingAllKeepTheNewestFirst)
{
    // Half of the 250 entries carry a limit, those with even ids, so the filter keeps 125 of them,
    // from 0 to 248.
    const auto entries = Entries(250, 2);
    const auto limited = Filtered(entries, FilterType::Limited);
    EXPECT_EQ(limited.size(), 125u);
    EXPECT_EQ(limited.front().UserPresentId, 0);
    EXPECT_EQ(limited.back().UserPresentId, 248);

    // A bulk receive takes at most 100 entries from the front: ids 0 to 99 without the filter.
    // Under the filter the hundredth limited entry is 2 * 99 = 198, which shows that the filter
    // runs before the cut.
    const auto all = ReceiveAllTargets(entries, false);
    EXPECT_EQ(all.size(), 100u);
    EXPECT_EQ(all.back().UserPresentId, 99);
    const auto onlyLimited = ReceiveAllTargets(entries, true);
    EXPECT_EQ(onlyLimited.size(), 100u);
    EXPECT_EQ(onlyLimited.back().UserPresentId, 198);

    auto negative = Entries(3);
    // A negative limit tells the two rules apart: the list filter keeps the entry with -5, while
    // the bulk receive leaves it out.
    negative[1].AcceptLimit = -5;
    EXPECT_THAT(Ids(Filtered(negative, FilterType::Limited)), ElementsAre(1));
    EXPECT_TRUE(ReceiveAllTargets(negative, true).empty()) << "receiving all under the filter takes positive limits";
}

TEST_F(PresentBoxRules, EachRefusalHasItsText)
{
    // Code 1304 is the one here whose text depends on whether a single present or several were
    // being received. An unknown code gives an empty key.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"1020", true, "PRESENT_ERROR_01"},  {"1301", false, "PRESENT_ERROR_02"},
        {"1302", true, "PRESENT_ERROR_03"},  {"1303", true, "PRESENT_ERROR_04"},
        {"1304", true, "PRESENT_ERROR_09"},  {"1304", false, "PRESENT_ERROR_05"},
        {"1305", false, "PRESENT_ERROR_06"}, {"9999", true, ""},
    };
    for (const auto& [code, isSingle, key] : cases)
        EXPECT_EQ(ReceiveErrorKey(code, isSingle), key) << code << " " << isSingle;
}

TEST_F(PresentBoxRules, AnEntryTakesItsNameAndHeightFromItsMasters)
{
    const Api::PresentMst::Present card = Master("card", "card_1_2");
    const Api::CardMst::Card master{.card_cd = "card_1_2", .name = "予澄", .rarity = 4, .parameter = 300};
    const auto limited = PresentBoxListCellData::FromPresent(Sent(7, 2000), card, {.card = &master});
    EXPECT_EQ(limited.Height, PresentBoxListCellData::ContentSizeHeightPetternMiddle);
    EXPECT_EQ(limited.Parameter, LanguageManager::Instance().LocalizeText("PRESENT_LABEL_PARAMETER") + "300");
    EXPECT_EQ(limited.PackageRequest, Package::TextureCard);

    // The present names a card but no card master is passed, so the entry comes back without a
    // MasterModel and with the small height instead of failing.
    const auto missing = PresentBoxListCellData::FromPresent(Sent(8), card, {});
    EXPECT_FALSE(missing.MasterModel) << "without its card it is left out of the list";
    EXPECT_EQ(missing.Height, PresentBoxListCellData::ContentSizeHeightPetternSmall);

    const Api::PresentMst::Present items = Master("item", "bread", 3);
    const Api::ItemMst::Item bread{.item_cd = "bread", .item_name = "麵包"};
    EXPECT_EQ(PresentBoxListCellData::FromPresent(Sent(9), items, {.item = &bread}).TitleText(),
              LanguageManager::Instance().Format("NUM_VALUE_WITH_ITEM_NAME", "麵包", "3"));
}

TEST_F(PresentBoxRules, SynthesisLinesAreListedButTheLast)
{
    PresentCard result;
    // Card "b" has no rarity set, yet its line below is expected with rarity 1.
    result.CardMasters.card_mst_list = {{.card_cd = "a", .name = "甲", .rarity = 3}, {.card_cd = "b", .name = "乙"}};
    result.SynthesisCardList = {{.card_cd = "a", .before_parameter = 100, .after_parameter = 130}};
    result.ConvertGoldCardList = {{.card_cd = "a", .gold = 500}, {.card_cd = "b", .gold = 300}};
    LanguageManager& language = LanguageManager::Instance();
    using Key = PresentCardSynthesisResultModalController::LocalizeKey;

    const SynthesisResultTexts texts = MakeSynthesisResultTexts(result);
    // The arguments are rarity, name, value after, value before and the gain, 130 - 100 = 30. The
    // value after comes ahead of the value before.
    EXPECT_EQ(texts.charmUp, language.Format(Key::CharmUpChangeLog, 3, "甲", 130, 100, 30));
    EXPECT_EQ(texts.cardAward, "");
    // Each converted card but the last is wrapped in ListKey, so the first line is formatted twice
    // and the second stands bare. With a single card there would be no wrapped line.
    const std::string first = language.Format(Key::ConvertGoldChangeLog, 3, "甲");
    EXPECT_EQ(texts.convertGold,
              language.Format(Key::ListKey, first) + language.Format(Key::ConvertGoldChangeLog, 1, "乙"));
    EXPECT_EQ(texts.convertGoldTotal, language.Format(Key::ConvertGoldTotal, 800));

    // Card "a" was synthesised too but has no unlocked levels, so only "b" is reported.
    result.SynthesisCardList.push_back({.card_cd = "b", .unlock_level_list = {2}});
    EXPECT_THAT(UnlockedCards(result), ElementsAre("b"));
}

TEST_F(PresentBoxRules, ItemHistoryComesNewestReceiptFirstAndTheOthersAsSent)
{
    Api::PresentHistory history;
    // The record coded "gone" has the latest time, 40, but matches no master, so it must not
    // appear at the head of the list.
    history.present_history_list = {Received("p", 1, 10), Received("p", 2, 30), Received("gone", 3, 40)};
    Api::PresentMst presents;
    presents.present_mst_list = {Master("item", "x")};
    ExpectError("gone"); // The lookup logs the missing record, and the entry is left out.
    const Api::ItemMst items{.item_mst_list = {{.item_cd = "x"}}};
    // Kind 0 is sorted by receipt time in descending order: id 2 at 30 precedes id 1 at 10.
    EXPECT_THAT(Ids(HistoryEntries(0, history, presents, items, {}, {})), ElementsAre(2, 1));
    // The same history now points at a card, since the master "p" changes type while its item code
    // "x" also exists among the cards. Kind 1 keeps the order of the history list, and an unknown
    // kind such as 5 gives no entries.
    presents.present_mst_list[0].type = "card";
    const Api::CardMst cards{.card_mst_list = {{.card_cd = "x", .item_cd = "x"}}};
    EXPECT_THAT(Ids(HistoryEntries(1, history, presents, {}, cards, {})), ElementsAre(1, 2));
    EXPECT_TRUE(HistoryEntries(5, history, presents, items, cards, {}).empty());
}

TEST_F(PresentBoxRules, TheResidentOfferIsTheCheapestInGemsAndTheFirstOfEqualOnes)
{
    // Feeds the items one by one in the given order, because ties and zero prices make the outcome
    // depend on that order. An empty string stands for no offer chosen.
    const auto offer = [](std::vector<std::pair<const char*, std::int64_t>> items) {
        CheapestSet cheapest;
        for (const auto& [code, price] : items)
            cheapest.Consider({.combinedsale_item_cd = code, .point_price = price}, {.combinedsale_item_cd = code});
        return cheapest.mst ? cheapest.mst->combinedsale_item_cd : std::string();
    };
    EXPECT_EQ(offer({{"a", 300}, {"b", 200}}), "b");
    EXPECT_EQ(offer({{"a", 200}, {"b", 200}}), "a");
    // A price of 0 counts as none chosen yet, so the next item takes its place.
    EXPECT_EQ(offer({{"gold", 0}, {"b", 300}}), "b");
    // The 0 replaces 200 as the lower price, then 300 replaces the 0, so "b" is the result
    // although "a" was considered earlier at 200.
    EXPECT_EQ(offer({{"a", 200}, {"gold", 0}, {"b", 300}}), "b");
    EXPECT_EQ(offer({}), "");
}
