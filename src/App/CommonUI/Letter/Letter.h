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

    std::int64_t userLetterID = 0;
    std::string letterCd;
    std::int64_t receiptDate = 0;
    std::string charaCd;
    std::string charaName;
    std::string letterTitle;
    std::string letterText;
};

}

namespace App
{
using CommonUI::Letter;
}
