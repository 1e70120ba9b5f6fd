#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vestra::Common
{

/// What the framework knows of a character. The game's record derives from it.
struct IChara
{
    std::string chara_cd;
    std::string chara_name;
    std::string chara_fullname;
    std::string size; ///< The size code of the character's story pictures.
    std::int64_t story_start = 0;
};

struct ICharaMst
{
    virtual ~ICharaMst() = default;
    virtual std::vector<const IChara*> ICharaList() const = 0;
};

}
