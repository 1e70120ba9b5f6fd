#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Gacha.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/UserGameStart.h"

namespace App::Common::Models
{

/// The outcome of one draw, with the tables that resolve its codes, as the gacha's screens hand it to each other.
struct Gacha
{
    /// The pages of the gacha top.
    struct GachaMode
    {
        static constexpr int Card = 0;
        static constexpr int Avatar = 1;
        static constexpr int Coin = 2;
    };

    /// Shared between the outcomes of draws that follow one another.
    struct Masters
    {
        Api::CardMst CardMasters;
        Api::AvatarMst AvatarMaster;
        Api::ItemMst ItemMaster;
        Api::PresentMst PresentMaster;
        Api::CharaMst CharaMaster;
    };

    /// A fresh draw.
    Gacha(std::string gachaCode, const Api::GachaExec& gachaExec, std::shared_ptr<const Masters> masters, int index);
    /// A further draw, made from the result of `gacha`.
    Gacha(std::string gachaCode, const Gacha& gacha, const Api::GachaExec& gachaExec);
    /// A result that was still undecided when the app started.
    Gacha(const Api::UserGameStart::HoldGachaInfo& holdGachaInfo, std::shared_ptr<const Masters> masters);

    std::string GachaCode;
    std::shared_ptr<const Masters> masters;
    int Index = GachaMode::Card;
    std::vector<Api::GachaExec::PresentInfo> PresentList;
    std::vector<Api::SynthesisCard> SynthesisCardList;
    std::vector<Api::GachaExec::ConvertGoldCardInfo> ConvertGoldCardList;
    std::vector<Api::GachaExec::UnlockVoiceInfo> UnlockVoiceList;
    std::vector<Api::GachaExec::PopupPromoteCombinedsaleItem> PopupPromoteCombinedsale;
    int FeedbackItemCount = 0;
    /// Of a held result: its gacha is still running.
    bool PeriodFlg = false;
};

}
