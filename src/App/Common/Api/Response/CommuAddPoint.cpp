/*
 * Applies RECORD_READER to CommuAddPoint, whose field list comes from CommuAddPointFields.h.
 */
#include "App/Common/Api/Response/CommuAddPoint.h"

#include "App/Common/Api/Response/CommuAddPointFields.h"

namespace App::Common::Api
{

}

RECORD_READER(App::Common::Api::CommuAddPoint);
