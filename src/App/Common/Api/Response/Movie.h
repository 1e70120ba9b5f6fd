/*
 * Holds the list of movies, each with its code, title, address, and start and end times.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct MovieMst
{
    struct Movie
    {
        std::string movie_cd;
        std::string title;
        std::string url;
        std::int64_t start = 0;
        std::int64_t end = 0;
    };

    std::vector<Movie> movie_mst_list;
};

}
