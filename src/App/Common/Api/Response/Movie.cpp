/*
 * Names the movie fields for the record reader, which fills the list from them.
 */
#include "App/Common/Api/Response/Movie.h"

#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

BOOST_DESCRIBE_STRUCT(MovieMst::Movie, (), (movie_cd, title, url, start, end))
BOOST_DESCRIBE_STRUCT(MovieMst, (), (movie_mst_list))

}

RECORD_READER(App::Common::Api::MovieMst);
