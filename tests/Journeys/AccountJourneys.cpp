/*
 * Plays through moving an account between devices, by take-over id and password or by a Google or
 * Facebook sign-in, against a local server. TwoDevices keeps one server for the whole test while
 * its player is replaced: a test sets something up as the veteran, calls ChangeDevice and goes on
 * as a new player. GetUUID tells which identity the current device holds, and the server's saved
 * account, request counts and last identity show what reached it.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Account.h"
#include "App/ThirdPartyLogin/AccountBindModals.h"
#include "Journeys/Journey.h"
#include "Platform/Clipboard.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"
#include "tools/playtest/FirstRun.h"

using namespace App;
using namespace Playtest;
using namespace testing;
using Vestra::User::UserIdentifier::GetUUID;
namespace Name = SceneConst::Name;
namespace UserConfig = Vestra::User::UserConfig;

namespace
{

/// Starts on a veteran's device, and moves on to a new one with a data folder of its own.
class TwoDevices : public Test
{
protected:
    TwoDevices()
    {
        // GetUUID answers for the device in use, so the old identity is read before ChangeDevice.
        // veteran is a copy from this moment and does not follow later edits.
        player.emplace(server, Player::Options{.preset = Preset::Veteran});
        oldIdentity = GetUUID();
        veteran = server.Saved();
    }

    ~TwoDevices() override { EXPECT_THAT(player->Errors(), IsEmpty()); }

    void ChangeDevice()
    {
        // emplace destroys the old player together with its errors, so they are checked first; the
        // destructor checks those of the last one.
        EXPECT_THAT(player->Errors(), IsEmpty());
        player.emplace(server, Player::Options{.preset = Preset::New});
        newIdentity = GetUUID();
    }

    void Tap(std::initializer_list<std::string_view> controls)
    {
        for (const std::string_view control : controls)
            player->Tap(control);
    }

    void RegisterPassword(const std::string& password, const std::string& confirmation)
    {
        player->Fill("Password", password);
        player->Fill("PasswordConfirm", confirmation);
        player->Tap("Register");
    }

    /// Gives the take-over id.
    std::string SetUpTakeOver()
    {
        player->Open(Name::TakeOverSettingScene);
        // The first visit brings up the bonus dialog, which has to be closed before the form can
        // be used.
        player->Tap("Close");
        RegisterPassword("tide1234", "tide1234");
        player->UntilText("設定完成");
        return server.Saved().account.takeOverId;
    }

    void EnterTakeOver(const std::string& id, const std::string& password)
    {
        player->Fill("Id", id);
        player->Fill("Password", password);
        player->Tap("TakeOver");
    }

    void BindGoogle()
    {
        player->Open(Name::AccountBindingScene);
        Tap({"Google", "Account1"});
        player->UntilText("綁定完成");
    }

    void EditVeteran(const std::function<void(Sandbox::Account&)>& change)
    {
        // Goes by the old identity, so it reaches the veteran's account after ChangeDevice too.
        server.World().Edit(oldIdentity, [&](Sandbox::Call& call) { change(call.player.account); });
    }

    LocalServer server;
    // Declared after server, so it is destroyed before the server it was given.
    std::optional<Player> player;
    std::string oldIdentity;
    std::string newIdentity;
    Sandbox::Player veteran;
};

TEST_F(TwoDevices, TheSettingsMusicStartsOnceTheScreenIsClear)
{
    EXPECT_EQ(CoverWhenMusicStarts(*player, Name::TakeOverSettingScene, "BUILDIN_BGM/1002"), 0);
}

TEST_F(TwoDevices, TheSettingsMusicStartsAsSoonWhenTheBonusDialogComesUp)
{
    using Vestra::Sounds::SoundChannelKind;
    auto& sound = Vestra::Sounds::MiddlewareManager::Instance().Sound();
    player->LogIn();
    const auto cover = player->Find<CommonScene::LoadingDisplayController>();
    // Frames from the cover clearing to the music, with a password set and without one (the bonus dialog).
    const auto framesToMusic = [&] {
        // Music left over from an earlier run would end the count at once.
        sound.Stop(SoundChannelKind::Bgm, true);
        int frame = 0;
        bool covered = false;
        std::optional<int> cleared;
        std::optional<int> music;
        player->afterFrame = [&] {
            ++frame;
            // An alpha of 0 before the cover has come up does not count as cleared. Music that
            // starts in the same frame as the clearing gives a result of 0.
            covered |= cover->CoverAlpha() > 0;
            if (covered && !cleared && cover->CoverAlpha() == 0)
                cleared = frame;
            if (cleared && !music && sound.IsPlaying(SoundChannelKind::Bgm, "BUILDIN_BGM/1002"))
                music = frame;
        };
        player->Open(Name::TakeOverSettingScene);
        player->Until("the music", [&] { return music.has_value(); });
        // The callback refers to locals of this lambda and must be gone before it returns.
        player->afterFrame = {};
        return *music - *cleared;
    };
    EditVeteran([](Sandbox::Account& account) { account.passwordHash = "set"; });
    const int withPassword = framesToMusic();
    EditVeteran([](Sandbox::Account& account) { account.passwordHash.clear(); });
    const int withBonusDialog = framesToMusic();
    // Proves that the second run did meet the dialog; otherwise both runs could have measured the
    // same case.
    player->UntilText("首次設定獎勵");
    EXPECT_EQ(withBonusDialog, withPassword) << "the music waited for the dialog's picture";
}

TEST_F(TwoDevices, APasswordIsCheckedBeforeItIsSent)
{
    player->Open(Name::TakeOverSettingScene);
    EXPECT_TRUE(player->Sees("首次設定獎勵"));
    player->Tap("Close");
    // Nine characters are refused, while the four of tide and the eight used by SetUpTakeOver
    // pass.
    RegisterPassword("tide12345", "tide12345");
    player->UntilText("密碼請使用");
    player->Tap("Close");
    RegisterPassword("tide", "tida");
    player->UntilText("不一致");
    player->Tap("Close");
    EXPECT_EQ(server.Count("takeover/save"), 0);

    RegisterPassword("tide", "tide");
    player->UntilText("設定完成");
    player->Tap("CopyId");
    player->UntilText("已複製");
    EXPECT_EQ(Resolve<Platform::IClipboard>().GetText(), server.Saved().account.takeOverId);
    // The copy notice lies over the result dialog, so two closes are needed.
    player->Tap("Close");
    player->UntilText("設定完成");
    player->Tap("Close");

    player->Open(Name::TakeOverSettingScene);
    EXPECT_THAT(View::Dialogs(), IsEmpty());
    EXPECT_TRUE(player->Sees("已設定密碼"));
}

TEST_F(TwoDevices, ATakeOverMovesTheAccount)
{
    const std::string id = SetUpTakeOver();
    ChangeDevice();
    player->Open(Name::TakeOverScene);
    EnterTakeOver(id, "wrong");
    player->UntilText("不正確");
    player->Tap("Close");

    EnterTakeOver(id, "tide1234");
    player->UntilText(veteran.nickname);
    player->Tap("Center/Positive");
    player->UntilText("繼承完成");
    EXPECT_TRUE(player->Sees(veteran.SearchCode()));
    EXPECT_EQ(UserConfig::GetPlayerName(), veteran.nickname);

    Tap({"Close", "HeaderBack"});
    UntilTitle(*player);
    EXPECT_TRUE(player->Sees(veteran.SearchCode()));
}

TEST_F(TwoDevices, ATakeOverThatIsRefusedAtTheLastStepChangesNothing)
{
    const std::string id = SetUpTakeOver();
    ChangeDevice();
    player->Open(Name::TakeOverScene);
    EnterTakeOver(id, "tide1234");
    player->UntilText(veteran.nickname);
    // The password was accepted for the preview; the new salt makes the same password fail when
    // the take-over is confirmed.
    EditVeteran([](auto& account) { account.passwordSalt = "changed meanwhile"; });

    player->Tap("Center/Positive");
    player->UntilText("不正確");
    EXPECT_EQ(UserConfig::GetPlayerName(), "");
    EXPECT_NE(server.Saved().id, veteran.id);
    // The refusal has emptied the form, so a second TakeOver is told that it is not filled in.
    Tap({"Close", "TakeOver"});
    player->UntilText("尚未填寫");
}

TEST_F(TwoDevices, ASignInMovesTheAccount)
{
    BindGoogle();
    EXPECT_EQ(GetUUID(), oldIdentity);
    ChangeDevice();
    UntilTitle(*player);
    player->Tap("TakeOver");
    player->UntilText("尚未設定");
    // Backs out twice: once within the Facebook sign-in, once at the question that follows
    // Google's. Neither may change the identity.
    Tap({"Facebook", "CancelSignIn", "Google", "Account1", "Left/Negative"});
    player->Settle();
    EXPECT_EQ(GetUUID(), newIdentity);

    Tap({"Google", "Account1", "Right/Positive", "Close"});
    UntilTitle(*player);
    EXPECT_EQ(server.LastIdentity(), oldIdentity);
    EXPECT_TRUE(player->Sees(veteran.SearchCode()));

    // The moved account has to survive a restart, with Google shown as bound and no longer open to
    // a tap.
    player->Restart();
    UntilTitle(*player);
    player->Tap("TakeOver");
    player->UntilText("已綁定其他帳號");
    player->Settle();
    EXPECT_TRUE(player->Sees(veteran.nickname));
    EXPECT_FALSE(player->CanTap("Google"));
}

TEST_F(TwoDevices, ALoginWithoutAnIdentityFails)
{
    BindGoogle();
    // The account is still bound to Google but has no identity to hand over, so both binding
    // screens have to fail and leave the new device's own in place.
    EditVeteran([](auto& account) { account.identity.clear(); });
    ChangeDevice();

    player->Open(Name::AccountBindingScene);
    Tap({"Google", "Account1", "Right/Positive"});
    player->UntilText("綁定失敗");
    player->Tap("Close");
    player->Open(Name::AccountBindScene);
    Tap({"Google", "Execute", "Account1"});
    player->UntilText("綁定失敗");
    EXPECT_EQ(GetUUID(), newIdentity);
    EXPECT_EQ(server.LastIdentity(), newIdentity);
    EXPECT_EQ(UserConfig::GetAccountBindType(), 0);
}

TEST_F(TwoDevices, TheSettingsBindAndUnbind)
{
    // Opened first so that Ok after the binding has this screen to return to.
    player->Open(Name::TakeOverScene);
    player->Open(Name::AccountBindScene);
    Tap({"Facebook", "Execute", "Account3"});
    player->UntilText("綁定完成");
    EXPECT_EQ(UserConfig::GetFacebookUserEmail(), "已用手機號碼綁定Facebook");
    player->Tap("Ok");
    player->Until(Name::TakeOverScene);

    player->Open(Name::AccountBindScene);
    EXPECT_FALSE(player->CanTap("Google"));
    Tap({"Facebook", "Execute"});
    player->UntilText("已解除綁定");
    // The logout has to name the same Facebook user as the login.
    EXPECT_EQ(server.Last("oauth/facebook/logout")["fbid"], server.Last("oauth/facebook/login")["fbid"]);
    EXPECT_EQ(server.Saved().account.signInId, "");
}

TEST_F(TwoDevices, TheSettingsAskBeforeTakingAnotherAccount)
{
    BindGoogle();
    ChangeDevice();
    player->Open(Name::AccountBindScene);
    Tap({"Google", "Execute", "Account1", "BindExists/Cancel"});
    player->UntilText("綁定失敗");
    EXPECT_EQ(GetUUID(), newIdentity);

    Tap({"Ok", "Google", "Execute", "Account1", "BindExists/Execute", "Ok"});
    UntilTitle(*player);
    EXPECT_EQ(server.LastIdentity(), oldIdentity);
    // An address at the relay domain must not be shown as an address.
    EXPECT_THAT(ThirdPartyLogin::ShownEmail("x@" + Vestra::Settings::Current().appleRelayMailDomain),
                Not(HasSubstr("@")));
}

}
