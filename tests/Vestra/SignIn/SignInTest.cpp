#include "Platform/Desktop/DesktopSignIn.h"
#include "Support/PlatformTest.h"
#include "Vestra/SignIn/APLogin.h"
#include "Vestra/SignIn/FBLogin.h"
#include "Vestra/SignIn/GGLogin.h"

namespace Vestra::SignIn
{

using namespace Platform::Desktop;

class SignInTest : public PlatformTest
{
protected:
    void Choose(const char* choice)
    {
        ASSERT_TRUE(Sheets().Choose(choice));
        Step(4);
    }

    std::string outcomes;
    const Action complete = [this] { outcomes += "+"; };
    const Action failed = [this] { outcomes += "-"; };
    Ref<Component> host = SceneObject::Create("Host")->AddComponent<Component>();
};

TEST_F(SignInTest, FacebookRetriesItsStartAndGivesUpOnASilentProfile)
{
    auto& service = Resolve<DesktopFacebookSignIn>();
    auto& facebook = FBLogin::Instance();
    service.initFailures = 2;
    facebook.Initialize(host);
    StepSeconds(9);
    EXPECT_FALSE(service.IsInitialized());
    StepSeconds(2);
    EXPECT_EQ(service.activationCount, 1);

    facebook.Login(complete, failed);
    Step();
    EXPECT_EQ(Time::Delta(), 0) << "the game stands still behind the picker";
    Choose("Account3");
    EXPECT_NE(facebook.userNameTemp, "");
    EXPECT_EQ(facebook.userEmailTemp, "");

    facebook.Login(complete, failed);
    Choose("CancelSignIn");

    service.unansweredQuery = "/me?fields=email";
    facebook.Login(complete, failed);
    Choose("Account1");
    StepSeconds(29);
    EXPECT_EQ(outcomes, "+-");
    StepSeconds(2);
    EXPECT_EQ(outcomes, "+--");
    EXPECT_FALSE(service.IsLoggedIn());
}

TEST_F(SignInTest, GoogleAsksEveryTime)
{
    GGLogin::Instance().Initialize();
    for (const char* choice : {"Account2", "CancelSignIn", "FailSignIn"})
    {
        host->StartRoutine(GGLogin::Instance().Login(complete, failed));
        Choose(choice);
    }
    EXPECT_EQ(outcomes, "+--");
    EXPECT_EQ(GGLogin::Instance().userIdTemp, "google-sample-2");
}

TEST_F(SignInTest, AppleAnswersThroughItsPumpAndFailsWhereUnsupported)
{
    auto& apple = APLogin::Instance();
    apple.Login(complete, failed);
    apple.Initialize();
    apple.Login(complete, failed);
    Choose("Account1");
    EXPECT_EQ(outcomes, "-");
    apple.Update();
    EXPECT_EQ(outcomes, "-+");
    EXPECT_EQ(apple.userNameTemp, "小晴 林");
}

}
