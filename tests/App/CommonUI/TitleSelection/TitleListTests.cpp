/*
 * Runs the title filter and sort over a small fixed master list and holder list, and checks the
 * order of the codes that come out. Listed joins the codes of the result into one string, so each
 * case is a set of choices and a short expected word. Further tests cover the splitting into pages
 * and the keys of the sort labels.
 */
#include "App/CommonUI/TitleSelection/FilterAndSortTitleInfo.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::CommonUI::TitleSelection;
namespace Api = App::Common::Api;

namespace
{

// Title d starts at 1001, one too late, and so appears in no result. Title e starts at 2000 but is
// listed because the holder has it.
constexpr std::int64_t Now = 1000;

// In master order: a held, b not held, c held by 2 and 3, d not begun, e held but not begun, f not begun by 3.
const auto Master = *ParseRecord<Api::TitleMst>(R"({"title_mst_list": [
    {"title_cd": "a", "title_name": "Bravo", "order_no": 3, "chara_list": [{"chara_cd": "2"}]},
    {"title_cd": "b", "title_name": "Alpha", "order_no": 1, "chara_list": [{"chara_cd": "3"}]},
    {"title_cd": "c", "title_name": "Charlie", "order_no": 2, "chara_list": [{"chara_cd": "2"}, {"chara_cd": "3"}]},
    {"title_cd": "d", "title_name": "Zulu", "order_no": 0, "started_at": 1001, "chara_list": [{"chara_cd": "2"}]},
    {"title_cd": "e", "title_name": "Echo", "order_no": 4, "started_at": 2000, "chara_list": [{"chara_cd": "1001"}]},
    {"title_cd": "f", "title_name": "Delta", "order_no": 5, "started_at": 0, "chara_list": [{"chara_cd": "3"}]}]})");
// By opened_at the order is e, c, a, which differs from the order written here, so a sort that
// merely kept the holder's order would be noticed.
const auto Holder = *ParseRecord<Api::TitleHolder>(R"({"title_list": [
    {"title_cd": "e", "opened_at": 10}, {"title_cd": "a", "opened_at": 30}, {"title_cd": "c", "opened_at": 20}]})");

std::string Listed(const FilterAndSortTitleInfo& info)
{
    std::string codes;
    for (const auto& title : TitleListFilterAndSort(Master, Holder, info, Now))
        codes += title.title_cd;
    return codes;
}

TEST(TitleList, FiltersAndSorts)
{
    const struct
    {
        // Fields that a case leaves out keep the defaults of the struct. With these the titles
        // come by order_no: b 1, c 2, a 3, e 4, f 5.
        FilterAndSortTitleInfo info;
        // Sort 1 goes by opened_at and keeps b and f, which are not held, at the end in both
        // directions. Sort 2 goes by name, from Alpha to Echo. Sort 3 follows the chosen
        // characters: for 3 and then 2 it gives b, c, f and then a, with c listed once although
        // both have it. An owned filter of 7 filters nothing, and a direction of 5 leaves the
        // master order.
        const char* expected;
    } cases[] = {
        {{.chara_select_list = {0}}, "bcaef"},
        {{.chara_select_list = {0}, .asc_desc_select_index = 1}, "feacb"},
        {{.owned_filter_select_index = 1, .chara_select_list = {0}}, "cae"},
        {{.owned_filter_select_index = 2, .chara_select_list = {0}}, "bf"},
        {{.owned_filter_select_index = 7, .chara_select_list = {0}}, "bcaef"},
        {{.chara_select_list = {3, 2}, .sort_select_index = 3}, "bcfa"},
        {{.chara_select_list = {3, 2}}, "bcaf"},
        {{.chara_select_list = {1001}}, "e"},
        {{.chara_select_list = {-1}}, "bcaef"},
        {{.chara_select_list = {}}, "bcaef"},
        {{.chara_select_list = {0}, .sort_select_index = 1}, "ecabf"},
        {{.chara_select_list = {0}, .sort_select_index = 1, .asc_desc_select_index = 1}, "acebf"},
        {{.owned_filter_select_index = 2, .chara_select_list = {0}, .sort_select_index = 1}, "bf"},
        {{.chara_select_list = {0}, .sort_select_index = 2}, "bacfe"},
        {{.chara_select_list = {0}, .sort_select_index = 2, .asc_desc_select_index = 1}, "efcab"},
        {{.chara_select_list = {0}, .sort_select_index = 0, .asc_desc_select_index = 5}, "abcef"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Listed(each.info), each.expected)
            << "owned " << each.info.owned_filter_select_index << ", sort " << each.info.sort_select_index << ", order "
            << each.info.asc_desc_select_index;
}

TEST(TitleList, PagesHoldAHundredAndNeverNone)
{
    // The titles are blank, as only their number matters here.
    const auto pagesOf = [](std::size_t count) {
        std::vector<size_t> sizes;
        for (const auto& page : PagesOf(std::vector<Api::TitleMst::Title>(count), 100))
            sizes.push_back(page.DisplayTitleList.size());
        return sizes;
    };
    // An empty list still gives one page, so a caller has a first page to show.
    EXPECT_EQ(pagesOf(0), (std::vector<size_t>{0}));
    EXPECT_EQ(pagesOf(100), (std::vector<size_t>{100}));
    EXPECT_EQ(pagesOf(101), (std::vector<size_t>{100, 1}));
}

TEST(TitleList, SortLabels)
{
    EXPECT_EQ(SortLabelKey(1), "MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_SORT_GET");
    // Index 3 is a working sort order in the cases above, but it has no label key.
    EXPECT_EQ(SortLabelKey(3), "");
}

}
