#pragma once

#include "App/Common/Api/Response/Banner.h"
#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "Engine/UI/LayoutTypes.h"

namespace App::Shop::MyBirthdayCombinedsale
{

/// One banner of the birthday sale.
class BannerCellItem : public Component
{
public:
    Ref<CommonButton> Button;
    Ref<RawImage> BannerImage;
};

/// The entrance to the sets sold for the player's own birthday: the sale's period and a list of banners, each of which
/// runs its action as coming from the birthday sale.
class MyBirthdayCombinedsaleTopSceneController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char SceneTitle[] = "MYBIRTHDAY_COMBINED_SALE_TOP_TITLE";
        static constexpr char Format[] = "MYBIRTHDAY_COMBINED_SALE_TOP_PERIOD_FORMAT";
        static constexpr char TimeFormat[] = "MYBIRTHDAY_COMBINED_SALE_TOP_PERIOD_TIME_FORMAT";
        static constexpr char NoteModalTitle[] = "MYBIRTHDAY_COMBINED_SALE_TOP_NOTE_MODAL_TITLE";
        static constexpr char NoteModalMessage[] = "MYBIRTHDAY_COMBINED_SALE_TOP_NOTE_MODAL_MESSAGE";
        static constexpr char PositiveButton[] = "YES";
        static constexpr char ExpiredNotSaleError[] = "COMBINED_SALE_SHOP_NOTHING_ERROR";
    };

    /// Where the banners stand in their view, and how far they keep from its right edge.
    struct CellPivot
    {
        Justify justify;
        float rightMargin;
    };

    /// The most banners that are shown centred; more start at the top, clear of the scrollbar.
    static constexpr std::size_t CenterCellRange = 4;
    static constexpr CellPivot CenterCellPivot{Justify::Center, 0};
    static constexpr CellPivot UpperCellPivot{Justify::Start, 16};

    static Node Make();

    /// The layout of a list of that many banners.
    static const CellPivot& PivotOf(std::size_t bannerCount);

    void OnClickSelectButton(const Api::BannerList::BannerInfo& banner);
    void OnNoteButton();
    void ShowMessageModal(const std::string& message, const std::string& title, Action action);

    Ref<BannerCellItem> cellTemplate;
    Ref<SceneObject> cellParent;
    Ref<CommonButton> noteButton;
    Ref<CommonText> scheduleText;
    Ref<SceneObject> viewport;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine AddBanner(Api::BannerList::BannerInfo banner);
    void ArrangeBannerList(std::size_t count);
    std::string PeriodText(std::int64_t time);

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<SystemSoundManager> sound;
    Inject<PackageDataManager> packages;
    Inject<TextModalController> textModal;

    Api::ShopListCombinedsale shopListCombinedSale;
    Api::BannerList bannerList;
};

}
