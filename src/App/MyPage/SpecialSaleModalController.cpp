/*
 * Opens the home page's two sale dialogs, the limited sale and the 30-day pass, and decides
 * whether each is due. Check compares the server's time with the last showing kept in UserConfig,
 * and SaveShowModalLog writes that record. Show does neither, so the caller has to check before it
 * and save as well, or the same sale stays due. Both Setup coroutines lock input, fill a copy of
 * the content, load its picture and then open the dialog.
 */
#include "App/MyPage/SpecialSaleModalController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Utility/DateTimeUtil.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/Navigation/Shop.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::MyPage
{

using namespace Theme;
using namespace Common::ResourceDataRequest;
namespace UserConfig = Common::User::UserConfig;
namespace UnixTime = Vestra::Utilities::UnixTime;

namespace
{

// What sets one kind of sale apart: its two texts, and the pair of UserConfig functions for its
// last showing. Getter and setter must belong to the same record, or Check would read a time that
// saving doesn't change.
struct SaleKind
{
    const char* titleKey;
    const char* limitKey;
    int (*lastShown)();
    void (*saveShown)(int);
};

std::optional<SaleKind> KindOf(Api::UserMypage::SaleType type)
{
    using SaleType = Api::UserMypage::SaleType;
    switch (type)
    {
    case SaleType::Billing:
        return SaleKind{"MYPAGE_SPECIAL_BILLING_MODAL_TITLE", "MYPAGE_SPECIAL_BILLING_MODAL_REMAINING_TIME_TEXT",
                        &UserConfig::GetSpecialBillingModalLastShowTimestamp,
                        &UserConfig::SetSpecialBillingModalLastShowTimestamp};
    case SaleType::Combinedsale:
        return SaleKind{"MYPAGE_SPECIAL_COMBINED_SALE_MODAL_TITLE",
                        "MYPAGE_SPECIAL_COMBINED_SALE_MODAL_REMAINING_TIME_TEXT",
                        &UserConfig::GetSpecialCombinedSaleModalLastShowTimestamp,
                        &UserConfig::SetSpecialCombinedSaleModalLastShowTimestamp};
    case SaleType::Billing_Card:
        return SaleKind{"MYPAGE_SPECIAL_CARD_SALE_MODAL_TITLE", "MYPAGE_SPECIAL_CARD_SALE_MODAL_REMAINING_TIME_TEXT",
                        &UserConfig::GetSpecialCardSaleModalLastShowTimestamp,
                        &UserConfig::SetSpecialCardSaleModalLastShowTimestamp};
    // Uses the card sale's texts but a record of its own, so showing one of the two doesn't use up
    // the other's turn for the day.
    case SaleType::Billing_Rookie:
        return SaleKind{"MYPAGE_SPECIAL_CARD_SALE_MODAL_TITLE", "MYPAGE_SPECIAL_CARD_SALE_MODAL_REMAINING_TIME_TEXT",
                        &UserConfig::GetSpecialRookieCardSaleModalLastShowTimestamp,
                        &UserConfig::SetSpecialRookieCardSaleModalLastShowTimestamp};
    case SaleType::None: break;
    }
    // Reached for None and for a number outside the enum. There is no default case, so a compiler
    // can warn when a new kind is left out of the switch.
    return std::nullopt;
}

Node BannerButton(Ref<RawImage>& image, Ref<CommonButton>& button, Vec2 size)
{
    return Tappable(RawPicture().Size(size.x, size.y).Into(image)).Name("SaleBanner").Into(button);
}

Node SaleLayout(SpecialSaleModalContentItem& c)
{
    // The text starts empty because the limit differs for each sale; Setup writes it into the
    // copy. The pass below has a fixed message and gives its key here.
    return DialogContent(BannerButton(c.bannerImage, c.bannerImageButton, {560, 280}),
                         Body({}, {.color = Palette::Rose, .align = TextAnchor::MiddleCenter}).Into(c.limitText));
}

Node MonthlyLayout(MonthlySpecialSaleModalContentItem& c)
{
    return DialogContent(BannerButton(c.charaImage, c.bannerImageButton, {300, 300}),
                         Body("MONTHLY_SPECIAL_SALE_MESSAGE", {.align = TextAnchor::MiddleCenter}));
}

}

// The special sale

Node SpecialSaleModalController::Make()
{
    return Build<SpecialSaleModalController>(
        [](SpecialSaleModalController& c) { return Node().Template(c.baseContentObject, Build(SaleLayout)); });
}

bool SpecialSaleModalController::Check(std::int64_t nowTimestamp, SaleType saleType)
{
    const std::optional<SaleKind> kind = KindOf(saleType);
    // Without a kind there is no record to compare, so the sale counts as not due.
    if (!kind)
        return false;
    const DateTime shown = UnixTime::FromUnixTime(kind->lastShown());
    // Compares calendar dates, not elapsed hours. Shown at 23:50, a sale is due again at 00:10,
    // twenty minutes later; shown at 00:10, it is not due at 23:50 that same day. A current time
    // before the last showing also gives false.
    return UnixTime::FromUnixTime(nowTimestamp).Date() > shown.Date();
}

void SpecialSaleModalController::SaveShowModalLog(std::int64_t timestamp, SaleType saleType)
{
    if (const std::optional<SaleKind> kind = KindOf(saleType))
        kind->saveShown(static_cast<int>(timestamp));
}

void SpecialSaleModalController::Show(Action action, Action closeEndAction, SaleType saleType, int remainTime,
                                      std::string type, std::int64_t nowTimestamp, std::string imageFilename)
{
    StartRoutine(Setup(std::move(action), std::move(closeEndAction), saleType, remainTime, std::move(type),
                       nowTimestamp, std::move(imageFilename)));
}

Routine SpecialSaleModalController::Setup(Action action, Action closeEndAction, SaleType saleType, int remainTime,
                                          std::string type, std::int64_t nowTimestamp, std::string imageFilename)
{
    commonUIManager->InputNG();
    const std::optional<SaleKind> kind = KindOf(saleType);
    const std::string title = kind ? languageManager->LocalizeText(kind->titleKey) : std::string();
    // The dialog tells when the sale ends, not how long it lasts: 1700000000 now with 3600 seconds
    // left gives 1700003600. The localised text serves as the date format, so each language sets
    // its own order of day and month.
    const std::string limit =
        kind ? UnixTime::DateTimeToFormat(nowTimestamp + remainTime, languageManager->LocalizeText(kind->limitKey))
             : std::string();
    commonModalController->SetupBegin(ButtonLayout::None, title,
                                      {.showCloseButton = true, .closeEndAction = std::move(closeEndAction)});
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    instantiatedContent->limitText->SetText(limit);
    // Captures the action by copy, because the handler is called after this coroutine and its
    // parameters are gone. The tap's action takes the place of closeEndAction, so only one of the
    // two runs.
    instantiatedContent->bannerImageButton->onClick.Add(this, [this, action] {
        commonUIManager->InputNG();
        commonModalController->Close(action);
    });

    // The home page has the banners loaded already, and keeps them.
    const std::vector<Package> own = packageDataManager->NotLoaded({Package::TextureBanner});
    // The list above must be made before this load, since afterwards the package would count as
    // loaded. It is empty when the page had the banners already, and then the next line unloads
    // nothing.
    co_await packageDataManager->LoadPackageCoroutine({Package::TextureBanner}, {.isAutoUnload = true});
    packageDataManager->UnloadPackage(own, /*isQueue=*/true);
    if (const auto package = packageDataManager->FindPackage<PackageTextureBanner>())
    {
        // A sale without a picture of its own falls back to the banner for its type.
        if (imageFilename.empty())
            co_await package->LoadSpecialAppealBanner(instantiatedContent->bannerImage, type);
        else
            co_await package->LoadBanner(instantiatedContent->bannerImage, imageFilename);
    }
    // Reached even when the package wasn't found: the dialog then opens without its picture, and
    // the close button still leads to closeEndAction.
    commonModalController->Show();
}

// The 30-day pass

Node MonthlySpecialSaleModalController::Make()
{
    return Build<MonthlySpecialSaleModalController>([](MonthlySpecialSaleModalController& c) {
        return Node().Template(c.baseContentObject, Build(MonthlyLayout));
    });
}

bool MonthlySpecialSaleModalController::Check(std::int64_t nowTimestamp)
{
    // The wait is 2592000 / 86400 = 30 full days from the last showing, not a calendar month, and
    // the exact second counts as due. The cast comes before the addition because an int sum could
    // overflow: 2147000000 + 2592000 is 2149592000, above the limit of 2147483647.
    return nowTimestamp >=
           static_cast<std::int64_t>(UserConfig::GetMonthlySpecialSaleModalLastShowTimestamp()) + ReShowTime;
}

void MonthlySpecialSaleModalController::SaveShowModalLog(std::int64_t timestamp)
{
    UserConfig::SetMonthlySpecialSaleModalLastShowTimestamp(static_cast<int>(timestamp));
}

void MonthlySpecialSaleModalController::Show(Action closeEndAction)
{
    StartRoutine(Setup(std::move(closeEndAction)));
}

Routine MonthlySpecialSaleModalController::Setup(Action closeEndAction)
{
    commonUIManager->InputNG();
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText("MONTHLY_SPECIAL_SALE_TITLE"),
                                      {.showCloseButton = true, .closeEndAction = std::move(closeEndAction)});
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    // A tap goes to the shop once the dialog has closed, without running closeEndAction; that one
    // is left to the close button.
    instantiatedContent->bannerImageButton->onClick.Add(this, [this] {
        commonUIManager->InputNG();
        commonModalController->Close([] { Navigation::MonthlySpecialShop::ChangeScene(); });
    });

    const std::vector<Package> own = packageDataManager->NotLoaded({Package::TextureChara});
    // Same order as for the special sale: note what is missing, load, then give back only what
    // this dialog brought in.
    co_await packageDataManager->LoadPackageCoroutine({Package::TextureChara}, {.isAutoUnload = true});
    packageDataManager->UnloadPackage(own, /*isQueue=*/true);
    if (const auto package = packageDataManager->FindPackage<PackageTextureChara>())
        co_await package->LoadTutorialThumbnail(instantiatedContent->charaImage, CharaCd);
    commonModalController->Show();
}

}
