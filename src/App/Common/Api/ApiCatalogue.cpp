/*
 * Maps API actions to their paths and key names, and finds actions again from text. Two constant
 * tables, one for master and one for user actions, hold all the data; the functions below only
 * search them, so nothing has to be set up first and the order of calls does not matter. Lookups
 * by enumerator throw when there is no entry, because that is a gap in the tables, while lookups
 * by text report a miss through their result. The references and pointers handed out lead into the
 * tables and stay valid for the whole run.
 */
#include "App/Common/Api/ApiCatalogue.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace App::Common::Api
{

namespace
{

// One row of a table. `Action` is the enum type, `MasterApi` or `UserApi`, so rows of the two
// kinds are different types and cannot be mixed in one table.
template <class Action>
struct Entry
{
    // What `InfoOf` searches by. It has to stay the first member, as the rows are filled by
    // position and `FindUserApi` unpacks them in this order.
    Action action;
    // The inner braces of a row fill this by position: the path first, then the primary key, then
    // the list key. Strings that a row leaves out keep the defaults of `ApiInfo`.
    ApiInfo info;
};

// Rows are found by their enumerator, not by their index, so their order need not follow the enum.
// The path is written out because it does not follow from the enumerator: `Card` is "card/mst",
// but `CardSkill` is "card/skill" and `StoryList` is "story/list". Key names vary as well, such as
// plain "cd" for `Letter`. `EventMinigame` and `RookieMinigame` share both keys and differ by path
// alone, so a key does not identify a master action.
constexpr Entry<MasterApi> MasterApiInfos[] = {
    {MasterApi::Avatar, {"avatar/mst", "avatar_item_cd"}},
    {MasterApi::Card, {"card/mst", "card_cd"}},
    {MasterApi::Chara, {"chara/mst", "chara_cd"}},
    {MasterApi::Collect, {"collect/mst"}},
    {MasterApi::Commu, {"commu/mst"}},
    {MasterApi::Event, {"event/mst"}},
    {MasterApi::EventMinigame, {"event/minigame/mst", "event_cd", "event_list"}},
    {MasterApi::Item, {"item/mst", "item_cd"}},
    {MasterApi::Letter, {"letter/mst", "cd"}},
    {MasterApi::Mission, {"mission/mst"}},
    {MasterApi::PanelMission, {"panelmission/mst", "panelmission_cd"}},
    {MasterApi::Present, {"present/mst", "present_cd", ""}},
    {MasterApi::Rookie, {"rookie/mst"}},
    {MasterApi::RookieMinigame, {"rookie/minigame/mst", "event_cd", "event_list"}},
    {MasterApi::ShopItem, {"shop/item", "shop_item_cd"}},
    {MasterApi::ShopCombinedSale, {"shop/combinedsale", "combinedsale_cd"}},
    {MasterApi::Sns, {"sns/mst"}},
    {MasterApi::Still, {"still/mst", "still_cd"}},
    {MasterApi::StoryList, {"story/list"}},
    {MasterApi::StoryTicket, {"story/ticket"}},
    {MasterApi::StorySpecial, {"story/special", "special_story_cd"}},
    {MasterApi::Voice, {"voice/mst", "voice_cd", ""}},
    {MasterApi::CardSkill, {"card/skill", "card_skill_cd"}},
    {MasterApi::Movie, {"movie/mst", "movie_cd"}},
    {MasterApi::AdNetworkAppLovin, {"adnetwork/applovin/mst"}},
    {MasterApi::Party, {"party/mst"}},
    {MasterApi::Archive, {"archive/mst"}},
    {MasterApi::LoadingTips, {"loading/tips/mst"}},
    {MasterApi::Exchange, {"exchange/mst"}},
    {MasterApi::ShopStory, {"shop/story"}},
    {MasterApi::AdNetworkTips, {"adnetwork/tips/mst"}},
    {MasterApi::Title, {"title/mst"}},
};

// The order of rows matters here, because `FindUserApi` takes the first row that matches and its
// text may be a key. "gacha_cd" stands in both `GachaList` and `GachaDecide`; the list comes first
// and so is the one found. Only the card, gacha and item lists and `GachaDecide` name keys of
// their own. Paths can differ widely from the enumerators: `LikeList` is "friend/like/list" and
// `MonthlySpecialDailyCheck` is "promotepackage/dailycheck". A path may also occur in the master
// table, as "shop/item" and "story/list" do, so a path alone does not tell which table is meant.
constexpr Entry<UserApi> UserApiInfos[] = {
    {UserApi::AvatarDelete, {"avatar/delete"}},
    {UserApi::AvatarList, {"avatar/list"}},
    {UserApi::AvatarSave, {"avatar/save"}},
    {UserApi::AvatarRead, {"avatar/read"}},
    {UserApi::AvatarFavoriteList, {"avatar/favorite/list"}},
    {UserApi::AvatarFavoriteSave, {"avatar/favorite/save"}},
    {UserApi::AvatarFavoriteDelete, {"avatar/favorite/delete"}},
    {UserApi::BannerList, {"banner/list"}},
    {UserApi::BlackListAdd, {"blacklist/add"}},
    {UserApi::BlackListDelete, {"blacklist/delete"}},
    {UserApi::BlackListList, {"blacklist/list"}},
    {UserApi::CardList, {"card/list", "card_cd", "cards"}},
    {UserApi::CardRead, {"card/read"}},
    {UserApi::CardSave, {"card/save"}},
    {UserApi::CardStatus, {"card/status"}},
    {UserApi::CardSynthesisbonusReceive, {"card/synthesisbonus/receive"}},
    {UserApi::CardUpgrade, {"card/upgrade"}},
    {UserApi::CharaListSelected, {"chara/listselected"}},
    {UserApi::CharaSave, {"chara/save"}},
    {UserApi::CollaboSaveid, {"collabo/saveid"}},
    {UserApi::CollaboStatus, {"collabo/status"}},
    {UserApi::CollectBonusEarlylist, {"collect/bonus/earlylist"}},
    {UserApi::CollectItemHistory, {"collect/item/history"}},
    {UserApi::CollectItemInfo, {"collect/item/info"}},
    {UserApi::CollectItemUse, {"collect/item/use"}},
    {UserApi::CollectMypageSelect, {"collect/mypage/select"}},
    {UserApi::CollectRankingList, {"collect/ranking/list"}},
    {UserApi::CollectRankingVoteList, {"collect/ranking/votelist"}},
    {UserApi::CollectRankingVoteStatus, {"collect/ranking/votestatus"}},
    {UserApi::CollectTouchSelect, {"collect/touch/select"}},
    {UserApi::CollectUserStatus, {"collect/user/status"}},
    {UserApi::CollectUserEntry, {"collect/user/entry"}},
    {UserApi::CommuBonusReceive, {"commu/bonus/receive"}},
    {UserApi::CommuCharaList, {"commu/chara/list"}},
    {UserApi::CommuCharaRead, {"commu/chara/read"}},
    {UserApi::CommuCharaStatus, {"commu/chara/status"}},
    {UserApi::DeckGet, {"deck/get"}},
    {UserApi::DeckRental, {"deck/rental"}},
    {UserApi::DeckSave, {"deck/save"}},
    {UserApi::DeckFullSave, {"deck/fullsave"}},
    {UserApi::DeckSaveName, {"deck/savename"}},
    {UserApi::DeckSetMain, {"deck/setmain"}},
    {UserApi::DeckAuto, {"deck/auto"}},
    {UserApi::EntryflashGet, {"entryflash/get"}},
    {UserApi::EntryflashRead, {"entryflash/read"}},
    {UserApi::EventBonusReceive, {"event/bonus/receive"}},
    {UserApi::EventBonusSpecialitem, {"event/bonus/specialitem"}},
    {UserApi::EventCharaChange, {"event/chara/change"}},
    {UserApi::EventEpilogueGet, {"event/epilogue/get"}},
    {UserApi::EventFriendList, {"event/friend/list"}},
    {UserApi::EventFriendReserve, {"event/friend/reserve"}},
    {UserApi::EventMinigameExec, {"event/minigame/exec"}},
    {UserApi::EventMinigameHistory, {"event/minigame/history"}},
    {UserApi::EventMinigameStart, {"event/minigame/start"}},
    {UserApi::EventMinigameTop, {"event/minigame/top"}},
    {UserApi::EventRankingList, {"event/ranking/list"}},
    {UserApi::EventStoryCompleteMission, {"event/story/completemission"}},
    {UserApi::EventStoryCompleteTicket, {"event/story/completeticket"}},
    {UserApi::EventStoryList, {"event/story/list"}},
    {UserApi::EventStoryNextTicket, {"event/story/nextticket"}},
    {UserApi::EventStoryValid, {"event/story/valid"}},
    {UserApi::EventUserBadge, {"event/user/badge"}},
    {UserApi::EventUserEntry, {"event/user/entry"}},
    {UserApi::EventUserStatus, {"event/user/status"}},
    {UserApi::FriendRecommendList, {"friend/recommend/list"}},
    {UserApi::FriendFollowList, {"friend/follow/list"}},
    {UserApi::FriendFollowerList, {"friend/follower/list"}},
    {UserApi::FriendFollow, {"friend/follow"}},
    {UserApi::FriendCancel, {"friend/cancel"}},
    {UserApi::FriendStatus, {"friend/status"}},
    {UserApi::FriendMessageDelete, {"friendmessage/delete"}},
    {UserApi::FriendMessageList, {"friendmessage/list"}},
    {UserApi::FriendMessageSend, {"friendmessage/send"}},
    {UserApi::LikeList, {"friend/like/list"}},
    {UserApi::LikeReceive, {"friend/like/receive"}},
    {UserApi::LikeRead, {"friend/like/read"}},
    {UserApi::LikeSend, {"friend/like/send"}},
    {UserApi::GachaExec, {"gacha/exec"}},
    {UserApi::GachaList, {"gacha/list", "gacha_cd", "gacha_list"}},
    {UserApi::GachaDecide, {"gacha/decide", "gacha_cd"}},
    {UserApi::ItemList, {"item/list", "item_cd", "item_list"}},
    {UserApi::ItemUse, {"item/use"}},
    {UserApi::LetterList, {"letter/list"}},
    {UserApi::LetterRead, {"letter/read"}},
    {UserApi::LoginstampGet, {"loginstamp/get"}},
    {UserApi::LoginstampSave, {"loginstamp/save"}},
    {UserApi::TotalLoginBonus, {"totallogin/bonus"}},
    {UserApi::MinigameExec, {"minigame/exec"}},
    {UserApi::MinigameHistory, {"minigame/history"}},
    {UserApi::MinigameStart, {"minigame/start"}},
    {UserApi::MinigameTop, {"minigame/top"}},
    {UserApi::NewsList, {"news/list"}},
    {UserApi::NewsRead, {"news/read"}},
    {UserApi::PanelMissionGet, {"panelmission/get"}},
    {UserApi::PanelMissionReceivePresent, {"panelmission/receivepresent"}},
    {UserApi::PanelMissionInfo, {"panelmission/info"}},
    {UserApi::PresentDelete, {"present/delete"}},
    {UserApi::PresentHistory, {"present/history"}},
    {UserApi::PresentList, {"present/list"}},
    {UserApi::PresentReceive, {"present/receive"}},
    {UserApi::PrivateNewsList, {"privatenews/list"}},
    {UserApi::PrivateNewsRead, {"privatenews/read"}},
    {UserApi::RankingList, {"ranking/list"}},
    {UserApi::RookieBonusReceive, {"rookie/bonus/receive"}},
    {UserApi::RookieBonusSpecialitem, {"rookie/bonus/specialitem"}},
    {UserApi::RookieCharaChange, {"rookie/chara/change"}},
    {UserApi::RookieEpilogueGet, {"rookie/epilogue/get"}},
    {UserApi::RookieMinigameExec, {"rookie/minigame/exec"}},
    {UserApi::RookieMinigameHistory, {"rookie/minigame/history"}},
    {UserApi::RookieMinigameTop, {"rookie/minigame/top"}},
    {UserApi::RookieStoryCompleteMission, {"rookie/story/completemission"}},
    {UserApi::RookieStoryCompleteTicket, {"rookie/story/completeticket"}},
    {UserApi::RookieStoryList, {"rookie/story/list"}},
    {UserApi::RookieStoryNextTicket, {"rookie/story/nextticket"}},
    {UserApi::RookieStoryValid, {"rookie/story/valid"}},
    {UserApi::RookieUserStatus, {"rookie/user/status"}},
    {UserApi::RookieUserEntry, {"rookie/user/entry"}},
    {UserApi::ShopBuyItem, {"shop/buyitem"}},
    {UserApi::ShopBuyPoint, {"shop/buypoint"}},
    {UserApi::ShopBuySubscription, {"shop/buysubscription"}},
    {UserApi::ShopGetLimitItem, {"shop/getlimititem"}},
    {UserApi::ShopListBillingProduct, {"shop/listbillingproduct"}},
    {UserApi::ShopListCombinedSale, {"shop/listcombinedsale"}},
    {UserApi::ShopPrebuyPoint, {"shop/prebuypoint"}},
    {UserApi::StillList, {"still/list"}},
    {UserApi::StillRead, {"still/read"}},
    {UserApi::StoryAnswerScene, {"story/answerscene"}},
    {UserApi::StoryCompleteMission, {"story/completemission"}},
    {UserApi::StoryCompleteTicket, {"story/completeticket"}},
    {UserApi::StoryCompleteTicketHistory, {"story/completetickethistory"}},
    {UserApi::StoryInit, {"story/init"}},
    {UserApi::StoryList, {"story/list"}},
    {UserApi::StoryListSpecial, {"story/listspecial"}},
    {UserApi::StoryReadSpecial, {"story/readspecial"}},
    {UserApi::StoryStatus, {"story/status"}},
    {UserApi::StoryUnlockspecial, {"story/unlockspecial"}},
    {UserApi::StoryValidMain, {"story/validmain"}},
    {UserApi::StoryValidSpecial, {"story/validspecial"}},
    {UserApi::SubscriptionStatus, {"subscription/status"}},
    {UserApi::TakeoverConfirm, {"takeover/confirm"}},
    {UserApi::TakeoverExec, {"takeover/exec"}},
    {UserApi::TakeoverReserve, {"takeover/reserve"}},
    {UserApi::TakeoverSave, {"takeover/save"}},
    {UserApi::TutorialGetfirstuse, {"tutorial/getfirstuse"}},
    {UserApi::TutorialSave, {"tutorial/save"}},
    {UserApi::TutorialSavefirstuse, {"tutorial/savefirstuse"}},
    {UserApi::UserBadge, {"user/badge"}},
    {UserApi::UserCompensate, {"user/compensate"}},
    {UserApi::UserEventStatus, {"user/eventstatus"}},
    {UserApi::UserGameStart, {"user/gamestart"}},
    {UserApi::UserMypage, {"user/mypage"}},
    {UserApi::UserSaveBirthday, {"user/savebirthday"}},
    {UserApi::UserSaveIntroduction, {"user/saveintroduction"}},
    {UserApi::UserSaveName, {"user/savename"}},
    {UserApi::UserStatus, {"user/status"}},
    {UserApi::UserStatusMin, {"user/statusmin"}},
    {UserApi::UserAccess, {"user/access"}},
    {UserApi::UserContactUs, {"user/contactus"}},
    {UserApi::UserCollectionBadge, {"user/collectionbadge"}},
    {UserApi::CharaAnnounce, {"chara/announce"}},
    {UserApi::CharaAnnounceSave, {"chara/announce/save"}},
    {UserApi::BirthdayBonus, {"birthday/bonus"}},
    {UserApi::AdNetworkGet, {"adnetwork/get"}},
    {UserApi::AdNetworkSave, {"adnetwork/save"}},
    {UserApi::ShopItem, {"shop/item"}},
    {UserApi::AvatarFavoriteSavename, {"avatar/favorite/savename"}},
    {UserApi::FriendDelete, {"friend/delete"}},
    {UserApi::CommuCharaLimitbreak, {"commu/chara/limitbreak"}},
    {UserApi::PartyUserStatus, {"party/user/status"}},
    {UserApi::PartyBonusEarlylist, {"party/bonus/earlylist"}},
    {UserApi::PartyBonusReceive, {"party/bonus/receive"}},
    {UserApi::PartyDeckRental, {"party/deck/rental"}},
    {UserApi::PartyMinigameExec, {"party/minigame/exec"}},
    {UserApi::PartyMinigameHistory, {"party/minigame/history"}},
    {UserApi::PartyMinigameTop, {"party/minigame/top"}},
    {UserApi::PartyRankingList, {"party/ranking/list"}},
    {UserApi::PartyUserMypage, {"party/user/mypage"}},
    {UserApi::ArchiveEventList, {"archive/event/list"}},
    {UserApi::ArchiveBonusReceive, {"archive/bonus/receive"}},
    {UserApi::ArchiveBonusSpecialitem, {"archive/bonus/specialitem"}},
    {UserApi::ArchiveCharaChange, {"archive/chara/change"}},
    {UserApi::ArchiveEpilogueGet, {"archive/epilogue/get"}},
    {UserApi::ArchiveMinigameExec, {"archive/minigame/exec"}},
    {UserApi::ArchiveMinigameHistory, {"archive/minigame/history"}},
    {UserApi::ArchiveMinigameTop, {"archive/minigame/top"}},
    {UserApi::ArchiveStoryCompleteMission, {"archive/story/completemission"}},
    {UserApi::ArchiveStoryCompleteTicket, {"archive/story/completeticket"}},
    {UserApi::ArchiveStoryList, {"archive/story/list"}},
    {UserApi::ArchiveStoryNextTicket, {"archive/story/nextticket"}},
    {UserApi::ArchiveStoryValid, {"archive/story/valid"}},
    {UserApi::ArchiveUserStatus, {"archive/user/status"}},
    {UserApi::ArchiveUserEntry, {"archive/user/entry"}},
    {UserApi::EventRankingPartnerList, {"event/ranking/partnerlist"}},
    {UserApi::EventRankingPartnerStatus, {"event/ranking/partnerstatus"}},
    {UserApi::ExchangeExec, {"exchange/exec"}},
    {UserApi::ExchangeHistory, {"exchange/history"}},
    {UserApi::ExchangeList, {"exchange/list"}},
    {UserApi::CollectRankingVoteChara, {"collect/ranking/votechara"}},
    {UserApi::AdNetworkList, {"adnetwork/list"}},
    {UserApi::TitleHolder, {"title/holder"}},
    {UserApi::TitleRead, {"title/read"}},
    {UserApi::TitleSet, {"title/set"}},
    {UserApi::TitleInfo, {"title/info"}},
    {UserApi::CommuBonusTitleList, {"commu/bonus/titlelist"}},
    {UserApi::PurchaseInfo, {"pelliro/purchaseinfo"}},
    {UserApi::UserIdfa, {"pelliro/idfa"}},
    {UserApi::MonthlySpecialDailyCheck, {"promotepackage/dailycheck"}},
    {UserApi::OauthStatus, {"oauth/status"}},
    {UserApi::OauthSNSCheck, {"oauth/snscheck"}},
    {UserApi::OauthFacebookLogin, {"oauth/facebook/login"}},
    {UserApi::OauthGoogleLogin, {"oauth/google/login"}},
    {UserApi::OauthAppleLogin, {"oauth/apple/login"}},
    {UserApi::OauthAppleLogout, {"oauth/apple/logout"}},
};

// Serves both `GetApiInfo` overloads. The table is taken as a reference to an array, which keeps
// its length in the type; as a pointer it would lose the length, and the search could not find the
// end. `Action` is deduced from both arguments, so a table and an enumerator of different kinds do
// not compile together.
template <class Action, std::size_t Count>
const ApiInfo& InfoOf(const Entry<Action> (&table)[Count], Action action)
{
    // A linear search from the front, so if an action were listed twice, the first row would
    // count.
    const auto* entry = std::ranges::find(table, action, &Entry<Action>::action);
    // An enumerator without a row is an error in the program, not in its input, so it is thrown
    // and not returned as an empty result. Whoever adds an enumerator has to add its row too. The
    // message can give only the enumerator's number, not its name.
    if (entry == std::end(table))
        throw std::invalid_argument(fmt::format("API {} is not in the catalogue", static_cast<int>(action)));
    // Refers to the row itself, which outlives every caller, so the result may be kept without a
    // copy.
    return entry->info;
}

// Accepts a path, a primary key or a list key. "item/list", "item_cd" and "item_list" all lead to
// `ItemList`. The master table is not searched, so "card/mst" finds nothing here.
std::optional<UserApi> FindUserApi(std::string_view text)
{
    for (const auto& [action, info] : UserApiInfos)
    {
        // Matches are exact and depend on case. The three fields of one row are tried before the
        // next row, so an earlier row that matches by key wins over a later one that matches by
        // path. Empty text finds nothing, even if a row has an empty key.
        if (!text.empty() && (info.actionName == text || info.primaryKey == text || info.listKey == text))
            return action;
    }
    // Kept apart from any real action, so that each caller decides what a miss means:
    // `GetUserApiByAction` puts in a default, and `IsExistUserApiByAction` logs.
    return std::nullopt;
}

}

// The type of the argument chooses the table. `MasterApi::ShopItem` and `UserApi::ShopItem` have
// the same path, yet each gets its own row, with "shop_item_cd" as the key on the master side
// only. Throws `std::invalid_argument` when the action has no row.
const ApiInfo& GetApiInfo(MasterApi action)
{
    return InfoOf(MasterApiInfos, action);
}

const ApiInfo& GetApiInfo(UserApi action)
{
    return InfoOf(UserApiInfos, action);
}

// The reverse of `GetApiInfo`, for code that holds only a path. Unlike `FindUserApi` it compares
// paths alone, so "item_cd" gives null although "item/list" gives a row. A null result means that
// the path is unknown on the chosen side; callers have to test for it.
const ApiInfo* FindApiInfo(std::string_view actionName, bool isMaster)
{
    // Generic, because the two tables have different row types and lengths. `table` must stay a
    // reference: with a copy, the returned pointer would lead into an array that dies with the
    // call.
    const auto find = [&](const auto& table) -> const ApiInfo* {
        // The projection hands the search only the path of each row, which is then compared with
        // the text by content.
        const auto entry =
            std::ranges::find(table, actionName, [](const auto& entry) { return entry.info.actionName; });
        return entry == std::end(table) ? nullptr : &entry->info;
    };
    // Needed because "shop/item" and "story/list" stand in both tables with different information.
    return isMaster ? find(MasterApiInfos) : find(UserApiInfos);
}

// Text that matches nothing gives `AvatarDelete`, the same value as "avatar/delete" does. The
// result alone therefore cannot show a miss; `IsExistUserApiByAction` with the same text can, as
// both use the same search.
UserApi GetUserApiByAction(std::string_view action)
{
    return FindUserApi(action).value_or(UserApi::AvatarDelete);
}

// True exactly when `GetUserApiByAction` would return a real match and not its default. Keys count
// as well as paths, so "gacha_list" exists by this test.
bool IsExistUserApiByAction(std::string_view action)
{
    if (FindUserApi(action))
        return true;
    // A miss is logged as an error here, so this is not a quiet probe for text that is often
    // unknown. The tag around the message colours it in consoles that read rich text.
    Log::Error("<color=red>存在しないUserAPIです [{}]</color>", action);
    return false;
}

}
