/*
 * Drives event bonuses, collected items and reward details through a simulated player, and checks
 * the managers' data, the visible screen and the server's save against each other. A manager is
 * asked for its event first; only then can a test replace the record it holds, hand it chosen
 * bonuses and await the popup data it builds. Where the order and arguments of dialog calls
 * matter, a recording dialog takes the place of the real one. Server state is set before the call
 * that reads it, and waits on visible text or control names come before checks that something is
 * absent.
 */
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Events/IItemDetailModal.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/UI/Modeless/ModelessContent.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "Engine/UI/Node.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "tools/playtest/EventBonuses.h"

using namespace App;
using namespace Playtest::EventBonuses;
using CommonUI::ItemDetail::ItemDetailModalController;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

/// A copy of a manager's record, put in its place so that a test can change it.
template <class T>
T& Edit(std::shared_ptr<const T>& held)
{
    // The held pointer is to const data, so the change goes into a copy and other holders of the
    // old record see nothing of it. The pointer must not be null. The returned reference is kept
    // alive by the held pointer alone, so a later Edit of the same pointer may leave it dangling;
    // fetch it anew each time.
    const auto copy = std::make_shared<T>(*held);
    held = copy;
    return *copy;
}

// Writes one line per call into a list, so that a test can compare the sequence of Init and Show
// without drawing anything.
struct RecordedDetail : Object, Common::Events::IItemDetailModal
{
    // Textures are recorded only as present or null, because a test can foresee that much but not
    // a pointer's value. A card with a picture and no skill icon reads "card_9_4 image=true
    // icon=false".
    void Init(TexturePtr image, const Api::CardMst::Card& card, TexturePtr icon, const Api::CardSkill*,
              std::int64_t) override
    {
        calls.push_back(fmt::format("{} image={} icon={}", card.card_cd, image != nullptr, icon != nullptr));
    }
    void Init(TexturePtr, const Api::AvatarMst::Avatar& avatar, std::int64_t) override
    {
        calls.push_back(avatar.avatar_item_cd);
    }
    void Init(TexturePtr, const Api::ItemMst::Item& item, std::int64_t) override { calls.push_back(item.item_cd); }
    void Show() override { calls.emplace_back("show"); }

    std::vector<std::string> calls;
};

TEST_F(Journey, ReceivedBonusesAreShownOneRewardAtATime)
{
    const Pages pages = ReceiveScenario(player, 300);
    ASSERT_EQ(pages.size(), 7u);
    EXPECT_THAT(pages[0].itemName, HasSubstr("×500"));
    EXPECT_THAT(pages[3].descriptionText, HasSubstr("故事"));
    EXPECT_THAT(pages[4].descriptionText, HasSubstr("信件"));
    // Two bonuses account for all seven pages, since a bonus with several rewards gets a page for
    // each of them.
    EXPECT_THAT(server.Saved().events.at("event/event_1").receivedBonuses, ElementsAre("bonus_1", "bonus_2"));

    int finished = 0;
    Show(player, pages, [&] { ++finished; });
    // The finished count is checked on each page, the last included, which pins the callback to
    // the closing of the last page and not to its opening.
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        player.UntilText(pages[i].itemName);
        player.Settle();
        EXPECT_TRUE(pages[i].thumbnailTexture) << pages[i].itemName;
        EXPECT_TRUE(player.Sees(pages[i].getBonusTitle));
        EXPECT_EQ(player.Sees("附故事"), pages[i].isStoryIcon);
        EXPECT_EQ(finished, 0);
        // Pages 0, 3 and 6 are left with the back key and the others with the button, so both ways
        // forward are covered, and the run ends on the back key.
        if (i % 3 == 0)
            player.Back();
        else
            player.Tap("NextBonus");
        // While the page fades, this must not skip the next one.
        player.Tap(Vec2(375, 600));
    }
    player.Wait(1);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());

    // The second receipt brings no pages, so the callback has to come from within Show: the count
    // goes from 1 to 2 with no wait in between.
    Show(player, ReceiveScenario(player, 300), [&] { ++finished; });
    EXPECT_EQ(finished, 2) << "Bonuses are paid once, and no pages just finishes.";

    Show(player, StoryCard(player));
    EXPECT_TRUE(player.Sees("附故事"));
}

