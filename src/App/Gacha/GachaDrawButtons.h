#pragma once

#include "App/Gacha/GachaCommonButtonClass.h"

namespace App::Gacha
{

class DrawGachaButtonContent;
class GachaSelectCautionModalController;
class GachaSelectModalController;
class GachaSelectTicketModalController;

/// The three draw buttons of a gacha screen, with their faces.
struct DrawButtons
{
    Ref<CommonButton> oneDay;
    Ref<DrawGachaButtonContent> oneDayContent;
    Ref<CommonButton> ten;
    Ref<DrawGachaButtonContent> tenContent;
    Ref<CommonButton> one;
    Ref<DrawGachaButtonContent> oneContent;
};

struct PriceFaces
{
    bool isCoin = false;
    /// The player holds a common ticket, or a limited one of this gacha, whatever its count.
    bool showsTicket = false;
    /// Formatted with the once-a-day draws left.
    std::string_view remainingKey;
    /// The coin page's free once-a-day face reads the discount price; otherwise it says that the draw is free.
    bool freeFaceShowsPrice = false;
};

/// Shows the buttons that the gacha offers, each with the face and the price that fit the page.
void FillDrawButtons(const DrawButtons& buttons, LanguageManager& language, const Api::GachaList::GachaListInfo& gacha,
                     const PriceFaces& faces);

/// What a tap on a draw button asks the server for, and what its dialog shows.
struct DrawChoice
{
    GachaCommonButtonClass::GachaSelectParams params;
    std::string drawType;
    std::string priceType;
};

DrawChoice ChooseDraw(const GachaCommonButtonClass& button, GachaCommonButtonClass::GachaButtonType type, bool isCoin,
                      const std::string& gachaCd);

/// Everything that a tap on a draw button needs of its screen.
struct DrawContext
{
    std::int64_t paidGems = 0;
    std::int64_t freeGems = 0;
    std::int64_t gold = 0;
    GachaCommonButtonClass::UserTicketStatus tickets;
    Api::GachaList::GachaListInfo gacha;
    std::shared_ptr<const Api::ItemMst> itemMst;
    GachaCommonButtonClass::Thumbnails thumbnails;
    bool isCoin = false;
    bool isNextGuaranteed = false;
    Ref<GachaSelectModalController> select;
    Ref<GachaSelectCautionModalController> caution;
    Ref<GachaSelectTicketModalController> ticket;
    /// Sends the draw; the dialog that confirmed it leaves input blocked.
    std::function<void(std::string drawType, std::string priceType)> draw;
};

GachaCommonButtonClass MakeButton(const DrawContext& context);

/// Confirms the draw, offers the tickets, or says what is short and where to get it.
void PushDrawButton(const DrawContext& context, GachaCommonButtonClass::GachaButtonType type);

}
