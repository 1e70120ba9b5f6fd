/*
 * Plays the card detail popup and the dialogs around it: raising a level with spars, the
 * illustration, the animation, the card's story, the character filter and the item details. Most
 * tests give the sandbox player a card and open the popup through the shared helpers, then compare
 * the screen with what the server was sent and saved. Others place a dialog directly and feed it
 * made-up data, which reaches cases that the sandbox's own masters do not offer. Two plain tests
 * need no running game and check the arithmetic of the spar offer and the wording of a present's
 * name.
 */
#include "App/Common/Api/Request/PresentRequests.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CardPopups/CardDetailPopupContentItem.h"
#include "App/CommonUI/CardPopups/CardLevelUpPopupController.h"
#include "App/CommonUI/CardPopups/UseSparPopupController.h"
#include "App/CommonUI/Cards/CardAnimationRenderController.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalContentItem.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/GemPresentList/GemPresentListModalController.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "Engine/Data/Format.h"
#include "Engine/Render/Graphics.h"
#include "Journeys/Journey.h"
#include "sandbox/Economy.h"
#include "tools/playtest/CardDialogs.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace App::CommonUI::CardPopups;
using namespace Playtest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

// Fragments of text by which the tests know that the spar dialog or the card's detail is on
// screen.
constexpr char SparText[] = "每升一級需要";
constexpr char DetailText[] = "取得方式";

// Stands in for the scene that opened the popup and counts how often it is told to refresh.
struct Host : Object, CardDetailPopupController::ILevelUpCallback
{
    void IUpdateScene() override { ++refreshes; }

    int refreshes = 0;
};

class CardJourney : public Journey
{
protected:
    Ref<CardDetailPopupContentItem> Detail() { return player.Find<CardDetailPopupContentItem>(); }
    // Gives the name of the picture now shown, so the detail must be open and its texture set.
    std::string ShownPicture() { return Detail()->cardImage->GetTexture()->name; }

    // Ownership is set before the detail opens, so that the popup shows the given level and number
    // of spars.
    void OpenSpar(int level, int spars)
    {
        OwnCard(player, "card_2_5", level, spars);
        popup = OpenCardDetail(player, "card_2_5");
        TapThrough(player, "UseSpar", SparText);
    }

    void TapAndSettle(std::string_view control)
    {
        player.Tap(control);
        player.Settle();
    }

    // Kept for the tests that check or close the popup later; not every test that opens one sets
    // it.
    Ref<CardDetailPopupController> popup;
};

TEST_F(CardJourney, SparsRaiseTheLevelAndTheHostRefreshesOnce)
{
    OpenSpar(0, 5);
    const auto host = std::make_shared<Host>();
    // The popup is given a plain pointer, so the host has to live for as long as the popup may
    // call it.
    popup->SetLevelUpCallback(host.get());

    TapThrough(player, "Pick", "選擇使用數量");
    // One level costs 2 spars, so 5 spars offer 2 and 4 but not 6.
    EXPECT_FALSE(player.CanTap("6"));
    player.Tap("4");
    TapThrough(player, "Close", "4 個");
    // Read before confirming, because the dialog that holds the number gives way to the level-up
    // message.
    const std::int64_t promised = player.Find<UseSparPopupContentItem>()->cardCharmUIChangeDataController->AfterCount();
    TapThrough(player, "Confirm", "升級成功");

    EXPECT_EQ(server.Last("card/upgrade")["used_count"], 4);
    EXPECT_EQ(server.Saved().cards["card_2_5"].level, 2);
    EXPECT_EQ(server.Saved().items[Sandbox::ItemCd::Spar], 1);
    // The level-up shows the charm that the confirmation promised, written as it was there.
    EXPECT_TRUE(player.Sees(FormatValue(promised, "N0")));
    EXPECT_TRUE(player.Sees("有好幾項等級獎勵"));
    EXPECT_TRUE(player.CanTap("Award"));

    TapThrough(player, "Close", DetailText);
    EXPECT_TRUE(player.Sees("+2"));
    EXPECT_TRUE(Detail()->cardAwardBadge->Visibility());
    // 5 - 4 = 1 spar is left, less than the 2 that a level costs, so the dialog offers the shop
    // instead of a confirmation.
    TapThrough(player, "UseSpar", "不足");
    EXPECT_TRUE(player.CanTap("Shop"));
    EXPECT_FALSE(player.CanTap("Confirm"));
    TapThrough(player, "Close", DetailText);

    // The level-up alone does not call the host; the refresh waits until the whole popup closes.
    EXPECT_EQ(host->refreshes, 0);
    TapAndSettle("Close");
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(host->refreshes, 1);
}

