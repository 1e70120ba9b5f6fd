#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/FriendList/FriendConst.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/FriendList/FriendListSort.h"
#include "App/CommonUI/FriendList/FriendMessageValidator.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Core/SceneObject.h"
#include "Support/ThemeTest.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

using namespace App;
namespace Api = App::Common::Api;

namespace
{

using FriendRows = ThemeTest;
using SortType = FriendConst::SortType;
using FilterType = FriendConst::FilterType;

std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(FriendText, AnIntroductionIsCutAfterThirtyUnitsWithoutSplittingACharacter)
{
    const struct
    {
        std::string introduction;
        std::string shown;
    } cases[] = {
        {Repeat("海", 30), Repeat("海", 30)},
        {Repeat("海", 31), Repeat("海", 29) + "…"},
        {"", ""},
        // The 29th and 30th units are one character beyond the basic plane: it goes whole.
        {Repeat("a", 28) + "😀" + Repeat("b", 5), Repeat("a", 28) + "…"},
        {Repeat("a", 27) + "😀" + Repeat("b", 5), Repeat("a", 27) + "😀…"},
        {Repeat("😀", 15), Repeat("😀", 15)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(FriendListCellItem::ShortIntroduction(each.introduction, "…"), each.shown) << each.introduction;
}

TEST(FriendText, ASortLabelBreaksAfterItsFourthUnitUnlessItIsThatShort)
{
    EXPECT_EQ(FriendConst::SortButtonLabel("最後登入（由近到遠）"), "最後登入\n（由近到遠）");
    EXPECT_EQ(FriendConst::SortButtonLabel("排序方式"), "排序方式");
    EXPECT_EQ(FriendConst::SortButtonLabel("排序"), "排序");
    EXPECT_EQ(FriendConst::SortButtonLabel("abc😀de"), "abc\n😀de");
}

TEST(FriendText, ARefusedFollowNamesItsReason)
{
    const auto keyOf = [](std::string status) {
        const Vestra::HTTPCommunication::WWWRecoverableError error{.status = std::move(status)};
        return std::string(FriendConst::FollowErrorMessageKey(&error));
    };
    EXPECT_EQ(keyOf("0326"), "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_MAX_ME");
    EXPECT_EQ(keyOf("0327"), "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_MAX");
    EXPECT_EQ(keyOf("0329"), "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_SELF_BLACKLIST");
    for (const char* other : {"0330", "0115", "0321", "0632", ""})
        EXPECT_EQ(keyOf(other), "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_OTHER") << other;
    EXPECT_EQ(std::string(FriendConst::FollowErrorMessageKey(nullptr)), "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_OTHER");
}

enum class Verdict
{
    Accepted,
    TooShort,
    TooLong
};

Verdict Check(const std::string& message)
{
    try
    {
        FriendMessageValidator::Validate(message);
        return Verdict::Accepted;
    }
    catch (const FriendMessageExceptionShortMessageLength&)
    {
        return Verdict::TooShort;
    }
    catch (const FriendMessageExceptionOverMessageLength&)
    {
        return Verdict::TooLong;
    }
}

TEST(FriendText, AMessageHoldsOneToFiftyTextElementsCountedBeforeTrimming)
{
    const struct
    {
        std::string message;
        Verdict verdict;
    } cases[] = {
        {"好", Verdict::Accepted},
        {Repeat("好", 50), Verdict::Accepted},
        {Repeat("😀", 50), Verdict::Accepted},
        {Repeat("e\u0301", 50), Verdict::Accepted},
        {Repeat("好", 51), Verdict::TooLong},
        {" " + Repeat("a", 50) + " ", Verdict::TooLong},
        {"", Verdict::TooShort},
        {"   ", Verdict::TooShort},
        {"\u00A0\u00A0", Verdict::TooShort},
        {" \n好\u00A0", Verdict::Accepted},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Check(each.message), each.verdict) << each.message;
}

struct Player
{
    const char* code;
    std::int64_t lastLogin;
    std::int64_t firstLogin;
    int charm;
    bool follow;
    bool follower;
};

class FriendListEntries : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const Player& player : Players)
            Add(player);
    }

