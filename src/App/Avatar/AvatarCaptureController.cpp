#include "App/Avatar/AvatarCaptureController.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/Files.h"
#include "Engine/Scene/Paths.h"

namespace App::Avatar
{

std::filesystem::path AvatarCaptureController::GetSaveDirectory()
{
    return Service<Paths>().data / "Favorite";
}

void AvatarCaptureController::DeleteAll()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(GetSaveDirectory(), error))
    {
        if (!entry.is_directory(error))
            Files::Remove(entry.path());
    }
}

}
