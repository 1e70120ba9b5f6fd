#include "App/Common/Models/Gacha.h"

namespace App::Common::Models
{

Gacha::Gacha(std::string gachaCode, const Api::GachaExec& gachaExec, std::shared_ptr<const Masters> masters, int index)
    : gachaCode(std::move(gachaCode)), masters(std::move(masters)), index(index), presentList(gachaExec.present_list),
      synthesisCardList(gachaExec.synthesis_card_list), convertGoldCardList(gachaExec.convert_gold_card_list),
      unlockVoiceList(gachaExec.unlock_voice_list), popupPromoteCombinedsale(gachaExec.popup_promote_combinedsale),
      feedbackItemCount(gachaExec.feedback_item_count)
{
}

Gacha::Gacha(std::string gachaCode, const Gacha& gacha, const Api::GachaExec& gachaExec)
    : Gacha(std::move(gachaCode), gachaExec, gacha.masters, gacha.index)
{
}

Gacha::Gacha(const Api::UserGameStart::HoldGachaInfo& holdGachaInfo, std::shared_ptr<const Masters> masters)
    : gachaCode(holdGachaInfo.gacha_cd), masters(std::move(masters)), presentList(holdGachaInfo.present_list),
      synthesisCardList(holdGachaInfo.synthesis_card_list), convertGoldCardList(holdGachaInfo.convert_gold_card_list),
      periodFlg(holdGachaInfo.period_flg)
{
}

}
