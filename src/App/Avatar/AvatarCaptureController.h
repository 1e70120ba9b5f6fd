#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Graphic.h"

#include <filesystem>

namespace App::Avatar
{

/// Photographs avatars with a camera of their own, for the pictures saved with an outfit, the favourite outfits'
/// previews and sharing; keeps the previews in the folder "Favorite" of the player's data.
class AvatarCaptureController : public Component
{
public:
    static constexpr char FavoriteFileName[] = "Favorite_{0}.png";
    static constexpr char TEMP_TEX_NAME[] = "temp";
    static constexpr int FavoriteWidth = 188;
    static constexpr int FavoriteHeight = 334;

    void SetCamera(Ref<Camera> camera) { captureCamera = std::move(camera); }

    /// Base64 text of a PNG of that size, in colour without alpha.
    std::string CreateImageBySize(int width, int height);
    std::string CreateImage() { return CreateImageBySize(Width, Height); }
    std::string CreateHalfImage() { return CreateImageBySize(Width / 2, Height / 2); }
    /// Writes the preview too; a failed write is logged and the text still given.
    std::string CreateFavoriteImage(int no) { return CreateFavoriteImage(std::to_string(no)); }
    std::string CreateFavoriteImage(const std::string& fileName);
    /// At the screen's size; the caller owns it.
    TexturePtr CreateShareImage();
    /// Renders the camera into the target now and gives its colour as a PNG file; the camera keeps no target.
    std::string GetImageBytes(const TexturePtr& renderTexture);

    static std::filesystem::path GetSaveDirectory();
    static std::filesystem::path GetSavePath(const std::string& fileName);
    static std::filesystem::path GetSavePath(int favoriteNo) { return GetSavePath(std::to_string(favoriteNo)); }
    static std::filesystem::path GetTempSavePath() { return GetSavePath(TEMP_TEX_NAME); }
    /// False, with the failure logged, when it could not be written.
    static bool WriteFavoriteImage(std::string_view png, const std::string& fileName);
    static bool WriteFavoriteImage(std::string_view png, int no) { return WriteFavoriteImage(png, std::to_string(no)); }
    /// Null when there is none, or it is no picture.
    static TexturePtr LoadFavoriteImage(const std::string& fileName);
    static TexturePtr LoadFavoriteImage(int no) { return LoadFavoriteImage(std::to_string(no)); }
    static void DeleteFavoritImage(int no);
    static bool Exists(int favoriteNo);
    /// Keeps the working picture as that outfit's preview, when there is one.
    static void TempToUserAvatarThumbnail(int favoriteNo);
    /// The files only: the folder and any folders in it stay.
    static void DeleteAll();

    int Width = 300;
    int Height = 600;
    Ref<Camera> captureCamera;

private:
    std::string RenderPng(int width, int height);
};

/// One button of a category panel: it knows its category and greys its icon when there is nothing in it.
class AvatarCategoryButtonItem : public Component
{
public:
    void SetInteractable(bool interactable);

    Color IconDisableColor() const { return iconDisableColor; }
    Ref<CommonButton> Button() const { return button; }
    Api::AvatarMst::Category Category() const { return category; }

    Color iconDisableColor = Color::Rgb(0x8c8c8c, 140.0f / 255);
    Ref<CommonButton> button;
    Ref<Engine::Graphic> iconImage;
    Api::AvatarMst::Category category = Api::AvatarMst::Category::None;
    /// An unusable button's icon loses its colours too, and a padlock shows, so that it reads as locked.
    Engine::MaterialPtr disableMaterial;
    Ref<SceneObject> lockMark;
};

}
