/*
 * Holds two kinds of news, the general list with its paging data and the private list, together
 * with small tests that turn integer flags into booleans. NewsData wraps a NewsList one level
 * deeper, under the name data.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct NewsList
{
    struct NewsType
    {
        static constexpr const char* Event = "eve";
        static constexpr const char* Important = "imp";
        static constexpr const char* Information = "inf";
    };

    struct MetaInfo
    {
        int max_page = 0;
        // Comes with the record; SetReaded on a post doesn't change it.
        int unread_number = 0;
    };

    struct PostsInfo
    {
        int id = 0;
        std::string code;
        std::string category;
        std::string title;
        std::string body;
        std::string banner_cd;
        int no_title_flg = 0;
        int started_at = 0;
        int ended_at = 0;
        int readed = 0;

        bool NoTitleFlg() const { return no_title_flg == 1; }
        bool Readed() const { return readed == 1; }
        // Changes this object only. Appeals returns copies, so marking one of those leaves the
        // entry in posts unread.
        void SetReaded(bool value) { readed = value ? 1 : 0; }
    };

    Nested<MetaInfo> meta;
    std::vector<PostsInfo> posts;

    /// The unread posts of the last day.
    std::vector<PostsInfo> Appeals(std::int64_t now) const;
    int GetUnreadNum() const;
};

struct NewsData
{
    Nested<NewsList> data;
};

struct PrivateNewsList
{
    struct PostsInfo
    {
        std::string private_news_cd;
        std::string title;
        std::string body;
        int started_at = 0;
        int read_flg = 0;

        bool ReadFlg() const { return read_flg == 1; }
    };

    std::vector<PostsInfo> posts;
};

}
