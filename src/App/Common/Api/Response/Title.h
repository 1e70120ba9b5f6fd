/*
 * Holds the title master, the titles a player has and a plain list of names. Each record has its
 * own nested Title with different fields, so the three are not interchangeable and are joined only
 * through title_cd. Pointers from the lookups last while the list they came from is unchanged.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct TitleMst
{
    struct Title
    {
        struct Chara
        {
            std::string chara_cd;
        };

        std::string title_cd;
        std::string title_name;
        std::string description;
        std::vector<Chara> chara_list;
        std::string get_situation;
        std::string image_filename;
        std::string present_item_cd;
        std::int64_t started_at = 0;
        // Not used by IsEnableByTitleCd, which looks at the start alone.
        std::int64_t ended_at = 0;
        int limited_flg = 0;
        int order_no = 0;

        bool LimitedFlg() const { return limited_flg == 1; }
        bool IsContainsCharaCd(std::string_view charaCd) const;
    };

    static constexpr int Position1 = 1;
    static constexpr int Position2 = 2;

    std::vector<Title> title_mst_list;

    const Title* GetByTitleCd(std::string_view titleCd) const [[clang::lifetimebound]];
    /// A title stays enabled after its end.
    bool IsEnableByTitleCd(std::string_view titleCd, std::int64_t now) const;
};

struct TitleHolder
{
    struct Title
    {
        std::string title_cd;
        int read_flg = 0;
        std::int64_t opened_at = 0;

        bool IsRead() const { return read_flg == 1; }
    };

    // Both counts are stored values and are not derived from title_list, so changing the list
    // leaves them as they were.
    int all_title_count = 0;
    int have_title_count = 0;
    std::vector<Title> title_list;

    const Title* GetByTitleCd(std::string_view titleCd) const [[clang::lifetimebound]];
    // Saves callers the null test when they do not need the entry itself.
    bool IsExistByTitleCd(std::string_view titleCd) const;
};

struct TitleInfo
{
    struct Title
    {
        std::string title_cd;
        std::string title_name;
    };

    std::vector<Title> title_list;

    const Title* GetByTitleCd(std::string_view titleCd) const [[clang::lifetimebound]];
    bool IsExistByTitleCd(std::string_view titleCd) const;
};

}
