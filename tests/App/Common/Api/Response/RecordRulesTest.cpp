/*
 * Checks what the response records do with their data beyond holding it: defaults, sorting,
 * filtering by time, lookups by code and values derived while reading. Nearly every test writes a
 * small JSON text, turns it into a record with `Read` and then asks the record's own fields or
 * methods. The fixtures name just the keys that a rule needs, so a key left out is often the case
 * under test. Times and counts sit on both sides of a limit to show which side the limit itself
 * belongs to. The tests share no data, but a test that expects an observer or an error sets it up
 * before the call that triggers it.
 */
#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Banner.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/CharaAnnounce.h"
#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/Gacha.h"
#include "App/Common/Api/Response/LoginBonus.h"
#include "App/Common/Api/Response/Mission.h"
#include "App/Common/Api/Response/News.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/StatusObserver.h"
#include "App/Common/Api/Response/StoryComplete.h"
#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/StoryTicket.h"
#include "App/Common/Api/Response/UserBadge.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserMypage.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "Engine/Core/Container.h"
#include "Support/EngineTest.h"

namespace App::Common::Api
{
namespace
{

using testing::ElementsAre;
using testing::Field;
using Vestra::Missions::MissionGroupCd;
using RecordRules = EngineTest;

/// Takes single quotes for double ones, which keeps the fixtures short.
template <class T>
T Read(std::string text)
{
    // Replaces every single quote, so a fixture cannot hold an apostrophe within a text.
    std::ranges::replace(text, '\'', '"');
    return ParseRecord<T>(text).value();
}

TEST_F(RecordRules, ReadingAStatusReportsThePartner)
{
    struct Observer : ISelectedCharaObserver
    {
        std::string charaCd;
        void SetSelectedCharaCd(const std::string& value) override { charaCd = value; }
    };
    // The observer must be in place before the first read, since the partner is reported during
    // reading and not by a later call.
    const auto& observer = Container::Current().Emplace<ISelectedCharaObserver, Observer>();

    // The text gives no `deck_card_max`, so the 2 is the record's default.
    EXPECT_EQ(Read<UserStatus>("{'chara_cd':'3'}").deck_card_max, 2);
    EXPECT_EQ(observer.charaCd, "3");
    // The result is dropped on purpose: reading alone makes the report, and the smaller record
    // makes it too.
    Read<UserStatusMin>("{'chara_cd':'7'}");
    EXPECT_EQ(observer.charaCd, "7");
}

TEST_F(RecordRules, BadgeTotalSkipsTicketsAndWraps)
{
    // 4294967299 is 2^32 + 3 and wraps to 3 in 32 bits. With the 2 of `friend` that makes 5; the 4
    // of `story_ticket` stays out of the sum.
    EXPECT_EQ(Read<UserBadge>("{'story_ticket':4,'friend':2,'like_count':4294967299}").Total(), 5);
}

TEST_F(RecordRules, NamesParseInAnyCaseButWordsAreExact)
{
    EXPECT_EQ(Read<UserMypage>("{'special_sale_type':'BILLING_card'}").GetSaleType(),
              UserMypage::SaleType::Billing_Card);
    // A word that names no sale type reads as `None` and is not an error.
    EXPECT_EQ(Read<UserMypage>("{'special_sale_type':'x'}").GetSaleType(), UserMypage::SaleType::None);
    EXPECT_EQ(Vestra::Missions::ParseMissionGroupCd("story_ROUTE_comp"), MissionGroupCd::Story_Route_Comp);
    // A number in text form is accepted as well as the name, so this enumerator's value matters as
    // much as its spelling.
    EXPECT_EQ(Vestra::Missions::ParseMissionGroupCd("47"), MissionGroupCd::Story_Route_Comp);

    using Ranking = FriendStatus::RankingData;
    // The first entry has an unknown category and must neither stop the reading nor be taken for
    // the one sought.
    const auto profile = Read<FriendStatus>(
        "{'ranking_data':[{'category_type':'?'},{'category_type':'avatar','period_type':'WEEKLY','rank':4}]}");
    EXPECT_EQ(profile.GetRankingData(Ranking::Category::Avatar, Ranking::Period::Weekly)->rank, 4);
    // Category and period must both match; the weekly entry does not serve for the daily one.
    EXPECT_FALSE(profile.GetRankingData(Ranking::Category::Avatar, Ranking::Period::Daily));

    // Both event parameters answer to the one word `event_parameter`: the scenario's -1 is passed
    // over and the collect event's 9 is given.
    const auto purchase =
        Read<ShopBuyItem>("{'stamina_p':5,'scenario_event_parameter':-1,'collect_event_parameter':9}");
    EXPECT_EQ(purchase.GetTargetValue("stamina_p"), 5);
    // Unlike the enumeration names above, these words must match in case; one that does not gives
    // 0.
    EXPECT_EQ(purchase.GetTargetValue("STAMINA_P"), 0);
    EXPECT_EQ(purchase.GetTargetValue("event_parameter"), 9);
}

TEST_F(RecordRules, TicketZoomsStayUngivenAndCharactersShowThroughTheInterface)
{
    const auto ticket = Read<StoryTicketMst>("{'scenes':[{'zooms':[{'zoom_target_scale':2}]}]}");
    // A zoom start that was not sent is NaN, which keeps it apart from a real 0. NaN equals
    // nothing, itself included, so the check needs `isnan`.
    EXPECT_TRUE(std::isnan(ticket.scenes[0].zooms[0].zoom_start_x));
    EXPECT_EQ(ticket.scenes[0].zooms[0].zoom_target_scale, 2);

    const auto cast = Read<CharaMst>("{'chara_mst_list':[{'chara_cd':'2','size':'s','original_chara_cd':'2'},{'chara_"
                                     "cd':'1','original_chara_cd':'1'},{'chara_cd':'102','original_chara_cd':'2'}]}");
    EXPECT_EQ(cast.ICharaList()[0]->size, "s");
    // A pair is another character with the same `original_chara_cd`: 2 and 102 share 2. Character
    // 1 has no one but itself, which gives an empty code.
    EXPECT_EQ(cast.GetPairCharaCd("2"), "102");
    EXPECT_EQ(cast.GetPairCharaCd("1"), "");
}

TEST_F(RecordRules, ChaptersKnowTheirPremiumStoryAndPredecessor)
{
    const auto chapters =
        Read<StoryListMst>(
            "{'story_list_list':[{'story_num':1,'main_chapter_cd':'1a','route_type':'a','sub':{'chapter_cd':'s'}},"
            "{'story_num':1,'main_chapter_cd':'1b','route_type':'b','pov':{},'sub':{'chapter_cd':'s'}},"
            "{'story_num':2,'main_chapter_cd':'2b','pov':{'visible':1},'sub':{'chapter_cd':'s'}}]}")
            .story_list_list;
    // Chapter 1a has no `pov` and no premium story. An empty `pov` object, as in 1b, is enough for
    // one, while 2b with `visible` at 1 has none.
    EXPECT_FALSE(chapters[0].HasPremiumStory());
    EXPECT_TRUE(chapters[1].HasPremiumStory());
    EXPECT_FALSE(chapters[2].HasPremiumStory());
    // Two chapters have the story number before that of 2b, and the user's route b picks 1b over
    // 1a. A chapter of the first story has no predecessor and gives an empty code.
    EXPECT_EQ(Read<UserStoryList>("{'chapter_cd':'2b','route':'b'}").GetBeforeChapterCd(chapters), "1b");
    EXPECT_EQ(Read<UserStoryList>("{'chapter_cd':'1b'}").GetBeforeChapterCd(chapters), "");
}

TEST_F(RecordRules, ATicketResultSurvivesBeingKeptWithAMergedMission)
{
    auto result = Read<StoryCompleteTicket>(
        "{'total_love_p_a':5,'total_love_p_b':8,'init_item':[{},{'type':'item'}],"
        "'both_route_clear_bonus':{'type':'card','card_cd':'c'},'mission_list':[{'mission_cd':'m'}]}");
    // The merge carries the mission's type, presents and ticket into the result, where they take
    // the names checked below.
    result.Merge(Read<StoryCompleteMission>("{'mission_cd':'m','type':'route','present_list':['p'],'ticket_cd':'t'}"));

    // The merged result is written and read back, so a field that the writing left out would
    // return as its default and fail here.
    const auto kept = ParseRecord<StoryCompleteTicket>(WriteJsonIndented(WriteRecord(result))).value();
    // The letters cross over: A holds the 8 sent as `total_love_p_b`, and B the 5 sent as
    // `total_love_p_a`.
    EXPECT_EQ(kept.LovePointData.A, 8);
    EXPECT_EQ(kept.LovePointData.B, 5);
    // The entry without a type is dropped, and the single bonus object below becomes a list of
    // one.
    EXPECT_EQ(kept.init_item.size(), 1u);
    EXPECT_EQ(kept.list_both_route_clear_bonus.size(), 1u);
    // The one mission listed was m, the same that was merged, and it is no longer in the list.
    EXPECT_TRUE(kept.mission_list.empty());
    EXPECT_EQ(kept.next_ticket_cd, "t");
    EXPECT_EQ(kept.CompletedMissionType, MissionGroupCd::Route);
    EXPECT_THAT(kept.MissionCompleteRewards, ElementsAre("p"));
}

TEST_F(RecordRules, SubStoriesAreSearchedAfterAllTopLevelOnes)
{
    const auto stories =
        Read<StorySpecialMst>("{'story_special_list':[{'special_story_list':[{'special_story_cd':'a'},{'special_story_"
                              "cd':'b','started_at':10}]},{'special_story_cd':'a','title':'top'}]}");
    // The nested story a comes first in the text, yet the top-level one with the same code wins.
    EXPECT_EQ(stories.GetBySpecialStoryCd("a")->title, "top");
    // Story b exists just as a nested one, so this also shows that the search reaches it. Its
    // start at 10 is inclusive.
    EXPECT_FALSE(stories.IsRelease("b", 9));
    EXPECT_TRUE(stories.IsRelease("b", 10));
}

TEST_F(RecordRules, MissionsTakeTheirKindFromTheirList)
{
    const auto missions =
        Read<MissionMst>("{'complete_ticket_bonus':[{'mission_cd':'m','conditions':{'present_item_cd':'gift'}}],'route'"
                         ":[{'mission_cd':'m'}],'parameter':[{'conditions':{'present_item_cd':12}}]}");
    // Mission m stands in two lists, and the one from `route` is found although
    // `complete_ticket_bonus` comes first in the text. The entries carry no type of their own; it
    // comes from the key of their list.
    EXPECT_EQ(missions.GetMissionInfo("m")->type, MissionGroupCd::Route);
    // `all` has an order of its own, not that of the text: `parameter` is sent last but stands
    // first, and `complete_ticket_bonus` stands last. The item code may be sent as a number or a
    // text and is given as text either way.
    EXPECT_EQ(missions.all.front().conditions.PresentItemCd(), "12");
    EXPECT_EQ(missions.all.back().conditions.PresentItemCd(), "gift");
}

TEST_F(RecordRules, BannersAreFilteredByTimeAndEventAndSorted)
{
    const std::string category = "[{'banner_category_cd':'mypage','banner_list':[{'order':3},{'order':1,'end':99},{'"
                                 "order':2,'end':100,'action_runner_info':{'scene_params':{'event_cd':'e1'}}}]}]";
    const auto banners = Read<BannerList>("{'mypage_lower':" + category + ",'event_carousel':" + category +
                                          ",'event_top':[{'banner_list':[{}]},{'banner_list':[{'end':1}]}]}");
    const auto order = [](int value) { return Field(&BannerList::BannerInfo::order, value); };
    // At 100 the banner that ended at 99 is gone, the one that ends at 100 still shows, and the
    // one without an end stays. Sorting then puts 2 before 3.
    EXPECT_THAT(*banners.FilteringMypage(100), ElementsAre(order(2), order(3)));
    // The banner tied to event e1 is left out for e2, while a banner tied to no event passes.
    EXPECT_THAT(banners.FilteringEventCarousel(100, "e2"), ElementsAre(order(3)));
    EXPECT_TRUE(banners.FilteringEventTop(100).empty());
    // Without any lists there is no result at all, which differs from a list that filtering
    // emptied.
    EXPECT_FALSE(BannerList().FilteringMypage(100));
}

TEST_F(RecordRules, StoreProductsOpenTheirWindowWithMinusOneAndEntriesCountFromTheirOwnStart)
{
    // A -1 leaves that side of the window open, and both limits are inclusive: 100 is active from
    // 100, and 200 until 200. A 0 is an ordinary time, so a window from 0 to 0 is over at 1.
    for (const auto& [start, end, now, isActive] : {std::tuple(-1, -1, 5, true),
                                                    {100, -1, 99, false},
                                                    {100, -1, 100, true},
                                                    {-1, 200, 200, true},
                                                    {-1, 200, 201, false},
                                                    {0, 0, 1, false}})
    {
        const ShopListBillingProduct::BillingProductInfo product{.start = start, .end = end};
        EXPECT_EQ(product.IsActive(now), isActive) << start << " " << end << " " << now;
    }

    const auto events = Read<UserEventStatus>("{'scenario':[{}],'collect':[{}],'party':[{'joined_at':-1}]}");
    // An empty scenario status already counts as an entry, while an empty collect status and a
    // party joined at -1 do not.
    EXPECT_TRUE(events.scenario[0].IsEntry());
    EXPECT_FALSE(events.collect[0].IsEntry());
    EXPECT_FALSE(events.party[0].IsEntry());
    // A `follower_flg` of 2 leaves the status at `None`, even with `follow_flg` at 1.
    EXPECT_EQ(Read<OtherUserStatus>("{'follow_flg':1,'follower_flg':2}").PlayerFollowStatus(),
              BaseUserStatus::FollowStatus::None);
}

TEST_F(RecordRules, NewsAppealsForOneSecondShortOfADay)
{
    const auto news = Read<NewsData>(
        "{'data':{'posts':[{'id':1,'started_at':913601},{'started_at':913600},{'started_at':999999,'readed':1}]}}");
    // A day before 1,000,000 is 913,600. The post from 913,601 is 86,399 seconds old and appeals;
    // the one from 913,600 is a full day old and does not. The newest is left out because it has
    // been read.
    EXPECT_THAT(news.data.Appeals(1'000'000), ElementsAre(Field(&NewsList::PostsInfo::id, 1)));
    // Age plays no part in the unread count, so the post that no longer appeals is still in it.
    EXPECT_EQ(news.data.GetUnreadNum(), 2);
}

TEST_F(RecordRules, DailySheetsLoopOnceUsedUp)
{
    auto status = Read<SubscriptionStatus>("{'daily':{'loop_sheet_no':9,'sheet':[{'panels':[{},{},{}]},{}]}}");
    // Payments 1 to 3 fall on the first sheet and 4 to 6 on the second, although the second lists
    // no panels. The seventh is past both and gives the loop sheet, 9. With nothing paid the first
    // sheet is current.
    for (const auto [paid, sheet] : {std::pair(0, 1), {3, 1}, {4, 2}, {6, 2}, {7, 9}})
    {
        status.daily.bonus_count = paid;
        EXPECT_EQ(status.GetCurrentSheetNo(), sheet) << paid;
    }
    EXPECT_EQ(SubscriptionStatus().GetCurrentSheetNo(), 1);
}

TEST_F(RecordRules, AMissingMasterEntryIsLogged)
{
    // The expected error is announced before the lookup that logs it. The lookup still returns
    // normally, with no entry.
    ExpectError("PresentCd:p9に対応したMstデータがありません");
    const PresentMst presents;
    EXPECT_FALSE(presents.GetByPresentItemCd("p9"));
}

TEST_F(RecordRules, ListsAreOrderedAfterReading)
{
    // Presents are put in ascending `order_no`, while the histories below are put newest first.
    EXPECT_EQ(Read<GachaList>("{'gacha_list':[{'present_list':[{'order_no':3},{'order_no':1}]}]}")
                  .gacha_list[0]
                  .present_list[0]
                  .order_no,
              1);
    EXPECT_EQ(Read<MinigameHistory>("{'minigame_history_list':[{'histories':[{'timestamp':10},{'timestamp':12}]}]}")
                  .minigame_history_list[0]
                  .histories[0]
                  .timestamp,
              12);
}

TEST_F(RecordRules, GuestsWithAnEventSkillAllComeFirst)
{
    const auto cards =
        Read<CardMst>("{'card_mst_list':[{'card_cd':'skill','skill_list':[{'event_cd':'e','event_type':1}]}]}");
    // At least ten guests are picked from the leader list, and more if more have the event skill:
    // 12 skilled give 12, 3 skilled give 10.
    for (const auto [skilled, picked] : {std::pair(12, 12u), {3, 10u}})
    {
        DeckRental rental;
        rental.guest_list.select_leader_card.resize(15);
        rental.guest_list.select_minigame_p.resize(25);
        // The code records each guest's original index, so the checks can tell where a guest stood
        // before the reordering.
        for (int i = 0; i < 15; ++i)
            rental.guest_list.select_leader_card[i].friend_search_code = std::to_string(i);
        // The skilled guests are placed at the end of the list, so they can come first only by
        // being moved there.
        for (int i = 0; i < skilled; ++i)
            rental.guest_list.select_leader_card[14 - i].leader_card_info.card_cd = "skill";

        const auto guests = rental.GetRandomFriendList(cards, CardMst::SkillEventType::ScenarioEvent, "e", 0);
        // The 20 are taken from the 25 minigame guests and follow the leader guests.
        EXPECT_EQ(guests.size(), picked + 20);
        EXPECT_EQ(guests[skilled - 1].leader_card_info.card_cd, "skill");
        // The others that fill the pick are the first of the list, whatever their new order.
        for (std::size_t i = skilled; i < picked; ++i)
            EXPECT_LT(std::stoi(guests[i].friend_search_code), static_cast<int>(picked) - skilled);
        // Without an event type the skill gives no precedence: the pick is the first ten of the
        // list, even when twelve are skilled, and the 20 minigame guests make it 30.
        const auto outside = rental.GetRandomFriendList(cards, CardMst::SkillEventType::Undefined, "e", 0);
        EXPECT_EQ(outside.size(), 30u);
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_LT(std::stoi(outside[i].friend_search_code), 10);
    }
}

TEST_F(RecordRules, AVoiceRepeatsOnlyWhenItIsTheOnlyOne)
{
    // Leaving out the last voice, a, leaves one choice, so the random pick has a certain result.
    EXPECT_EQ(CharaAnnounce{.voice_cd_list = std::vector<std::string>({"a", "b"})}.GetRandomVoice("a"), "b");
    EXPECT_EQ(CharaAnnounce{.voice_cd_list = {"a"}}.GetRandomVoice("a"), "a");
    EXPECT_FALSE(CharaAnnounce().GetRandomVoice());
}

TEST_F(RecordRules, LevelsFollowPointsAndStartedLimitBreaks)
{
    const auto commu =
        Read<CommuMst>("{'level_pattern_list':[{'level_pattern_cd':'p','level_list':[{'level':3,'required_commu_point':"
                       "300},{'level':2,'required_commu_point':100}]}],"
                       "'chara_list':[{'chara_cd':'1','default_max_level':30,'limit_break_list':[{'commu_chara_limit_"
                       "break_cd':'b','lower_level':31,'upper_level':40,'started_at':50}]}]}");
    // The levels are listed from high to low, so the result cannot rest on their order. Points
    // short of the lowest requirement give level 1, and a requirement is met at its exact figure.
    for (const auto [points, level] : {std::pair(99, 1), {100, 2}, {299, 2}, {300, 3}})
        EXPECT_EQ(commu.GetLevelByCommuPoint("p", points), level);
    // The limit break starts at 50: one second earlier the default of 30 holds, and from then on
    // its `upper_level` of 40.
    EXPECT_EQ(commu.GetMaxLevel("1", "b", 49), 30);
    EXPECT_EQ(commu.GetMaxLevel("1", "b", 50), 40);
    // At level 30 the next level is 31, where the limit break begins, so its items are found. At
    // 31 no further one begins.
    EXPECT_TRUE(commu.chara_list[0].GetRequiredItemListByLevel(30, 50));
    EXPECT_FALSE(commu.chara_list[0].GetRequiredItemListByLevel(31, 50));
}

TEST_F(RecordRules, DerivedEventMastersShowTheSameEventsThroughTheirBase)
{
    const auto rookie =
        Read<RookieMst>("{'event_mst_list':[{'event_cd':'e','order_no':1,'ended_at':10,'ranking_ended_at':20,'fever_"
                        "list':[{'fever_type':'all','fever_ended_at':5}],"
                        "'bonus_list':[{'title_list':[{}],'present_list':[{'type':'card','card_cd':'c'}]}]}]}");
    // The base is a reference to the same object, so the checks through it show that it sees the
    // events read by the derived record.
    const EventMst& base = rookie;
    EXPECT_TRUE(rookie.GetScenarioEventByEventCd("e")->IsFirstEvent());
    // The fever entry has no event code in the text; it is given that of the event around it.
    EXPECT_EQ(rookie.event_mst_list[0].fever_list[0].eventCd, "e");
    EXPECT_TRUE(base.GetScenarioEventByEventCd("e")->IsAnyFever(5));
    // At 15 the event, which ended at 10, is no longer active, but its ranking runs until 20, so
    // just the ranking list still has it.
    EXPECT_TRUE(base.GetActiveEventList(15).empty());
    EXPECT_EQ(base.GetActiveEventRankingList(15).size(), 1u);

    const auto rewards = base.event_mst_list[0].bonus_list[0].AllItemList();
    // The presents come before the titles here, although the text gives the titles first.
    EXPECT_EQ(rewards[0].GetTargetCdForItemType(), "c");
    EXPECT_EQ(rewards[1].Priority(), 7);
}

TEST_F(RecordRules, ReceivedBonusCodesFindTheirBonusesAndLeaveOutWhatTheEventDoesNotHave)
{
    const auto event =
        Read<EventMst>("{'event_mst_list':[{'event_cd':'e','bonus_list':[{'event_bonus_cd':'a','bonus_name':'A'},"
                       "{'event_bonus_cd':'b','bonus_name':'B'}]}]}")
            .event_mst_list[0];
    // The result follows the order of the codes asked for, not that of the event, and skips the
    // unknown and the empty code.
    const auto bonuses = event.FindBonusesByEventBonusCodes({"b", "gone", "a", ""});
    // An assertion that stops the test, since the lines below index both entries.
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0].bonus_name, "B");
    EXPECT_EQ(bonuses[1].bonus_name, "A");
}

