/*
 * Finds a still by its code and describes the still records for reading; StillMst and StillList
 * are read separately, and still_cd is what relates their entries.
 */
#include "App/Common/Api/Response/Still.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

const StillMst::Still* StillMst::GetByStillCd(std::string_view stillCd) const
{
    return FindBy(still_mst_list, &Still::still_cd, stillCd);
}

// Each nested struct needs its own description, even VoiceInfo with its single field, because
// voice_list is made of them.
BOOST_DESCRIBE_STRUCT(StillMst::VoiceInfo, (), (voice_cd))
BOOST_DESCRIBE_STRUCT(StillMst::Still, (),
                      (still_cd, chara_cd, card_cd, still_name, get_situation, description, event_flg, started_at,
                       ended_at, deadline_at, order_no, voice_list))
BOOST_DESCRIBE_STRUCT(StillMst, (), (still_mst_list))
BOOST_DESCRIBE_STRUCT(StillList::StillInfo, (), (still_cd, read_flg))
BOOST_DESCRIBE_STRUCT(StillList, (), (still_list))

}

RECORD_READER(App::Common::Api::StillMst);
RECORD_READER(App::Common::Api::StillList);