TEST_F(Journey, EndBonusesAreNamedAfterTheirEnding)
{
    const auto masters = Prepare(player);
    auto& manager = Resolve<ScenarioEventManager>();
    Await(player, manager.Request(EventCd));
    // Taken by value, because Edit replaces the record it comes from and the loop changes its
    // type.
    auto bonus = manager.scenarioEvent->bonus_list.front();
    Edit(manager.scenarioEvent).end_name_list = {{.event_chara_cd = "chara_1", .end_name = "程野結局"}};

    // Each row gives an event type, a bonus type and the words expected in the title. The same
    // "peb" reads 特別結局 for a normal event and 歡聚結局 for a group one, while a versus event takes the
    // name entered above for chara_1. Three rows expect 第一盞燈 and no ending's name.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"normal", "seb", "甜蜜結局"},   {"normal", "peb", "特別結局"},   {"group", "seb", "溫馨結局"},
        {"group", "peb", "歡聚結局"},    {"versus", "peb", "程野結局"},   {"versus", "sceb", "第一盞燈"},
        {"partner", "sceb", "祕密結局"}, {"birthday", "peb", "第一盞燈"}, {"normal", "favo", "第一盞燈"}};
    for (const auto& [eventType, bonusType, name] : cases)
    {
        // Each Edit copies the record as it now stands, so the ending name entered before the loop
        // is still there on each turn.
        Edit(manager.scenarioEvent).event_type = eventType;
        // The manager keeps this flag apart from the record, so both have to change together.
        // Making a std::string compares the letters; two plain pointers would be compared by
        // address.
        manager.isVersus = eventType == std::string("versus");
        bonus.bonus_type = bonusType;
        Await(player, manager.SetupBonusPopup({bonus}, masters));
        EXPECT_THAT(manager.scenarioEventBonusPopupDataList.at(0).getBonusTitle, HasSubstr(name))
            << eventType << " " << bonusType;
    }
}

TEST_F(Journey, CollectBonusesSpeakOfTheirCountByTheKindOfEvent)
{
    const Pages all = AllOfCollect(player);
    ASSERT_EQ(all.size(), 8u) << "One page a reward: one bonus and four collection bonuses.";
    EXPECT_EQ(all[0].getBonusTitle, "") << "Ordinary bonuses come first.";
    EXPECT_EQ(all[0].collectBonusMessage, std::nullopt);
    EXPECT_EQ(all[1].collectBonusMessage, "累計達成 10 次");

    const auto masters = Prepare(player);
    auto& collect = Resolve<CollectEventManager>();
    // Without any bonus codes there is nothing to pop up, which is the first answer checked.
    Api::CollectItemUse use;
    EXPECT_FALSE(collect.IsGetBonusPopup(use));
    // The unknown code is there to be passed over: three codes go in, yet the lists expected below
    // have two entries.
    use.collect_modal.vote_bonus = {{"unknown"}, {"bonus_1"}};
    use.collect_modal.collection_bonus_list = {{"collect_1"}};
    EXPECT_TRUE(collect.IsGetBonusPopup(use));

    // Sets type, group and overflow flag on each call, so that no case inherits them from the one
    // before. A page becomes "title|message", and "none" marks a message that is absent, which an
    // empty one would not show.
    const auto headings = [&](const char* eventType, int overflows) {
        auto& event = Edit(collect.collectEvent);
        event.event_type = eventType;
        event.bonus_list.bonus[0].bonus_group_type = "early_gold";
        event.bonus_list.collection_bonus[0].over_flow_flg = overflows;
        Await(player, collect.SetupBonusPopup(use, masters));
        std::vector<std::string> lines;
        for (const auto& page : collect.collectEventBonusPopupDataList)
            lines.push_back(page.getBonusTitle + "|" + page.collectBonusMessage.value_or("none"));
        return lines;
    };
    EXPECT_THAT(headings("vote", 0), ElementsAre("獲得「滿滿一籃」！|累計投出 30 票", "獲得投票獎勵！|累計投出 10 票"));
    // With the overflow flag set, the collection bonus loses its count message and its title
    // speaks of 50 times instead.
    EXPECT_THAT(headings("touch", 1),
                ElementsAre("獲得「滿滿一籃」！|累計達成 30 次", "獲得互動 50 次以上的追加獎勵！|none"));
    EXPECT_THAT(headings("election", 0), ElementsAre("獲得「滿滿一籃」！|none", "|none"));
}

