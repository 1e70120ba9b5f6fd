/*
 * Runs the birthday sale's entrance screen. Initialize loads the picture package, requests the
 * sale and its banners, then either shows a notice that leads back to MyPage or fills in the
 * period and the banner list. Input is blocked from the start and released by the fade-in callback
 * or by the notice. A tap on a banner hands its action to ActionRunner, marked as a birthday
 * action.
 */
#include "App/Shop/MyBirthdayCombinedsale/MyBirthdayCombinedsaleTopSceneController.h"

#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/MyPage.h"
#include "Engine/Data/Strings.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroups.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Shop::MyBirthdayCombinedsale
{

namespace
{

using Banners = Common::ResourceDataRequest::PackageTextureBanner;

constexpr char ShopBgm[] = "1027";
const PackageDataManager::Packages LoadPackageList{Banners::Kind};
/// The weekday's word, which the period leaves out.
constexpr char WeekWord[] = "週";

}

Routine MyBirthdayCombinedsaleTopSceneController::Initialize()
{
    ui->InputNG();
    cellTemplate->Owner()->SetActive(false);
    co_await appSceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true});
    packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);

    Api::MyBirthdayCombinedsaleTopRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.
    shopListCombinedSale = api->Get<Api::ShopListCombinedsale>();
    bannerList = api->Get<Api::BannerList>();
    // The home's tab would stay lit under a notice that the sale has ended.
    footer->SetUp(FooterTab::None);

    if (shopListCombinedSale.combinedsale_list.empty())
    {
        ShowMessageModal(language->LocalizeText(LocalizeKey::ExpiredNotSaleError),
                         language->LocalizeText("ITEM_SHOP_ERROR_TITLE"), [] { Navigation::MyPage::ChangeScene(); });
        co_return;
    }
    // The empty case has returned above, so back() is valid here. With several entries, the period
    // of the last one is shown.
    const auto& sale = shopListCombinedSale.combinedsale_list.back();
    scheduleText->SetText(language->Format(LocalizeKey::Format, PeriodText(sale.start), PeriodText(sale.end)));

    // A running sale without banners shows an empty list.
    const std::vector<Api::BannerList::BannerInfo> banners =
        bannerList.mybirthdaycombinedsale_top.empty() ? std::vector<Api::BannerList::BannerInfo>{}
                                                      : bannerList.mybirthdaycombinedsale_top.front().banner_list;
    // The layout is chosen from the expected count, because no banner has been added yet.
    ArrangeBannerList(banners.size());
    // Waiting for each banner in turn keeps the cells in the order of the list.
    for (const Api::BannerList::BannerInfo& banner : banners)
        co_await AddBanner(banner);

    noteButton->onClick.Set(Bind(this, &MyBirthdayCombinedsaleTopSceneController::OnNoteButton));
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::SceneTitle));
    ui->ShowHeaderFooter();
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    sound->PlayBgm(ShopBgm);
}

// Returns one of the two constants by reference: 4 banners give CenterCellPivot and 5 give
// UpperCellPivot.
const MyBirthdayCombinedsaleTopSceneController::CellPivot& MyBirthdayCombinedsaleTopSceneController::PivotOf(
    std::size_t bannerCount)
{
    return bannerCount <= CenterCellRange ? CenterCellPivot : UpperCellPivot;
}

void MyBirthdayCombinedsaleTopSceneController::ArrangeBannerList(std::size_t count)
{
    const CellPivot& pivot = PivotOf(count);
    // Comparing addresses works only because PivotOf returns the constant itself. If it returned a
    // copy, this would be false for every count.
    const bool isCentred = &pivot == &CenterCellPivot;
    LineOptions& options = cellParent->GetComponent<VerticalLayoutGroup>()->EditOptions();
    options.justify = pivot.justify;
    options.padding.right = pivot.rightMargin;
    // A short list fills the view, so that it sits in its middle.
    Layout::Rebuild(viewport);
    // The view's height is read after the rebuild, so that it is up to date. With 3 banners the
    // list becomes at least as tall as the view; with 6 the minimum is 0 and the right padding 16.
    cellParent->GetComponent<LayoutElement>()->SetMinHeight(isCentred ? viewport->Size().y : 0);
}

// Formats the time in the zone offset given by the API manager, then cuts the week word, so that a
// text with 週六 keeps only 六.
std::string MyBirthdayCombinedsaleTopSceneController::PeriodText(std::int64_t time)
{
    const std::string text = Vestra::Utilities::UnixTime::FromUnixTime(time, api->TimeZoneOffset())
                                 .ToString(language->LocalizeText(LocalizeKey::TimeFormat));
    return Strings::Replace(text, WeekWord, "");
}

// Takes the banner by value, since the coroutine suspends while the picture loads and the click
// handler needs the data long after that.
Routine MyBirthdayCombinedsaleTopSceneController::AddBanner(Api::BannerList::BannerInfo banner)
{
    const Ref<BannerCellItem> cell = Instantiate(cellTemplate, cellParent);
    cell->Owner()->SetActive(true);
    // Hidden until its picture has loaded, so that no blank image shows in the meantime.
    cell->BannerImage->SetEnabled(false);
    if (const auto pictures = packages->FindPackage<Banners>())
        co_await pictures->LoadBanner(cell->BannerImage, banner.image_filename);
    // The cell may have been destroyed during the wait, so it is tested again before use.
    if (!cell)
        co_return;
    cell->BannerImage->SetEnabled(true);
    cell->Button->onClick.Add(this, Guard(this, [this, banner] { OnClickSelectButton(banner); }));
}

void MyBirthdayCombinedsaleTopSceneController::OnClickSelectButton(const Api::BannerList::BannerInfo& banner)
{
    // The banner is const and its stored action has to stay unmarked, so the flag is set on a
    // copy.
    Api::ActionParameter action = banner.action_runner_info;
    action.IsBirthday = true;
    Common::Actions::ActionRunner::Run(action, this);
}

void MyBirthdayCombinedsaleTopSceneController::OnNoteButton()
{
    textModal->ShowMessage(ModalSize::Middle, language->LocalizeText(LocalizeKey::NoteModalTitle),
                           language->LocalizeText(LocalizeKey::NoteModalMessage), {},
                           {.alignment = TextAnchor::UpperLeft});
}

// Takes the message before the title, the reverse of the order textModal expects. It also releases
// the input that Initialize blocked, as the player could not press the button otherwise.
void MyBirthdayCombinedsaleTopSceneController::ShowMessageModal(const std::string& message, const std::string& title,
                                                                Action action)
{
    textModal->ShowMessageOneButton(ModalSize::Small, title, message,
                                    language->LocalizeText(LocalizeKey::PositiveButton), std::move(action));
    ui->InputOK();
}

}
