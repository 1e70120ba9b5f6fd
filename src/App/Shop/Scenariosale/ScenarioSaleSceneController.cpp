/*
 * Runs the scene that sells one scenario sale's sets. Initialize loads pictures and server data,
 * finds the sale named by the scene's parameter, and fills the period and the carousel. A tapped
 * set goes through OpenSet, the purchase dialog, Purchase and RequestBuy to the finish dialog,
 * which reopens the scene. The button handlers act only while currentStatus is Select, and InputNG
 * and InputOK bracket the waits, so a path that shows a dialog has to release the input itself.
 */
#include "App/Shop/Scenariosale/ScenarioSaleSceneController.h"

#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/MyPage.h"
#include "App/Shop/Combinedsale/CombinedsalePurchaseController.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleFinishController.h"
#include "App/Shop/Scenariosale/ScenarioSaleListViewController.h"
#include "Engine/Core/Log.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/UnixTime.h"

#include <algorithm>

namespace App::Shop::Scenariosale
{

namespace
{

using Pictures = Common::ResourceDataRequest::PackageTextureShopScenariosale;
using BuyType = Api::ShopBuyItemRequest::BuyTypeCode;
using PresentType = Api::PresentMst::Present::TypeCode;

constexpr char DefaultBgm[] = "1027";
const PackageDataManager::Packages LoadPackageList{Pictures::Kind};
/// Recoverable codes of a buy that mean the set is no longer on sale.
constexpr std::array<std::string_view, 2> NotOnSale{"1401", "1402"};
/// A limit or count of -1 keeps a set out of the carousel.
constexpr std::int64_t Unlisted = -1;

}

// Picks the text by which ends of the period are known: both give Format1, a start of 0 with an
// end gives Format2. An end of 0 gives nothing, and the caller then hides the period.
std::optional<std::string_view> ScenarioSaleSceneController::ScheduleKey(std::int64_t start, std::int64_t end)
{
    if (start >= 1 && end >= 1)
        return LocalizeKey::Format1;
    if (start == 0 && end >= 1)
        return LocalizeKey::Format2;
    return std::nullopt;
}

// Both bounds are inclusive and an end of 0 means no end: at time 100, a sale from 100 to 0
// matches, while one from 50 to 99 does not. The result points into the list passed in, so that
// list has to outlive it; null means that no such sale is running.
const Api::ShopListCombinedsale::Combinedsale* ScenarioSaleSceneController::CurrentSale(
    const Api::ShopListCombinedsale& sales, std::string_view code, std::int64_t now)
{
    const auto sale = std::ranges::find_if(sales.combinedsale_list, [&](const auto& candidate) {
        return candidate.combinedsale_cd == code && candidate.start <= now &&
               (candidate.end >= now || candidate.end == 0);
    });
    return sale == sales.combinedsale_list.end() ? nullptr : &*sale;
}

Routine ScenarioSaleSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    ui->InputNG();
    // The screen is dark before the old scenes are unloaded, so the player does not see them
    // vanish.
    co_await ui->FadeOutAndWait();
    // A server-driven action may open the scene without a parameter.
    param = appSceneManager->GetArgumentOrDefault<SceneParam>();
    co_await appSceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true});
    packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);

    Api::ScenarioSaleRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    const auto sales = api->Get<Api::ShopCombinedsale>();
    const Api::ShopCombinedsale::Combinedsale* master = sales.GetByCombinedsaleCd(param.combinedsaleCd);
    if (!master)
    {
        Log::Info("指定したシナリオ販売のセットが見つかりません");
        co_return ShowLoadError();
    }
    // Copied into a member because master points into a local response that ends with this
    // coroutine, while the handlers need the data later. The user's sale is copied below for the
    // same reason.
    combinedSaleMst = *master;
    presentMst = api->Get<Api::PresentMst>();
    userStatus = api->Get<Api::UserStatus>();
    userCardList = api->Get<Api::CardList>();
    const auto userSales = api->Get<Api::ShopListCombinedsale>();
    const Api::ShopListCombinedsale::Combinedsale* sale =
        CurrentSale(userSales, param.combinedsaleCd, api->Timestamp());
    if (!sale)
        co_return ShowLoadError();
    userCombinedSale = *sale;

    // May be null. The pictures are then left out, but the sets are still listed and can be
    // bought.
    const auto pictures = packages->FindPackage<Pictures>();
    if (pictures)
        co_await pictures->LoadTexture(backgroundImage, Pictures::GetBackgroungPath(combinedSaleMst.combinedsale_cd));

    if (const auto key = ScheduleKey(userCombinedSale.start, userCombinedSale.end))
    {
        const std::string pattern = language->LocalizeText(LocalizeKey::TimeFormat);
        const auto text = [&pattern](std::int64_t time) {
            return Vestra::Utilities::UnixTime::DateTimeToFormat(time, pattern);
        };
        // Format1 takes the start and the end, Format2 only the end, so the arguments have to
        // follow the key.
        scheduleText->SetText(*key == LocalizeKey::Format1
                                  ? language->Format(*key, text(userCombinedSale.start), text(userCombinedSale.end))
                                  : language->Format(*key, text(userCombinedSale.end)));
    }
    else
        scheduleLabel->SetActive(false);

    digestButton->onClick.Set(Bind(this, &ScenarioSaleSceneController::OnClickDigestButton));

    std::vector<ScenarioSaleListViewController::CellInfo> infos;
    // Iterates by reference, so the thumbnail set below is also stored in the member's list.
    for (Item& item : userCombinedSale.combinedsale_item_list)
    {
        if (item.buy_limit == Unlisted || item.buy_count == Unlisted)
            continue;
        TexturePtr texture;
        if (pictures)
            co_await pictures->LoadTexture(
                texture, Pictures::GetThumbnailPath(combinedSaleMst.combinedsale_cd, item.combinedsale_item_cd));
        // The purchase dialog shows the set's own picture.
        item.thumbnail = texture;
        // The lambda copies the item, so this has to come after the thumbnail is set, or the
        // dialog would get an item without a picture. A set counts as bought up from the limit on:
        // 1 of 1 is, 1 of 2 is not.
        infos.push_back({.Texture = texture,
                         .Action = Guard(this, [this, item] { OpenSet(item); }),
                         .IsPurchased = item.buy_count >= item.buy_limit});
    }
    listViewController->SetCellList(infos);
    noteButton->onClick.Set(Bind(this, &ScenarioSaleSceneController::OnClickNoteButton));
    backButton->onClick.Set(Bind(this, &ScenarioSaleSceneController::OnClickBackButton));
    // The device's back key takes the same path as the button, including its status check.
    appManager->SetBackKeyEvent(Bind(this, &ScenarioSaleSceneController::OnClickBackButton));

    SetUpChrome();
    ui->FadeIn(Guard(this, [this] {
        ui->InputOK();
        PlayMusic();
    }));
    // Select is set while the fade-in may still be running; until its callback calls InputOK, it
    // is the input block that holds taps back.
    currentStatus = Status::Select;
}

