/*
 * Runs the login bonus popup from request to close. A setup routine asks the server for the bonus
 * state, keeps the answer and both masters in members, caches the item pictures and fills the
 * daily content; the popup is shown only once that succeeds. Sheet changes, the monthly popup and
 * the history modal then work from those members without a new request. Closing the daily popup
 * either ends the run or swaps in the monthly one, and the caller's callback waits for the last
 * close.
 */
#include "App/Shop/SubscriptionShop/SubscriptionLoginBonusController.h"

#include "App/Common/Api/Request/MyPageRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Format.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Shop::SubscriptionShop
{

namespace
{

constexpr int PopupSortingOrder = 10;

}

TexturePtr PanelDataCache::GetTexture2DByItemCd(const std::string& itemCd) const
{
    // A plain find, since indexing the map would add an empty entry and IsImageExist would then
    // report a picture that was never loaded.
    const auto found = itemImageDict.find(itemCd);
    return found == itemImageDict.end() ? nullptr : found->second;
}

void DailySubscriptionItemControl::SetItemImage(TexturePtr image)
{
    itemImage->SetTexture(std::move(image));
}

void DailySubscriptionItemControl::SetCounterMessage(const std::string& message)
{
    counterText->SetActive(!message.empty());
    counterText->SetText(message);
}

// BindPanel sets this and the stamp on each panel it shows, because the controls are reused from
// sheet to sheet and would otherwise keep the last sheet's marks.
void DailySubscriptionItemControl::SetEnableNextMessage(bool enable)
{
    nextMessageObject->SetActive(enable);
}

void DailySubscriptionItemControl::SetEnableClearImage(bool enable)
{
    clearImageObject->SetActive(enable);
}

void DailySubscriptionLoginBonusContent::Play()
{
    alphaAnimation->Play(FadeInName);
}

void MonthlySubscriptionLoginBonusContent::Play()
{
    animation->Play(AnimationName);
}

void SubscriptionLoginBonusController::SetupAndShowPopup(bool showMonthlyBonus, bool previewMode, Action callback)
{
    // Set before the routine starts: it replaces an End left by an earlier failed load, which
    // would make ShowPopup stop waiting at once.
    currentStatus = Status::Setup;
    isPreviewMode = previewMode;
    StartRoutine(ShowingRoutine(showMonthlyBonus, std::move(callback)));
}

Routine SubscriptionLoginBonusController::ShowPopup(bool showMonthlyBonus, bool previewMode)
{
    // The callback holds a copy of closed, and completing that copy ends the wait here. A failed
    // load does not run the callback, so the End status is the second way out.
    const Completion closed;
    SetupAndShowPopup(showMonthlyBonus, previewMode, [closed] { closed.Complete(); });
    co_await Until([this, closed] { return closed.IsDone() || currentStatus == Status::End; });
}

Routine SubscriptionLoginBonusController::ShowingRoutine(bool showMonthlyBonus, Action callback)
{
    if (currentStatus == Status::Setup)
    {
        // Input stays off through the whole load. It comes back below once the popup is up, or in
        // SetupPopup when the request fails.
        ui->InputNG();
        co_await SetupPopup(showMonthlyBonus, std::move(callback));
    }
    if (currentStatus != Status::Show)
        co_return;
    ShowPopupFrame();
    instantiatedDailyContent->Play();
    ui->InputOK();
}

Routine SubscriptionLoginBonusController::SetupPopup(bool showMonthlyBonus, Action callback)
{
    // Both are stored before anything is awaited: InitData reads the flag to decide whether the
    // monthly pictures are needed, and Close runs the callback much later.
    isShowMonthlyBonus = showMonthlyBonus;
    closeCallback = std::move(callback);

    Api::SubscriptionLoginBonusRequest request;
    co_await request.Request();
    if (!api->IsSucceeded())
    {
        // The error notice takes over; the player is not left without input behind it.
        currentStatus = Status::End;
        ui->InputOK();
        co_return;
    }
    presentMaster = api->Get<Api::PresentMst>();
    itemMaster = api->Get<Api::ItemMst>();
    subscriptionStatus = api->Get<Api::SubscriptionStatus>();
    ui->ShowConnectingDisplay(false);

    co_await packages->LoadPackageCoroutine({Package::TextureItem}, {.isAutoUnload = true});
    packages->UnloadPackage({Package::TextureItem}, /*isQueue=*/true);
    // The pictures have to be cached before InitPanels, because BindPanel takes them from the
    // cache and does not load a missing one.
    co_await InitData();

    // The back key closes as the button does, so that the monthly bonus and the page's next popup still follow.
    popup->SetupBegin({.closeAction = Bind(this, &SubscriptionLoginBonusController::OnClickCloseButton),
                       .orderInLayer = PopupSortingOrder});
    instantiatedDailyContent = popup->SetupViewContent(dailySubscriptionLoginBonusPopup);
    InitPanels();
    // BindPanel gives today's copy a picture and a text but no day number, so the label is hidden.
    instantiatedDailyContent->todayItem->dayCounterText->SetActive(false);
    instantiatedDailyContent->middleWindowObject->SetActive(!isPreviewMode);
    instantiatedDailyContent->todayBonusPanelObject->SetActive(!isPreviewMode);

    ui->HideConnectingDisplay();
    currentStatus = Status::Show;
}

// Gathers present codes first and turns each into an item code for the cache. A present the master
// does not know is skipped.
Routine SubscriptionLoginBonusController::InitData()
{
    std::vector<std::string> presents;
    for (const auto& sheet : subscriptionStatus.daily.sheet)
        for (const auto& panel : sheet.panels)
            presents.push_back(panel.present_item_cd);
    // The history modal loads nothing itself; its rows draw on the pictures cached here.
    for (const auto& entry : subscriptionStatus.daily.present_history_list)
        presents.push_back(entry.present_item_cd);
    if (isShowMonthlyBonus && !subscriptionStatus.subscription.sheet.empty())
        for (const auto& panel : subscriptionStatus.subscription.sheet.front().panels)
            presents.push_back(panel.present_item_cd);

    for (const std::string& presentCd : presents)
        if (const auto* present = presentMaster.GetByPresentItemCd(presentCd))
            co_await LoadAndCacheImage(present->item_cd);
}

// Takes the code by value so that the coroutine owns it while suspended. An item on three panels
// is loaded once; the other two calls return early.
Routine SubscriptionLoginBonusController::LoadAndCacheImage(std::string itemCd)
{
    using Pictures = Common::ResourceDataRequest::PackageTextureItem;
    if (panelDataCache->IsImageExist(itemCd))
        co_return;
    const auto pictures = packages->FindPackage<Pictures>();
    if (!pictures)
        co_return;
    TexturePtr image;
    // The callback may write to image by reference while this waits, because the local lives in
    // the coroutine's frame.
    co_await pictures->LoadThumbnail([&image](TexturePtr texture) { image = std::move(texture); },
                                     itemMaster.GetImageFilename(itemCd));
    panelDataCache->SetImageData(std::move(image), itemCd);
}

void SubscriptionLoginBonusController::InitPanels()
{
    position = DailySheetPosition::Of(subscriptionStatus);
    DailySubscriptionLoginBonusContent& content = *instantiatedDailyContent;
    content.nextSheetDayCountText->SetText(position.isLoopSheet
                                               ? language->LocalizeText(LocalizeKey::NextSheetDayLoop)
                                               : language->Format(LocalizeKey::NextSheetDay, position.daysToNextSheet));

    const int sheets = static_cast<int>(subscriptionStatus.daily.sheet.size());
    DailySubscriptionSheetPickerController& picker = *content.sheetPickerController;
    // The layout builds five entries whatever the server sends. With three sheets, entries 0 to 2
    // stay and 3 and 4 are hidden.
    for (int index = 0; index < std::ssize(picker.pickerGroupContentList); ++index)
        picker.pickerGroupContentList[index]->Owner()->SetActive(index < sheets);
    picker.Init(Bind(this, &SubscriptionLoginBonusController::OnChangeSheet), position.currentSheetNo - 1);
    OnChangeSheet(position.currentSheetNo);
}

void SubscriptionLoginBonusController::OnChangeSheet(int sheetNo)
{
    const int count = static_cast<int>(subscriptionStatus.daily.sheet.size());
    // A number outside the list still picks a sheet: with four sheets, 0 becomes 1 and 6 becomes
    // 4. The inner max keeps the upper bound from falling below 1 when there are no sheets, which
    // std::clamp does not allow.
    shownSheetNo = std::clamp(sheetNo, 1, std::max(count, 1));
    const auto& sheets = instantiatedDailyContent->sheets;
    for (int index = 0; index < std::ssize(sheets); ++index)
        sheets[index]->SetActive(index == shownSheetNo - 1);
    BindPanel(shownSheetNo);
}

void SubscriptionLoginBonusController::BindPanel(int sheetNo)
{
    DailySubscriptionLoginBonusContent& content = *instantiatedDailyContent;
    const auto& sheets = subscriptionStatus.daily.sheet;
    // A named empty list, so that the reference below stays valid to the end of the method. It is
    // used when there are no sheets, and then all the panels are hidden.
    const std::vector<Api::SubscriptionStatus::Daily::Sheet::Panel> none;
    // By place in the list, not by `sheet_no`.
    const auto& panels = sheetNo - 1 < std::ssize(sheets) ? sheets[sheetNo - 1].panels : none;
    const int today = position.todayPanelNo;
    bool isTodayShown = false;
    for (int index = 0; index < std::ssize(content.loginBonusItems); ++index)
    {
        DailySubscriptionItemControl& item = *content.loginBonusItems[index];
        item.Owner()->SetActive(index < std::ssize(panels));
        if (index >= std::ssize(panels))
            continue;
        const auto& panel = panels[index];
        // The label counts places, so it starts at 1 again on each sheet, while the marks compare
        // the panel's own no. With today at 4, panels numbered up to 4 are stamped and number 5
        // carries the next message.
        item.dayCounterText->SetText(language->Format(LocalizeKey::PanelDayCounter, index + 1));
        item.SetEnableClearImage(!isPreviewMode && panel.no <= today);
        item.SetEnableNextMessage(!isPreviewMode && panel.no == today + 1);
        item.SetItemImage(ImageOf(panel.present_item_cd));
        item.SetCounterMessage(CountText(panel.present_item_cd));
        if (panel.no != today)
            continue;
        isTodayShown = true;
        content.todayItem->SetItemImage(ImageOf(panel.present_item_cd));
        content.todayItem->SetCounterMessage({});
        const auto* present = presentMaster.GetByPresentItemCd(panel.present_item_cd);
        const auto* item_ = present ? itemMaster.GetByItemCd(present->item_cd) : nullptr;
        content.todayItemText->SetText((item_ ? item_->item_name : "") + CountText(panel.present_item_cd));
    }
    // Today's panel stays as it was drawn on the current sheet when another one is looked at.
    if (today == 0)
    {
        content.todayItem->Owner()->SetActive(false);
        content.todayItemText->SetActive(false);
    }
    else if (isTodayShown)
    {
        content.todayItem->Owner()->SetActive(true);
        content.todayItemText->SetActive(true);
    }
}

std::string SubscriptionLoginBonusController::CountText(const std::string& presentCd) const
{
    // An unknown present or a count below 1 gives an empty text, which hides the counter on a
    // panel and adds nothing after the name in todayItemText.
    const auto* present = presentMaster.GetByPresentItemCd(presentCd);
    if (!present || present->item_count < 1)
        return {};
    return language->LocalizeText("TIMES_STRING") + FormatValue(present->item_count, "N0");
}

TexturePtr SubscriptionLoginBonusController::ImageOf(const std::string& presentCd) const
{
    const auto* present = presentMaster.GetByPresentItemCd(presentCd);
    return present ? panelDataCache->GetTexture2DByItemCd(present->item_cd) : nullptr;
}

void SubscriptionLoginBonusController::ShowPopupFrame()
{
    popup->SetBgAlpha(AlphaValue);
    popup->Show();
}

void SubscriptionLoginBonusController::OnClickCloseButton()
{
    // Reached from the daily popup's button and from the back key on either popup.
    // SetupMonthlyPopup clears the flag, so the second close ends the run.
    if (isShowMonthlyBonus)
        return SetupMonthlyPopup();
    Close();
}

void SubscriptionLoginBonusController::Close()
{
    popup->Close(Guard(this, [this] {
        popup->RestoreBgAlpha();
        Invoke(closeCallback);
    }));
}

void SubscriptionLoginBonusController::SetupMonthlyPopup()
{
    const auto& sheets = subscriptionStatus.subscription.sheet;
    // The flag alone is not enough: without a monthly panel to show, the run ends as it does after
    // a plain daily bonus.
    if (sheets.empty() || sheets.front().panels.empty())
        return Close();
    const std::string presentCd = sheets.front().panels.front().present_item_cd;
    const auto* present = presentMaster.GetByPresentItemCd(presentCd);
    const auto* item = present ? itemMaster.GetByItemCd(present->item_cd) : nullptr;
    // The count comes before its word here.
    const std::string count = present && present->item_count >= 1 ? FormatValue(present->item_count, "N0") +
                                                                        language->LocalizeText(LocalizeKey::ItemCount)
                                                                  : "";

    // The daily popup closes first, since both contents go through the same popup controller. The
    // lambda takes copies of the texts, so it does not depend on the master pointers looked up
    // above.
    popup->Close(Guard(this, [this, presentCd, count, name = item ? item->item_name : ""] {
        popup->SetupBegin({.closeAction = Bind(this, &SubscriptionLoginBonusController::OnClickCloseButton),
                           .orderInLayer = PopupSortingOrder});
        instantiatedMonthlyContent = popup->SetupViewContent(monthlySubscriptionLoginBonusPopup);
        instantiatedMonthlyContent->monthlyItem->SetTexture(ImageOf(presentCd));
        instantiatedMonthlyContent->monthlyItemText->SetText(
            language->Format(LocalizeKey::ItemDescription, name, count));
        // Left set, this would make the back key open the monthly bonus again instead of closing
        // it.
        isShowMonthlyBonus = false;
        ShowPopupFrame();
        instantiatedMonthlyContent->Play();
    }));
}

void SubscriptionLoginBonusController::SetupHistoryModal()
{
    historyModal->SetupModal(*this);
    historyModal->Show();
}

void SubscriptionLoginBonusController::OnClickCurrentSheetJumpButton()
{
    // SelectPicker counts from 0 and OnChangeSheet from 1. Both are called so that the picker's
    // choice and the panels agree.
    instantiatedDailyContent->sheetPickerController->SelectPicker(position.currentSheetNo - 1, true);
    OnChangeSheet(position.currentSheetNo);
}

// The sheet picker

void DailySubscriptionSheetPickerController::Init(std::function<void(int)> onPicked, int firstSelect)
{
    callback = std::move(onPicked);
    Initialize(pickerGroupContentList, {.firstSelect = firstSelect});
    // After the group's own listener, which selects the entry.
    for (int index = 0; index < std::ssize(pickerGroupContentList); ++index)
        pickerGroupContentList[index]->button->onClick.Add(
            this, Bind(this, &DailySubscriptionSheetPickerController::OnClickPickerButton, index));
}

void DailySubscriptionSheetPickerController::OnClickPickerButton(int index)
{
    Invoke(callback, index + 1);
}

Ref<PickerContainerController> DailySubscriptionSheetPickerController::GetPickerContainerController(int index) const
{
    // An index out of range throws; a negative one turns into a huge unsigned value and throws as
    // well.
    return pickerGroupContentList.at(static_cast<std::size_t>(index))->checkObj;
}

// The history

void DailySubscriptionHistoryModalController::SetupModal(const SubscriptionLoginBonusController& controller)
{
    using Vestra::Utilities::UnixTime::DateTimeToFormat;

    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(TitleKey),
                      {.showCloseButton = true, .orderInLayer = OrderInLayer});
    DailySubscriptionHistoryModalContent& content =
        *frame->SetupViewContent(ModalSize::Large, dailySubscriptionHistoryModalObject);
    const Api::PresentMst& presents = controller.GetPresentMaster();
    const Api::ItemMst& items = controller.GetItemMaster();
    const auto& history = controller.GetSubscriptionStatus().daily.present_history_list;
    for (const auto& entry : history)
    {
        // A present or item missing from the masters still gets its row, with a count of 0 when
        // the present is unknown, so no history entry is dropped.
        const auto* present = presents.GetByPresentItemCd(entry.present_item_cd);
        const auto* item = present ? items.GetByItemCd(present->item_cd) : nullptr;
        const Ref<ReceiveItemContent> row = Instantiate(receiveItemContent, content.receiveItemsRect);
        row->Owner()->SetActive(true);
        row->itemNameText->SetText(
            language->Format(NumValueWithItemName, item ? item->item_name : "", present ? present->item_count : 0));
        row->itemImage->SetTexture(controller.ImageOf(entry.present_item_cd));
        row->createDateText->SetText(DateTimeToFormat(entry.add_present_time, language->LocalizeText(CreateDateKey)));
        row->receiveDateText->SetText(DateTimeToFormat(entry.get_present_time, language->LocalizeText(ReceiveDateKey)));
        row->howText->SetText(present ? present->description : "");
    }
    content.rootObject->SetActive(!history.empty());
    content.receiveItemEmptyObject->SetActive(history.empty());
}

void DailySubscriptionHistoryModalController::Show()
{
    frame->Show();
}

void DailySubscriptionHistoryModalController::Close(Action endAction)
{
    frame->Close(std::move(endAction));
}

}
