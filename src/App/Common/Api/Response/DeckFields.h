/*
 * Gives Boost.Describe the members of the deck records, nested types before the ones that hold
 * them. DeckAuto is described in Deck.cpp instead.
 */
#pragma once

// The field lists that other records' readers need too. For source files only.

#include "App/Common/Api/Response/Deck.h"
#include "App/Common/Api/Response/OtherUserFields.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// Serves DeckAuto's cards as well, since its Card is an alias of this type.
BOOST_DESCRIBE_STRUCT(DeckGet::Deck::Card, (), (position, card_cd))
BOOST_DESCRIBE_STRUCT(DeckGet::Deck, (), (deck_no, deck_name, main_deck_flg, deck_p, card_list))
BOOST_DESCRIBE_STRUCT(DeckGet, (), (deck_list, card_num_open_limit_list))
BOOST_DESCRIBE_STRUCT(DeckRental::GuestInfo, (), (select_leader_card, select_minigame_p))
BOOST_DESCRIBE_STRUCT(DeckRental::RentaledFriendInfo, (), (friend_search_code))
BOOST_DESCRIBE_STRUCT(DeckRental, (), (user_cache_expired_at, guest_list, rentaled_friend_list))

}
