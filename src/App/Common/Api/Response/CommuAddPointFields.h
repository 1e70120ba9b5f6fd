#pragma once

// The field lists that other records' readers need too. For source files only.

#include "App/Common/Api/Response/CommuAddPoint.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

BOOST_DESCRIBE_STRUCT(CommuAddPoint, (), (chara_cd, add_commu_p, total_commu_p, commu_chara_limit_break_cd))

}
