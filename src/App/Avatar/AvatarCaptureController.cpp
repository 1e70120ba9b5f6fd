/*
 * Renders the capture camera into a texture of a chosen size and turns the result into PNG bytes,
 * Base64 text or a new texture. The camera is shared state: each render sets a target on it and
 * clears that target straight afterwards. The static methods work on the preview files alone and
 * need no camera; they all reach the disk through one path rule, so saving, loading and deleting
 * agree on names. The category button at the end is independent of the capturing.
 */
#include "App/Avatar/AvatarCaptureController.h"

#include "App/Common/UI/UI.h"
#include "Engine/Core/Container.h"
#include "Engine/Data/Crypto.h"
#include "Engine/Data/Files.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Paths.h"
#include "Engine/Scene/Screen.h"

namespace App::Avatar
{

std::string AvatarCaptureController::RenderPng(int width, int height)
{
    // Without a camera, or with a side of zero or less, the result is an empty string and no
    // texture is created.
    if (!captureCamera || width <= 0 || height <= 0)
        return {};
    return GetImageBytes(Texture::Create(width, height));
}

std::string AvatarCaptureController::GetImageBytes(const TexturePtr& renderTexture)
{
    // The target has to stay set until the render is done; encoding works on the finished bitmap,
    // so it can wait until the camera is released.
    captureCamera->SetTargetTexture(renderTexture);
    const Bitmap picture = Graphics::RenderRgb(*captureCamera);
    captureCamera->SetTargetTexture(nullptr);
    return picture.EncodePng();
}

std::string AvatarCaptureController::CreateImageBySize(int width, int height)
{
    return Crypto::ToBase64(RenderPng(width, height));
}

std::string AvatarCaptureController::CreateFavoriteImage(const std::string& fileName)
{
    const std::string png = RenderPng(FavoriteWidth, FavoriteHeight);
    WriteFavoriteImage(png, fileName);
    return Crypto::ToBase64(png);
}

TexturePtr AvatarCaptureController::CreateShareImage()
{
    const Vec2 size = Service<Screen>().Size();
    if (!captureCamera)
        return nullptr;
    const TexturePtr target = Texture::Create(static_cast<int>(size.x), static_cast<int>(size.y));
    captureCamera->SetTargetTexture(target);
    Bitmap picture = Graphics::RenderRgb(*captureCamera);
    captureCamera->SetTargetTexture(nullptr);
    return Texture::FromBitmap(std::move(picture));
}

std::filesystem::path AvatarCaptureController::GetSaveDirectory()
{
    return Service<Paths>().data / "Favorite";
}

std::filesystem::path AvatarCaptureController::GetSavePath(const std::string& fileName)
{
    // Number 7 arrives here as "7" and gives "Favorite_7.png"; the working picture arrives as
    // "temp" and gives "Favorite_temp.png".
    return GetSaveDirectory() / fmt::format(fmt::runtime(FavoriteFileName), fileName);
}

bool AvatarCaptureController::WriteFavoriteImage(std::string_view png, const std::string& fileName)
{
    const std::filesystem::path path = GetSavePath(fileName);
    Log::Info("Image path :{}", path.string());
    return Files::Write(path, png);
}

TexturePtr AvatarCaptureController::LoadFavoriteImage(const std::string& fileName)
{
    const std::optional<std::string> bytes = Files::Read(GetSavePath(fileName));
    if (!bytes)
        return nullptr;
    return Texture::FromFile(*bytes);
}

void AvatarCaptureController::DeleteFavoritImage(int no)
{
    Files::Remove(GetSavePath(no));
}

bool AvatarCaptureController::Exists(int favoriteNo)
{
    return Files::Exists(GetSavePath(favoriteNo));
}

void AvatarCaptureController::TempToUserAvatarThumbnail(int favoriteNo)
{
    // With no working picture the outfit's existing preview stays as it is. The bytes go over
    // unchanged, without decoding, and the working picture is not removed.
    if (const std::optional<std::string> bytes = Files::Read(GetTempSavePath()))
        WriteFavoriteImage(*bytes, favoriteNo);
}

void AvatarCaptureController::DeleteAll()
{
    // The error code makes a folder that can't be opened, such as one not created yet, an empty
    // loop instead of an exception. File names are not checked, so the working picture goes too.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(GetSaveDirectory(), error))
    {
        if (!entry.is_directory(error))
            Files::Remove(entry.path());
    }
}

// Sets both states in full, so it can be called repeatedly in either direction: enabling puts back
// a white tint and clears the special material. The icon and padlock are optional, but the button
// must be set.
void AvatarCategoryButtonItem::SetInteractable(bool interactable)
{
    button->SetInteractable(interactable);
    if (iconImage)
    {
        iconImage->SetColor(interactable ? Color::White() : iconDisableColor);
        iconImage->SetMaterial(interactable ? nullptr : disableMaterial);
    }
    if (lockMark)
        lockMark->SetActive(!interactable);
}

}
