/*
 * Declares the bodies of the three title dialogs and the controller that shows them. The bodies
 * mostly hold references that the layouts fill in, while the controller keeps templates of them
 * and works on the copy made for the dialog on screen. It holds the master data, the titles chosen
 * so far and the filter across these changes of dialog, because a body is replaced each time its
 * dialog is set up.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/UI/Picker/PickerGroup.h"
#include "App/CommonUI/TitleSelection/FilterAndSortTitleInfo.h"
#include "App/CommonUI/TitleSelection/TitlePageList.h"

#include <map>

namespace App::CommonUI::TitleSelection
{

using Title = Common::Api::TitleMst::Title;
using SetIconType = SetTitleFrame::SetIconType;

// The browsing dialog's body. It has no logic of its own; the controller wires the buttons and
// fills the list each time it builds the dialog.
class SelectTitleModalContent : public Component
{
public:
    Ref<CommonButton> _filterAndSortButton;
    Ref<CommonText> _filterAndSortText;
    Ref<CommonButton> _ascDescButton;
    Ref<AtlasImage> _ascDescImage;
    /// Positions one and two.
    std::vector<Ref<SetTitleFrame>> _setTitleFrameList;
    // Holds the pages and frames of the titles below the two positions.
    Ref<TitlePageList> titlePageList;
};

// The body for a single title, used both with the position buttons and without them.
class ConfirmTitleModalContent : public Component
{
public:
    Ref<SetTitleFrame> _setTitleFrame;
    Ref<CommonText> _conditionText;
    /// Not filled.
    Ref<CommonText> _descriptionText;
    // For each position only one of its set and remove buttons is active at a time.
    Ref<CommonButton> _setTitleOneButton;
    Ref<CommonButton> _removeTitleOneButton;
    Ref<CommonButton> _setTitleTwoButton;
    Ref<CommonButton> _removeTitleTwoButton;
    // Hidden as a whole for a locked title and in the view-only dialog.
    Ref<SceneObject> _buttonAreaObject;
};

/// Which titles a list shows: held or not, whose, and in which order.
class FilterAndSortTitleModalContent : public Component
{
public:
    // The placeholder takes the character's number.
    static constexpr char CharaSpriteNameFormat[] = "icon_chara_sort_{0:00}";

    /// A picker for each main character, by code, and one for everyone else.
    void Initialize(const Common::Api::CharaMst& charaMst);
    // Call it after Initialize; the character values are matched to the pickers made there.
    void Setup(int ownedFilter, const std::vector<int>& charaSelectList, int sort);

    int OwnedFilter() const { return _ownedFilterPickerGroup->Index(); }
    int Sort() const { return _sortPickerGroup->Index(); }
    /// [0] for all characters, [-1] for none, else the pickers' numbers in the order chosen; 1001 for everyone else.
    std::vector<int> GetCharaSelectedIndexList() const;

    Ref<PickerGroup> _ownedFilterPickerGroup;
    std::vector<Ref<PickerGroupContentItem>> _ownedFilterPickerList;
    // Stands outside the character group, so OnAllSelectPicker has to keep the two consistent.
    Ref<PickerGroupContentItem> _charaAllSelectPicker;
    Ref<PickerGroup> _charaPickerGroup;
    // The template that the character pickers are copied from.
    Ref<Common::UI::PickerGroupCharaItem> _baseCharaPicker;
    Ref<PickerGroup> _sortPickerGroup;
    std::vector<Ref<PickerGroupContentItem>> _sortPickerList;

private:
    void AddPicker(const std::string& charaCd, int number, const std::string& label);
    void OnAllSelectPicker(bool select, bool isForce);

    Inject<LanguageManager> language;
    // Main characters by number, then the common entry, whose last place carries meaning.
    std::vector<Ref<PickerGroupContentItem>> _charaSelectPickerList;
    std::vector<std::string> _charaCdList;
    // The watches on the "all" button and on the number of characters chosen, renewed by Setup.
    Subscription watches;
};

/// Browses every title, sets one at either profile position, and keeps the list's filter and sort.
/// The collection's title list uses the confirm and the filter dialogs on their own.
class SelectTitleModalController : public Component
{
public:
    // Positions count from one; a frame's index is its position minus one.
    static constexpr int SetNowOne = 1;
    static constexpr int SetNowTwo = 2;
    static constexpr char AscSpriteName[] = "profile_btn_listorder_2";
    static constexpr char DescSpriteName[] = "profile_btn_listorder_1";

    using FinishCallback = std::function<void(const std::string& p1TitleCd, const std::string& p2TitleCd)>;
    using FilterCallback = std::function<void(int ownedFilter, std::vector<int> charaSelectList, int sort)>;

    static Node Make();
    static std::string_view AscDescSpriteName(int ascDescSelect);

    void OpenSelectTitle(Common::Api::CharaMst charaMst, Common::Api::TitleMst titleMst,
                         Common::Api::TitleHolder titleHolder,
                         std::vector<Common::Api::UserStatus::TitleInfo> userTitleInfoList, std::int64_t timestamp,
                         FinishCallback onFinishCallback);
    void OpenConfirmTitleModal(const Title& title, bool isLock, Action onFinishCallback = {});
    void OpenFilterAndSortTitleModal(const Common::Api::CharaMst& charaMst, int ownedFilterSelect,
                                     std::vector<int> charaSelectList, int sortSelect, FilterCallback onFinishCallback);
    void Close(Action endAction = {});

    // The three values come from the cell as it was when the list was last filled.
    void OnClickTitleFrameButton(const Title& title, SetIconType setIconType, bool isLock);
    void OnClickFilterAndSortButton();
    void OnClickAscDescButton();
    void OnClickSelectTitleCloseButton();
    void OnClickConfirmTitleCloseButton() { SelectTitleModalInit(); }
    void OnClickFilterAndSortTitleCloseButton();

    Ref<SelectTitleModalContent> _selectTitleModalContentObject;
    Ref<ConfirmTitleModalContent> _confirmTitleModalContentObject;
    Ref<FilterAndSortTitleModalContent> _filterAndSortTitleModalContentObject;

private:
    void SelectTitleModalInit();
    void UpdateTitleList();
    // Reads the working dictionary, so titles set but not yet sent are included.
    SetIconType IconTypeOf(const std::string& titleCd) const;
    void ConfirmTitleModalInit(const Title& title, SetIconType setIconType, bool isLock);
    void SetupConfirmContent(const Title& title, bool isLock);
    // An empty code removes the title at that position.
    void SetTitleAt(int position, const std::string& titleCd);
    /// The filter-and-sort dialog's pickers read back, which counts as a change of the filter state.
    struct FilterAndSortStatus
    {
        int ownedFilter = 0;
        std::vector<int> charaSelectList;
        int sort = 0;
    };
    FilterAndSortStatus GetFilterAndSortStatus();
    void LoadPicture(Ref<SetTitleFrame> frame, const std::string& imageFilename, SetIconType setIconType, bool isLock);
    Routine SendTitleSet(std::string p1TitleCd, std::string p2TitleCd);

    Inject<ICommonUIManager> _commonUIManager;
    Inject<LanguageManager> _languageManager;
    Inject<CommonModalController> _commonModalController;
    Inject<Common::Manager::PackageLoadImageCacheManager> _packageLoadImageCache;

    // The copies on screen or shown last, as opposed to the templates above; set when a dialog's
    // content is set up.
    Ref<SelectTitleModalContent> _instantiatedSelectTitleModalContent;
    Ref<ConfirmTitleModalContent> _instantiatedConfirmTitleModalContent;
    Ref<FilterAndSortTitleModalContent> _instantiatedFilterAndSortTitleModalContent;
    Common::Api::CharaMst _charaMst;
    Common::Api::TitleMst _titleMst;
    Common::Api::TitleHolder _titleHolder;
    std::int64_t _timestamp = 0;
    FinishCallback _onFinishCallback;
    // The titles as they were on opening, kept unchanged to tell whether anything has to be sent.
    std::vector<Common::Api::UserStatus::TitleInfo> _keepUserTitleInfoList;
    // The working copy, from position to title code, where an empty code means no title.
    std::map<int, std::string> _userTitleInfoDict;
    bool _isFirstOpen = true;
    FilterAndSortTitleInfo filterAndSort;
    // Tells the browsing dialog's closing to save the filter; cleared on each open.
    bool _isFilterAndSortUpdate = false;
};

}

namespace App
{
using CommonUI::TitleSelection::SelectTitleModalController;
}
