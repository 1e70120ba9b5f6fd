#pragma once

#include <string>

namespace App::Navigation::CharaAnnounce
{

struct SceneParam
{
    /// When empty, the server chooses.
    std::string announceCd;
};

void ChangeScene(std::string announceCd);

}
