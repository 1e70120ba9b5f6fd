/*
 * Defines the list of phrases for social networks, each with its situation, event, period and
 * order, and two ways to choose one from it.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct SnsMst
{
    struct SnsInfo
    {
        std::string sns_phrase_cd;
        std::string platform;
        std::string event_cd;
        std::string situation;
        std::string phrase;
        std::int64_t start = 0;
        std::int64_t end = 0;
        int order_no = 0;
    };

    std::vector<SnsInfo> sns_mst_list;

    /* Neither lookup tests platform, so a caller that cares has to check it on the result. The
       result points into sns_mst_list. */
    const SnsInfo* GetBySituationAndTimestamp(std::string_view situation, std::int64_t now) const
        [[clang::lifetimebound]];
    const SnsInfo* GetByEventCodeAndSituationAndTimestamp(std::string_view eventCd, std::string_view situation,
                                                          std::int64_t now) const [[clang::lifetimebound]];
};

}