// Shared by the first display and the return from the digest, so that both end up with the same
// header and footer.
void ScenarioSaleSceneController::SetUpChrome()
{
    ui->HideHeader();
    ui->ShowFooter({}, {.isFooterBgShow = false});
    footer->SetUp(FooterTab::None);
}

// A sale whose master names no music gets the default track.
void ScenarioSaleSceneController::PlayMusic()
{
    sound->PlayBgm(combinedSaleMst.bgm_cd.empty() ? DefaultBgm : combinedSaleMst.bgm_cd);
}

// Used when the sale has no master or is not running. Initialize has blocked the input by then, so
// it is released here for the dialog's button. The status never reaches Select on this path, which
// keeps the scene's own buttons inert.
void ScenarioSaleSceneController::ShowLoadError()
{
    textModal->ShowMessageOneButton(ModalSize::Small, language->LocalizeText(LocalizeKey::ErrorTitle),
                                    language->LocalizeText(LocalizeKey::ErrorMessage),
                                    language->LocalizeText(LocalizeKey::PositiveButton),
                                    [] { Navigation::MyPage::ChangeScene(); });
    ui->InputOK();
}

void ScenarioSaleSceneController::OnClickDigestButton()
{
    if (currentStatus == Status::Select)
        StartRoutine(PlayDigest());
}

// Blocks the input before the fade, so that a second tap cannot start another player.
// OnDigestEnded fades back in and releases it.
Routine ScenarioSaleSceneController::PlayDigest()
{
    ui->InputNG();
    co_await ui->FadeOutAndWait();
    const auto player = Instantiate(commonStoryPlayer);
    player->SetSkipButtonType(SkipButtonType::Skip);
    // Handed over for both of the player's callbacks, so that either one brings the scene back.
    const Action ended = Bind(this, &ScenarioSaleSceneController::OnDigestEnded);
    player->Play(combinedSaleMst.digest_ticket_cd, Owner(), ended, ended);
}

void ScenarioSaleSceneController::OnDigestEnded()
{
    SetUpChrome();
    sound->RestoreBgm();
    PlayMusic();
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
}

void ScenarioSaleSceneController::OnClickNoteButton()
{
    if (currentStatus != Status::Select)
        return;
    textModal->ShowMessage(ModalSize::Middle, language->LocalizeText(LocalizeKey::NoteModalTitle),
                           language->LocalizeText(LocalizeKey::NoteModalMessage), {},
                           {.alignment = TextAnchor::UpperLeft});
}

// Returns to the story shop only if that was the previous scene and its parameter was passed
// along, since the shop is reopened with that parameter. In other cases the header's default way
// back is used.
void ScenarioSaleSceneController::OnClickBackButton()
{
    if (currentStatus != Status::Select)
        return;
    const auto previous = appSceneManager->GetLastSceneHistory();
    if (previous && previous->sceneName == SceneConst::Name::StoryShopScene && param.storyShopSceneParameter)
        return Navigation::StoryShop::ChangeScene(*param.storyShopSceneParameter);
    header->DefaultBack();
}

