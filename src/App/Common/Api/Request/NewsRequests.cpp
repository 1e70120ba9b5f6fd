/*
 * Lists public and private news and marks single entries as read, using forced calls throughout
 * and no master tables.
 */
#include "App/Common/Api/Request/NewsRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine NewsPopupRequest::Request(int limit, int page, Callbacks callbacks)
{
    // The arguments arrive as limit, then page: Request(20, 1) asks for page 1 with limit 20. Both
    // are ints, so a swap goes unnoticed.
    return Send({.forced = {{U::NewsList, {{"page", page}, {"limit", limit}, {"category", ""}}}}},
                std::move(callbacks));
}

Routine NewsReadRequest::Request(int newsId, Callbacks callbacks)
{
    return Send({.forced = {{U::NewsRead, {{"id", newsId}}}}}, std::move(callbacks));
}

Routine PrivateNewsPopupRequest::Request(Callbacks callbacks)
{
    return Send({.forced = {U::PrivateNewsList}}, std::move(callbacks));
}

Routine PrivateNewsReadRequest::Request(const std::string& privateNewsCd, Callbacks callbacks)
{
    return Send({.forced = {{U::PrivateNewsRead, {{"private_news_cd", privateNewsCd}}}}}, std::move(callbacks));
}

}
