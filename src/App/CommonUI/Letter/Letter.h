#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Letter.h"

namespace App::CommonUI
{

/// A letter that the player has, with what the masters say of it.
struct Letter
{
    Letter() = default;
    Letter(const Common::Api::LetterList::LetterInfo& info, const Common::Api::LetterMst& letterMst,
           const Common::Api::CharaMst& charaMst);

    /// In the server's order.
    static std::vector<Letter> ListOf(const Common::Api::LetterList& letterList,
                                      const Common::Api::LetterMst& letterMst, const Common::Api::CharaMst& charaMst);

    std::int64_t UserLetterID = 0;
    std::string LetterCd;
    std::int64_t ReceiptDate = 0;
    std::string CharaCd;
    std::string CharaName;
    std::string LetterTitle;
    std::string LetterText;
};

}

namespace App
{
using CommonUI::Letter;
}
