/*
 * Picks the unread news worth pointing out, counts the unread posts, and names the fields of the
 * news records for their readers. Both queries go through the posts' Readed test.
 */
#include "App/Common/Api/Response/News.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{
namespace
{

// One second short of a day, because the comparison below includes its end: a post started at 1000
// counts up to 87399.
constexpr std::int64_t AppealSeconds = 86399;

}

std::vector<NewsList::PostsInfo> NewsList::Appeals(std::int64_t now) const
{
    return Filter(posts,
                  [&](const PostsInfo& post) { return !post.Readed() && post.started_at + AppealSeconds >= now; });
}

int NewsList::GetUnreadNum() const
{
    // Counts the posts held in this list and doesn't consult meta.unread_number.
    return static_cast<int>(std::ranges::count(posts, false, &PostsInfo::Readed));
}

BOOST_DESCRIBE_STRUCT(NewsList::MetaInfo, (), (max_page, unread_number))
BOOST_DESCRIBE_STRUCT(NewsList::PostsInfo, (),
                      (id, code, category, title, body, banner_cd, no_title_flg, started_at, ended_at, readed))
BOOST_DESCRIBE_STRUCT(NewsList, (), (meta, posts))
BOOST_DESCRIBE_STRUCT(NewsData, (), (data))
BOOST_DESCRIBE_STRUCT(PrivateNewsList::PostsInfo, (), (private_news_cd, title, body, started_at, read_flg))
BOOST_DESCRIBE_STRUCT(PrivateNewsList, (), (posts))

}

RECORD_READER(App::Common::Api::NewsList);
RECORD_READER(App::Common::Api::NewsData);
RECORD_READER(App::Common::Api::PrivateNewsList);
