/*
 * Plain data with a character's added and total points, without methods.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <string>

namespace App::Common::Api
{

struct CommuAddPoint
{
    std::string chara_cd;
    int add_commu_p = 0;
    int total_commu_p = 0;
    std::string commu_chara_limit_break_cd;
};

}
