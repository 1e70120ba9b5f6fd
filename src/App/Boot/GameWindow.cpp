/*
 * Builds the window's options; a logo that cannot be decoded is replaced by a 1 by 1 bitmap, so
 * the window still has a picture.
 */
#include "App/Boot/GameWindow.h"

#include "App/CommonScene/LoadingDisplayController.h"
#include "Engine/Data/Files.h"
#include "Engine/Scene/Paths.h"

namespace App::Boot
{

WindowHost::Options GameWindow(std::filesystem::path dataFolder)
{
    const std::string logo = Files::Read(Paths().resources / "sprites/title/title_logo.png").value_or("");
    return {.title = "汐燈來信",
            .dataFolder = std::move(dataFolder),
            .launchPicture = {Bitmap::Decode(logo).value_or(Bitmap(1, 1)), CommonScene::CoverColor}};
}

}
