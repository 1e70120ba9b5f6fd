/*
 * Fills and runs the epilogue shop's dialogs on top of a common modal frame. In each of them Init
 * sets up the frame and its content, and Show then opens it. The confirmation's purchase button
 * closes the dialog and starts Purchase, which compares the price with the balance, sends the
 * request and ends in the completion dialog, the not-enough-gems message or an error message. The
 * completion either hands the result back through the caller's callback or goes off to the saved
 * stories. The bonus detail stands apart and only displays what it is given.
 */
#include "App/EpilogueShop/ScenarioEventEpilogueModals.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/EpilogueShop/EpilogueShopRules.h"
#include "App/Navigation/Collection.h"
#include "App/Navigation/Shop.h"
#include "Vestra/CommonUI/UIChangeDataController.h"

namespace App::EpilogueShop
{

using Icon = CommonModalController::SpriteIcon;
using PointType = CommonUI::PointDisplayController::PointType;
using ItemType = ScenarioEventEpilogueCharaDetailGridViewCell::ItemType;
using EventType = ScenarioEventEpilogueCharaDetailGridViewCell::EventType;

namespace
{

/// The saved-story collection's tab of the other stories.
constexpr int SavedStoryOtherTab = static_cast<int>(Navigation::CollectionSavedStory::TabType::Other);

}

// The confirmation

void ScenarioEventConfirmBuyEpilogueModalController::Init(EpilogueEntry cellData, const std::string& charaName,
                                                          TexturePtr faceThumbnail, Common::Api::UserStatus userStatus,
                                                          EpilogueFinish finishCallback, std::string storyCharaCd)
{
    // Kept as members because the buttons and the purchase use them after Init has returned.
    _cellData = std::move(cellData);
    _userStatus = std::move(userStatus);
    _finishCallback = std::move(finishCallback);
    _storyCharaCd = std::move(storyCharaCd);

    // The legal notice of a purchase for gems has a row of its own above the answers.
    frame->SetupBegin(ButtonLayout::OneP1TwoN1P2, language->LocalizeText(LocalizeKey::Title));
    frame->SetupPositiveButton(ButtonPos::Line0Center, language->LocalizeText(LocalizeKey::TokushohoButtun),
                               Bind(this, &ScenarioEventConfirmBuyEpilogueModalController::OnClickTokushohoPopup));
    // What the frame returns is the content to fill, not the reference that is passed in.
    _instantiatedContent =
        frame->SetupViewContent(ModalSize::Large, _scenarioEventConfirmBuyEpilogueModalContentObject);
    auto& content = *_instantiatedContent;

    // Both rows are set here, so the result does not depend on which one the layout had active.
    content._goldObject->SetActive(false);
    content._gemObject->SetActive(true);
    // Only the paid display gets a callback, the one that leads to the gem shop.
    content._freeGemDisplay->Init(_userStatus.point_free, PointType::Free);
    content._paidGemDisplay->Init(_userStatus.point_purchased, PointType::Paid,
                                  Bind(this, &ScenarioEventConfirmBuyEpilogueModalController::OnClickPurchaseButton));

    content._thumbnail->SetTexture(faceThumbnail);
    // With no scenario event the title is empty, and the item's name is still formatted around it.
    const std::string eventTitle = events->ScenarioEvent() ? events->ScenarioEvent()->title : std::string();
    if (_cellData.EventType == EventType::Group)
    {
        content._itemName->SetText(language->Format(LocalizeKey::GroupConfirmEpilogueName, eventTitle));
        // A group event sells a route and not one chara, so the face is hidden and the chara's
        // name is left out.
        content._thumbnail->Owner()->SetActive(false);
    }
    else
    {
        content._itemName->SetText(language->Format(LocalizeKey::ConfirmEpilogueName, eventTitle, charaName));
        content._thumbnail->Owner()->SetActive(true);
    }
    content._description->SetText(EpilogueShopRules::SetContentsDescription(*language, _cellData));

    // The price on the button comes from the same field that Purchase checks against the balance.
    frame->SetupPositiveIconButton(ButtonPos::Right, Icon::Dia, std::to_string(_cellData.EpilogueData.point_price),
                                   language->LocalizeText(LocalizeKey::Purchase),
                                   Bind(this, &ScenarioEventConfirmBuyEpilogueModalController::OnPurchaseButton));
    // No action is passed, so nothing follows the closing and the finish callback is not called.
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::Cancel),
                               Guard(this, [this] { Close(); }));
}

