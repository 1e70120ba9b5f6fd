#pragma once

#include "App/Common/Api/Response/Gacha.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Framework/Framework.h"
#include "App/Gacha/GachaDisposeClass.h"
#include "Engine/Render/Texture.h"

#include <functional>
#include <map>

namespace App::Gacha
{

/// What a draw button does when it is tapped: which currency pays, whether the player can, and what the dialog that
/// follows says. The server takes the payment; this only chooses what to offer and to ask for.
class GachaCommonButtonClass : public GachaDisposeClass
{
public:
    static constexpr int One = 1;
    static constexpr int Ten = 10;

    enum class GachaButtonType
    {
        OneDayLimit = 0,
        TenTimes = 1,
        OneTimes = 2
    };

    enum class GachaSelType
    {
        Ticket = 0,
        /// Paid gems only.
        Compensetion = 1,
        /// All the free gems, the rest paid.
        Mix = 2,
        /// Free gems only.
        Free = 3,
        /// Gold.
        None = 4,
        /// The coin page's free draw.
        FreeCoin = 5
    };

    enum class GachaImageType
    {
        Ticket = 0,
        Dia = 1,
        Coin = 2,
        SSRTicket = 3,
        SRTicket = 4,
        Spar = 5
    };

    /// The shortage kinds.
    struct LackType
    {
        static constexpr int compensetion = 0;
        static constexpr int free = 1;
        static constexpr int coin = 2;
    };

    struct LocalizeKey
    {
        static constexpr char GachaPlayButtonSimple[] = "GACHA_PLAY_BUTTON_SIMPLE";
        static constexpr char GachaComfirmDiscount[] = "GACHA_CONFIRM_DISCOUNT";
        static constexpr char GachaConfirm[] = "GACHA_CONFIRM";
        static constexpr char GachaTicket[] = "GACHA_TICKET";
        static constexpr char SSRGachaTicket[] = "SSR_GACHA_TICKET";
        static constexpr char SRGachaTicket[] = "SR_GACHA_TICKET";
        static constexpr char Gem[] = "GEM";
        static constexpr char Gold[] = "GOLD";
        static constexpr char GachaConfirmFree[] = "GACHA_CONFIRM_FREE";
    };

    struct UserTicketStatus
    {
        UserTicketStatus() = default;
        UserTicketStatus(std::int64_t ticketCount, std::int64_t over4TicketCount, std::int64_t over5TicketCount,
                         std::vector<Api::GachaList::LimitedMedalInfo> limitedTicketInfoList)
            : TicketCount(ticketCount), Over4TicketCount(over4TicketCount), Over5TicketCount(over5TicketCount),
              LimitedTicketInfoList(std::move(limitedTicketInfoList))
        {
        }

        /// Counts the common tickets and those of this gacha alone.
        bool HasTicket(const std::string& gachaCd) const;

        std::int64_t TicketCount = 0;
        std::int64_t Over4TicketCount = 0;
        std::int64_t Over5TicketCount = 0;
        std::vector<Api::GachaList::LimitedMedalInfo> LimitedTicketInfoList;
    };

    using Thumbnails = std::map<GachaImageType, TexturePtr>;

    struct GachaSelectParams
    {
        GachaSelType SelType = GachaSelType::Free;
        /// False when the player cannot pay; then only the three shortage fields count.
        bool GachaSelectFlg = true;
        std::string TitleText;
        std::string ContentText;
        GachaImageType ImageType = GachaImageType::Dia;
        std::int64_t beforeCount1 = 0;
        std::int64_t afterCount1 = 0;
        /// The paid gems of a mixed payment.
        std::int64_t beforeCount2 = 0;
        std::int64_t afterCount2 = 0;
        int ContentLabelType = 0;
        std::int64_t NeedCount = 0;
        std::int64_t TakeCount = 0;
        Thumbnails ThumbnailSprites;
        std::shared_ptr<const Api::ItemMst> ItemMst;
        std::optional<UserTicketStatus> UserTicketStatus;

        TexturePtr Thumbnail(GachaImageType type) const;
    };

    /// Gives the text of a key; the string table's, unless a test brings its own.
    using Localize = std::function<std::string(std::string_view key)>;

    GachaCommonButtonClass(std::int64_t userPointPurchasedValue, std::int64_t userPointFreeValue,
                           UserTicketStatus userTicketStatus, std::int64_t userGoldValue,
                           Api::GachaList::GachaListInfo drawGachaInfo, std::shared_ptr<const Api::ItemMst> itemMst,
                           Localize lang = {});

    /// The once-a-day draw at the discount price, for paid gems only.
    GachaSelectParams OneDayButtonPush() const;
    /// With a ticket when the player holds one and `isGemOnly` is false.
    GachaSelectParams OneTimesButtonPush(const std::string& gachaCd, bool isGemOnly) const;
    GachaSelectParams TenTimesButtonPush() const;
    /// `gachaPriceType` is "gold" or "free".
    GachaSelectParams OneTimesCoinButtonPush(const std::string& gachaPriceType) const;
    GachaSelectParams TenTimesCoinButtonPush() const;
    GachaSelectParams OneTimePurchaseButtonPush() const;
    GachaSelectParams TenTimePurchaseButtonPush() const;

private:
    GachaSelectParams GemRule(std::int64_t price, int draws) const;
    GachaSelectParams PaidOnly(std::int64_t price, int draws, int lackType) const;
    GachaSelectParams Gold(std::int64_t price, int draws) const;
    GachaSelectParams Confirm(GachaSelType type, GachaImageType image, int draws, std::string_view currencyKey) const;
    static GachaSelectParams Shortage(int lackType, std::int64_t need, std::int64_t take);

    std::int64_t _userPointPurchasedValue;
    std::int64_t _userPointFreeValue;
    UserTicketStatus _userTicketStatus;
    std::int64_t _userGoldValue;
    Localize lang;
    Api::GachaList::GachaListInfo _drawGachaInfo;
    std::shared_ptr<const Api::ItemMst> _itemMst;
};

}
