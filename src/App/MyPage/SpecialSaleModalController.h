#pragma once

#include "App/Common/Api/Response/UserMypage.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::MyPage
{

class SpecialSaleModalContentItem : public Component
{
public:
    Ref<RawImage> bannerImage;
    Ref<CommonButton> bannerImageButton;
    Ref<CommonText> limitText;
};

/// A limited sale that the server names for the player, at most once a server day for each kind of sale.
class SpecialSaleModalController : public Component
{
public:
    using SaleType = Api::UserMypage::SaleType;

    static Node Make();
    static bool Check(std::int64_t nowTimestamp, SaleType saleType);
    static void SaveShowModalLog(std::int64_t timestamp, SaleType saleType);

    /// The banner leaves through `action`; the close button and the back key through `closeEndAction`.
    void Show(Action action, Action closeEndAction, SaleType saleType, int remainTime, std::string type,
              std::int64_t nowTimestamp, std::string imageFilename);

    Ref<SpecialSaleModalContentItem> baseContentObject;
    Ref<SpecialSaleModalContentItem> instantiatedContent;

private:
    Routine Setup(Action action, Action closeEndAction, SaleType saleType, int remainTime, std::string type,
                  std::int64_t nowTimestamp, std::string imageFilename);

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
    Inject<PackageDataManager> packageDataManager;
};

class MonthlySpecialSaleModalContentItem : public Component
{
public:
    Ref<RawImage> charaImage;
    Ref<CommonButton> bannerImageButton;
};

/// The 30-day pass, at most once in 30 days.
class MonthlySpecialSaleModalController : public Component
{
public:
    static constexpr int ReShowTime = 2592000;
    static constexpr char CharaCd[] = "9";

    static Node Make();
    static bool Check(std::int64_t nowTimestamp);
    static void SaveShowModalLog(std::int64_t timestamp);

    void Show(Action closeEndAction);

    Ref<MonthlySpecialSaleModalContentItem> baseContentObject;
    Ref<MonthlySpecialSaleModalContentItem> instantiatedContent;

private:
    Routine Setup(Action closeEndAction);

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
    Inject<PackageDataManager> packageDataManager;
};

}
