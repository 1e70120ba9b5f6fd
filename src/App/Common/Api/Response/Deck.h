/*
 * Defines the deck records: the decks themselves, an automatic card choice and the guests for
 * rent. DeckAuto reuses DeckGet's Card, so the leader and empty-slot rules are the same for both.
 * DeckRental keeps its guests in two lists, which GetRandomFriendList joins into one.
 */
#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/OtherUser.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct DeckGet
{
    struct Deck
    {
        enum class DeckType
        {
            Normal,
            Main
        };

        struct Card
        {
            int position = 0;
            std::string card_cd;

            bool IsLeader() const { return position == Leader; }
            bool IsEmpty() const { return card_cd.empty(); }
        };

        // Slots run from 1 to 4, as CardNum counts them. A fresh Card has position 0, which equals
        // None, so it isn't taken for the leader.
        static constexpr int None = 0;
        static constexpr int Leader = 1;
        static constexpr int Member1 = 2;
        static constexpr int Member2 = 3;
        static constexpr int Member3 = 4;
        static constexpr int CardNum = 4;

        int deck_no = 0;
        std::string deck_name;
        int main_deck_flg = 0;
        int deck_p = 0;
        std::vector<Card> card_list;

        // Only a flag of exactly 1 marks the main deck.
        bool IsMain() const { return main_deck_flg == 1; }
        const Card* LeaderCard() const [[clang::lifetimebound]];
    };

    std::vector<Deck> deck_list;
    std::vector<int> card_num_open_limit_list = {0, 0, 500, 1000}; ///< What each closed slot asks for.

    const Deck* GetMainDeck() const [[clang::lifetimebound]];
};

struct DeckAuto
{
    using Card = DeckGet::Deck::Card;

    std::vector<Card> card_list;
};

struct DeckRental
{
    struct GuestInfo
    {
        std::vector<OtherUserStatus> select_leader_card;
        std::vector<OtherUserStatus> select_minigame_p;
    };

    struct RentaledFriendInfo
    {
        std::string friend_search_code;
    };

    // A target for the guests from select_leader_card and not a cap: skilled guests beyond this
    // number all stay.
    static constexpr int GetRandomRentalGuestSsrLeader = 10;
    // The most guests taken from select_minigame_p, however many the other list gave.
    static constexpr int GetRandomRentalGuestNearMinigamePoint = 20;

    int user_cache_expired_at = 0;
    Nested<GuestInfo> guest_list;
    std::vector<RentaledFriendInfo> rentaled_friend_list;

    /// A fresh pick of guests. Those whose leader card has a skill for the running event all come first.
    std::vector<OtherUserStatus> GetRandomFriendList(const CardMst& cardMst, CardMst::SkillEventType skillEventType,
                                                     std::string_view eventCd, std::int64_t now) const;
};

}
