#pragma once

// The field lists that other records' readers need too. For source files only.

#include "App/Common/Api/Response/Card.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

BOOST_DESCRIBE_STRUCT(SynthesisCard, (),
                      (card_cd, before_count, after_count, before_parameter, after_parameter, unlock_level_list))
BOOST_DESCRIBE_STRUCT(ConvertGoldCard, (), (card_cd, gold))

}