    bool Add(const Player& player)
    {
        Api::OtherUserStatus info;
        info.friend_search_code = player.code;
        info.last_login = player.lastLogin;
        info.first_login = player.firstLogin;
        info.deck_p = player.charm;
        info.avatar_p = 1;
        info.SetFollowFlg(player.follow);
        info.SetFollowerFlg(player.follower);
        return entries.Add(std::move(info));
    }

    std::string Shown() const
    {
        std::string codes;
        for (const FriendEntry* entry : entries.Shown())
            codes += entry->info.friend_search_code;
        return codes;
    }

    static constexpr Player Players[] = {
        {"a", 30, 5, 100, true, true},
        {"b", 50, 1, 300, false, true},
        {"c", 30, 9, 200, true, false},
        {"d", 10, 3, 300, true, true},
    };

    FriendEntryList entries;
    SortType sort = SortType::LastLoginDesc;
    FilterType filter = FilterType::All;
};

TEST_F(FriendListEntries, SortsAreStableOverTheServersOrder)
{
    EXPECT_EQ(Shown(), "abcd") << "the server's order until the first sort";
    const struct
    {
        SortType type;
        const char* order;
    } cases[] = {
        {SortType::LastLoginDesc, "bacd"},  {SortType::LastLoginAsc, "dacb"}, {SortType::FirstLoginAsc, "bdac"},
        {SortType::FirstLoginDesc, "cadb"}, {SortType::CharmDesc, "bdca"},    {SortType::CharmAsc, "acbd"},
    };
    for (const auto& each : cases)
    {
        FriendListSort::ExecSort(each.type, sort, entries, {}, true);
        EXPECT_EQ(Shown(), each.order) << static_cast<int>(each.type);
        EXPECT_EQ(sort, each.type);
    }
    // After any other sort, a sort starts again from the server's order.
    FriendListSort::ExecSort(SortType::LastLoginAsc, sort, entries, {}, true);
    FriendListSort::ExecSort(SortType::CharmDesc, sort, entries, {}, true);
    EXPECT_EQ(Shown(), "bdca");
}

TEST_F(FriendListEntries, TheActiveSortIsNotRunAgainUnlessForced)
{
    sort = SortType::CharmAsc;
    FriendListSort::ExecSort(SortType::CharmAsc, sort, entries, {}, false);
    EXPECT_EQ(Shown(), "abcd");
    FriendListSort::ExecSort(SortType::CharmAsc, sort, entries, {}, true);
    EXPECT_EQ(Shown(), "acbd");
}

TEST_F(FriendListEntries, TheMutualFilterMarksWhoShowsUntilItIsAppliedAgain)
{
    FriendListSort::ExecSort(SortType::LastLoginAsc, sort, entries, {}, true);
    FriendListSort::ExecFilter(FilterType::Mutal, filter, entries, {}, false);
    EXPECT_EQ(Shown(), "da");

    // A follow stopped, or one made, leaves the players where the filter put them; a sort keeps them so too.
    entries.Find("a")->info.SetFollowFlg(false);
    entries.Find("b")->info.SetFollowFlg(true);
    FriendListSort::ExecSort(SortType::CharmDesc, sort, entries, {}, false);
    EXPECT_EQ(Shown(), "da");

    FriendListSort::ExecFilter(FilterType::Mutal, filter, entries, {}, true);
    EXPECT_EQ(Shown(), "bd");
    FriendListSort::ExecFilter(FilterType::All, filter, entries, {}, false);
    EXPECT_EQ(Shown(), "bdca");
}

TEST_F(FriendListEntries, ACodeComesOnceAndARemovedPlayerLeavesEveryOrder)
{
    EXPECT_FALSE(Add({"a", 99, 99, 999, false, false}));
    EXPECT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.Find("a")->info.last_login, 30);
    EXPECT_EQ(entries.Find("z"), nullptr);

    FriendListSort::ExecSort(SortType::CharmAsc, sort, entries, {}, true);
    entries.Remove("c");
    entries.Remove("z");
    EXPECT_EQ(Shown(), "abd");
    EXPECT_EQ(entries.Find("c"), nullptr);
    EXPECT_TRUE(Add({"c", 1, 1, 1, false, false})) << "and may come back";
}