TEST_F(Journey, ACardsDetailOpensWithoutASkillIconWhosePackageIsNotLoaded)
{
    // The skills are added to a copy of the masters, which is then passed to each call below, so
    // the prepared masters stay as they were.
    const auto masters = std::make_shared<BonusMasters>(*Prepare(player));
    for (auto& card : masters->cardMst.card_mst_list)
        card.skill_list = {{.event_cd = EventCd}};
    auto& party = Resolve<PartyEventManager>();
    Await(player, party.Request(EventCd));

    const auto& bonuses = party.partyEvent->bonus_list.bonus;
    // Looks a bonus up by its code and returns a copy of its first reward. The code must exist, as
    // the search result is used without a check against the end.
    const auto present = [&](std::string_view code) {
        const auto bonus =
            std::ranges::find(bonuses, code, &Api::PartyMst::PartyEvent::BonusList::Bonus::party_bonus_cd);
        return bonus->present_list.at(0);
    };
    const auto dialog = std::make_shared<RecordedDetail>();
    for (const char* code : {"party_1", "party_2"})
        Await(player, party.OpenItemDetailModal(dialog, present(code), nullptr, masters));
    // An Init and a Show for each of the two rewards: the missing icon arrives as null and does
    // not keep the dialog from opening.
    EXPECT_THAT(dialog->calls, ElementsAre("gold_001_001", "show", "card_9_4 image=true icon=false", "show"));

    // The recorder accepts a null icon by design, so the same reward is opened once more in the
    // real dialog.
    const auto real = player.Place<ItemDetailModalController>(ItemDetailModalController::Make());
    Await(player, party.OpenItemDetailModal(real, present("party_2"), nullptr, masters));
    player.UntilText("卡片詳情");
    player.Tap("Close");
}

TEST_F(Journey, EveryKindOfRewardOpensItsDetailDialog)
{
    const auto masters = Prepare(player);
    const auto& item = masters->itemMst.item_mst_list.front();
    const auto& avatar = masters->avatarMst.avatar_mst_list.front();
    const auto& card = masters->cardMst.card_mst_list.front();
    const std::pair<Api::EventReward, std::string> cases[] = {
        {{.type = "item", .item_cd = item.item_cd}, item.item_name},
        {{.type = "avatar", .avatar_item_cd = avatar.avatar_item_cd}, avatar.item_name},
        {{.type = "card", .card_cd = card.card_cd}, card.name}};

    const auto dialog = player.Place<ItemDetailModalController>(ItemDetailModalController::Make());
    auto& party = Resolve<PartyEventManager>();
    // The manager takes a reward as it sits in a bonus. As this bonus is built by hand, its step
    // after deserializing has to be called by hand too, before the reward is read back.
    const auto open = [&](const Api::EventReward& present) {
        PartyEventManager::Bonus bonus;
        bonus.present_list = {present};
        bonus.OnAfterDeserialize();
        Await(player, party.OpenItemDetailModal(dialog, bonus.present_list.front(), nullptr, masters));
    };
    for (const auto& [reward, name] : cases)
    {
        open(reward);
        player.UntilText(name);
        player.Tap("Close");
        // One dialog serves all the cases, so it has to be gone before the next reward is opened
        // in it.
        player.Until("the close", [] { return Playtest::View::Dialogs().empty(); });
    }

    // A reward that the masters lack must not bring up what the dialog showed last.
    open({.type = "item", .item_cd = "unknown"});
    // Gives a dialog opened by mistake the time to appear; without it the check could pass too
    // early.
    player.Settle();
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
}

