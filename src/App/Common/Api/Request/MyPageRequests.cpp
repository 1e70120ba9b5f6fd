/*
 * Gathers what the home page needs and serves the smaller calls around it, such as login bonuses,
 * login stamps, banners and entry flashes. The page load puts it all in one large plan, while the
 * others repeat or update single pieces of it. Each method builds its plan and sends it at once.
 */
#include "App/Common/Api/Request/MyPageRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine MyPageLoadRequest::RequestMyPage(bool isBirthdayFlg, Callbacks callbacks)
{
    // News, cards and panel missions are listed without Fresh, unlike the other user calls in this
    // plan. The news call is fixed to page 1 with a limit of 20, whereas NewsPopupRequest lets its
    // caller choose both. The birthday bonus depends on isBirthdayFlg.
    return Send({.master = {M::Card, M::Present, M::Voice, M::Item, M::Event, M::Collect, M::Mission, M::Avatar,
                            M::Chara, M::ShopCombinedSale, M::Letter, M::Still, M::Title, M::StorySpecial},
                 .user = {Fresh(U::UserMypage),
                          Fresh(U::BannerList),
                          {U::NewsList, {{"page", 1}, {"limit", 20}, {"category", ""}}},
                          Fresh(U::PrivateNewsList),
                          Fresh(U::LoginstampGet),
                          Fresh(U::TotalLoginBonus),
                          Fresh(U::UserEventStatus),
                          U::CardList,
                          Fresh(U::UserBadge),
                          Fresh(U::UserStatus),
                          Fresh(U::EntryflashGet),
                          Fresh(U::AdNetworkList),
                          Fresh(U::MonthlySpecialDailyCheck),
                          U::PanelMissionInfo,
                          When(isBirthdayFlg, Fresh(U::BirthdayBonus))}},
                std::move(callbacks));
}

Routine LoginBonusMasterRequest::Request(Callbacks callbacks)
{
    // Names master tables only; the login bonus itself is requested by the page load.
    return Send(
        {.master = {M::Present, M::Voice, M::Item, M::Card, M::Avatar, M::Letter, M::Still, M::Title, M::StorySpecial}},
        std::move(callbacks));
}

Routine SubscriptionLoginBonusRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Present, M::Item}, .forced = {U::SubscriptionStatus}}, std::move(callbacks));
}

Routine LoginstampGetRequest::Request(Callbacks callbacks)
{
    // A plain user call, neither wrapped in Fresh as in the page load nor forced as after a save.
    return Send({.user = {U::LoginstampGet}}, std::move(callbacks));
}

Routine LoginstampSaveRequest::Request(const std::string& loginstampCd, Callbacks callbacks)
{
    // LoginstampGet follows the save in the same forced list, so the caller need not send a
    // LoginstampGetRequest of its own.
    return Send({.forced = {{U::LoginstampSave, {{"loginstamp_cd", loginstampCd}}}, U::LoginstampGet}},
                std::move(callbacks));
}

Routine BannerListRequest::Request(Callbacks callbacks)
{
    return Send({.forced = {U::BannerList}}, std::move(callbacks));
}

Routine EntryflashReadRequest::Request(const std::string& entryflashCd, Callbacks callbacks)
{
    return Send({.forced = {{U::EntryflashRead, {{"entryflash_cd", entryflashCd}}}}}, std::move(callbacks));
}

}
