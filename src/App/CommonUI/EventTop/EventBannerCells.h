/*
 * Declares the cells of the event page's banner list: category headers, normal banners and banners
 * of the cross-promotion service. The owner creates a cell, with its view fields filled, and then
 * runs one init method on it. The round banner's two init methods are alternatives, each with its
 * own result flag.
 */
#pragma once

#include "App/Common/Api/Response/Banner.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace Vestra::CvRound
{
// Declared only, so that files including this header do not need the request's own header.
class CvRoundBannerRequest;
}

namespace App::CommonUI::EventTop
{

using BannerInfo = Api::BannerList::BannerInfo;

/// The header above a category's banners.
class EventBannerCategory : public Component
{
public:
    void SetCategoryByCategoryCode(std::string_view code);
    void SetCategory(const std::string& label);

    Ref<CommonText> category;

private:
    Inject<LanguageManager> language;
};

class EventBannerCell : public Component
{
public:
    Routine InitForNormalBanner(BannerInfo info);
    void OnPressContents();

    Ref<RawImage> bannerImage;
    Ref<CommonText> description;
    Ref<CommonText> text;
    Ref<CommonButton> button;

private:
    std::string SecondText() const;

    Inject<LanguageManager> language;
    Inject<PackageDataManager> packages;
    // Kept after the setup, as the press handler takes its scene and parameters from here.
    BannerInfo banner;
};

/// A banner of the cross-promotion service. It destroys itself when there is none.
class RoundBannerCell : public Component
{
public:
    /// Opens the promoted game's page in the app.
    Routine InitForCvRoundBanner(bool enableTavrellFlg, std::string roundApiUrl);
    /// Opens the promoted address in the browser.
    Routine InitForCvRoundWebBanner(bool enableTavrellFlg, std::string roundApiUrl);

    bool IsCvRoundBanner() const { return isCvRoundBanner; }
    bool IsCvRoundWebBanner() const { return isCvRoundWebBanner; }

    // The popup that holds the cell. Only the in-app banner uses it, to close the popup before its
    // action runs.
    Ref<CommonPopupController> frame;
    Ref<RawImage> roundImage;
    Ref<CommonText> roundText;
    Ref<CommonButton> button;

private:
    using Request = Vestra::CvRound::CvRoundBannerRequest;

    Ref<Request> MakeRequest(bool enableTavrellFlg, std::string roundApiUrl);
    void Finish(const Request& request, bool hasBanner);
    void RunAfterClosing(const Api::ActionParameter& action);

    Inject<LanguageManager> language;
    // Both flags stay false until the matching setup has wired the button, so they are worth
    // reading only after that routine ends.
    bool isCvRoundBanner = false;
    bool isCvRoundWebBanner = false;
};

}
