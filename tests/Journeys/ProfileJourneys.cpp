/*
 * Plays the profile scene: what it shows, and the dialogs that change the nickname, introduction,
 * birthday and account binding. An edit goes from an input dialog to a confirmation and then to
 * the server, and the tests check the request as well as the text shown afterwards. Closing a
 * refusal leads back to the input, while closing a success leads on to the profile or the title
 * scene.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/CommonUI/ProfileWidgets/SetTitleFrame.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "Platform/Clipboard.h"
#include "sandbox/Call.h"

using namespace App;
using App::Common::ResourceDataRequest::PackageTextureTitle;

namespace
{

class ProfileJourney : public Journey
{
protected:
    // Waits for a text of the profile itself, so that a test does not tap before the scene has
    // been filled.
    void OpenProfile()
    {
        player.Open(SceneConst::Name::MyProfileScene);
        player.UntilText("帳號綁定");
    }
};

TEST_F(ProfileJourney, ShowsTheAccountAndCopiesTheFriendId)
{
    OpenProfile();
    // At least one call is asked for, not exactly one, so a further call of the same action does
    // no harm.
    EXPECT_GE(server.Count("oauth/status"), 1);
    EXPECT_GE(server.Count("promotepackage/dailycheck"), 1);
    EXPECT_FALSE(player.Sees("未設定")) << "titles at both positions";
    EXPECT_TRUE(player.Sees("07月15日"));
    player.Tap("CopyFriendId");
    player.UntilText("好友 ID 已複製");
    EXPECT_EQ(Resolve<Platform::IClipboard>().GetText(), server.Saved().SearchCode());
}

TEST_F(ProfileJourney, ATitleAtAPositionWithoutAFrameIsLeftOut)
{
    // The third is a real title, so only its missing frame can stop the wait for it.
    server.Edit([](Sandbox::Call& call) { call.player.setTitles = {"title_1", "", "title_2"}; });
    OpenProfile();
    // The copy answers only when the scene takes input, so it shows that loading did not hang on
    // the title that has no frame.
    player.Tap("CopyFriendId");
    player.UntilText("好友 ID 已複製");

    const auto frames = player.FindShown<SetTitleFrame>();
    // Stops the test on any other count, as the two frames are used by index below.
    ASSERT_EQ(frames.size(), 2u);
    TexturePtr first;
    // Asks the cache for the picture the frame should hold, so the two can be compared as the same
    // texture object. The check right after needs the callback to have run before LoadTexture
    // returns.
    Resolve<Common::Manager::PackageLoadImageCacheManager>().LoadTexture<PackageTextureTitle>(
        [&](TexturePtr texture) { first = std::move(texture); }, PackageTextureTitle::GetImagePath("title_1"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(frames[0]->_titleImage->Owner()->IsActive());
    EXPECT_EQ(frames[0]->_titleImage->GetTexture(), first);
    // The empty place keeps its mark, and the third title has not moved into it.
    EXPECT_TRUE(frames[1]->_emptyObject->IsActive());
    EXPECT_FALSE(frames[1]->_titleImage->Owner()->IsActive());
}

TEST_F(ProfileJourney, ANicknameTooLongIsRefusedAndAGoodOneSaved)
{
    OpenProfile();
    player.Tap("EditName");
    // Seven letters, one more than the limit of six. The refusal comes before the question whether
    // to use the name.
    player.Fill("Input", "abcdefg");
    player.Tap("Right/Positive");
    player.UntilText("請輸入 1 到 6 個字的暱稱");
    player.Tap("Close");
    player.UntilControl("Input");
    player.Fill("Input", "阿晴");
    player.Tap("Right/Positive");
    player.UntilText("要用這個暱稱嗎");
    player.Tap("Right/Positive");
    player.UntilText("暱稱已變更");
    EXPECT_EQ(server.Last("user/savename")["name"], "阿晴");
    player.Tap("Close");
    player.Settle();
    EXPECT_TRUE(player.Sees("阿晴"));
}

TEST_F(ProfileJourney, TheIntroductionKeepsItsSpacesAsNoBreakSpaces)
{
    OpenProfile();
    player.Tap("EditIntroduction");
    player.Fill("Input", "早安 港口");
    player.Tap("Right/Positive");
    player.UntilText("要用這段自我介紹嗎");
    player.Tap("Right/Positive");
    player.UntilText("自我介紹已更新");
    // The space typed is an ordinary one and arrives as U+00A0, so a comparison with the text as
    // typed would fail.
    EXPECT_EQ(server.Last("user/saveintroduction")["introduction"], "早安\u00A0港口");
}

TEST_F(ProfileJourney, ABannedNameShowsTheServersMessageAsTheCaution)
{
    player.AllowError("0203");
    OpenProfile();
    player.Tap("EditName");
    player.Fill("Input", "管理員");
    player.Tap("Right/Positive");
    player.UntilText("要用這個暱稱嗎");
    player.Tap("Right/Positive");
    player.Settle();
    // The name has a valid length and passes the client's check, so the refusal can only come from
    // the server, after one request.
    EXPECT_EQ(server.Count("user/savename"), 1);
    EXPECT_TRUE(player.Sees("這個名字無法使用"));
    player.Tap("Close");
    player.UntilControl("Input");
    EXPECT_TRUE(player.Sees("這個名字無法使用")) << "as the caution";
    EXPECT_EQ(server.Saved().nickname, "小晴");
}

TEST_F(ProfileJourney, ABirthdayIsSetOnce)
{
    server.Edit([](Sandbox::Call& call) { call.player.birthday.clear(); });
    OpenProfile();
    player.Tap("SetBirthday");
    // The picker's entries are named by their place.
    player.Tap("Day");
    // Places count from zero: place 2 is day 3, and place 1 in the month list is February. Month
    // comes first in the request, so the two give 0203.
    player.Tap("2");
    player.Tap("Close");
    player.UntilControl("Month");
    player.Tap("Month");
    player.Tap("1");
    player.Tap("Close");
    player.UntilControl("Day");
    player.Tap("Right/Positive");
    player.UntilText("之後無法再更改");
    player.Tap("Right/Positive");
    player.UntilText("生日設定完成");
    EXPECT_EQ(server.Last("user/savebirthday")["birthday"], "0203");
    player.Tap("Close");
    player.Settle();
    EXPECT_TRUE(player.Sees("02月03日"));
    // After the birthday is saved, the profile offers no way to set it again.
    EXPECT_FALSE(player.CanTap("SetBirthday"));
}

TEST_F(ProfileJourney, BindingASignInReturnsToTheTitle)
{
    OpenProfile();
    player.Tap("BindAccount");
    player.Tap("Google");
    player.Tap("Account1");
    player.UntilText("綁定完成");
    EXPECT_EQ(server.Last("oauth/snscheck")["platform"], "gl");
    player.Tap("Close");
    player.Until(SceneConst::Name::TitleScene);
}

TEST_F(ProfileJourney, ASignInTappedWhileTheBindingDialogClosesIsNotBegun)
{
    OpenProfile();
    player.Tap("BindAccount");
    // The point is taken while the dialog is open, because the later tap has to land on that spot
    // during the closing, when a search by name might not find the button.
    const Vec2 google = player.UntilControl("Google").point;
    player.Tap("Close");
    player.Tap(google);
    player.Settle();
    // No account to choose means that the sign-in was not begun, and the binding button below is
    // free again.
    EXPECT_FALSE(player.CanTap("Account1"));
    EXPECT_TRUE(player.CanTap("BindAccount"));
}

}