void ScenarioEventConfirmBuyEpilogueModalController::Show()
{
    frame->Show();
}

void ScenarioEventConfirmBuyEpilogueModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

void ScenarioEventConfirmBuyEpilogueModalController::OnClickTokushohoPopup()
{
    // The confirmation is not closed here, so it still waits for its answer.
    tokushohoPopupController->SetupToShow();
}

void ScenarioEventConfirmBuyEpilogueModalController::OnPurchaseButton()
{
    // The purchase is handed to the closing as its action, not started beside it, so that its own
    // dialogs do not have to compete with this one.
    Close(Guard(this, [this] { StartRoutine(Purchase()); }));
}

void ScenarioEventConfirmBuyEpilogueModalController::OnClickPurchaseButton()
{
    // Captures nothing of this component, so unlike the purchase's action it goes without a Guard.
    Close([] { Navigation::GemShop::ChangeScene(); });
}

Routine ScenarioEventConfirmBuyEpilogueModalController::Purchase()
{
    using Request = Common::Api::ShopBuyItemRequest;

    ui->InputNG();
    // Free and paid gems pay alike.
    const std::int64_t held = _userStatus.point;
    // The balance above is the one passed to Init, not a fresh one from the server.
    const std::int64_t price = _cellData.EpilogueData.point_price;
    // An equal balance is enough: 300 held against a price of 300 goes on, while 299 ends here
    // without a request.
    if (held < price)
        co_return OnErrorNotEnoughGem(price, held);

    Request request;
    // The request names the shop item, not the epilogue, and asks for one of it, paid with points.
    co_await request.Request(_cellData.EpilogueData.shop_item_cd, EpilogueBuyCount, Request::BuyTypeCode::UsePoint,
                             Request::BuyClosetFlgCode::Normal);
    if (request.IsSucceeded())
    {
        // The cached badge answer dates from before the purchase, so it is dropped before the
        // completion opens.
        api->RemoveCache(Common::Api::UserApi::UserCollectionBadge);
        // The purchase's answer is read back from the request manager, not from the request
        // object.
        co_return ShowCompleteModal(api->Get<Common::Api::ShopBuyItem>());
    }
    // A failure that is not recoverable shows nothing here; the routine ends, and the finish
    // callback is not run.
    if (request.IsRecoverable())
        OnError(request.ErrorMessage());
}

void ScenarioEventConfirmBuyEpilogueModalController::OnErrorNotEnoughGem(std::int64_t price, std::int64_t held)
{
    // The message template is given the price first and the balance second, so a translation has
    // to keep to that order. The action at the end leads to the gem shop.
    textModal->ShowMessageTwoButton(ModalSize::Small, language->LocalizeText(LocalizeKey::NotEnoughGemTitle),
                                    language->Format(LocalizeKey::NotEnoughGemMessage, price, held),
                                    language->LocalizeText(LocalizeKey::NotEnoughGemButton),
                                    language->LocalizeText(LocalizeKey::Cancel),
                                    [] { Navigation::GemShop::ChangeScene(); });
}

void ScenarioEventConfirmBuyEpilogueModalController::OnError(const std::string& message)
{
    ShowMessageModal(message, language->LocalizeText(LocalizeKey::ErrorTitle));
}

void ScenarioEventConfirmBuyEpilogueModalController::ShowMessageModal(const std::string& message,
                                                                      const std::string& title, Action callback)
{
    textModal->SetupBegin(ButtonLayout::OneP1, title);
    textModal->SetupViewContent(ModalSize::Small, message);
    // The callback travels through the modal's Close, so it waits for the button. It is captured
    // by value because the press comes after this method has returned.
    textModal->SetupPositiveButton(ButtonPos::Center, language->LocalizeText(LocalizeKey::PositiveButton),
                                   Guard(this, [this, callback] { textModal->Close(callback); }));
    textModal->Show();
}

