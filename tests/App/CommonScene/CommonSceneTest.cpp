#include "App/Boot/Boot.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/UI/Modal/ForceNoticeModalController.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonScene/CommonUIManager.h"
#include "App/CommonScene/LoadingDisplayController.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/Scenes.h"
#include "Support/UiTest.h"
#include "Vestra/AppManager/VestraAppManager.h"

namespace App::CommonScene
{

using testing::ElementsAre;

/// The real common scene under empty screens.
class CommonSceneTest : public UiTest
{
protected:
    CommonSceneTest()
    {
        Boot::Start({});
        for (const char* name : {"TitleScene", "A", "B", "ShopScene"})
            Service<Scenes>().Register(name, [] { return SceneObject::Make(); });
        Step(10);
        ui = &Resolve<CommonUIManager>();
    }

    void Uncover()
    {
        ui->HideLoadingDisplay();
        ui->InputOK();
        Step(2);
    }

    void Open(const char* name, bool isAddScene = true, SceneArgument argument = {})
    {
        Resolve<AppSceneManager>().AdditiveScene(name, isAddScene, std::move(argument));
        Step(5);
        Uncover();
    }

    static std::vector<std::string> History()
    {
        std::vector<std::string> names;
        for (const auto& entry : Resolve<AppSceneManager>().History())
            names.push_back(entry.sceneName);
        return names;
    }

    Ref<CommonUIManager> ui;
};

TEST_F(CommonSceneTest, StartsCoveredWithoutTheClock)
{
    EXPECT_EQ(ui->loadingDisplay->CoverAlpha(), 1);
    EXPECT_EQ(ui->loadingDisplay->loadingCanvasGroup->Alpha(), 0);
    EXPECT_FALSE(ui->header->IsShown() || ui->footer->IsShown());
}

TEST_F(CommonSceneTest, AFadeMayBeTurnedRoundOrAskedForInACallback)
{
    Uncover();
    std::vector<std::string> ended;
    ui->FadeOut([&] { ended.emplace_back("out"); });
    Step(5);
    ui->FadeIn([&] {
        ended.emplace_back("in");
        EXPECT_EQ(ui->loadingDisplay->CoverAlpha(), 0);
        ui->FadeOut([&] { ended.emplace_back("again"); });
    });
    StepSeconds(1);
    EXPECT_THAT(ended, ElementsAre("out", "in", "again"));
    EXPECT_EQ(ui->loadingDisplay->CoverAlpha(), 1);
}

TEST_F(CommonSceneTest, ATapOnTheCoverDrawsAnotherTipUnlessTheClockIsOff)
{
    const auto tips = ui->loadingDisplay->loadingTipsView;
    ui->SetLoadingDisplayTipsInfo(Api::LoadingTipsMst{{{.tips_detail_list = {{"icon_story", "a"}, {"missing", "b"}}}}});
    for (const auto option : {LoadingDisplayOption::Default, LoadingDisplayOption::Disable})
    {
        Uncover();
        ui->FadeOut({}, option);
        StepSeconds(1.2f);
        const std::string first = tips->tipsText->GetText();
        EXPECT_EQ(tips->tipsCharaImage->Owner()->IsActive(), first == "a");
        Tap(Vec2(100));
        EXPECT_EQ(tips->tipsText->GetText() == first, option == LoadingDisplayOption::Disable);
    }
}

TEST_F(CommonSceneTest, BackRunsTheScreensActionOnceAndThenWalksTheHistory)
{
    int backs = 0;
    Open("A", true, 7);
    ui->header->SetUpHeaderUI("", {.backButton = false});
    EXPECT_FALSE(Resolve<VestraAppManager>().GetBackKeyEvent());

    for (const bool isRecorded : {true, false})
    {
        Open("B", isRecorded);
        ui->header->SetUpHeaderUI("", {.backButtonCb = [&] { ++backs; }});
        Invoke(Resolve<VestraAppManager>().GetBackKeyEvent());
        EXPECT_FALSE(Resolve<VestraAppManager>().IsBackKeyAvailable());
        Step();
        Tap(ui->header->backButton->Owner());
        StepSeconds(1);
        EXPECT_THAT(History(), ElementsAre("A"));
        EXPECT_EQ(Resolve<AppSceneManager>().GetArgumentOrDefault<int>(), 7);
    }
    EXPECT_EQ(backs, 2);

    ui->header->DefaultBack();
    StepSeconds(1);
    EXPECT_THAT(History(), ElementsAre("TitleScene"));
}

TEST_F(CommonSceneTest, ATabIgnoresASecondPressAndKeepsTheHighlightFromAMissingScene)
{
    const auto tab = [&](FooterTab type) { return ui->footer->itemList[static_cast<int>(type)]->Owner(); };
    const auto press = [&](FooterTab type) {
        Uncover();
        Tap(tab(type));
        StepSeconds(0.8f);
    };
    Resolve<AppSceneManager>().ClearSceneHistory();
    ui->ShowFooter();
    press(FooterTab::Shop);
    Resolve<AppSceneManager>().ClearSceneHistory();
    press(FooterTab::Shop);
    EXPECT_THAT(History(), testing::IsEmpty());

    if (!Service<Scenes>().IsRegistered("GachaScene"))
        press(FooterTab::Gacha);
    EXPECT_EQ(ui->footer->CurrentSelect(), FooterTab::Shop);

    ui->footer->SetInteractable({FooterTab::None, FooterTab::Count, FooterTab::Shop});
    EXPECT_EQ(std::ranges::count_if(ui->footer->itemList, [](auto& item) { return item->button->Interactable(); }), 1);
}

TEST_F(CommonSceneTest, AHiddenBarGoesBackToItsOwnCameraAndLayer)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Owner()->SetLayer(9);
    ui->ShowHeaderFooter({}, {.camera = camera});
    EXPECT_EQ(ui->header->backButton->Owner()->Layer(), 9);
    ui->HideHeader();
    EXPECT_EQ(ui->header->backButton->Owner()->Layer(), 0);
    EXPECT_FALSE(ui->header->canvas->GetCamera());
    EXPECT_EQ(ui->footer->canvas->GetCamera(), camera);
}

TEST_F(CommonSceneTest, TheStoryPointToastComesOnTheTickThatReadsZero)
{
    const auto& toast = Resolve<CommonModelessController>().Current();
    ui->SetGlobalCoolDownTimer(2);
    ui->SetGlobalApplicationPauseTime(5);
    ui->SetGlobalCoolDownTimer(3);
    StepSeconds(3.5f);
    EXPECT_FALSE(toast);
    StepSeconds(1);
    EXPECT_TRUE(toast);
    EXPECT_EQ(ui->CurrentCoolTime(), -1);
}

TEST_F(CommonSceneTest, AReplacedNoticeMayBeShownAgain)
{
    const auto& text = Resolve<Common::UI::ForceNoticeModalController>().contentText;
    ui->ShowUncachedNetworkErrorNotice("1111");
    ui->ShowUncachedNetworkErrorNotice("2222");
    EXPECT_THAT(text->GetText(), testing::HasSubstr("1111"));
    ui->ShowMaintenanceNotice("", "until noon");
    EXPECT_THAT(text->GetText(), testing::EndsWith("until noon"));
    ui->ShowUncachedNetworkErrorNotice("3333");
    EXPECT_THAT(text->GetText(), testing::HasSubstr("3333"));
}

}
