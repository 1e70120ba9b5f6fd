/*
 * Holds the data of gacha draws: GachaList covers the gachas on offer with their prices and odds,
 * GachaExec the outcome of a draw, and GachaDecide a list of prizes. A draw still awaiting a
 * decision sits in GachaList's hold_gacha_result and reuses GachaExec's prize and card types, so
 * the same code can show both. Reading can be followed by GachaListInfo::OnAfterDeserialize, which
 * orders the presents.
 */
#pragma once

#include "App/Common/Api/Response/Card.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
// The declaration is enough here, since a std::shared_ptr can be declared, copied and destroyed
// while its type is incomplete. Code that uses the texture needs the full type.
class Texture;
}

namespace App::Common::Api
{

struct GachaExec
{
    // GachaDecide and HoldGachaResultInfo use this type as well, so a change here reaches all
    // three records.
    struct PresentInfo
    {
        int rarity = 0;
        std::string hit_present_cd;  ///< The prize drawn.
        std::string give_present_cd; ///< What was given for it.
        int new_flg = 0;

        bool NewFlg() const { return new_flg == 1; }
    };

    // Here gacha_cd is an int, while GachaList's type of the same name holds it as a string, so
    // matching entries of the two needs a conversion.
    struct LimitedMedalInfo
    {
        int gacha_cd = 0;
        int medal = 0;
    };

    using ConvertGoldCardInfo = ConvertGoldCard;

    struct UnlockVoiceInfo
    {
        std::string card_cd;
    };

    struct PopupPromoteCombinedsaleItem
    {
        struct Present
        {
            std::string item_name;
            std::string present_item_cd;
        };

        int user_shop_condition_id = 0;
        std::string shop_item_cd;
        std::string billing_product_cd;
        std::string inapp;
        std::string icon_card_cd;
        std::vector<Present> present_list;
        int price = 0;
        std::string item_cd;
        std::string combinedsale_cd;
        std::string combinedsale_item_cd;
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::string constraint_type;
        std::int64_t buy_count = 0;
        std::int64_t buy_limit = 0;

        // Null until set, as it is not among the described fields. Copies of the item share one
        // texture, which lives until the last owner lets go of it.
        std::shared_ptr<Texture> thumbnail; ///< Filled by the screen.
    };

    std::int64_t gold = 0;
    std::int64_t point = 0;
    std::int64_t medal = 0;
    std::vector<PresentInfo> present_list;
    std::vector<LimitedMedalInfo> limited_medal;
    std::vector<ConvertGoldCardInfo> convert_gold_card_list;
    std::vector<UnlockVoiceInfo> unlock_voice_list;
    std::vector<SynthesisCard> synthesis_card_list;
    int continue_flg = 0;
    std::vector<PopupPromoteCombinedsaleItem> popup_promote_combinedsale;
    int feedback_item_count = 0;
};

struct GachaDecide
{
    using PresentInfo = GachaExec::PresentInfo;

    std::vector<PresentInfo> present_list;
};

struct GachaList
{
    // The values are text, like card_disp_type in PortalListInfo. Comparing a std::string with one
    // of them by == compares the characters; comparing two of the raw pointers would compare
    // addresses.
    struct CardDisplayType
    {
        static constexpr const char* Bg = "bg";
        static constexpr const char* Bgp = "bgp";
        static constexpr const char* Non = "non";
    };

    struct LimitedMedalInfo
    {
        std::string gacha_cd;
        int medal = 0;
        std::string item_cd;
    };

    struct ConvertGoldListInfo
    {
        int rarity = 0;
        int gold_count = 0;
    };

    struct PriceInfo
    {
        int one = 0;
        int ten = 0;
        int discount = 0;
    };

    struct GuaranteedInfo
    {
        int rarity = 0;
        int count = 0;
    };

    struct RarityProbabilityListInfo
    {
        int item_rarity = 0;
        // Sums of floats are rounded, so compare a total over the list with a tolerance and not
        // with ==.
        float probability = 0;
    };

    struct ItemProbabilityListInfo
    {
        int item_rarity = 0;
        std::string present_cd;
        float probability = 0;
    };

    // Gives the odds at two levels, by rarity and by single present. Both lists carry item_rarity,
    // so the present entries can be grouped under the entry for their rarity.
    struct ProbabilityBaseInfo
    {
        std::vector<RarityProbabilityListInfo> rarity_probability_list;
        std::vector<ItemProbabilityListInfo> item_probability_list;
    };

    // Holds three separate sets of odds, each with its own pair of lists, so a reader of the odds
    // has to choose the set before the list.
    struct RarityProbabilityInfo
    {
        Nested<ProbabilityBaseInfo> normal;
        Nested<ProbabilityBaseInfo> over4;
        Nested<ProbabilityBaseInfo> over5;
    };

    struct PickupItemListInfo
    {
        std::string present_cd;
    };

    struct PortalListInfo
    {
        std::string card_cd;
        std::string card_disp_type;
        std::string item_cd;
        std::string description;
    };

    struct PresentListInfo
    {
        std::string present_cd;
        // The sort key for OnAfterDeserialize. Changing it later does not move the entry until
        // that method runs again.
        int order_no = 0;
        int new_disp_flg = 0;

        bool NewDispFlg() const { return new_disp_flg == 1; }
    };

    struct GachaListInfo
    {
        std::string gacha_cd;
        std::string gacha_name;
        int event_flg = 0;
        std::string category;
        int order_no = 0;
        int draw_again_flg = 0;
        int draw_again_limit = 0;
        int draw_remaining_count = 0;
        int discount_flg = 0;
        int free_flg = 0;
        int purchase_only_flg = 0;
        std::string draw_type;
        std::string gacha_type;
        std::int64_t start = 0;
        std::int64_t end = 0;
        int new_flg = 0;
        int draw_count = 0;
        int ten_discount_flg = 0;
        int ten_discount_original_price = 0;
        int ten_discount_start = 0;
        std::vector<std::string> ten_discount_serial;
        Nested<PriceInfo> price;
        Nested<GuaranteedInfo> guaranteed;
        int exec_count = 0;
        Nested<RarityProbabilityInfo> rarity_probability;
        std::vector<PickupItemListInfo> pickup_item_list;
        std::vector<PortalListInfo> portal_list;
        std::vector<PresentListInfo> present_list;

        // Not const, because it reorders present_list. Code that fills a GachaListInfo by hand has
        // to call this itself if it wants the presents in order.
        void OnAfterDeserialize();
    };

    /// A draw that waits for the player's decision.
    struct HoldGachaResultInfo
    {
        // A string as in GachaListInfo, so a held result can be matched to its gacha without
        // conversion.
        std::string gacha_cd;
        std::vector<GachaExec::PresentInfo> present_list;
        int draw_remaining_count = 0;
        int period_flg = 0;
        std::vector<SynthesisCard> synthesis_card_list;
        std::vector<GachaExec::ConvertGoldCardInfo> convert_gold_card_list;

        bool PeriodFlg() const { return period_flg == 1; }
    };

    // A marker and not a quantity, so test for it before counting down or comparing: a check such
    // as "count > 0" would treat -1 as no redraws left.
    static constexpr int InfiniteRedraw = -1;

    std::int64_t gold = 0;
    std::int64_t point = 0;
    std::int64_t medal = 0;
    std::int64_t over4_medal = 0;
    std::int64_t over5_medal = 0;
    std::vector<LimitedMedalInfo> limited_medal;
    std::vector<ConvertGoldListInfo> convert_gold_list;
    std::vector<GachaListInfo> gacha_list;
    Nested<HoldGachaResultInfo> hold_gacha_result;
};

}
