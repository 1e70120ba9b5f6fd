/*
 * Fills one row of a notice list, for public posts with a category and perhaps a banner, or for
 * private posts with text alone. Init writes the heading, picks a title layout and hides that
 * layout's banner image; OnStart then loads the banner into the same layout. Init has to run
 * before OnStart, which reads the banner code and the selected layout that Init left behind.
 * Whether a row counts as new is kept nowhere but in the active state of its new mark.
 */
#include "App/CommonUI/News/NoticeCell.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::News
{

void NoticeHeading::Init(const Post& post)
{
    using Category = Api::NewsList::NewsType;
    // A category that is neither Event nor Important falls to Other, so an unknown one still gets
    // an icon.
    const NewsType type = post.category == Category::Event       ? NewsType::Event
                          : post.category == Category::Important ? NewsType::Important
                                                                 : NewsType::Other;
    categoryIcon->SetIndex(static_cast<int>(type));
    Show(post.started_at, !post.Readed());
}

void NoticeHeading::Init(const PrivatePost& post, bool isNew)
{
    categoryIcon->SetActive(false);
    Show(post.started_at, isNew);
}

void NoticeHeading::Show(std::int64_t startedAt, bool isNew)
{
    using namespace Vestra::Utilities::UnixTime;
    dateText->SetText(ToCalendarDateTimeString(FromUnixTime(startedAt)));
    newMark->SetActive(isNew);
}

void NoticeCell::Init(const Post& post, Action onClick)
{
    postId = post.id;
    bannerCd = post.banner_cd;
    heading->Init(post);
    const TitleType withBanner = post.NoTitleFlg() ? TitleType::OnlyBanner : TitleType::BannerText;
    // An empty banner code wins over the no-title flag, so a post without a banner shows its text
    // even when the flag is set. With a code, the flag decides between OnlyBanner and BannerText.
    ShowTitle(bannerCd.empty() ? TitleType::OnlyText : withBanner, post.title);
    detailButton->onClick.Set(std::move(onClick));
}

void NoticeCell::Init(const PrivatePost& post, Action onClick)
{
    heading->Init(post, !post.ReadFlg());
    ShowTitle(TitleType::OnlyText, post.title);
    detailButton->onClick.Set(std::move(onClick));
}

NoticeTitle& NoticeCell::Title() const
{
    // Follows the current selection, so it answers for the layout last set by ShowTitle.
    return *titleSwitch->GetSelect()->GetComponent<NoticeTitle>();
}

void NoticeCell::ShowTitle(TitleType type, const std::string& title)
{
    titleSwitch->SetIndex(static_cast<int>(type));
    if (Title().titleText)
        Title().titleText->SetText(title);
    // Hidden until OnStart's load delivers a texture, so a missing or late banner shows no blank
    // image.
    if (Title().bannerImage)
        Title().bannerImage->SetActive(false);
}

void NoticeCell::OnStart()
{
    const auto banners = packages->FindPackage<Common::ResourceDataRequest::PackageTextureBanner>();
    // Rows of private posts leave here, as their Init never sets a banner code.
    if (bannerCd.empty() || !banners)
        return;
    // Taken by value into the callback, which may run long after this method has returned.
    const Ref<RawImage> image = Title().bannerImage;
    const auto show = [image](TexturePtr texture) {
        image->SetTexture(std::move(texture));
        image->SetActive(true);
    };
    // Not on the cell, whose routines end when another tab is chosen.
    packages->StartRoutine(
        banners->LoadBannerByBannerCd(std::function<void(TexturePtr)>(Guard(image, show)), bannerCd));
}

bool NoticeCell::IsNew() const
{
    return heading->newMark->IsActive();
}

void NoticeCell::HideNewMark()
{
    heading->newMark->SetActive(false);
}

}
