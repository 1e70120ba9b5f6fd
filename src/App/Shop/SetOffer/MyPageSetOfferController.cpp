/*
 * Shows the home page's personal offers one at a time and passes a purchase on to the store flow.
 * SetData has to come first, since the other steps read its records and name an offer by its index
 * in them. ShowOffer stores a callback in `next` and then waits; GoOn runs that callback, which
 * ends the wait. Both the dialog and the store flow are given GoOn, so either can release the
 * step. Offers that cannot be shown take the same way out, which keeps the queue moving.
 */
#include "App/Shop/SetOffer/MyPageSetOfferController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Engine/Core/Log.h"

namespace App::Shop::SetOffer
{

using StorePurchase::StoreOffer;
using StorePurchase::StorePurchaseScreen;

Node MyPageSetOfferController::Make()
{
    return Build<MyPageSetOfferController>([](MyPageSetOfferController& c) {
        return Node().Add(StorePurchaseFlow::Make().Into(c.flow),
                          CombinedsaleSpecialPurchaseController::Make().Into(c.offerDialog));
    });
}

void MyPageSetOfferController::SetData(Api::UserMypage mypageRecord, Api::ShopCombinedsale shopCombinedsaleRecord,
                                       Api::PresentMst presentMstRecord, Api::UserStatus userStatusRecord)
{
    // Replacing the records also drops the thumbnails stored in the old offers and makes indices
    // from an earlier OffersToShow meaningless.
    mypage = std::move(mypageRecord);
    shopCombinedsale = std::move(shopCombinedsaleRecord);
    presentMst = std::move(presentMstRecord);
    userStatus = std::move(userStatusRecord);
}

Routine MyPageSetOfferController::InitializePurchase()
{
    std::vector<StoreOffer> offers;
    // Every offer goes to the store, even one without a billing product code, which OffersToShow
    // leaves out.
    for (const MypageItem& offer : mypage.popup_promote_combinedsale)
        offers.push_back(StorePurchase::StoreOfferOfSet(offer));
    co_await flow->InitializePurchase(StorePurchaseScreen::MyPageSetOffer, std::move(offers),
                                      {.goOn = Bind(this, &MyPageSetOfferController::GoOn)});
}

std::vector<int> MyPageSetOfferController::OffersToShow(std::int64_t now) const
{
    std::vector<int> shown;
    // A store that failed to prepare still gets its offers: buying one then says what went wrong.
    if (StorePurchaseFlow::IsWebPayment() || !CombinedsaleSpecialPurchaseController::CheckPersonal(now))
        return shown;
    // The positions in the full list are kept, because ShowOffer indexes that same list: of three
    // offers whose second has no product code, the result is 0 and 2.
    for (int index = 0; index < std::ssize(mypage.popup_promote_combinedsale); ++index)
        if (!mypage.popup_promote_combinedsale[index].billing_product_cd.empty())
            shown.push_back(index);
    return shown;
}

Routine MyPageSetOfferController::ShowOffer(int index, std::int64_t now, Action nextStep)
{
    const Completion stepEnded;
    // Set before the checks below, so that their GoOn also reaches the caller's nextStep. There is
    // room for one waiting step: starting another before this one ends would overwrite its
    // callback and leave it waiting.
    next = [stepEnded, nextStep] {
        stepEnded.Complete();
        Invoke(nextStep);
    };
    if (index < 0 || index >= std::ssize(mypage.popup_promote_combinedsale))
    {
        GoOn();
        co_return;
    }
    // This reference is used again after the wait for the picture, so the records must not be
    // replaced while a step is running.
    MypageItem& offer = mypage.popup_promote_combinedsale[index];
    const MstItem* mst = MasterOf(offer);
    if (!mst)
    {
        Log::Warning("The set {} of the offer {} is not in the set master", offer.combinedsale_item_cd,
                     offer.combinedsale_cd);
        GoOn();
        co_return;
    }

    // The popup before has given input back: a tap while the picture loads would reach the page beneath.
    ui->InputNG();
    // Awaited before the dialog is filled, so that the offer handed to InitMypage already carries
    // its picture.
    co_await LoadThumbnail(index);
    offerDialog->InitMypage(
        *mst, offer, presentMst, userStatus,
        Guard(this, [this](const MstItem& item, const MypageItem& bought) { OnClickPurchaseButton(item, bought, 1); }),
        Bind(this, &MyPageSetOfferController::GoOn));
    offerDialog->Show();
    // Noted only once the dialog is up: an offer skipped for a bad index or a missing master does
    // not use up the day's showing.
    CombinedsaleSpecialPurchaseController::SavePersonalShowModalLog(now);
    co_await stepEnded;
}

void MyPageSetOfferController::OnClickPurchaseButton(const MstItem& /*combinedsaleItemMst*/, const MypageItem& offer,
                                                     int /*count*/)
{
    // The store flow works from the offer alone; the master and the count are there for the
    // dialog's callback and are ignored.
    flow->OnClickPurchaseButton(StorePurchase::StoreOfferOfSet(offer));
}

const MyPageSetOfferController::MstItem* MyPageSetOfferController::MasterOf(const MypageItem& offer) const
{
    const auto* set = shopCombinedsale.GetByCombinedsaleCd(offer.combinedsale_cd);
    // Null when either the sale or the set within it is unknown, and ShowOffer then skips the
    // offer.
    return set ? set->GetCombinedsaleItemCd(offer.combinedsale_item_cd) : nullptr;
}

Routine MyPageSetOfferController::LoadThumbnail(int index)
{
    using Pictures = Common::ResourceDataRequest::PackageTextureShopCombinedsale;

    MypageItem& offer = mypage.popup_promote_combinedsale[index];
    co_await packages->LoadPackageCoroutine({Pictures::Kind});
    // Without the package the offer keeps the thumbnail it had and is still shown. The path joins
    // both codes: sale "A" and set "B" give "A/thumbnail/B".
    if (const auto pictures = packages->FindPackage<Pictures>())
        co_await pictures->LoadThumbnail([&offer](TexturePtr texture) { offer.thumbnail = std::move(texture); },
                                         offer.combinedsale_cd + "/thumbnail/" + offer.combinedsale_item_cd);
}

void MyPageSetOfferController::GoOn()
{
    // `next` is emptied before the callback runs. A second GoOn for the same step therefore cannot
    // run it twice, and a callback that starts another ShowOffer can store a new `next` without
    // having it wiped afterwards.
    Invoke(std::exchange(next, {}));
}

}