void ScenarioEventConfirmBuyEpilogueModalController::ShowCompleteModal(const Common::Api::ShopBuyItem& result)
{
    const auto& complete = _scenarioEventCompleteBuyEpilogueModalController;
    // The result is captured by value, since the close button is pressed after this call has ended
    // and the reference may be gone. This is the one place that passes the purchase on to the
    // finish callback.
    complete->Init(_cellData.EpilogueData, result, Guard(this, [this, result] { Invoke(_finishCallback, result); }),
                   _storyCharaCd);
    complete->Show();
}

// The completion

void ScenarioEventCompleteBuyEpilogueModalController::Init(const Epilog& epilogue,
                                                           const Common::Api::ShopBuyItem& shopBuyItem,
                                                           Action closeAction, std::string storyCharaCd)
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(LocalizeKey::Title));
    // Only this button carries the caller's action. The other one leaves for another scene, so the
    // finish callback is not run on that way.
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::Close),
                               Guard(this, [this, closeAction] {
                                   ui->InputNG();
                                   Close(closeAction);
                               }));
    frame->SetupPositiveButton(
        ButtonPos::Right, language->LocalizeText(LocalizeKey::CompleteBuyButton), Guard(this, [this, storyCharaCd] {
            ui->InputNG();
            // The scene change is the closing's action, and opens the collection for the story
            // chara at the tab of the other stories.
            Close([storyCharaCd] { Navigation::CollectionSavedStory::ChangeScene(storyCharaCd, SavedStoryOtherTab); });
        }));
    // With a price of 300 and 200 gems left the display is given 500 and 200, so no earlier
    // balance has to be passed in.
    _instantiatedContent = frame->SetupViewContent(ModalSize::Middle, _scenarioEventCompleteBuyEpilogueModalContent);
    // The balance before is worked out from the one after, which the server has just told.
    _instantiatedContent->_uIChangeDataController->Init(language->LocalizeText(LocalizeKey::Gem),
                                                        epilogue.point_price + shopBuyItem.point, shopBuyItem.point);
}

void ScenarioEventCompleteBuyEpilogueModalController::Show()
{
    frame->Show({.isFit = true});
}

void ScenarioEventCompleteBuyEpilogueModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

// The bonus detail

void ScenarioEventEpilogueBonusDetailModalController::Init(ItemType itemType, std::int64_t itemCount,
                                                           const std::string& itemName, TexturePtr thumbnail,
                                                           int rarity, int charm, bool isAll, bool isStoryIcon)
{
    // The isAll flag changes just the title here and the message at the end; what lies between is
    // the same for both uses.
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(isAll ? LocalizeKey::AllTitle : LocalizeKey::Title),
                      {.showCloseButton = true});
    _instantiatedContent =
        frame->SetupViewContent(ModalSize::Large, _scenarioEventEpilogueBonusDetailModalContentObject);
    auto& content = *_instantiatedContent;

    // A count applies to items alone: an item with 5 gets the name with its count and the counter,
    // while a card with 5 or an item with 0 gets the bare name.
    const bool isCounted = itemType == ItemType::Item && itemCount > 0;
    content._bonusName->SetText(isCounted ? language->Format(LocalizeKey::NumValueWithItemName, itemName, itemCount)
                                          : itemName);
    // The counter's visibility is set in both cases, its text only when it shows.
    content._counterText->Owner()->SetActive(isCounted);
    if (isCounted)
        content._counterText->SetText(language->Format(LocalizeKey::BonusDetailCount, itemCount));
    content._thumbnail->SetTexture(thumbnail);
    content._storyIconObject->SetActive(isStoryIcon);

    const bool hasRarity = itemType == ItemType::Card || itemType == ItemType::Avatar;
    // Switched off for the other types, whose rarity and charm arguments are then not read.
    content._rarityObject->SetActive(hasRarity);
    content._charmObject->SetActive(hasRarity);
    if (hasRarity)
    {
        // The rarity is turned into its mark number before it is formatted; the charm goes in as
        // it is.
        content._rarityValue->SetText(
            language->Format(LocalizeKey::RarityValue, Common::Const::ParameterConst::GetRarityMarkNum(rarity)));
        content._charmValue->SetText(language->Format(LocalizeKey::CharmValue, charm));
    }
    content._message->SetText(language->LocalizeText(isAll ? LocalizeKey::AllMessage : LocalizeKey::Message));
}

void ScenarioEventEpilogueBonusDetailModalController::Show()
{
    frame->Show({.isFit = true});
}

void ScenarioEventEpilogueBonusDetailModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

}
