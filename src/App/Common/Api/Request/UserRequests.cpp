/*
 * Turns the player's account actions into `Send` calls, each naming its endpoints or master tables
 * and returning the resulting routine. The status and master reads go under `user` or `master`,
 * while the saves, the game start and the access call go under `forced`. The three profile saves
 * list UserStatus after the write, so the same call also asks for the status.
 */
#include "App/Common/Api/Request/UserRequests.h"

#include "App/Common/Api/Request/Shorthand.h"
#include "Vestra/CvRound/CvRoundManager.h"
#include "Vestra/HTTPCommunication/CustomUserAgent.h"

namespace App::Common::Api
{

namespace
{

// Stands where a push-messaging token would go: none is sent, and the server expects this same text on every start.
constexpr const char* PushTokenPlaceholder = "otoiw_osl_eyqwu";

}

Routine TitleRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::AdNetworkAppLovin, M::LoadingTips}}, std::move(callbacks));
}

Routine DownloadingRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Chara}, .user = {U::UserStatus}}, std::move(callbacks));
}

Routine UserGameStartRequest::Request(Callbacks callbacks)
{
    // The device's identity is taken from the manager's data when the request is made, not from
    // the caller. Member and key names differ in places: `cvSocialId` travels as corvalis_id.
    const auto& identity = Vestra::CvRound::CvRoundManager::InstallBindings().GetCvRoundData();
    return Send({.forced = {{U::UserGameStart,
                             {{Key::CorvalisId, identity.cvSocialId},
                              {Key::DeviceId, identity.deviceId},
                              {Key::OldUuid, identity.olduuid},
                              {Key::AdvertisingId, identity.advertisingId},
                              {Key::IsLimitAdTracking, identity.isLimitAdTracking},
                              {Key::CvIv, identity.cvIv},
                              {Key::UserAgent, Vestra::HTTPCommunication::CustomUserAgent::MakeUserAgentString()},
                              {Key::AdjustId, ""},
                              {Key::FcmToken, PushTokenPlaceholder}}}}},
                std::move(callbacks));
}

Routine UserStatusRequest::Request(Callbacks callbacks)
{
    return Send({.user = {U::UserStatus}}, std::move(callbacks));
}

Routine UserStatusMinRequest::Request(Callbacks callbacks)
{
    return Send({.user = {U::UserStatusMin}}, std::move(callbacks));
}

Routine UserAccessRequest::Request(Callbacks callbacks)
{
    return Send({.forced = {U::UserAccess}}, std::move(callbacks));
}

Routine UserIdfaRequest::Request(const std::string& idfa, Callbacks callbacks)
{
    // The wire key is written out here, since this request has no `Key` struct to hold it.
    return Send({.forced = {{U::UserIdfa, {{"idfa", idfa}}}}}, std::move(callbacks));
}

Routine UserContactUsRequest::Request(bool isAppVersionUpCheck, Callbacks callbacks)
{
    // The caller decides whether the app version is checked; the code 0001 is listed either way.
    return Send({.user = {U::UserContactUs}, .codes = {"0001"}, .checks = {.appVersion = isAppVersionUpCheck}},
                std::move(callbacks));
}

Routine UserSaveNameRequest::Request(const std::string& name, Callbacks callbacks)
{
    // The introduction save below repeats these seven codes as a separate literal, so a change to
    // one list does not reach the other.
    return Send({.forced = {{U::UserSaveName, {{"name", name}}}, U::UserStatus},
                 .codes = {"0201", "0202", "0203", "0204", "0207", "0208", "0205"}},
                std::move(callbacks));
}

Routine UserSaveIntroductionRequest::Request(const std::string& introduction, Callbacks callbacks)
{
    return Send({.forced = {{U::UserSaveIntroduction, {{"introduction", introduction}}}, U::UserStatus},
                 .codes = {"0201", "0202", "0203", "0204", "0207", "0208", "0205"}},
                std::move(callbacks));
}

Routine UserSaveBirthdayRequest::Request(const std::string& birthday, Callbacks callbacks)
{
    // BirthdayBonus stands between the save and the status, and unlike the other two profile saves
    // this one lists no codes. The birthday goes out as the string it was given, so its format is
    // up to the caller.
    return Send({.forced = {{U::UserSaveBirthday, {{"birthday", birthday}}}, U::BirthdayBonus, U::UserStatus}},
                std::move(callbacks));
}

}