TEST_F(RecordRules, AnEventStatusKnowsWhichChapterIsBeingRead)
{
    EventUserStatus status = Read<ArchiveUserStatus>("{'route_type':'b'}");
    EXPECT_TRUE(status.IsEntry());
    // With story status 1, ticket 1 moves on to chapter 2 while ticket 2 is still in chapter 1.
    // From status 2 on, the progress is the route type, b. A status that is no number gives
    // chapter 1, as 0 does.
    for (const auto& [story, ticketNo, progress] :
         {std::tuple("0", 1, "1"), {"1", 2, "1"}, {"1", 1, "2"}, {"2", 1, "b"}, {"3", 1, "b"}, {"x", 1, "1"}})
    {
        status.story_status = story;
        EXPECT_EQ(status.GetReadingProgress(ticketNo), progress) << story;
    }
}

TEST_F(RecordRules, TouchStagesAndVoicesFollowTheCount)
{
    const auto event = Read<CollectMst>("{'collect_mst_list':[{'mypage_chara_list':[{'chara_cd':'1','voice_list':[{'"
                                        "type':'general','from':9},{'from':5,'to':10},{'from':6}]}],"
                                        "'route_list':[{'stage_list':[{'chara_base':{'base_no':'idle'},'pattern_list':["
                                        "{'touch_count':1,'base_no':'one'},{'touch_count':2}]}]}]}]}")
                           .collect_mst_list[0];
    // The two voices are the general one, whose `from` of 9 does not hold it back, and the range
    // that starts at 5. The one from 6 is not reached yet.
    EXPECT_EQ(event.GetVoiceList("1", 5)->size(), 2u);
    EXPECT_FALSE(event.GetVoiceList("2", 5));
    EXPECT_EQ(event.route_list[0].stage_list[0].GetCharaPatternByRemainCount(1).base_no, "one");
    // The pattern for 2 names no base, so the stage's own, idle, fills in.
    EXPECT_EQ(event.route_list[0].stage_list[0].GetCharaPatternByRemainCount(2).base_no, "idle");
}

