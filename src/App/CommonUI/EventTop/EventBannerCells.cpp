/*
 * Fills the banner cells and category headers of the event page and runs a banner's action when it
 * is pressed. A normal banner is given its data and only loads a picture. A round banner first
 * asks its service through a short-lived request object, sets picture, text and button if an
 * answer comes, and ends in `Finish`, which removes the request and, with no banner, the cell as
 * well.
 */
#include "App/CommonUI/EventTop/EventBannerCells.h"

#include "App/Common/Actions/Actions.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/EventTop/EventTopConst.h"
#include "Vestra/CvRound/CvRoundBannerRequest.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::EventTop
{

using Params = Api::ActionParameter::Params;

// The code is turned into a category and then into a text key. A category without a key gets an
// empty label and no lookup.
void EventBannerCategory::SetCategoryByCategoryCode(std::string_view code)
{
    const std::string_view key = EventTopConst::GetCategoryCsvKey(EventTopConst::GetCategory(code));
    SetCategory(key.empty() ? "" : language->LocalizeText(key));
}

void EventBannerCategory::SetCategory(const std::string& label)
{
    category->SetText(label);
}

Routine EventBannerCell::InitForNormalBanner(BannerInfo info)
{
    // The banner is stored before anything else because both SecondText and a later press read it
    // from the member.
    banner = std::move(info);
    description->SetText(banner.description);
    // The texts are set before the wait, so they are readable while the picture is still loading.
    text->SetText(SecondText());
    if (const auto banners = packages->FindPackage<Common::ResourceDataRequest::PackageTextureBanner>())
        co_await banners->LoadBanner(bannerImage, banner.image_filename);
}

// The banner's own text wins over the other two. Without one, a limit below 1 means there is no
// end to show and gives the default text; a limit of 1 or more is formatted as a date in the
// localized pattern.
std::string EventBannerCell::SecondText() const
{
    if (!banner.text.empty())
        return banner.text;
    if (banner.limit < 1)
        return language->LocalizeText("EVENT_TOP_BANNER_TEXT_DEFAULT");
    return Vestra::Utilities::UnixTime::DateTimeToFormat(banner.limit,
                                                         language->LocalizeText("NEWS_EVENT_LIMIT_FORMAT"));
}

void EventBannerCell::OnPressContents()
{
    const auto& action = banner.action_runner_info;
    ActionRunner::Run({.scene_name = action.scene_name, .scene_params = action.scene_params}, this);
}

// The request is a component and needs a scene object to live on. Each call makes a new one, which
// must be handed to `Finish` to be removed.
Ref<RoundBannerCell::Request> RoundBannerCell::MakeRequest(bool enableTavrellFlg, std::string roundApiUrl)
{
    const auto request = SceneObject::Create("CvRoundBannerRequest")->AddComponent<Request>();
    request->Initialize(enableTavrellFlg, std::move(roundApiUrl));
    return request;
}

// Must be the last step of a setup routine: without a banner it destroys the cell itself, so
// nothing should touch the cell afterwards.
void RoundBannerCell::Finish(const Request& request, bool hasBanner)
{
    Destroy(request.Owner());
    if (!hasBanner)
        Destroy(Owner());
}

Routine RoundBannerCell::InitForCvRoundBanner(bool enableTavrellFlg, std::string roundApiUrl)
{
    const auto request = MakeRequest(enableTavrellFlg, std::move(roundApiUrl));
    std::optional<Request::CvRoundBannerResult> result;
    // The callback writes to a local of this coroutine, which stays alive through the wait. If no
    // banner is delivered, `result` stays empty and the cell is removed below.
    co_await request->RequestRoundBanner([&result](const auto& banner) { result = banner; });
    isCvRoundBanner = false;
    if (result)
    {
        // The button gets its action only after the picture has been waited for, so a press before
        // that does nothing.
        co_await request->DownloadRoundBannerImage(result->imageURL, roundImage);
        const Params params{.code = result->code,
                            .back_id = static_cast<int>(Common::Actions::RoundBackID::Mypage),
                            .title = language->LocalizeText("ROUND_TITLE")};
        roundText->SetText(result->roundText);
        button->onClick.Add(Bind(this, &RoundBannerCell::RunAfterClosing, Api::ActionParameter{"round", params}));
        isCvRoundBanner = true;
    }
    Finish(*request, isCvRoundBanner);
}

void RoundBannerCell::RunAfterClosing(const Api::ActionParameter& action)
{
    // The cell goes with the popup's content, so the frame is the caller.
    frame->Close([action, caller = frame] { ActionRunner::Run(action, caller); });
}

// Follows the same steps as the in-app banner, but with a web address as the action. The press
// runs it directly, with the cell as caller, and does not close the popup.
Routine RoundBannerCell::InitForCvRoundWebBanner(bool enableTavrellFlg, std::string roundApiUrl)
{
    const auto request = MakeRequest(enableTavrellFlg, std::move(roundApiUrl));
    std::optional<Request::CvRoundWebBrowserBannerResult> result;
    co_await request->RequestWebBrowserBanner([&result](const auto& banner) { result = banner; });
    isCvRoundWebBanner = false;
    if (result)
    {
        co_await request->DownloadRoundBannerImage(result->imageURL, roundImage);
        const Api::ActionParameter action{"browser", Params{.url = result->url}};
        roundText->SetText(result->roundText);
        button->onClick.Add(Guard(this, [this, action] { ActionRunner::Run(action, this); }));
        isCvRoundWebBanner = true;
    }
    Finish(*request, isCvRoundWebBanner);
}

}
