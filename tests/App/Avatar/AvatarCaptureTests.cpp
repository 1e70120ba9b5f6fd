/*
 * Exercises the controller's picture files on disk: how they are named, how the working picture
 * becomes a numbered preview, what deleting removes and how a failed write is reported.
 */
#include "App/Avatar/AvatarCaptureController.h"
#include "Engine/Data/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Support/EngineTest.h"

using App::Avatar::AvatarCaptureController;

namespace
{

using AvatarCapture = EngineTest;

TEST_F(AvatarCapture, PreviewsAreNamedByNumberInTheirOwnFolder)
{
    EXPECT_EQ(AvatarCaptureController::GetSavePath(7), AvatarCaptureController::GetSavePath("7"));
    EXPECT_EQ(AvatarCaptureController::GetTempSavePath().filename(), "Favorite_temp.png");
    EXPECT_EQ(AvatarCaptureController::GetSavePath(7).parent_path().filename(), "Favorite");
}

TEST_F(AvatarCapture, TheWorkingPictureBecomesAPreviewAndDeletingAllKeepsTheFolder)
{
    AvatarCaptureController::DeleteAll();
    // After the clearing there is no working picture, so this call must return without making a
    // preview.
    AvatarCaptureController::TempToUserAvatarThumbnail(3);
    EXPECT_FALSE(AvatarCaptureController::Exists(3));

    const std::string png = Engine::Bitmap(2, 2, Engine::Color::White()).EncodePng();
    // The name "temp" leads to the working picture that the next call turns into preview 3.
    ASSERT_TRUE(AvatarCaptureController::WriteFavoriteImage(png, "temp"));
    AvatarCaptureController::TempToUserAvatarThumbnail(3);
    ASSERT_TRUE(AvatarCaptureController::Exists(3));
    EXPECT_EQ(AvatarCaptureController::LoadFavoriteImage(3)->Width(), 2);

    // A subfolder shows that `DeleteAll` removes the pictures but neither the save folder nor
    // folders inside it.
    std::filesystem::create_directories(AvatarCaptureController::GetSaveDirectory() / "kept");
    AvatarCaptureController::DeleteAll();
    EXPECT_FALSE(AvatarCaptureController::Exists(3));
    EXPECT_FALSE(AvatarCaptureController::LoadFavoriteImage(3));
    EXPECT_TRUE(std::filesystem::exists(AvatarCaptureController::GetSaveDirectory() / "kept"));
    // Preview 3 is already gone here; deleting it again must do no harm.
    AvatarCaptureController::DeleteFavoritImage(3);
}

TEST_F(AvatarCapture, AFailedWriteIsLoggedAndLetsTheCallerGoOn)
{
    // A folder where the file should go makes the write fail.
    std::filesystem::create_directories(AvatarCaptureController::GetSavePath(5));
    // The log entry is announced before the write that causes it.
    ExpectError("Favorite_5.png");
    EXPECT_FALSE(AvatarCaptureController::WriteFavoriteImage("png", 5));
}

}
