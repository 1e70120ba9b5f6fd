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

/// The switch of the avatar tab's declutter mode.
class DeclutterToggleButtonController : public Component
{
public:
    static constexpr char PresentDeclutterOn[] = "PRESENT_DECLUTTER_ON";
    static constexpr char PresentDeclutterOff[] = "PRESENT_DECLUTTER_OFF";
    static constexpr char CommonButtonSubResetOnName[] = "common_button_sub_reset_on";
    static constexpr char CommonButtonSubOnName[] = "common_button_sub_on";

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    Ref<CommonButton> Button() const { return button; }

    Ref<CommonButton> button;

private:
    bool isSelected = false;
    Inject<LanguageManager> language;
};

/// The presents of one tab, filtered and cut into pages. A tapped present asks to be received; on the avatar tab the
/// declutter mode chooses presents to sell instead.
class PresentPagingController : public Vestra::CommonUI::PagingViewController<PresentPagingData>
{
public:
    using RequestReceiveDelegate = std::function<void(const PresentBoxListCellData&)>;

    static constexpr std::size_t ListMaxCountPerPage = 100;
    /// The tab whose presents can be sold.
    static constexpr int AvatarTab = 2;
    static constexpr char PushReceiveButtonSeCode[] = "2503";

    void LoadData();
    void Sort(FilterType filter) { ApplyFilter(filter, /*isForced=*/false); }
    void ReloadContentsWrapper() { ApplyFilter(FilterType::All, /*isForced=*/true); }
    void OnButtonClick(const PresentBoxListCellData& entry);
    void CheckMaxLimit() {}
    bool IsFilter() const { return filterType == FilterType::Limited; }

    bool IsDeclutterMode() const { return isDeclutterMode; }
    void SetDeclutterMode(bool value);
    void OnDeclutterCheckButtonClick(const PresentBoxListCellData& entry);
    /// The first hundred shown, the first page.
    void EnableAllDeclutterCheckStatus();
    void DisableAllDeclutterCheckStatus();
    /// Draws the entries anew, on the page that shows: a hidden tab draws nothing.
    void RedrawPages();
    void DeclutterModeOnEvent() { RedrawPages(); }
    void DeclutterModeOffEvent() { RedrawPages(); }
    /// The shown entries chosen for sale, in list order.
    std::vector<PresentBoxListCellData> DeclutterSelection() const;

    void OnClickFilterAll() { Sort(FilterType::All); }
    void OnClickFilterLimited() { Sort(FilterType::Limited); }

    int itemType = -1;
    std::vector<PresentBoxListCellData> ListDataSource;
    std::vector<PresentBoxListCellData> ListData;
    FilterType filterType = FilterType::All;
    RequestReceiveDelegate MRequestReceiveDelegate;
    /// Whether some shown entry is chosen for sale, after each change of the choice.
    std::function<void(bool)> onDeclutterSelectionChanged;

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
    /// Shown on the avatar tab only.
    Ref<DeclutterToggleButtonController> declutterToggle;

private:
    void ApplyFilter(FilterType filter, bool isForced);
    void PreparePagingData();
    void SetFilterButtons();
    void NotifySelection();
    bool isDeclutterMode = false;

    Inject<SystemSoundManager> sound;
};

Node PresentPagingLayout(PresentPagingController& c);

}
