#pragma once

#include <string>

namespace App::Common::Api
{

/// Whoever is bound as this learns the player's partner each time a status record is read.
class ISelectedCharaObserver
{
public:
    virtual ~ISelectedCharaObserver() = default;
    virtual void SetSelectedCharaCd(const std::string& charaCd) = 0;
};

}
