/*
 * Copies the result lists of a server answer into one value, for a fresh draw, a further draw or a
 * held result, and shares the master tables by pointer.
 */
#include "App/Common/Models/Gacha.h"

namespace App::Common::Models
{

Gacha::Gacha(std::string gachaCode, const Api::GachaExec& gachaExec, std::shared_ptr<const Masters> masters, int index)
    : GachaCode(std::move(gachaCode)), masters(std::move(masters)), Index(index), PresentList(gachaExec.present_list),
      SynthesisCardList(gachaExec.synthesis_card_list), ConvertGoldCardList(gachaExec.convert_gold_card_list),
      UnlockVoiceList(gachaExec.unlock_voice_list), PopupPromoteCombinedsale(gachaExec.popup_promote_combinedsale),
      FeedbackItemCount(gachaExec.feedback_item_count)
{
}

// Takes only the tables and the page index from the earlier result; its lists are not carried
// over.
Gacha::Gacha(std::string gachaCode, const Gacha& gacha, const Api::GachaExec& gachaExec)
    : Gacha(std::move(gachaCode), gachaExec, gacha.masters, gacha.Index)
{
}

// Fields not set here keep their defaults: the Card page, no unlocked voices, no sale popup and no
// feedback items.
Gacha::Gacha(const Api::UserGameStart::HoldGachaInfo& holdGachaInfo, std::shared_ptr<const Masters> masters)
    : GachaCode(holdGachaInfo.gacha_cd), masters(std::move(masters)), PresentList(holdGachaInfo.present_list),
      SynthesisCardList(holdGachaInfo.synthesis_card_list), ConvertGoldCardList(holdGachaInfo.convert_gold_card_list),
      PeriodFlg(holdGachaInfo.period_flg)
{
}

}