TEST_F(CardJourney, ARefusedUpgradeSpendsNothing)
{
    OpenSpar(0, 6);
    // The failure is set after the dialog has opened and before Confirm sends the request.
    server.World().Fail("card/upgrade", "1801");
    for (const char* line : {"1801", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    TapAndSettle("Confirm");
    EXPECT_TRUE(player.CanTap("ForcedNotice/Center/Positive"));
    // All 6 spars are still there, and the dialog stays open behind the notice.
    EXPECT_EQ(server.Saved().items[Sandbox::ItemCd::Spar], 6);
    EXPECT_TRUE(player.Sees(SparText));
    EXPECT_FALSE(player.Sees("升級成功"));
}

TEST_F(CardJourney, AnEmptyPickerStillOffersOneLevelAndBackLeavesTheFlow)
{
    player.LogIn();
    popup = player.Place<CardDetailPopupController>(CardDetailPopupController::Make());
    // The dialog is shown without a card detail before it. The synthesis data holds a cost of 2
    // and no levels, yet the picker still gives one choice, which reads as 2.
    popup->useSparPopupController->SetupToShow({.card_cd = "unowned"}, {.item_consume_count = 2}, {}, 1);
    player.Settle();
    TapThrough(player, "Pick", "選擇使用數量");
    TapThrough(player, "Close", "2 個");
    player.Back();
    player.Settle();
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(CardJourney, TheIllustrationFlipsZoomsAndComesBack)
{
    // There are spars to spend here, so the upgrade button is off because of the level and not for
    // want of them.
    OwnCard(player, "card_2_5", 4, 6);
    OpenCardDetail(player, "card_2_5");
    EXPECT_TRUE(player.Sees("已達上限"));
    EXPECT_FALSE(player.CanTap("UseSpar"));
    EXPECT_THAT(ShownPicture(), HasSubstr("card_2_5_ic"));
    TapAndSettle("IllustChange");
    EXPECT_THAT(ShownPicture(), HasSubstr("card_2_5.jpg"));

    // Kept before zooming, to check that the picture returns to the very place it left.
    const Rect rest = Detail()->tweenRect->WorldBounds();
    player.Tap("Zoom");
    player.Wait(0.6);
    // From -667 with a height of 1334 the picture reaches to 667, so it is centred on zero and
    // fills the screen from top to bottom.
    EXPECT_NEAR(Detail()->tweenRect->WorldBounds().y, -667, 0.5);
    EXPECT_NEAR(Detail()->tweenRect->WorldBounds().height, 1334, 0.5);
    EXPECT_FALSE(player.Sees(DetailText));
    player.Tap(Vec2(375, 667));
    player.UntilText(DetailText);
    EXPECT_NEAR(Detail()->tweenRect->WorldBounds().y, rest.y, 0.5);
}

TEST_F(CardJourney, AnAnimationMovesAndIsNotLeftForTheNextCard)
{
    popup = OpenCardDetail(player, "card_1_5");
    EXPECT_TRUE(player.Sees("再升 3 級"));
    const TexturePtr film = player.Find<CardAnimationRenderController>()->GetTexture();
    // The screenshot makes a frame be drawn, so that the texture holds a current picture when it
    // is read.
    player.Screenshot();
    const auto first = Graphics::ReadPixels(film).EncodePng();
    player.Wait(1);
    player.Screenshot();
    // Both pictures come from the same texture, so the first had to be kept as bytes. Comparing
    // inside EXPECT_TRUE keeps a failure from printing them whole.
    EXPECT_TRUE(first != Graphics::ReadPixels(film).EncodePng());

    TapThrough(player, "UseSpar", SparText);
    player.Back();
    player.Settle();
    OpenCardDetail(player, "card_6_2");
    EXPECT_THAT(ShownPicture(), HasSubstr("card_6_2"));
    // The second card has a still picture, and a renderer left over from the first card would
    // still be found here.
    EXPECT_FALSE(player.Find<CardAnimationRenderController>());
    EXPECT_TRUE(player.Sees("尚未開放"));
}

TEST_F(CardJourney, ACardThatIsNotOwnedOnlyShowsAndAnUnknownOneDoesNotOpen)
{
    popup = OpenCardDetail(player, "no_such_card");
    EXPECT_FALSE(popup->IsShowing());

    OpenCardDetail(player, "card_8_5");
    // A card that is not owned is drawn with a material of its own.
    EXPECT_EQ(Detail()->cardImage->GetMaterial(), Detail()->unacquiredMaterial);
    EXPECT_TRUE(player.Sees("1,250"));
    for (const char* control : {"Illustration", "Zoom", "IllustChange", "UseSpar"})
        EXPECT_FALSE(player.CanTap(control)) << control;
}

TEST_F(CardJourney, TheStoryPlaysAndLeadsBackToTheCard)
{
    std::vector<std::string> events;
    popup = OpenCardDetail(player, "card_2_5",
                           {.onStartOfPlayStory = [&] { events.emplace_back("start"); },
                            .onEndOfPlayStory = [&] { events.emplace_back("end"); }});
    player.Tap("Story");
    ReadToEnd(player);
    // The end action comes some time after the reading is done, so the test waits for both events
    // before comparing them.
    player.Until("the host's end action", [&] { return events.size() == 2; });
    player.Settle();
    EXPECT_THAT(events, ElementsAre("start", "end"));
    EXPECT_EQ(server.Last("story/readspecial")["ticket_cd"], "2_card_1");
    player.Back();
    player.Settle();
    EXPECT_FALSE(popup->IsShowing());

    OpenCardDetail(player, "card_2_5");
    player.Tap("Story");
    LeaveStory(player);
    // By then the popup may be gone or merely hidden, and either counts as closed.
    player.Until("the popup's close", [&] { return !popup || !popup->IsShowing(); });
    // The count is still the one from the first, full reading; leaving the second early adds none.
    EXPECT_EQ(server.Count("story/readspecial"), 1);
}

TEST_F(CardJourney, ATapOnAClosingPopupStartsNoStory)
{
    popup = OpenCardDetail(player, "card_2_5");
    popup->Close();
    // The click is given to the button directly and with no settling after Close, so it arrives
    // while the popup is still going away. If a story had started, input would be held back.
    Detail()->storyButton->OnClickLocal();
    EXPECT_TRUE(View::TakesInput());
}

TEST_F(CardJourney, TheLevelUpMessageFollowsTheAwards)
{
    player.LogIn();
    const auto levelUp = player.Place<CardLevelUpPopupController>(CardDetailPopupController::Make());
    // The presents are loaded first, since the first bonus names one by its code and the message
    // has to describe it.
    EventBonuses::Await(player, Api::PresentLoadRequest().Request());
    const std::vector<Api::CardMst::CardSynthesisBonus> bonuses{
        {.level = 2, .present_item_cd = "card_3_4"}, {.level = 4, .letter_cd = "x"}, {.level = 8, .voice_cd = "x"}};
    // Without an unlocked level the message looks ahead: at level 5 the next bonus is at 8, so 3
    // more levels are needed, and at 8 nothing is left. An unlocked level 5 has no bonus of its
    // own and gets the letter of level 4.
    const std::pair<Api::CardUpgrade, std::string> cases[] = {
        {{.level = 5}, "再升 3 級就能獲得「角色語音」"},       {{.level = 8}, "沒有其他"},
        {{.unlock_level_list = {2}, .level = 3}, "×1」"},      {{.unlock_level_list = {5}, .level = 5}, "「信件」"},
        {{.unlock_level_list = {2, 4}, .level = 4}, "好幾項"},
    };
    for (const auto& [upgrade, message] : cases)
        EXPECT_THAT(levelUp->AwardMessage(bonuses, upgrade), HasSubstr(message));
    // Level 1 lies below the first bonus, so there is nothing to announce and the text is empty.
    EXPECT_EQ(levelUp->AwardMessage(bonuses, {.unlock_level_list = {1}}), "");
}

TEST(SparOffer, StopsAtTheItemsAndAtTheLastLevel)
{
    // 12 spars at 5 a level pay for two levels, hence the choices 5 and 10. Going from level 1 to
    // 3 replaces the first parameter with the third: 500 - 10 + 60 = 550.
    SparOffer offer{.userCard = {{.opened_at = 1, .synthesis_count = 1, .parameter = 500}},
                    .mstCard = {.synthesis_count_max = 10},
                    .mstSynthesis = {.param_list = {10, 30, 60}, .item_consume_count = 5},
                    .sparCount = 12,
                    .selectSparIndex = 2};
    EXPECT_THAT(offer.PickerLabels(), ElementsAre("5", "10"));
    EXPECT_EQ(offer.CharmAfter(), 550);
    // Only one level is left below the maximum of 10, so the spars no longer set the limit. The
    // parameter list has no entry this high, and the charm stays at 500.
    offer.userCard->synthesis_count = 9;
    EXPECT_THAT(offer.PickerLabels(), ElementsAre("5"));
    EXPECT_EQ(offer.CharmAfter(), 500);
    // A cost of 0 gives no choices at all, rather than a division by zero.
    offer.mstSynthesis.item_consume_count = 0;
    EXPECT_THAT(offer.PickerLabels(), IsEmpty());
}

TEST(GemPresent, OnlyASingleCardOrOutfitGoesWithoutItsCount)
{
    // The count is dropped for one card or one avatar; a larger count, or another type, shows it,
    // with thousands separated.
    const std::tuple<const char*, int, const char*> cases[] = {{"card", 1, "n"},    {"avatar", 1, "n"},
                                                               {"card", 3, "n×3"},  {"item", 1, "n×1"},
                                                               {"other", 1, "n×1"}, {"item", 3000, "n×3,000"}};
    for (const auto& [type, count, name] : cases)
    {
        GemPresent bonus{.name = "n"};
        bonus.present.type = type;
        bonus.present.item_count = count;
        EXPECT_EQ(bonus.NameWithCount(), name);
    }
}

TEST_F(CardJourney, TheCharacterFilterRemembersOnlyWhatWasConfirmed)
{
    const auto masters = EventBonuses::Prepare(player);
    const auto picker = player.Place<CharaPickerModalController>(CharaPickerModalController::Make());
    picker->Initialize(masters->charaMst);
    std::vector<std::string> result;
    // Opens the picker, taps the given controls and returns the last confirmed choice. A cancelled
    // round does not call back, so the result then keeps its former value.
    const auto choose = [&](std::initializer_list<const char*> taps) {
        picker->SetupMultiSelect("篩選", CharaPickerModalController::SelectListDefault,
                                 [&](const std::vector<std::string>& codes) { result = codes; });
        picker->Show();
        for (const char* control : taps)
            TapAndSettle(control);
        return result;
    };
    EXPECT_THAT(choose({"Chara10", "Chara2", "Right/Positive"}), ElementsAre("10", "2"));
    choose({"All", "Left/Negative"});
    // The cancelled choice of all is forgotten and 10 and 2 are still chosen, so this tap takes 10
    // off and leaves 2.
    EXPECT_THAT(choose({"Chara10", "Right/Positive"}), ElementsAre("2"));
    // Taking off the last character leaves none chosen, which is reported as the code 0.
    EXPECT_THAT(choose({"Chara2", "Right/Positive"}), ElementsAre("0"));

    std::string single;
    // In single mode the second tap replaces the first, so only 4 is reported.
    picker->SetupSingleSelect("篩選", 0, [&](const std::string& code) { single = code; });
    picker->Show();
    for (const char* control : {"Chara3", "Chara4", "Right/Positive"})
        TapAndSettle(control);
    EXPECT_EQ(single, "4");

    // A copy is extended, since the picker's first master must stay as it was loaded.
    Api::CharaMst many = masters->charaMst;
    many.chara_mst_list.push_back(many.chara_mst_list.front());
    many.chara_mst_list.back().chara_cd = "11";
    picker->Initialize(many);
    EXPECT_THAT(choose({"Chara11", "Right/Positive"}), ElementsAre("11"));
    picker->SetupMultiSelect("篩選", std::nullopt, {});
    picker->Show();
    player.Settle();
    const auto content = player.Find<CommonUI::CharaPicker::CharaPickerModalContentItem>();
    EXPECT_EQ(content->rect->Size().y, 645);
    // Exactly 11 places also shows that the second Initialize did not add to the cells of the
    // first.
    EXPECT_EQ(content->pickerGroup->Owner()->ChildCount(), 11);
}

TEST_F(CardJourney, DetailDialogsShowOnlyWhatTheirKindHas)
{
    player.LogIn();
    const auto dialog = player.Place<ItemDetailModalController>(ItemDetailModalController::Make());
    // The skill's code must match the one in the card's list below, or its value of 1200 would not
    // be found.
    const Api::CardSkill skills{{{"skill", {{.change_value = 1200}}}}};
    GachaDetailStatus entry{.isSkillIcon = true};
    entry.cardInfo = {.name = "卡", .rarity = 4, .skill_list = {{.card_skill_cd = "skill"}}};
    dialog->Init(nullptr, entry, &skills, nullptr, true);
    dialog->Show();
    player.Settle();
    EXPECT_TRUE(player.Sees("★4") && player.Sees("+1,200"));

    // With an end of 1 the skill counts as over, and its value is no longer shown.
    entry.cardInfo.skill_list.front().end = 1;
    dialog->Init(nullptr, entry, &skills, nullptr, true);
    player.Step();
    EXPECT_FALSE(player.Sees("+1,200"));

    // The same dialog is filled again without being closed, so the rows of the card must be hidden
    // for an item that has neither charm nor skill.
    dialog->Init(nullptr, Api::ItemMst::Item{.item_name = "道具"}, 3);
    player.Step();
    EXPECT_TRUE(player.Sees("道具×3"));
    EXPECT_FALSE(player.Sees("魅力") || player.Sees("活動技能"));
    dialog->Close();
    player.Settle();

    // The card textures are not loaded here.
    player.Place<CardSimpleDetailModalController>(CardSimpleDetailModalController::Make())
        ->Show(entry.cardInfo, 12345, false);
    player.Settle();
    EXPECT_TRUE(player.Sees("12,345"));
    EXPECT_FALSE(player.Sees("活動技能"));
}

TEST_F(CardJourney, AThumbnailsAwardHidesItsNewMark)
{
    player.LogIn();
    const auto view = player.Place<ViewCardBase>(Theme::Layer().Add(ViewCardBase::Make()));
    const CardThumbnail& marks = *view->cardThumbnail;
    const Api::CardMst::Card card;
    // This card has an award waiting, so the options alone decide which of the two marks appears.
    const Api::CardList::UserCard owned{.synthesis_count = 3, .level_bonus_flg = 1};
    view->Set(nullptr, &card, &owned, {.noAwardIcon = true});
    EXPECT_TRUE(marks.newIcon->IsActive() && !marks.awardIcon->IsActive() && marks.activeSkillIcon->IsActive());
    view->Set(nullptr, &card, &owned);
    EXPECT_TRUE(!marks.newIcon->IsActive() && marks.awardIcon->IsActive());
    EXPECT_TRUE(player.Sees("+3"));
    // The view is used again without an owned card, so the level and the skill mark of the former
    // one must be cleared.
    view->SetFriend(nullptr, &card, nullptr);
    EXPECT_FALSE(marks.activeSkillIcon->IsActive() || player.Sees("+3"));
}

}