TEST_F(FriendRows, ARowShowsItsFollowButtonsStatusAndCharm)
{
    const auto cell =
        Show(FriendListCellItem::Make(FriendListCellItem::Type::List))->GetComponent<FriendListCellItem>();
    Api::OtherUserStatus info;
    info.nickname = "阿海";
    info.introduction = Repeat("海", 31);
    info.deck_p = 1200;
    info.avatar_p = 34;
    info.SetFollowerFlg(true);
    cell->Setup(info, FriendListCellItem::Type::List, nullptr);
    Step(1);
    EXPECT_EQ(cell->nickNameText->GetText(), "阿海");
    EXPECT_TRUE(cell->requestButton->Owner()->IsActive());
    EXPECT_FALSE(cell->cancelButton->Owner()->IsActive());
    EXPECT_EQ(cell->friendStatusIcon->switchToggle->Index(),
              static_cast<int>(Api::BaseUserStatus::FollowStatus::Follower));
    EXPECT_FALSE(cell->leaderCardThumbnail->Owner()->IsActive());
    EXPECT_EQ(cell->avatarImage->GetColor(), FriendListCellItem::InactiveColor);

    cell->ApplyFollowFlg(true);
    EXPECT_TRUE(cell->cancelButton->Owner()->IsActive());
    EXPECT_EQ(cell->friendStatusIcon->switchToggle->Index(),
              static_cast<int>(Api::BaseUserStatus::FollowStatus::Mutual));
    EXPECT_TRUE(cell->FriendInfo()->FollowFlg());
}

TEST_F(FriendRows, ABlacklistRowShowsOnlyItsRemovalAndARentalRowItsLeadersCharm)
{
    const auto blocked =
        Show(FriendListCellItem::Make(FriendListCellItem::Type::Blacklist))->GetComponent<FriendListCellItem>();
    blocked->Setup(Api::OtherUserStatus{}, FriendListCellItem::Type::Blacklist, nullptr);
    EXPECT_TRUE(blocked->blacklistButtonParentObject->IsActive());
    EXPECT_FALSE(blocked->listButtonParentObject->IsActive());
    EXPECT_FALSE(blocked->friendStatusIcon->Owner()->IsActive());

    const auto rental =
        Show(FriendListCellItem::Make(FriendListCellItem::Type::CardRentalList))->GetComponent<FriendListCellItem>();
    Api::OtherUserStatus guest;
    guest.deck_p = 9999;
    guest.leader_card_info.parameter = 4321;
    rental->Setup(guest, FriendListCellItem::Type::CardRentalList, nullptr);
    EXPECT_NE(rental->charmText->GetText().find("4"), std::string::npos);
    EXPECT_EQ(rental->charmText->GetText().find("9999"), std::string::npos);
    EXPECT_FALSE(rental->selectCheckButton->IsSelected());
    Tap(rental->selectCheckButton->Owner());
    EXPECT_TRUE(rental->selectCheckButton->IsSelected());
}

TEST_F(FriendRows, TitlesGoToTheirPositionsAndAnUnknownOneIsEmpty)
{
    const auto cell =
        Show(FriendListCellItem::Make(FriendListCellItem::Type::List))->GetComponent<FriendListCellItem>();
    Api::OtherUserStatus info;
    info.set_title_info = {{.position = 2, .title_cd = "missing"},
                           {.position = 3, .title_cd = "x"},
                           {.position = 0, .title_cd = "x"},
                           {.position = 1, .title_cd = ""}};
    const Api::TitleMst none;
    cell->Setup(info, FriendListCellItem::Type::List, &none);
    for (const Ref<SetTitleFrame>& frame : cell->setTitleFrameList)
        EXPECT_TRUE(frame->_emptyObject->IsActive());
}

}
