/*
 * Holds the steps around a like: sound, outcome, toast and event banner, plus loading the gold
 * picture beforehand. The caller sends the request itself, hands it to Settle once it has come
 * back, and goes on to the toast only when that gives Sent.
 */
#include "App/LikeList/LikeSending.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/UI.h"
#include "App/LikeList/LikeConst.h"

namespace App::LikeList
{

namespace
{
constexpr char GoldThumbnailCode[] = "gold_001";
constexpr char LikeSendSeCd[] = "2540";
constexpr char FriendLikeRoute[] = "friend_like";
}

Routine LikeSending::LoadGoldThumbnail(std::shared_ptr<TexturePtr> into)
{
    using Common::ResourceDataRequest::PackageTextureItem;
    // The callback holds its own share of `into`, so the target lives as long as the load needs
    // it. Without the item package it stays untouched.
    if (const auto items = Resolve<PackageDataManager>().FindPackage<PackageTextureItem>())
        co_await items->LoadThumbnail([into](TexturePtr texture) { *into = std::move(texture); },
                                      Common::Const::GetThumbnailName(GoldThumbnailCode));
}

void LikeSending::PlaySendSe()
{
    Resolve<SystemSoundManager>().PlaySe(LikeSendSeCd);
}

LikeSending::Outcome LikeSending::Settle(const Common::Api::AbstractApiRequestBase& request)
{
    if (request.IsSucceeded())
        return Outcome::Sent;
    if (!request.IsRecoverable())
        return Outcome::Failed;
    // RecoverableError is read only past the IsRecoverable test. Closing the message turns input
    // on, so the caller need not.
    LikeConst::ShowLikeSendErrorModal(request.RecoverableError().status, [] { Resolve<ICommonUIManager>().InputOK(); });
    return Outcome::Refused;
}

void LikeSending::LaunchLikeModeless(TexturePtr goldThumbnail)
{
    // Reads the stored LikeSend answer, so a successful like must come first. A get_gold of 0
    // gives no picture.
    const auto likeSend = Resolve<ApiRequestManager>().Get<Common::Api::LikeSend>();
    Resolve<Common::UI::CommonModelessController>().Launch(likeSend.title, likeSend.message,
                                                           likeSend.get_gold >= 1 ? std::move(goldThumbnail) : nullptr);
}

Routine LikeSending::LaunchEventBanner()
{
    auto& collectEventManager = Resolve<Common::Events::CollectEventManager>();
    if (collectEventManager.IsAnyEventActive())
        co_await collectEventManager.Launch(FriendLikeRoute);
}

}
