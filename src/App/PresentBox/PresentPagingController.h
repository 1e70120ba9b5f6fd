#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/PresentBox/PresentBoxListCellData.h"
#include "Vestra/CommonUI/Views/PagingViewController.h"

namespace App::PresentBox
{

class ConfirmReceiptModalController;
class PresentListViewController;

/// One page: up to a hundred presents.
struct PresentPagingData
{
    std::vector<PresentBoxListCellData> List;
};

class PresentPagingViewCell : public Vestra::CommonUI::PagingViewCell<PresentPagingData>
{
public:
    void UpdateContent(const PresentPagingData& page) override;

    Ref<PresentListViewController> ListViewController;
};

enum class FilterType
{
    All,
    Limited
};

/// The pages into which a list of presents is cut.
std::vector<PresentPagingData> PreparePages(const std::vector<PresentBoxListCellData>& list);
/// Those shown under the filter, in the same order.
std::vector<PresentBoxListCellData> Filtered(const std::vector<PresentBoxListCellData>& list, FilterType filter);

/// The presents of one tab, filtered and cut into pages. A tapped present asks to be received.
class PresentPagingController : public Vestra::CommonUI::PagingViewController<PresentPagingData>
{
public:
    using RequestReceiveDelegate = std::function<void(const PresentBoxListCellData&)>;

    static constexpr std::size_t ListMaxCountPerPage = 100;
    static constexpr char PushReceiveButtonSeCode[] = "2503";

    void LoadData();
    void Sort(FilterType filter) { ApplyFilter(filter, /*isForced=*/false); }
    void ReloadContentsWrapper() { ApplyFilter(FilterType::All, /*isForced=*/true); }
    void OnButtonClick(const PresentBoxListCellData& entry);
    void CheckMaxLimit() {}
    bool IsFilter() const { return filterType == FilterType::Limited; }

    void OnClickFilterAll() { Sort(FilterType::All); }
    void OnClickFilterLimited() { Sort(FilterType::Limited); }

    int itemType = -1;
    std::vector<PresentBoxListCellData> ListDataSource;
    std::vector<PresentBoxListCellData> ListData;
    FilterType filterType = FilterType::All;
    RequestReceiveDelegate MRequestReceiveDelegate;

    Ref<CommonButton> filterAllButton;
    Ref<CommonButton> filterLimitedButton;
    Ref<SceneObject> cellBackground;
    Ref<CommonText> emptyText;
    /// What holds the empty text.
    Ref<SceneObject> emptyObject;
    /// The history hides the filters, as nothing it lists has a limit.
    Ref<SceneObject> filterRow;
    /// Set by the screen; with none, a tap does nothing.
    Ref<ConfirmReceiptModalController> confirmReceiptModal;

private:
    void ApplyFilter(FilterType filter, bool isForced);
    void PreparePagingData();
    void SetFilterButtons();

    Inject<SystemSoundManager> sound;
};

Node PresentPagingLayout(PresentPagingController& c);

}
