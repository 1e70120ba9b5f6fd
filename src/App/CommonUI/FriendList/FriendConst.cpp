/*
 * Holds the label tables for sorting and filtering player lists, builds short display texts and
 * starts follow requests for callers to await. The label lookups use an enum value as a row index,
 * so the tables depend on their order. For a refused follow, the error's status is turned into a
 * message key, then into localized text for the shared message box.
 */
#include "App/CommonUI/FriendList/FriendConst.h"

#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"
#include "Engine/Data/Unicode.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

namespace App::CommonUI::FriendList
{

namespace
{

constexpr int SortLabelBreakAt = 4;

}

// Row n must hold the enum value n. CharmDesc is 4, so SortLabelKey reads the fifth row; a row
// inserted here without a matching enum value would shift the labels after it.
const std::vector<std::pair<FriendConst::SortType, const char*>> FriendConst::SortCategory{
    {SortType::LastLoginDesc, "FRIEND_SORT_MODAL_SORT_LAST_LOGIN_DESC"},
    {SortType::LastLoginAsc, "FRIEND_SORT_MODAL_SORT_LAST_LOGIN_ASC"},
    {SortType::FirstLoginAsc, "FRIEND_SORT_MODAL_SORT_FIRST_LOGIN_ASC"},
    {SortType::FirstLoginDesc, "FRIEND_SORT_MODAL_SORT_FIRST_LOGIN_DESC"},
    {SortType::CharmDesc, "FRIEND_SORT_MODAL_SORT_CHARM_DESC"},
    {SortType::CharmAsc, "FRIEND_SORT_MODAL_SORT_CHARM_ASC"},
};

const std::vector<std::pair<FriendConst::FilterType, const char*>> FriendConst::FilterCategory{
    {FilterType::All, "FRIEND_FOLLOW_FILTER_ALL"},
    {FilterType::Mutal, "FRIEND_FOLLOW_FILTER_MUTUAL"},
};

const char* FriendConst::SortLabelKey(SortType type)
{
    // at() throws std::out_of_range for a value without a row instead of reading past the table.
    return SortCategory.at(static_cast<std::size_t>(type)).second;
}

const char* FriendConst::FilterLabelKey(FilterType type)
{
    return FilterCategory.at(static_cast<std::size_t>(type)).second;
}

const char* FriendConst::FollowErrorMessageKey(const Vestra::HTTPCommunication::WWWRecoverableError* error)
{
    // A null error is allowed and ends at the general message, as an unknown status does.
    const std::string status = error ? error->status : "";
    if (status == "0326")
        return LocalizeKey::FollowErrorMessageMaxMe;
    if (status == "0327")
        return LocalizeKey::FollowErrorMessageMax;
    if (status == "0329")
        return LocalizeKey::FollowErrorMessageSelfBlacklist;
    return LocalizeKey::FollowErrorMessageOther;
}

std::string FriendConst::SortButtonLabel(const std::string& label)
{
    if (Unicode::Utf16Length(label) <= SortLabelBreakAt)
        return label;
    // A character that straddles the break goes after it.
    const std::string head = Unicode::Utf16Substring(label, 0, SortLabelBreakAt);
    // The break is counted in UTF-16 units but head.size() in bytes, so the rest starts exactly
    // where head ended. "abcdef" becomes "abcd", a line break and "ef".
    return head + "\n" + label.substr(head.size());
}

FriendConst::FollowCall FriendConst::SendFollow(bool isFollow, const std::string& friendSearchCode)
{
    if (isFollow)
    {
        Common::Api::FriendFollowRequest request;
        Routine routine = request.Request(friendSearchCode);
        return {request, std::move(routine)};
    }
    Common::Api::FriendCancelRequest request;
    Routine routine = request.Request(friendSearchCode);
    return {request, std::move(routine)};
}

std::string FriendConst::CountText(int count, int max)
{
    // With a maximum of 30, a count of 29 takes the first key and 30 the second; both get the
    // count first, then the maximum.
    return Resolve<LanguageManager>().Format(count < max ? "NUM_SEPARATOR" : "NUM_MAX_SEPARATOR", count, max);
}

void FriendConst::ShowFollowErrorModal(const Vestra::HTTPCommunication::WWWRecoverableError* error,
                                       Action closeEndAction)
{
    // Resolved on each call, because a static function has no injected members to use.
    auto& textModal = Resolve<Common::UI::TextModalController>();
    auto& language = Resolve<LanguageManager>();
    textModal.ShowMessage(ModalSize::Middle, language.LocalizeText(LocalizeKey::FollowErrorTitle),
                          language.LocalizeText(FollowErrorMessageKey(error)), std::move(closeEndAction),
                          {.alignment = TextAnchor::MiddleCenter});
}

}
