#pragma once

#include "sandbox/Call.h"
#include "sandbox/Texts.h"

// One source file a feature. A new feature adds its function here and to `AllHandlers`.
namespace Sandbox
{

Handlers AccountHandlers();
Handlers AdvertHandlers();
Handlers ArchiveHandlers();
Handlers AnnounceHandlers();
Handlers AvatarHandlers();
Handlers BillingHandlers();
Handlers CardHandlers();
Handlers CollectionHandlers();
Handlers CollectEventHandlers();
Handlers CollectTouchHandlers();
Handlers CommuHandlers();
Handlers EpilogueShopHandlers();
Handlers EventHandlers();
Handlers EventStoryHandlers();
Handlers ExchangeHandlers();
Handlers FriendHandlers();
Handlers GachaHandlers();
Handlers LikeHandlers();
Handlers LoginStampHandlers();
Handlers MinigameHandlers();
Handlers MyPageHandlers();
Handlers NewsHandlers();
Handlers PanelHandlers();
Handlers PartyHandlers();
Handlers PresentHandlers();
Handlers RankingHandlers();
/// Adds the player's places in the events' rankings to the answers of their status actions.
void AddEventStandings(Handlers& handlers);
Handlers ShopHandlers();
Handlers SideStoryHandlers();
Handlers SocialHandlers();
Handlers StatusHandlers();
Handlers StoryHandlers();
Handlers StoryStatusHandlers();
Handlers TutorialHandlers();

inline Handlers AllHandlers()
{
    Handlers all;
    for (const auto feature :
         {AccountHandlers,      ArchiveHandlers,     AdvertHandlers,       BillingHandlers,      AnnounceHandlers,
          AvatarHandlers,       CardHandlers,        CollectionHandlers,   CollectEventHandlers, EventStoryHandlers,
          CollectTouchHandlers, CommuHandlers,       EpilogueShopHandlers, EventHandlers,        ExchangeHandlers,
          FriendHandlers,       GachaHandlers,       LikeHandlers,         LoginStampHandlers,   MinigameHandlers,
          MyPageHandlers,       NewsHandlers,        PanelHandlers,        PartyHandlers,        PresentHandlers,
          RankingHandlers,      ShopHandlers,        SideStoryHandlers,    SocialHandlers,       StatusHandlers,
          StoryHandlers,        StoryStatusHandlers, TutorialHandlers})
        all.merge(feature());
    AddEventStandings(all);
    return all;
}

/// The personal sets that the home page offers for real money.
JsonArray HomeSetOffers(const Call& call);
/// The sets promoted right after a draw.
JsonArray DrawSetOffers(const Call& call);

/// A token for one purchase of the product at the store, which its relay must carry.
std::string IssuePaymentToken(Call& call, Row product);
/// Checks a relayed store purchase and grants it once: "result" 1, then 2 for the same receipt, -1 when it is not
/// genuine, is another player's, was paid with a token of another product or `grant` knows no such product. `grant`
/// refuses with "1403" a product that the player has bought as often as it may be.
int RelayPurchase(Call& call, bool (*grant)(Call&, Row purchase));

/// A gem, pass or subscription product by one of its fields; empty when there is none.
Row BillingProduct(const Call& call, std::string_view field, std::string_view value);
JsonObject PreBuyBillingProduct(Call& call, Row product);
/// Gems, a pass and their presents; false for anything else.
bool GrantBillingProduct(Call& call, Row product);

/// The deck positions that the player's clothes have opened.
int DeckCardMax(const Call& call);
/// Every deck, each led by the card that the player got first until the player changes it, and empty past the
/// positions that are open, which clothes sold may have closed again.
std::vector<Deck> DecksOf(const Call& call);
/// The charm of the owned cards of a deck.
std::int64_t DeckCharm(const Call& call, const Deck& deck);

/// The subscription's part of user/status.
JsonObject SubscriptionFlags(const Call& call);
/// A subscriber's bonus for the day, once a day, to be shown at home; nothing for anybody else.
void GrantSubscriberBonus(Call& call);

/// For an action that only tells the server something of no use to the sandbox.
inline JsonObject Acknowledge(Call&)
{
    return {};
}

}