// Joins the tapped item, which carries the player's counts, with its master, which carries prices
// and contents. A set without a master is logged and not opened.
void ScenarioSaleSceneController::OpenSet(const Item& item)
{
    if (currentStatus != Status::Select)
        return;
    const MstItem* mst = combinedSaleMst.GetCombinedsaleItemCd(item.combinedsale_item_cd);
    if (!mst)
    {
        Log::Warning("The scenario sale's set '{}' has no master", item.combinedsale_item_cd);
        return;
    }
    std::vector<std::string> cardCds;
    for (const auto& entry : mst->present_list)
        if (const auto* present = presentMst.GetByPresentItemCd(entry.present_cd);
            present && present->type == PresentType::Card)
            cardCds.push_back(present->card_cd);
    // True as soon as the player owns one card of the set: cards A and B against owned B and C
    // give true, and a set without cards gives false. It is kept in a member because the finish
    // dialog needs the same answer after the purchase.
    isCardOverlap = std::ranges::any_of(userCardList.cards, [&](const auto& card) {
        return std::ranges::find(cardCds, card.card_cd) != cardCds.end();
    });
    combinedsalePurchaseController->ScenarioSaleShow(
        isCardOverlap, *mst, item, presentMst, userStatus,
        Guard(this, [this](const MstItem& chosen, const Item& chosenItem, int count) {
            Purchase(chosen, chosenItem, count);
        }));
}

// Checks the balance locally before any request is sent. A gem price below 1 means the set is paid
// in gold: at 500 gold, 3 sets need 1500, so a player with 1200 gets the shortage dialog. Holding
// exactly the total is enough.
void ScenarioSaleSceneController::Purchase(const MstItem& mst, const Item&, int count)
{
    ui->InputNG();
    const bool isGold = mst.point_price < 1;
    if (isGold && userStatus.gold < mst.gold_price * count)
        return ShowShortage(true, mst.gold_price, userStatus.gold);
    if (!isGold && userStatus.point < mst.point_price * count)
        return ShowShortage(false, mst.point_price, userStatus.point);
    StartRoutine(RequestBuy(mst, count, isGold));
}

// The prefix picks a family of texts, so each one needs the endings TITLE, MESSAGE and BUTTON1 in
// the language table. The first button leads to where more can be had: the minigame for gold, the
// gem shop for gems.
void ScenarioSaleSceneController::ShowShortage(bool isGold, std::int64_t price, std::int64_t held)
{
    const std::string key = isGold ? "ITEM_SHOP_ERROR_2_" : "ITEM_SHOP_ERROR_1_";
    const Action go = isGold ? Action([] { Navigation::Minigame::ChangeScene(); })
                             : Action([] { Navigation::GemShop::ChangeScene(); });
    textModal->ShowMessageTwoButton(ModalSize::Middle, language->LocalizeText(key + "TITLE"),
                                    language->Format(key + "MESSAGE", price, held),
                                    language->LocalizeText(key + "BUTTON1"), language->LocalizeText("CANCEL"), go);
    ui->InputOK();
}

// The master is taken by value, as the caller's reference may be gone by the time the server
// answers.
Routine ScenarioSaleSceneController::RequestBuy(MstItem mst, int count, bool isGold)
{
    Api::ShopBuyItemRequest request;
    co_await request.Request(mst.shop_item_cd, count, isGold ? BuyType::UseGold : BuyType::UsePoint,
                             Api::ShopBuyItemRequest::BuyClosetFlgCode::Normal);
    if (request.IsRecoverable())
    {
        const auto& error = request.RecoverableError();
        // A set that has left the sale gets its own text, and closing the dialog leads to MyPage.
        // Other recoverable errors show the server's message with an empty action, so the player
        // stays in the scene.
        const bool isNotOnSale = std::ranges::find(NotOnSale, error.status) != NotOnSale.end();
        textModal->ShowMessageOneButton(ModalSize::Small, language->LocalizeText("ITEM_SHOP_ERROR_TITLE"),
                                        isNotOnSale ? language->LocalizeText(LocalizeKey::NotSaleError) : error.message,
                                        language->LocalizeText(LocalizeKey::PositiveButton),
                                        isNotOnSale ? Action([] { Navigation::MyPage::ChangeScene(); }) : Action());
        ui->InputOK();
        co_return;
    }
    if (!request.IsSucceeded())
        co_return;
    // Drops the cached badge data, which the purchase may have made stale, so that the next use
    // does not read the old answer.
    api->RemoveCache(Api::UserApiOf<Api::UserCollectionBadge>);
    combinedsaleFinishController->ScenarioSaleShow(
        isCardOverlap, mst, api->Get<Api::ShopBuyItem>(), Guard(this, [this] {
            // Opening the same sale again runs Initialize anew, which refreshes the buy counts,
            // the balance and the owned cards.
            Navigation::ScenarioSale::ChangeScene({.combinedsaleCd = combinedSaleMst.combinedsale_cd});
        }));
    ui->InputOK();
}

}
