/*
 * Declares sets of loading tips, each with a rank, a period and its details; GetLoadingTips
 * chooses one.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct LoadingTipsMst
{
    struct LoadingTips
    {
        struct TipsDetail
        {
            std::string image_cd;
            std::string text;
        };

        std::int64_t order_no = 0;
        std::int64_t started_at = 0;
        /* 0 means no end; otherwise this moment itself still counts. */
        std::int64_t ended_at = 0;
        std::vector<TipsDetail> tips_detail_list;
    };

    std::vector<LoadingTips> loading_tips_list;

    const LoadingTips* GetLoadingTips(std::int64_t now) const [[clang::lifetimebound]];
};

}
