/*
 * Implements the letter look-ups and the active check on top of Lookup.h, and lists the fields
 * that the two readers at the end work from.
 */
#include "App/Common/Api/Response/Letter.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

bool LetterMst::Letter::IsActive(std::int64_t now) const
{
    // Both ends count, and an end of 0 means no end: with 100 to 200, 200 is active and 201 is
    // not.
    return InWindow(now, start, end);
}

const LetterMst::Letter* LetterMst::GetByLetterCd(std::string_view cd) const
{
    // Scans from the front: the first of several equal codes wins, and no match gives null.
    return FindBy(letter_mst_list, &Letter::cd, cd);
}

const LetterList::LetterInfo* LetterList::GetLetterByLetterCd(std::string_view letterCd) const
{
    return FindBy(letter_list, &LetterInfo::letter_cd, letterCd);
}

BOOST_DESCRIBE_STRUCT(LetterMst::Letter, (), (cd, chara_cd, title, text, get_situation, event_flg, start, end))
BOOST_DESCRIBE_STRUCT(LetterMst, (), (letter_mst_list))
BOOST_DESCRIBE_STRUCT(LetterList::LetterInfo, (), (user_letter_id, letter_cd, read_flg, receipt_date))
BOOST_DESCRIBE_STRUCT(LetterList, (), (letter_list))

}

RECORD_READER(App::Common::Api::LetterMst);
RECORD_READER(App::Common::Api::LetterList);
