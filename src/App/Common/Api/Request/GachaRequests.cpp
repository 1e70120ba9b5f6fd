/*
 * Builds the plans for loading gacha data, drawing, and settling a draw, then passes each to Send
 * with the caller's callbacks. The load and result requests name master tables and user calls. The
 * exec and decide requests use a forced list that starts with the action itself.
 */
#include "App/Common/Api/Request/GachaRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine GachaLoadRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Item, M::Card, M::Present, M::Avatar, M::Chara, M::CardSkill},
                 .user = {Fresh(U::GachaList), U::UserStatus}},
                std::move(callbacks));
}

Routine GachaResultRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Item, M::CardSkill, M::ShopCombinedSale},
                 .user = {U::UserStatus, Fresh(U::GachaList), U::CardList}},
                std::move(callbacks));
}

// The three strings become gacha_cd, draw_type and price_type in that order, unchecked, so a
// swapped pair goes out under the wrong keys.
Routine GachaExecRequest::GachaRequest(const std::string& gachaCd, const std::string& gachaPlayType,
                                       const std::string& gachaPriceType, Callbacks callbacks)
{
    return Send({.forced = {{U::GachaExec,
                             {{"gacha_cd", gachaCd}, {"draw_type", gachaPlayType}, {"price_type", gachaPriceType}}},
                            U::UserStatus,
                            U::ItemList,
                            U::CardList,
                            U::PresentList,
                            U::UserCollectionBadge}},
                std::move(callbacks));
}

Routine GachaDecideRequest::Request(const std::string& gachaCd, Callbacks callbacks)
{
    // The five calls after the action match those in GachaExecRequest; a change to one list
    // usually concerns the other.
    return Send({.forced = {{U::GachaDecide, {{"gacha_cd", gachaCd}}},
                            U::UserStatus,
                            U::ItemList,
                            U::CardList,
                            U::PresentList,
                            U::UserCollectionBadge}},
                std::move(callbacks));
}

}
