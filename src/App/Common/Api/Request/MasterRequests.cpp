/*
 * Requests master tables and nothing else: no plan here contains a user call, a forced call or a
 * code list. Most methods name a single table, so a screen can ask for just the one it lacks. The
 * last few bundle several tables for one purpose. Callbacks are moved into Send, so they are spent
 * once a method has been called.
 */
#include "App/Common/Api/Request/MasterRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine AdNetworkAppLovinMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::AdNetworkAppLovin}}, std::move(callbacks));
}

Routine ArchiveMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Archive}}, std::move(callbacks));
}

Routine CardMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Card}}, std::move(callbacks));
}

Routine CharaMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Chara}}, std::move(callbacks));
}

Routine CollectMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Collect}}, std::move(callbacks));
}

Routine EventMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Event}}, std::move(callbacks));
}

Routine MissionMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Mission}}, std::move(callbacks));
}

Routine MovieMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Movie}}, std::move(callbacks));
}

Routine RookieMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Rookie}}, std::move(callbacks));
}

Routine PartyMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Party}}, std::move(callbacks));
}

Routine VoiceMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Voice}}, std::move(callbacks));
}

// Has the same single-table form as the Mst requests, although its name lacks that suffix.
Routine StorySpecialRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::StorySpecial}}, std::move(callbacks));
}

Routine ShopStoryRequest::Request(Callbacks callbacks)
{
    // Characters and combined sales are requested along with the shop stories, so one Send covers
    // all three tables.
    return Send({.master = {M::ShopStory, M::Chara, M::ShopCombinedSale}}, std::move(callbacks));
}

Routine StorySpecialCompleteTicketRequest::Request(Callbacks callbacks)
{
    // Goes by its two tables, avatars and presents; the StorySpecial table itself is not part of
    // this plan and has its own request above.
    return Send({.master = {M::Avatar, M::Present}}, std::move(callbacks));
}

Routine MakeRedrawGachaDataRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Card, M::Present, M::Avatar, M::Item, M::Chara}}, std::move(callbacks));
}

}
