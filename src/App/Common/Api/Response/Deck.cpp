/*
 * Finds the main deck and its leader, and picks rental guests out of two lists. The order of
 * guests comes from the shared Random::Generator(), so it differs from call to call, and guests
 * are copied, which leaves the record unchanged.
 */
#include "App/Common/Api/Response/Deck.h"

#include "App/Common/Api/Response/DeckFields.h"
#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Core/Random.h"

namespace App::Common::Api
{
namespace
{

using Guests = std::vector<OtherUserStatus>;

/// The first `most` guests of the list, in a new order.
void AppendAtRandom(Guests& picked, Guests from, std::ptrdiff_t most)
{
    // The cut comes before the shuffle, so chance decides the order but not who is in. A negative
    // `most` clamps to 0 and adds nobody.
    from.resize(std::clamp<std::ptrdiff_t>(most, 0, std::ssize(from)));
    std::ranges::shuffle(from, Random::Generator());
    picked.insert(picked.end(), from.begin(), from.end());
}

}

// A leader slot without a card gives null.
const DeckGet::Deck::Card* DeckGet::Deck::LeaderCard() const
{
    return FindIf(card_list, [](const Card& card) { return card.IsLeader() && !card.IsEmpty(); });
}

const DeckGet::Deck* DeckGet::GetMainDeck() const
{
    return FindIf(deck_list, &Deck::IsMain);
}

std::vector<OtherUserStatus> DeckRental::GetRandomFriendList(const CardMst& cardMst,
                                                             CardMst::SkillEventType skillEventType,
                                                             std::string_view eventCd, std::int64_t now) const
{
    const auto hasSkill = [&](const OtherUserStatus& guest) {
        const CardMst::Card* card = cardMst.GetByCardCd(guest.leader_card_info.card_cd);
        // With Undefined nobody counts as skilled, nor does a guest whose card the master doesn't
        // know.
        return skillEventType != CardMst::SkillEventType::Undefined && card &&
               !card->FindAllAvailableSkills(skillEventType, eventCd, now).empty();
    };
    const Guests skilled = Filter(guest_list.select_leader_card, hasSkill);
    Guests picked;
    AppendAtRandom(picked, skilled, std::ssize(skilled));
    // Fills up to ten: 3 skilled guests leave room for 7 others, while 12 make the count -2, which
    // adds nobody and keeps all 12.
    AppendAtRandom(picked, Filter(guest_list.select_leader_card, std::not_fn(hasSkill)),
                   GetRandomRentalGuestSsrLeader - std::ssize(skilled));
    AppendAtRandom(picked, guest_list.select_minigame_p, GetRandomRentalGuestNearMinigamePoint);
    return picked;
}

BOOST_DESCRIBE_STRUCT(DeckAuto, (), (card_list))

}

RECORD_READER(App::Common::Api::DeckGet);
RECORD_READER(App::Common::Api::DeckAuto);
RECORD_READER(App::Common::Api::DeckRental);
