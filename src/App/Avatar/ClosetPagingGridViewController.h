#pragma once

#include "App/Avatar/AvatarDataManager.h"

namespace App::Common::UI
{
class ListPickerModalController;
}

namespace App::Avatar
{

class ClosetGridViewInPagingViewController;

/// The items of one page.
struct ClosetPagingGridViewData
{
    std::vector<UserAvatarItemPtr> gridList;

    const std::vector<UserAvatarItemPtr>& GetData() const { return gridList; }
    void SetData(std::vector<UserAvatarItemPtr> data) { gridList = std::move(data); }
};

/// The pages of one tab, one shown at a time; the page buttons go round.
class ClosetPageScrollViewController : public Component
{
public:
    void Init(std::vector<ClosetPagingGridViewData> pages);
    void SelectPage(int page);
    void DisplayPage();
    void OnClickPrevPage();
    void OnClickNextPage();

    /// Both go round, so both work whenever there is more than one page.
    Ref<CommonButton> prevPageButton;
    Ref<CommonButton> nextPageButton;
    Ref<CommonText> pageText;
    Ref<ClosetGridViewInPagingViewController> closetGridViweInPagingViewController;
    Ref<ScrollRect> scroll;
    int index = -1;
    int pageCount = 0;
    std::vector<ClosetPagingGridViewData> items;

private:
    void ShowPageButtons();

    Inject<LanguageManager> languageManager;
};

/// One tab of the closet: the items of one avatar type, narrowed by a category and cut into pages of a hundred.
class ClosetPagingGridViewController : public Component
{
public:
    static constexpr char FilterAllKey[] = "AVATAR_CLOSET_FILTER_ALL";
    static constexpr char FilterButtonKey[] = "AVATAR_CLOSET_FILTER";
    static constexpr char FilterModalTitleKey[] = "AVATAR_CLOSET_FILTER_MODAL_TITLE";

    /// The pages of a list.
    static std::vector<ClosetPagingGridViewData> Pages(const std::vector<UserAvatarItemPtr>& items);

    void InitFilter(const std::string& type);
    void ShowFilterModal();
    void OnSelectFilter(int index);
    void Filter();
    void PreparePagingData();
    /// Empties the page's grid.
    void ReleaseContent();
    /// Filters again when the tab has items.
    void ReloadData();

    /// Sorted by the scene.
    std::vector<UserAvatarItemPtr> GridDataSource;
    std::vector<UserAvatarItemPtr> gridData;
    std::string avatarType;
    int filterIndex = 0;
    std::string filterValue;
    std::vector<std::string> filterKeyList;
    std::vector<std::string> filterValueList;
    Ref<Common::UI::ListPickerModalController> pickerModal;
    Ref<ClosetPageScrollViewController> closetPageScrollView;
    Ref<CommonText> filterButtonText;
    Ref<SceneObject> noAvatarObject;
    Ref<CommonText> noAvatarText;
    std::string noAvatarMessageKey;

private:
    Inject<LanguageManager> languageManager;
};

}
