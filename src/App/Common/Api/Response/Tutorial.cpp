/*
 * Describes the fields of the two first-use tutorial records so that they can be read by name.
 */
#include "App/Common/Api/Response/Tutorial.h"

#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

BOOST_DESCRIBE_STRUCT(TutorialGetFirstUse, (), (key_name_list))
BOOST_DESCRIBE_STRUCT(TutorialSaveFirstUse::PresentInfo, (), (key, item_cd, before, after))
BOOST_DESCRIBE_STRUCT(TutorialSaveFirstUse, (), (present_list))

}

RECORD_READER(App::Common::Api::TutorialGetFirstUse);
RECORD_READER(App::Common::Api::TutorialSaveFirstUse);