TEST_F(Journey, CollectItemsGainedAreAnnouncedWithTheirIcon)
{
    player.LogIn();
    // This count is where the "2" in the acquisition text at the end comes from, so it must be set
    // before the launch.
    server.Edit([](Sandbox::Call& call) { call.player.counts["collect/event_1/story"] = 2; });
    auto& collect = Resolve<CollectEventManager>();
    Await(player, collect.RequestCollectMst());
    ASSERT_TRUE(collect.IsAnyEventActive());

    bool hasEnded = false;
    Await(player, collect.Launch("story", [&] { hasEnded = true; }));
    player.UntilText("星紋貝殼");
    EXPECT_TRUE(hasEnded);
    EXPECT_TRUE(collect.collectItemImage);
    EXPECT_EQ(Resolve<Common::Manager::ICollectEventPage>().LinkedEventCd(), EventCd);
    EXPECT_THAT(collect.GetLastAcquisitionText("story"), testing::Optional(HasSubstr("2")));
}

/// Every collect event that the player is in announces its own items, whichever event the manager holds.
TEST_F(Journey, EachCollectEventsGainIsAnnouncedWithItsOwnItem)
{
    player.LogIn();
    auto& collect = Resolve<CollectEventManager>();
    Await(player, collect.RequestCollectMst());
    ASSERT_TRUE(collect.IsAnyEventActive());
    std::vector<TexturePtr> icons;
    for (const auto& [eventCd, itemName] :
         {std::pair{"event_1", "星紋貝殼"}, {"event_2", "桔梗花"}, {"event_3", "燈下紙籤"}})
    {
        server.Edit(
            [eventCd](Sandbox::Call& call) { call.player.counts[fmt::format("collect/{}/story", eventCd)] = 2; });
        Await(player, collect.Launch("story"));
        player.UntilText(itemName);
        const auto toasts = player.FindShown<Common::UI::CommonModelessContent>();
        ASSERT_EQ(toasts.size(), 1u) << eventCd;
        icons.push_back(toasts.front()->thumbnailImage->GetTexture());
        EXPECT_TRUE(icons.back()) << eventCd;
        // The toast is closed and waited out on each turn, so that the next turn's count of one
        // can only mean its own toast.
        player.Tap("Toast/Close");
        player.Until("the toast's close",
                     [&] { return player.FindShown<Common::UI::CommonModelessContent>().empty(); });
    }
    // Compares textures by identity: the first toast shares the image that the manager holds, and
    // the other two each have one of their own.
    EXPECT_EQ(icons[0].get(), collect.collectItemImage.get()) << "the manager's own event";
    EXPECT_NE(icons[1].get(), icons[0].get());
    EXPECT_NE(icons[2].get(), icons[0].get());
    EXPECT_NE(icons[2].get(), icons[1].get());
}

TEST_F(Journey, AnEventThatIsOverSaysWhereThePlayerIsSent)
{
    player.LogIn();
    auto& events = Resolve<CommonEventManager>();
    Await(player, events.Request(EventCd, EventKind::ScenarioEvent));
    // While the event runs, none of these three calls may open a dialog, not even the one with a
    // status.
    events.OnEventEndedError();
    events.OnRecoverableError();
    events.OnRecoverableError(Api::WWWRecoverableError{.status = "3501"});
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());

    // After the clock moves, the event is requested again before the same call is repeated, and
    // now it does speak.
    server.World().AdvanceClock(15 * Sandbox::Day);
    Await(player, events.Request(EventCd, EventKind::ScenarioEvent));
    events.OnEventEndedError();
    player.UntilText("即將返回活動首頁");
    player.Tap("Close");
    player.Until("the message to close", [&] { return !player.Sees("即將返回"); });
}

}
