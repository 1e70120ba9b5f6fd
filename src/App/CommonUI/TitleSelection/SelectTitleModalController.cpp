/*
 * Runs the dialogs that browse titles, set one at either of two profile positions, and choose the
 * list's filter and sort. OpenSelectTitle fills a dictionary from position to title code, and
 * SelectTitleModalInit builds the browsing dialog from it. The confirm and filter dialogs change
 * only the dictionary or the filter in memory, then return through SelectTitleModalInit; saving
 * and sending wait until the browsing dialog closes. One modal controller shows them all, so a
 * dialog closes before the next is set up, in the order SetupBegin, SetupViewContent, Show. The
 * filter body translates between stored character values and picker positions.
 */
#include "App/CommonUI/TitleSelection/SelectTitleModalController.h"

#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Engine/Core/Stream.h"
#include "Engine/Data/Numbers.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::CommonUI::TitleSelection
{

namespace
{

constexpr char CommonCharaLabelKey[] = "MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_CATEGORY_CHARA_FILTER_COMMON";
// The code has to parse as a number, since the result is dereferenced when the program starts.
const int CommonCharaNumber = *ParseInt(Common::Api::CharaMst::CommonCharaCd);

}

// The filter-and-sort body

void FilterAndSortTitleModalContent::Initialize(const Common::Api::CharaMst& charaMst)
{
    // A repeated call starts afresh: the list is emptied first, so it never holds a picker that is
    // already destroyed.
    for (const auto& picker : std::exchange(_charaSelectPickerList, {}))
        DestroyImmediate(picker->Owner());
    _charaCdList.clear();

    std::vector<Common::Api::CharaMst::Chara> charas;
    // Only main characters get a picker of their own; the others share the common one added last.
    std::ranges::copy_if(charaMst.chara_mst_list, std::back_inserter(charas),
                         [](const auto& chara) { return chara.type == Common::Api::CharaMst::CharaType::Main; });
    // A code that is not a number counts as 0 and so sorts to the front; the stable sort keeps the
    // master's order among equal numbers.
    const auto numberOf = [](const auto& chara) { return ParseInt(chara.chara_cd).value_or(0); };
    std::ranges::stable_sort(charas, {}, numberOf);
    for (const auto& chara : charas)
        AddPicker(chara.chara_cd, numberOf(chara), chara.chara_name);
    // This must stay the last picker. Setup and GetCharaSelectedIndexList recognise the common
    // entry by its being at the end of the list.
    AddPicker(Common::Api::CharaMst::CommonCharaCd, CommonCharaNumber, language->LocalizeText(CommonCharaLabelKey));
    // The template is hidden only after the copies are made; AddPicker activates each copy itself.
    _baseCharaPicker->Owner()->SetActive(false);
}

// Sets the picture on the template before copying it, so that the copy starts with the right
// sprite. The picker list and the code list grow together, and the same index means the same
// character in both.
void FilterAndSortTitleModalContent::AddPicker(const std::string& charaCd, int number, const std::string& label)
{
    _baseCharaPicker->image->SetSpriteName(Format(CharaSpriteNameFormat, number));
    const auto entry = Instantiate(_baseCharaPicker, _charaPickerGroup->Owner());
    entry->Owner()->SetActive(true);
    entry->Owner()->SetName("Chara" + charaCd);
    entry->contentItem->button->SetText(label);
    _charaSelectPickerList.push_back(entry->contentItem);
    _charaCdList.push_back(charaCd);
}

// Restores a stored choice into the pickers. It needs the pickers that Initialize made, because
// character values are turned into positions in their list.
void FilterAndSortTitleModalContent::Setup(int ownedFilter, const std::vector<int>& charaSelectList, int sort)
{
    // Drops the watches of an earlier Setup, which would otherwise react alongside the new ones.
    watches.Dispose();
    watches = Subscription::For(this);
    _ownedFilterPickerGroup->Initialize(_ownedFilterPickerList, {.firstSelect = ownedFilter});

    const Ref<CommonButton> all = _charaAllSelectPicker->button;
    // A tap can only switch "all" on. When it is already on, OnAllSelectPicker returns early, so
    // tapping again does not clear it.
    all->onClick.Set(Bind(this, &FilterAndSortTitleModalContent::OnAllSelectPicker, true, false));
    // The check mark shows while the button is held down, and after release stays only if the
    // button is selected.
    Watch([all] { return all->ButtonIsPressed(); }).Connect(watches, [this, all](bool isPressed) {
        _charaAllSelectPicker->checkObj->ChangeSelect(isPressed || all->IsSelected());
    });

    // An empty list means the same as a list that starts with 0: all characters.
    const bool isEveryone = charaSelectList.empty() || charaSelectList.front() == FilterAndSortTitleInfo::SelectedAll;
    std::vector<int> positions;
    // A stored -1 leaves the positions empty without switching "all" on, which keeps "none" apart
    // from "all".
    if (!isEveryone && charaSelectList.front() != FilterAndSortTitleInfo::Unselected)
        for (const int value : charaSelectList)
            positions.push_back(value == CommonCharaNumber ? static_cast<int>(_charaSelectPickerList.size()) - 1
                                                           : value - FilterAndSortTitleInfo::SelectedBaseChara);
    // The stored record may hold any number, so positions outside the list are dropped: with 20
    // pickers, a value of 50 gives 49 and is removed.
    std::erase_if(positions,
                  [this](int position) { return position < 0 || position >= std::ssize(_charaSelectPickerList); });
    _charaPickerGroup->Initialize(_charaSelectPickerList, {.firstSelectList = positions, .isMultiSelect = true});
    // Keeps "all" in step with the characters: choosing the first one switches it off, and
    // clearing the last one switches it on again.
    Watch([this] { return _charaPickerGroup->IndexList().size(); }).Connect(watches, [this](std::size_t count) {
        OnAllSelectPicker(count == 0, false);
    });
    // Forced, because the button may already report the wanted state while the check mark and the
    // pickers have yet to be brought in line.
    OnAllSelectPicker(isEveryone, true);

    _sortPickerGroup->Initialize(_sortPickerList, {.firstSelect = sort});
}

// Sets the button and its check mark together, and clears the character pickers when "all" goes
// on. Switching it off leaves the characters as they are, since that happens when one has just
// been chosen.
void FilterAndSortTitleModalContent::OnAllSelectPicker(bool select, bool isForce)
{
    // Also ends the round trip with the count watch: clearing the pickers brings the count to 0,
    // which asks for "all" again and stops here.
    if (_charaAllSelectPicker->button->IsSelected() == select && !isForce)
        return;
    _charaAllSelectPicker->button->SetIsSelected(select);
    _charaAllSelectPicker->checkObj->SetIsSelected(select);
    if (select)
        _charaPickerGroup->SelectPicker(PickerGroup::Unselected, true);
}

// The reverse of the mapping in Setup: positions 0 and 2 give 1 and 3, and the last position gives
// the common number.
std::vector<int> FilterAndSortTitleModalContent::GetCharaSelectedIndexList() const
{
    std::vector<int> values;
    for (const int position : _charaPickerGroup->IndexList())
        values.push_back(position == std::ssize(_charaSelectPickerList) - 1
                             ? CommonCharaNumber
                             : position + FilterAndSortTitleInfo::SelectedBaseChara);
    // The result is never empty. With no character chosen, the "all" button decides between [0]
    // and [-1].
    if (values.empty())
        values.push_back(_charaAllSelectPicker->button->IsSelected() ? FilterAndSortTitleInfo::SelectedAll
                                                                     : FilterAndSortTitleInfo::Unselected);
    return values;
}

// The dialogs

std::string_view SelectTitleModalController::AscDescSpriteName(int ascDescSelect)
{
    // Any number other than Desc, an unknown stored one included, shows the ascending sprite.
    return ascDescSelect == static_cast<int>(AscDescType::Desc) ? DescSpriteName : AscSpriteName;
}

// Starts a new round of editing. The dictionary is the working copy that the dialogs change, and
// the kept list is what it is compared with on closing.
void SelectTitleModalController::OpenSelectTitle(Common::Api::CharaMst charaMst, Common::Api::TitleMst titleMst,
                                                 Common::Api::TitleHolder titleHolder,
                                                 std::vector<Common::Api::UserStatus::TitleInfo> userTitleInfoList,
                                                 std::int64_t timestamp, FinishCallback onFinishCallback)
{
    _userTitleInfoDict.clear();
    for (const auto& info : userTitleInfoList)
        _userTitleInfoDict[info.position] = info.title_cd;
    // Moved only after the loop above has read it.
    _keepUserTitleInfoList = std::move(userTitleInfoList);
    _isFilterAndSortUpdate = false;
    if (std::exchange(_isFirstOpen, false))
    {
        _charaMst = std::move(charaMst);
        _titleMst = std::move(titleMst);
        _titleHolder = std::move(titleHolder);
        _timestamp = timestamp;
        _onFinishCallback = std::move(onFinishCallback);
        // The stored filter is read on the first open only; later opens go on with the one in
        // memory.
        filterAndSort = FilterAndSortTitleInfo::Load();
    }
    SelectTitleModalInit();
}

// Builds the browsing dialog anew from the dictionary and the filter. The other dialogs return
// here, so whatever they changed shows without further updating.
void SelectTitleModalController::SelectTitleModalInit()
{
    _commonModalController->SetupBegin(
        ButtonLayout::None, _languageManager->LocalizeText("MY_PROFILE_SELECT_TITLE_MODAL_TITLE"),
        {.showCloseButton = true, .closeAction = Guard(this, [this] {
                                      // The handler is passed to Close as its end action, so that
                                      // the filter is saved and the titles sent as part of
                                      // closing.
                                      _commonModalController->Close(
                                          Bind(this, &SelectTitleModalController::OnClickSelectTitleCloseButton));
                                  })});
    const auto content = _instantiatedSelectTitleModalContent =
        _commonModalController->SetupViewContent(ModalSize::Large, _selectTitleModalContentObject);

    for (const auto& [position, titleCd] : _userTitleInfoDict)
    {
        // A position beyond the two frames, or a title that the master lacks, shows nothing.
        const Title* title = _titleMst.GetByTitleCd(titleCd);
        // Positions count from one, so with two frames position 3 is skipped. This test must come
        // before the picture is loaded, because it rules out a null title there.
        if (position < SetNowOne || position > std::ssize(content->_setTitleFrameList) || (!titleCd.empty() && !title))
            continue;
        const auto& frame = content->_setTitleFrameList[static_cast<std::size_t>(position) - 1];
        // An empty code is a position without a title, and its frame is set with no picture.
        if (titleCd.empty())
            frame->Set(nullptr, {}, SetIconType::None, false, false);
        else
            LoadPicture(frame, title->image_filename, static_cast<SetIconType>(position), false);
    }

    content->_filterAndSortButton->onClick.Add(Guard(this, [this] {
        _commonModalController->Close(Bind(this, &SelectTitleModalController::OnClickFilterAndSortButton));
    }));
    content->_filterAndSortText->SetText(_languageManager->LocalizeText(SortLabelKey(filterAndSort.sort_select_index)));
    content->_ascDescButton->onClick.Add(Bind(this, &SelectTitleModalController::OnClickAscDescButton));
    UpdateTitleList();
    _commonModalController->Show();
}

// Runs when the dialog is built and when the order is turned. Handing over the titles again puts
// the list back on its first page.
void SelectTitleModalController::UpdateTitleList()
{
    const auto& content = _instantiatedSelectTitleModalContent;
    content->_ascDescImage->SetSpriteName(AscDescSpriteName(filterAndSort.asc_desc_select_index));
    content->titlePageList->SetTitles(
        TitleListFilterAndSort(_titleMst, _titleHolder, filterAndSort, _timestamp), [this](const Title& title) {
            // A title in the list that the player does not hold is shown locked, and the confirm
            // dialog then offers no buttons for it.
            const bool isLock = !_titleHolder.GetByTitleCd(title.title_cd);
            // The icon can be captured for the tap, because a change of position rebuilds the
            // dialog and with it the cells.
            const SetIconType iconType = IconTypeOf(title.title_cd);
            return TitlePageList::Cell{.setIconType = iconType,
                                       .isLock = isLock,
                                       .onClick = Guard(this, [this, title, iconType, isLock] {
                                           _commonModalController->Close(Guard(this, [this, title, iconType, isLock] {
                                               OnClickTitleFrameButton(title, iconType, isLock);
                                           }));
                                       })};
        });
}

// Compares a code with both positions. With "A" at one and two the answer is Both; with "A" at one
// and "B" at two, "A" gives One and a third code gives None.
SetIconType SelectTitleModalController::IconTypeOf(const std::string& titleCd) const
{
    const auto at = [&](int position) {
        const auto found = _userTitleInfoDict.find(position);
        return found != _userTitleInfoDict.end() && found->second == titleCd;
    };
    const bool one = at(SetNowOne);
    const bool two = at(SetNowTwo);
    return one && two ? SetIconType::Both : one ? SetIconType::One : two ? SetIconType::Two : SetIconType::None;
}

// Shows a title's picture in a frame without a tap action. The frame keeps its inactive colour
// until the texture arrives, and the callback is tied to the frame, since the dialog can be
// rebuilt while the picture is loading.
void SelectTitleModalController::LoadPicture(Ref<SetTitleFrame> frame, const std::string& imageFilename,
                                             SetIconType setIconType, bool isLock)
{
    frame->SetInactiveColor();
    _packageLoadImageCache->LoadTexture<Common::ResourceDataRequest::PackageTextureTitle>(
        Guard(frame,
              [frame, setIconType, isLock](TexturePtr texture) {
                  frame->Set(std::move(texture), {}, setIconType, isLock, false);
                  frame->SetActiveColor();
              }),
        Common::ResourceDataRequest::PackageTextureTitle::GetImagePath(imageFilename));
}

void SelectTitleModalController::OnClickTitleFrameButton(const Title& title, SetIconType setIconType, bool isLock)
{
    ConfirmTitleModalInit(title, setIconType, isLock);
}

// The part that both confirm dialogs share. It belongs between SetupBegin and Show, and it stores
// the content that its callers go on to adjust.
void SelectTitleModalController::SetupConfirmContent(const Title& title, bool isLock)
{
    const auto content = _instantiatedConfirmTitleModalContent =
        _commonModalController->SetupViewContent(ModalSize::Middle, _confirmTitleModalContentObject);
    LoadPicture(content->_setTitleFrame, title.image_filename, SetIconType::None, isLock);
    content->_conditionText->SetText(title.get_situation);
}

// The view-only form, for use outside the browsing dialog: it has no set or remove buttons, and
// the callback is handed over as the close's end action.
void SelectTitleModalController::OpenConfirmTitleModal(const Title& title, bool isLock, Action onFinishCallback)
{
    _commonModalController->SetupBegin(ButtonLayout::None,
                                       _languageManager->LocalizeText("MY_PROFILE_CONFIRM_TITLE_MODAL_TITLE"),
                                       {.showCloseButton = true, .closeEndAction = std::move(onFinishCallback)});
    SetupConfirmContent(title, isLock);
    _instantiatedConfirmTitleModalContent->_buttonAreaObject->SetActive(false);
    _commonModalController->Show({.isFit = true});
}

// The form reached from the browsing dialog, where closing leads back to the list. For each
// position it shows either the set or the remove button, depending on whether the title is there
// now.
void SelectTitleModalController::ConfirmTitleModalInit(const Title& title, SetIconType setIconType, bool isLock)
{
    _commonModalController->SetupBegin(
        ButtonLayout::None, _languageManager->LocalizeText("MY_PROFILE_CONFIRM_TITLE_MODAL_TITLE"),
        {.showCloseButton = true, .closeAction = Guard(this, [this] {
                                      _commonModalController->Close(
                                          Bind(this, &SelectTitleModalController::OnClickConfirmTitleCloseButton));
                                  })});
    SetupConfirmContent(title, isLock);
    const auto& content = _instantiatedConfirmTitleModalContent;
    content->_buttonAreaObject->SetActive(!isLock);
    // Both counts for either position, so a title set twice gets two remove buttons.
    const bool isOne = setIconType == SetIconType::One || setIconType == SetIconType::Both;
    const bool isTwo = setIconType == SetIconType::Two || setIconType == SetIconType::Both;
    // Takes the code by value, as the binding has to outlast this call. With icon One, the buttons
    // shown are "remove one" and "set two".
    const auto wire = [this](const Ref<CommonButton>& button, bool isShown, int position, std::string titleCd) {
        button->Owner()->SetActive(isShown);
        button->onClick.Add(Bind(this, &SelectTitleModalController::SetTitleAt, position, std::move(titleCd)));
    };
    wire(content->_setTitleOneButton, !isOne, SetNowOne, title.title_cd);
    // Removing is setting an empty code, so both kinds of button share SetTitleAt.
    wire(content->_removeTitleOneButton, isOne, SetNowOne, "");
    wire(content->_setTitleTwoButton, !isTwo, SetNowTwo, title.title_cd);
    wire(content->_removeTitleTwoButton, isTwo, SetNowTwo, "");
    _commonModalController->Show({.isFit = true});
}

// Changes the working copy only. The other position is left alone, so one title may stand at both.
void SelectTitleModalController::SetTitleAt(int position, const std::string& titleCd)
{
    _userTitleInfoDict[position] = titleCd;
    _commonModalController->Close(Bind(this, &SelectTitleModalController::SelectTitleModalInit));
}

void SelectTitleModalController::OnClickFilterAndSortButton()
{
    // The dialog gets a copy of the character list and leaves the order of sorting alone, which
    // has its own button.
    OpenFilterAndSortTitleModal(_charaMst, filterAndSort.owned_filter_select_index, filterAndSort.chara_select_list,
                                filterAndSort.sort_select_index, [this](int owned, std::vector<int> charas, int sort) {
                                    filterAndSort.owned_filter_select_index = owned;
                                    filterAndSort.chara_select_list = std::move(charas);
                                    filterAndSort.sort_select_index = sort;
                                    _isFilterAndSortUpdate = true;
                                    SelectTitleModalInit();
                                });
}

// Also works without the browsing dialog: it takes the choices as arguments and hands the new ones
// to the callback, leaving the stored filter alone.
void SelectTitleModalController::OpenFilterAndSortTitleModal(const Common::Api::CharaMst& charaMst,
                                                             int ownedFilterSelect, std::vector<int> charaSelectList,
                                                             int sortSelect, FilterCallback onFinishCallback)
{
    _isFilterAndSortUpdate = false;
    _commonModalController->SetupBegin(
        ButtonLayout::None, _languageManager->LocalizeText("MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_TITLE"),
        {.showCloseButton = true, .closeAction = Guard(this, [this, onFinishCallback = std::move(onFinishCallback)] {
                                      // The pickers are read before closing, while the dialog's
                                      // content is sure to exist; the end action works from this
                                      // copy.
                                      const FilterAndSortStatus status = GetFilterAndSortStatus();
                                      _commonModalController->Close(Guard(this, [onFinishCallback, status] {
                                          if (onFinishCallback)
                                              onFinishCallback(status.ownedFilter, status.charaSelectList, status.sort);
                                      }));
                                  })});
    const auto content = _instantiatedFilterAndSortTitleModalContent =
        _commonModalController->SetupViewContent(ModalSize::Large, _filterAndSortTitleModalContentObject);
    // Initialize has to come before Setup, which selects among the pickers it makes.
    content->Initialize(charaMst);
    content->Setup(ownedFilterSelect, charaSelectList, sortSelect);
    _commonModalController->Show();
}

// Reading the pickers marks the filter as updated even when the choices are the same as before.
SelectTitleModalController::FilterAndSortStatus SelectTitleModalController::GetFilterAndSortStatus()
{
    const auto& content = _instantiatedFilterAndSortTitleModalContent;
    _isFilterAndSortUpdate = true;
    return {content->OwnedFilter(), content->GetCharaSelectedIndexList(), content->Sort()};
}

void SelectTitleModalController::Close(Action endAction)
{
    _commonModalController->Close(std::move(endAction));
}

void SelectTitleModalController::OnClickAscDescButton()
{
    // Marks the filter for saving when the browsing dialog closes.
    _isFilterAndSortUpdate = true;
    int& order = filterAndSort.asc_desc_select_index;
    // Turns 0 into 1 and 1 into 0. Another stored number is left as it is, since 1 minus it would
    // be just as unknown.
    if (order == static_cast<int>(AscDescType::Asc) || order == static_cast<int>(AscDescType::Desc))
        order = 1 - order;
    UpdateTitleList();
}

void SelectTitleModalController::OnClickFilterAndSortTitleCloseButton()
{
    SelectTitleModalInit();
}

// Saves the filter and sends the titles independently of each other: a new filter alone sends no
// request.
void SelectTitleModalController::OnClickSelectTitleCloseButton()
{
    if (_isFilterAndSortUpdate)
        filterAndSort.Save();
    // Compares with the titles as they were on opening, so a title that was replaced and then put
    // back causes no request.
    const bool isChanged = std::ranges::any_of(_keepUserTitleInfoList, [this](const auto& info) {
        return _userTitleInfoDict[info.position] != info.title_cd;
    });
    // The request carries both positions, even if one changed; a position without an entry goes
    // out as an empty code.
    if (isChanged)
        StartRoutine(SendTitleSet(_userTitleInfoDict[SetNowOne], _userTitleInfoDict[SetNowTwo]));
}

// The codes are taken by value so that the coroutine owns them while it waits for the answer.
Routine SelectTitleModalController::SendTitleSet(std::string p1TitleCd, std::string p2TitleCd)
{
    // Input is blocked for the time of the request, and on success is released only after the
    // callback has run.
    _commonUIManager->InputNG();
    Common::Api::TitleSetRequest request;
    co_await request.Request(p1TitleCd, p2TitleCd);
    if (!request.IsSucceeded())
        co_return; // The error notice takes over; the profile keeps its titles.
    if (_onFinishCallback)
        _onFinishCallback(p1TitleCd, p2TitleCd);
    _commonUIManager->InputOK();
}

}
