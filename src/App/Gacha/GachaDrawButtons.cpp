/*
 * Fills the three draw buttons of a gacha screen and handles a tap on them. `FillDrawButtons`
 * resets the faces and then shows those that fit a coin page or a gem page. On a tap,
 * `PushDrawButton` builds a short-lived button helper, lets `ChooseDraw` turn the button type into
 * dialog parameters and the two strings of the request, and opens a confirmation, shortage or
 * ticket dialog. The draw itself is left to `context.draw`, which the dialogs reach through
 * callbacks.
 */
#include "App/Gacha/GachaDrawButtons.h"

#include "App/Common/UI/UI.h"
#include "App/Gacha/DrawGachaButtonContent.h"
#include "App/Gacha/GachaConst.h"
#include "App/Gacha/GachaSelectModalController.h"
#include "App/Gacha/GachaSelectTicketModalController.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/Shop.h"
#include "Engine/Data/Format.h"

namespace App::Gacha
{

using Button = GachaCommonButtonClass;
using ButtonType = Button::GachaButtonType;

namespace
{

// Parts of a face may be missing, so null is skipped here. The `SetText` calls below have no such
// check and need their labels present.
void Show(const Ref<SceneObject>& object, bool shown = true)
{
    if (object)
        object->SetActive(shown);
}

std::string PriceLabel(LanguageManager& language, int price)
{
    return language.LocalizeText("TIMES_STRING") + FormatValue(price, "N0");
}

}

void FillDrawButtons(const DrawButtons& buttons, LanguageManager& language, const Api::GachaList::GachaListInfo& gacha,
                     const PriceFaces& faces)
{
    // Most steps below turn parts on and do not turn others off, so whatever an earlier fill left
    // visible has to be hidden first.
    for (const auto& content : {buttons.oneDayContent, buttons.tenContent, buttons.oneContent})
        content->AllObjectSetActiveFalse();
    // "ten" hides the single draw and "one" hides the ten-draw; any other value leaves both on
    // screen.
    Show(buttons.one->Owner(), gacha.draw_type != "ten");
    Show(buttons.ten->Owner(), gacha.draw_type != "one");
    Show(buttons.oneDay->Owner(), faces.isCoin ? gacha.free_flg == 1 : gacha.discount_flg == 1);

    const int one = gacha.price.one;
    const int ten = gacha.price.ten;
    // The flag alone is not enough: the price must really be lower. With an original of 3000, a
    // price of 2700 shows the discount title and a price of 3000 shows the plain one.
    const bool showsOriginal = gacha.ten_discount_flg == 1 && ten < gacha.ten_discount_original_price;
    const auto& tenFace = buttons.tenContent->TenTime;
    // Both titles are set on every fill because `AllObjectSetActiveFalse` of a face leaves titles
    // alone. Exactly one of the two is switched on.
    tenFace->GachaTitleText->Owner()->SetActive(!showsOriginal);
    tenFace->GachaDiscountTitleText->Owner()->Parent()->SetActive(showsOriginal);
    if (showsOriginal)
        tenFace->GachaDiscountText->SetText(
            language.Format("GACHA_TEN_DISCOUNT_BUTTON_ORIGINAL_PRICE", gacha.ten_discount_original_price));
    Show(tenFace->Owner());

    if (faces.isCoin)
    {
        if (gacha.free_flg == 1)
        {
            const auto& face = buttons.oneDayContent->OneDayLimitFree;
            Show(face->Owner());
            Show(face->CoinLabelObject);
            face->CoinLabelText->SetText(faces.freeFaceShowsPrice ? PriceLabel(language, gacha.price.discount)
                                                                  : language.LocalizeText("GACHA_ONE_DAY_FREE_PRICE"));
            Show(face->BoardAppealHeaderObject);
        }
        Show(tenFace->CoinLabelObject);
        tenFace->CoinLabelText->SetText(PriceLabel(language, ten));
        const auto& oneFace = buttons.oneContent->OneTime;
        Show(oneFace->Owner());
        Show(oneFace->CoinLabelObject);
        oneFace->CoinLabelText->SetText(PriceLabel(language, one));
        // Leaving here keeps the gem labels and the ticket face below from being switched on for a
        // coin page.
        return;
    }

    const auto& dayFace = buttons.oneDayContent->OneDayLimitPaidGem;
    Show(dayFace->Owner());
    Show(dayFace->PaidGemOnlyLabelObject);
    dayFace->PaidGemOnlyLabelText->SetText(PriceLabel(language, gacha.price.discount));
    Show(dayFace->BoardAppealHeaderObject);
    // With no draws left the footer stays hidden from the reset, so its old text does not matter.
    if (gacha.draw_remaining_count >= 1)
    {
        Show(dayFace->BoardAppealFooterObject);
        dayFace->BoardAppealFooterText->SetText(language.Format(faces.remainingKey, gacha.draw_remaining_count));
    }
    Show(tenFace->GemLabelObject);
    tenFace->GemLabelText->SetText(PriceLabel(language, ten));
    Show(tenFace->BoardAppealHeaderObject);
    // The ticket face takes the place of the single draw's gem price, so `OneTime` is left
    // unfilled.
    if (faces.showsTicket)
    {
        Show(buttons.oneContent->UseTicket->Owner());
        return;
    }
    const auto& oneFace = buttons.oneContent->OneTime;
    Show(oneFace->Owner());
    Show(oneFace->GemLabelObject);
    oneFace->GemLabelText->SetText(PriceLabel(language, one));
}

// Keeps the dialog and the request in step: each case pairs the parameters with the draw type and
// price type to send. A gem page's once-a-day button, for example, gives the discount offer with
// "one" and "discount".
DrawChoice ChooseDraw(const Button& button, ButtonType type, bool isCoin, const std::string& gachaCd)
{
    switch (type)
    {
    case ButtonType::OneDayLimit:
        return isCoin ? DrawChoice{button.OneTimesCoinButtonPush("free"), "one", "free"}
                      : DrawChoice{button.OneDayButtonPush(), "one", "discount"};
    case ButtonType::TenTimes:
        return isCoin ? DrawChoice{button.TenTimesCoinButtonPush(), "ten", "gold"}
                      : DrawChoice{button.TenTimesButtonPush(), "ten", "point"};
    case ButtonType::OneTimes:
        return isCoin ? DrawChoice{button.OneTimesCoinButtonPush("gold"), "one", "gold"}
                      : DrawChoice{button.OneTimesButtonPush(gachaCd, false), "one", "point"};
    }
    // Reached just for a value outside the three enumerators; both request strings are then empty.
    return {};
}

Button MakeButton(const DrawContext& context)
{
    // The helper cannot be copied, so it has to be built directly in the return statement.
    return Button(context.paidGems, context.freeGems, context.tickets, context.gold, context.gacha, context.itemMst);
}

void PushDrawButton(const DrawContext& context, ButtonType type)
{
    Button button = MakeButton(context);
    // Runs on every return path below. The dialogs outlast this call, so their callbacks must not
    // refer to `button`.
    const ScopeExit dispose([&button] { button.Dispose(); });
    DrawChoice choice = ChooseDraw(button, type, context.isCoin, context.gacha.gacha_cd);
    choice.params.ThumbnailSprites = context.thumbnails;
    const auto draw = context.draw;
    const Ref<GachaSelectModalController> select = context.select;
    const Ref<GachaSelectCautionModalController> caution = context.caution;
    // Holds copies, as the player confirms after this function has returned and `context` may be
    // gone. The draw is passed to `Close` as its callback instead of being called directly.
    const Action confirm = [select, draw, choice] {
        select->Close([draw, choice] { draw(choice.drawType, choice.priceType); });
    };

    if (context.isCoin)
    {
        if (choice.params.GachaSelectFlg || choice.priceType == "free")
        {
            select->SetupContent(choice.params);
            select->SetupButton(confirm);
            select->Show();
            return;
        }
        caution->SetupBegin(choice.params.ContentLabelType, choice.params.NeedCount, choice.params.TakeCount, true);
        caution->SetupViewContent();
        caution->SetupButtonForCoin([caution] { caution->Close([] { Navigation::Minigame::ChangeScene(); }); });
        caution->Show();
        return;
    }
    // Checked before the tutorial and ticket branches, so a tutorial gacha that cannot be paid for
    // also ends in the shortage dialog.
    if (!choice.params.GachaSelectFlg)
    {
        caution->SetupBegin(choice.params.ContentLabelType, choice.params.NeedCount, choice.params.TakeCount, false);
        caution->SetupViewContent();
        caution->SetupButton([caution] { caution->Close([] { Navigation::GemShop::ChangeScene(); }); });
        caution->Show();
        return;
    }
    if (context.gacha.category == GachaConst::Tutorial)
    {
        select->SetupForTutorial(confirm);
        select->Show();
        return;
    }
    if (choice.params.SelType != Button::GachaSelType::Ticket)
    {
        select->SetupContent(choice.params);
        select->SetupButton(confirm);
        select->Show();
        return;
    }
    // A second choice with `isGemOnly` set gives the ticket dialog its gem alternative. It may
    // itself be a shortage, with `GachaSelectFlg` false.
    Button::GachaSelectParams gemParams = button.OneTimesButtonPush(context.gacha.gacha_cd, true);
    gemParams.ThumbnailSprites = context.thumbnails;
    context.ticket->SetupSelectModal(
        choice.params, context.gacha.gacha_cd, gemParams, context.isNextGuaranteed, select, caution,
        [draw] { draw("one", "point"); },
        [select, draw](int consumeValue, const std::string& priceType) {
            // A consume value of 1 asks for a single draw, and any other value for ten.
            const std::string drawType = consumeValue == 1 ? "one" : "ten";
            select->Close([draw, drawType, priceType] { draw(drawType, priceType); });
        });
    context.ticket->Show();
}

}
