#pragma once

#include "Engine/Core/Component.h"

#include <filesystem>

namespace App::Avatar
{

/// Keeps the preview pictures of the favourite outfits.
class AvatarCaptureController : public Component
{
public:
    static std::filesystem::path GetSaveDirectory();
    /// The files only: the folder and any folders in it stay.
    static void DeleteAll();
};

}