TEST_F(RecordRules, TheNextPartyBonusIsTheLowestAhead)
{
    const auto bonuses = Read<PartyMst>("{'party_mst_list':[{'bonus_list':{'bonus':[{'bonus_type':'plb','party_level':"
                                        "5},{'bonus_type':'plb','party_level':3}]}}]}")
                             .party_mst_list[0]
                             .bonus_list;
    // From level 2 the bonus at 3 comes next, though the one at 5 is listed first. The level must
    // be above the current one, so at 5 nothing is left.
    EXPECT_EQ(bonuses.GetNextPartyLevelBonusByLevel(2)->party_level, 3);
    EXPECT_FALSE(bonuses.GetNextPartyLevelBonusByLevel(5));
}

TEST_F(RecordRules, EnumerationsGiveTheirWireWords)
{
    using enum AvatarMst::Category;
    for (const auto& [category, name] :
         {std::pair(rav_06, "rav_06"), {mav_10, "mav_10"}, {pav_00, "pav_00"}, {rav_07, "rav_07"}})
        EXPECT_EQ(AvatarMst::CategoryName(category), name);
    EXPECT_EQ(MapPositionHelper::FromString("center"), MapPosition::Center);
    // A word that names no position falls back to the first one, and the value 7 below is likewise
    // written as `pos_1`.
    EXPECT_EQ(MapPositionHelper::FromString("pos_9"), MapPosition::Pos1);
    EXPECT_EQ(MapPositionHelper::ToApiString(static_cast<MapPosition>(7)), "pos_1");
}

}
}
