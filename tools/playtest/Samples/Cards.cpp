#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "sandbox/Economy.h"
#include "tools/playtest/CardDialogs.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using Common::ResourceDataRequest::PackageTextureCard;
using EventBonuses::Await;
using EventBonuses::Prepare;

namespace
{

TexturePtr PictureOf(Player& player, Package kind, const std::string& path)
{
    TexturePtr picture;
    Await(player, Resolve<PackageDataManager>().FindPackage(kind)->LoadTexture(picture, path));
    return picture;
}

/// The server gives the player that card at that level, and that many spars in all.
void Own(Player& player, const std::string& cardCd, int level, int spars = 6)
{
    player.server.Edit([&](Sandbox::Call& call) {
        call.player.cards[cardCd] = {.at = call.now, .level = level};
        call.player.items[Sandbox::ItemCd::Spar] = spars;
    });
}

/// The card's detail from its character's cards in the collection, as a player finds it. Character C's cards are
/// "card_C_N".
void ShowDetail(Player& player, const std::string& cardCd)
{
    const std::string chara = cardCd.substr(5, cardCd.rfind('_') - 5);
    player.Open(SceneConst::Name::CollectionTopScene);
    for (const std::string& control : {"Chara" + chara, std::string("卡片")})
    {
        player.Tap(control);
        player.Settle();
    }
    player.Tap("Card_" + cardCd);
    player.UntilControl("CardDetail/Close");
    player.Settle();
}

/// The card whose spars are shown, at level 1.
void ShowSpar(Player& player, int spars)
{
    Own(player, "card_1_5", 1, spars);
    ShowDetail(player, "card_1_5");
    TapThrough(player, "UseSpar", "每升一級需要");
}

void ShowThumbnails(Player& player)
{
    const auto masters = Prepare(player);
    Await(player, Api::CardListRequest().Request());
    const Node grid = Grid({.columns = 4, .spacing = Space::M});
    player.Place(Theme::Screen(Backdrop::Garden, Column(Theme::Panel(grid))));
    const auto owned = Resolve<ApiRequestManager>().Get<Api::CardList>();
    for (const char* code : {"card_1_5", "card_2_5", "card_3_4", "card_5_3", "card_6_2", "card_8_4", "card_8_5"})
    {
        const auto view = grid->AddChild(ViewCardBase::Make(Vec2(140)))->GetComponent<ViewCardBase>();
        const auto* card = masters->cardMst.GetByCardCd(code);
        view->Set(PictureOf(player, Package::TextureCard, PackageTextureCard::GetThumbnailPath(code)), card,
                  owned.GetByCardCd(code), {.noActiveSkillIcon = card->rarity < 5});
        view->SetGrayOut(!owned.GetByCardCd(code));
    }
    player.Settle();
}

/// Opens the scene as a player finds it and taps those controls, the last of which opens a dialog.
void TapToDialog(Player& player, const std::string& scene, const std::vector<std::string>& taps)
{
    player.Open(scene);
    for (const std::string& control : taps)
    {
        player.Tap(control);
        player.Settle();
    }
    player.UntilControl("Dialog/Close");
    player.Settle();
}

const SampleList samples{
    Shot("CardDetailAnimated",
         [](Player& player) {
             Own(player, "card_1_5", 2);
             ShowDetail(player, "card_1_5");
         }),
    Shot("CardDetailAtLimit",
         [](Player& player) {
             Own(player, "card_2_5", 4);
             ShowDetail(player, "card_2_5");
         }),
    Shot("CardDetailNotOwned", [](Player& player) { ShowDetail(player, "card_8_5"); }),
    Shot("CardDetailZoomed",
         [](Player& player) {
             Own(player, "card_3_4", 0);
             ShowDetail(player, "card_3_4");
             player.Tap("Zoom");
             player.Wait(0.6);
         }),
    Shot("CardSpar", [](Player& player) { ShowSpar(player, 6); }),
    Shot("CardSparShortage", [](Player& player) { ShowSpar(player, 1); }),
    Shot("CardSparPicker",
         [](Player& player) {
             ShowSpar(player, 6);
             TapThrough(player, "Pick", "選擇使用數量");
         }),
    Shot("CardLevelUp",
         [](Player& player) {
             ShowSpar(player, 6);
             TapThrough(player, "Confirm", "升級成功");
         }),
    Shot("CardThumbnails", ShowThumbnails),
    // The first card of the deck on the player's profile.
    Shot("CardSimpleDetail",
         [](Player& player) {
             player.Open(SceneConst::Name::MyProfileScene);
             player.Tap("MY_PROFILE_TAB_DECK");
             player.Tap("DeckCard1");
             player.Settle();
         }),
    // Two characters chosen in the card list's filter.
    Shot("CardCharaPicker",
         [](Player& player) {
             player.Open(SceneConst::Name::CardListScene);
             TapThrough(player, "Filter", "全部角色");
             for (const char* chara : {"Chara2", "Chara8"})
             {
                 player.Tap(chara);
                 player.Settle();
             }
         }),
    // What the panel challenge's boards give when done: a card for the first, an outfit for the event's.
    Shot("RewardDetailCard",
         [](Player& player) { TapToDialog(player, SceneConst::Name::PanelChallengeScene, {"NormalTab", "Bonus"}); }),
    Shot("RewardDetailAvatar",
         [](Player& player) { TapToDialog(player, SceneConst::Name::PanelChallengeScene, {"EventTab", "Bonus"}); }),
    // The party's next level's reward, past its visiting present.
    Shot("RewardDetailItem",
         [](Player& player) {
             TapToDialog(player, SceneConst::Name::PartyEventMypageScene,
                         {"Center/Positive", "NextBonusPanel/NextBonus"});
         }),
    // What comes with the largest box of gems, below the gem shop's fold and right of the middle box's.
    Shot("GemPresentList",
         [](Player& player) {
             player.Open(SceneConst::Name::GemShopScene);
             player.Drag({375, 1000}, {375, 600});
             player.Wait(2);
             TapThrough(player, "Presents[1]", "980 顆寶石");
         }),
};

}
