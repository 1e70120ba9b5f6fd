/*
 * Takes the resident dialog, popup, message box, forced notice, list picker and toasts through
 * opening, closing and interruption. Callbacks append a word to a shared list, so one comparison
 * shows both which of them ran and in what order. The word "screen" comes from the handler beneath
 * the frames and shows that no frame holds the back key. Tests let an animation finish with
 * Settle, or step three frames to catch a close half-way. A last test feeds toasts from server
 * answers.
 */
#include "App/Common/UI/UI.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/UI/Modal/ForceNoticeModalController.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/Modeless/ModelessContent.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/ScrollRect.h"
#include "Support/FakeCommonUI.h"
#include "Support/NetworkTest.h"
#include "Support/ThemeTest.h"
#include "Vestra/AppManager/VestraAppManager.h"

namespace App::Common::UI
{
namespace
{

using testing::ElementsAre;

// Holds the frames and the shared note list. The member order matters, since initialisers run from
// top to bottom: the fake UI manager is in the container before the app manager starts, and the
// platform is installed before the app manager's bindings.
struct FramesTest : ThemeTest
{
    FramesTest()
    {
        // Set before a frame is shown, so this is the handler the first frame takes the key from
        // and the last one gives it back to.
        app.SetBackKeyEvent(Note("screen"));
        Show(Stack(ResidentFrames(), ListPicker().Into(picker)));
    }

    // The action keeps a pointer to the fixture, so it must not run after the test has ended.
    Action Note(std::string what)
    {
        return [this, what] { notes.push_back(what); };
    }

    // Long enough for one opening or closing animation to finish.
    void Settle() { StepSeconds(1.1f); }
    void Back() { Invoke(app.GetBackKeyEvent()); }
    // Taps the first control whose path ends with the given text. Several frames have buttons of
    // the same name, so a test with more than one open may need a longer ending, such as
    // ForcedNotice/Center/Positive. A failed assertion leaves only this function; the test itself
    // goes on.
    void Tap(std::string_view path)
    {
        const auto controls = Service<EventSystem>().Controls();
        const auto found = std::ranges::find_if(controls, [&](auto& c) { return c.object->Path().ends_with(path); });
        ASSERT_NE(found, controls.end()) << path;
        // Qualified because the overload by path hides the inherited one.
        UiTest::Tap(found->object);
    }

    // Prepares the dialog without showing it, so a test can add buttons or press the back key
    // before Show.
    void Begin(ButtonLayout layout, ModalOptions options = {})
    {
        frame->SetupBegin(layout, "title", std::move(options));
        frame->SetupViewContent(ModalSize::Small, content.Get<SceneObject>());
    }

    static VestraAppManager& StartApp()
    {
        Platform::Desktop::Install();
        return VestraAppManager::InstallBindings();
    }

    FakeCommonUI& ui = runtime->container.Emplace<ICommonUIManager, FakeCommonUI>();
    VestraAppManager& app = StartApp();
    Inject<CommonModalController> frame;
    Inject<CommonPopupController> popup;
    Inject<TextModalController> messages;
    Inject<ForceNoticeModalController> notice;
    Inject<CommonModelessController> toasts;
    Ref<ListPickerModalController> picker;
    const Node content = Node().Height(80);
    std::vector<std::string> notes;
};

TEST_F(FramesTest, TheContentAreaTakesTheRoomOfAbsentBars)
{
    const float title = frame->titleLayout->PreferredHeight();
    const float row = frame->buttonAreaLine1Layout->PreferredHeight();
    const float line = frame->buttonAreaTextLineLayout->PreferredHeight();
    // Without a title and buttons, the small area of 200 grows by the height of both bars. The
    // full size stays at 1040, the middle one gives up the text line from its 500, and a height
    // given as a number is kept as it is.
    const std::vector<std::tuple<ButtonLayout, std::string, Vestra::CommonUI::ContentHeight, float>> cases{
        {ButtonLayout::None, "", ModalSize::Small, 200 + title + row},
        {ButtonLayout::None, "", ModalSize::Full, 1040},
        {ButtonLayout::TextOneP1, "title", ModalSize::Middle, 500 - line},
        {ButtonLayout::Line0TextOneP1, "title", 333.0f, 333},
    };
    for (const auto& [layout, heading, size, height] : cases)
    {
        frame->SetupBegin(layout, heading);
        frame->SetupViewContent(size, content.Get<SceneObject>());
        EXPECT_EQ(frame->GetContentHeight(), height);
    }
    // Fitting drops the chosen size and takes the content's own height of 80.
    frame->Show({.isFit = true});
    EXPECT_EQ(frame->contentLayout->Owner()->Size().y, 80);
}

TEST_F(FramesTest, DialogContentSpreadsALittleInATallAreaAndFitsToItsOwnHeight)
{
    const Node spread = Theme::DialogContent(Node().Height(80), Node().Height(80));
    Begin(ButtonLayout::OneP1);
    frame->SetupViewContent(ModalSize::Middle, spread.Get<SceneObject>());
    frame->Show();
    const auto children = frame->Content()->Children();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(frame->Content()->Size().y, 500);
    EXPECT_EQ(PlaceOf(*children[0]).y, 152);
    // In the tall area the gap between the two children is twice Space::M.
    EXPECT_EQ(PlaceOf(*children[1]).y, 152 + 80 + 2 * Space::M);

    Settle();
    // The frame is already open, hence reShow. Fitted, the gap shrinks to a single Space::M, with
    // two Space::S added to the height.
    frame->Show({.reShow = true, .isFit = true});
    EXPECT_EQ(frame->GetContentHeight(), 2 * 80 + Space::M + 2 * Space::S);
}

TEST_F(FramesTest, ContentTallerThanItsAreaOpensAtItsTopEachTime)
{
    const Node tall = Node().Height(2000);
    const auto showTall = [&] {
        Begin(ButtonLayout::None);
        frame->SetupViewContent(ModalSize::Large, tall.Get<SceneObject>());
        frame->Show();
    };
    showTall();
    EXPECT_EQ(frame->contentScrollRect->VerticalNormalizedPosition(), 1);
    Settle();
    // Position 1 is the top and 0 the bottom. The assertion after this makes sure the view really
    // moved, as otherwise the last check would prove nothing.
    frame->contentScrollRect->SetVerticalNormalizedPosition(0);
    ASSERT_EQ(frame->contentScrollRect->VerticalNormalizedPosition(), 0);

    // Read to its end and closed, it opens again at its top.
    frame->Close({});
    Settle();
    showTall();
    EXPECT_EQ(frame->contentScrollRect->VerticalNormalizedPosition(), 1);
}

TEST_F(FramesTest, OpeningLocksInputAndIgnoresAClose)
{
    // The closeEndAction given here never runs, because each Close below brings an action of its
    // own.
    Begin(ButtonLayout::None, {.openEndAction = Note("open"), .closeEndAction = Note("replaced")});
    // The dialog is set up but not yet shown, so there is nothing to animate and the action still
    // runs.
    frame->Close(Note("hidden"));
    frame->Show();
    // Arrives while the dialog is opening: the close is ignored and its action is dropped, not
    // postponed.
    frame->Close(Note("dropped"));
    EXPECT_FALSE(ui.IsInput() || app.IsBackKeyAvailable());
    Settle();
    EXPECT_TRUE(ui.IsInput() && app.IsBackKeyAvailable());
    frame->Close(Note("closed"));
    Settle();
    EXPECT_THAT(notes, ElementsAre("hidden", "open", "closed"));
    // Closing also lets go of the content, so a later opening needs SetupViewContent again.
    EXPECT_FALSE(frame->IsShowing() || frame->Content());
}

TEST_F(FramesTest, ADialogSetUpWhileAnotherClosesOpens)
{
    Begin(ButtonLayout::None);
    frame->Show();
    Settle();
    frame->Close(Note("first closed"));
    // Three frames leave the close unfinished. The new set-up takes over from it, so "first
    // closed" is never noted and the old close must not hide the new dialog.
    Step(3);
    Begin(ButtonLayout::None, {.openEndAction = Note("second open")});
    frame->Show();
    Settle();
    EXPECT_THAT(notes, ElementsAre("second open"));
    EXPECT_TRUE(frame->IsShowing() && frame->Content());
    EXPECT_TRUE(ui.IsInput());

    // The popup has to behave in the same way; the notes are not cleared, so the earlier entry
    // stays in front.
    popup->SetupBegin();
    popup->SetupViewContent(content.Get<SceneObject>());
    popup->Show();
    Settle();
    popup->Close(Note("popup closed"));
    Step(3);
    popup->SetupBegin({.openEndAction = Note("popup open")});
    popup->SetupViewContent(content.Get<SceneObject>());
    popup->Show();
    Settle();
    EXPECT_THAT(notes, ElementsAre("second open", "popup open"));
    EXPECT_TRUE(popup->IsShowing() && popup->Content());
}

TEST_F(FramesTest, AClosingDialogTakesNoSecondAnswer)
{
    Begin(ButtonLayout::TwoN1P1);
    frame->SetupPositiveButton(ButtonPos::Right, "buy", Note("bought"));
    frame->Show();
    Settle();
    frame->Close(Note("closed"));
    // Raises the click directly instead of tapping, so the result depends on the dialog refusing
    // it and not on touch input being blocked.
    frame->rightButtonItem->positiveButton->onClick.Raise();
    Settle();
    EXPECT_THAT(notes, ElementsAre("closed"));
}

TEST_F(FramesTest, TheBackKeyGoesToTheRightButton)
{
    Begin(ButtonLayout::OneP1);
    frame->SetupPositiveButton(ButtonPos::Center, "ok", Note("only"));
    // The key already works before Show, since setting up the button assigns it.
    Back();
    // With a close button present, the key goes to the close action and not to the sole positive
    // button.
    Begin(ButtonLayout::OneP1, {.showCloseButton = true, .closeAction = Note("close")});
    frame->SetupPositiveButton(ButtonPos::Center, "ok", Note("wrong"));
    Back();
    Begin(ButtonLayout::TwoN1P1);
    frame->SetupPositiveButton(ButtonPos::Left, "ok", Note("wrong"));
    frame->SetupNegativeButton(ButtonPos::Left, "no", Note("negative"));
    // A positive button set up after the negative one does not take the key from it.
    frame->SetupPositiveButton(ButtonPos::Right, "ok", Note("wrong"));
    Back();
    frame->Show();
    Settle();
    Tap("Left/Negative");
    EXPECT_THAT(notes, ElementsAre("only", "close", "negative", "negative"));
}

TEST_F(FramesTest, StackedFramesHandTheBackKeyBackAndTheLaterIsInFront)
{
    messages->ShowMessageTwoButton(ModalSize::Small, "title", "text", "yes", "no", Note("yes"), Note("no"));
    Settle();
    Begin(ButtonLayout::None, {.showCloseButton = true});
    frame->Show();
    Settle();
    Tap("Dialog/Close");
    // The first pass answers the message box with its negative button; by the second the box has
    // closed and the key is the screen's again.
    for (int i = 0; i < 2; ++i)
    {
        Settle();
        Back();
    }
    EXPECT_THAT(notes, ElementsAre("no", "screen"));
}

TEST_F(FramesTest, AFrameThatHasClosedHandsTheBackKeyOnToWhatItTookItFrom)
{
    // The notice closes first, and the dialog opened over it gives the notice's key back as it closes.
    notice->SetData("title", "text", "retry", Note("retry"));
    notice->Show();
    Settle();
    Begin(ButtonLayout::None, {.showCloseButton = true});
    frame->Show();
    Settle();
    // Answers the notice while the dialog opened after it is still there, so the frames close in
    // the order they were opened.
    Tap("Center/Positive");
    Settle();
    Tap("Dialog/Close");
    Settle();
    // The dialog had taken the key from the notice, which is gone by now. A stale handler would
    // note "retry" a second time.
    Back();
    EXPECT_THAT(notes, ElementsAre("retry", "screen"));
}

TEST_F(FramesTest, AFrameOpenedBehindANoticeHasTheBackKeyOnlyOnceTheNoticeIsGone)
{
    // A failed request shows the notice first, and the screen's own box after it, beneath it.
    const auto noticeThenBox = [&] {
        notice->SetData("title", "text", "leave", Note("notice"));
        notice->Show();
        Settle();
        messages->ShowMessageOneButton(ModalSize::Small, "title", "text", "yes", Note("box"));
        Settle();
    };
    noticeThenBox();
    // One press for each holder of the key in turn: the notice in front, the box beneath it, then
    // the screen.
    for (int i = 0; i < 3; ++i)
    {
        Back();
        Settle();
    }
    EXPECT_THAT(notes, ElementsAre("notice", "box", "screen"));

    // Closed first, the box leaves the key with the notice, and the notice hands it on to the screen.
    notes.clear();
    noticeThenBox();
    // Closing from code runs the box's callback as well, which gives the first "box" in the notes.
    messages->Close();
    Settle();
    Back();
    Settle();
    Back();
    EXPECT_THAT(notes, ElementsAre("box", "notice", "screen"));
}

TEST_F(FramesTest, AReShowDuringACloseWins)
{
    notice->SetData("title", "first", "ok", Note("first"));
    notice->Show();
    Settle();
    Tap("ForcedNotice/Center/Positive");
    // Leaves the notice in the middle of closing when it is filled and shown again.
    Step(3);
    notice->SetData("title", "second", "ok");
    notice->Show();
    Settle();
    // Full opacity and the notice's own sorting order show that nothing of the broken-off close
    // remains.
    EXPECT_EQ(notice->commonModalController->viewCanvasGroup->Alpha(), 1);
    EXPECT_EQ(notice->commonModalController->viewCanvas->SortingOrder(), SortOrder::ForcedNotice);

    Back();
    Settle();
    EXPECT_TRUE(ui.IsInput()) << "a button without a callback must not leave input blocked";
    Back();
    // "first" is missing because its callback waits for the end of a close that the second Show
    // replaced.
    EXPECT_THAT(notes, ElementsAre("screen"));
}

TEST_F(FramesTest, APopupClosesAtOnceAndRestoresItsBackground)
{
    // Nothing has been set up in the popup yet, and the action is dropped, unlike that of a dialog
    // which was set up but not shown.
    popup->Close(Note("dropped"));
    popup->SetupBegin();
    popup->SetupViewContent(content.Get<SceneObject>());
    popup->SetBgAlpha(1);
    popup->Show();
    Settle();
    popup->CloseImmidiate(Note("closed"));
    // A single frame is enough, as this close has no animation to wait for.
    Step();
    popup->RestoreBgAlpha();
    Back();
    EXPECT_THAT(notes, ElementsAre("closed", "screen"));
    EXPECT_EQ(popup->bgPanelImage->GetColor(), Palette::Scrim);
}

TEST_F(FramesTest, AnOpenFrameSetUpAgainKeepsTheBackKey)
{
    popup->SetupBegin();
    popup->SetupViewContent(content.Get<SceneObject>());
    popup->Show();
    Settle();
    // Sets up the popup while it is open, without another Show. The key has to stay available and
    // move to the new close action.
    popup->SetupBegin({.closeAction = Note("new content")});
    popup->SetupViewContent(content.Get<SceneObject>());
    EXPECT_TRUE(app.IsBackKeyAvailable());
    Back();
    EXPECT_THAT(notes, ElementsAre("new content"));
}

TEST_F(FramesTest, AResidentDialogGoesWithItsScreenButTheForcedNoticeStays)
{
    Scenes& scenes = Service<Scenes>();
    scenes.Register("Screen", [] { return SceneObject::Make(); });
    scenes.LoadAdditive("Screen");
    Step();
    // Made active before the frames are shown, so that they open over this screen and its
    // unloading can take the message box along.
    scenes.SetActive("Screen");
    messages->ShowNotBackKey();
    notice->SetData("title", "text", "ok");
    notice->Show();
    scenes.Unload("Screen");
    Settle();
    EXPECT_FALSE(messages->IsShowing());
    EXPECT_TRUE(notice->IsShowing());
}

TEST_F(FramesTest, TheListPickerHandsOverTheChoice)
{
    // No entries have been given yet, so the choice reported on closing is -1.
    picker->Setup("empty", 3, [this](int index) { notes.push_back(std::to_string(index)); });
    picker->Show();
    Settle();
    Back();
    Settle();

    picker->Initialize({"A", "B", "C"});
    // Row 5 is beyond the three entries and is clamped to the last index, 2. The second callback
    // reads the content itself, which must therefore still exist when it runs.
    picker->Setup("title", 5, {},
                  [this] { notes.push_back(std::to_string(picker->GetInstantiatedContent()->Index())); });
    picker->Show();
    Settle();
    EXPECT_EQ(picker->Index(), 2);
    Tap("Picker/1");
    Tap("Close");
    Settle();
    EXPECT_THAT(notes, ElementsAre("-1", "1"));
    EXPECT_EQ(picker->Index(), 1);
}

TEST_F(FramesTest, ToastsTakeTurnsByKindAndOnlySomeRunTheirAction)
{
    toasts->Launch("", "common", {}, Note("wrong"));
    toasts->AddModelessParam(std::make_shared<TitleModelessParam>(ModelessNotice{"", "title"}, Note("title action")));
    toasts->AddModelessParam(std::make_shared<PanelChallengeModelessParam>("open", 3, 5, Note("wrong")));
    toasts->AddModelessParam(std::make_shared<PanelChallengeModelessParam>("done", 5, 5, Note("panel action")));
    toasts->AddModelessParam(std::make_shared<CollectEventModelessParam>(ModelessNotice{"", "collect"}));
    // Queued last but shown first: the toasts come out by kind, not by the order of these calls.
    toasts->CommuLaunch("", "commu");
    for (int i = 0; i < 6; ++i)
    {
        StepSeconds(0.5f);
        // Panel toasts have a content type of their own; the other kinds share the common one.
        const auto panel = toasts->Current().As<PanelChallengeModelessContent>();
        notes.push_back(
            (panel ? panel->messageText : toasts->Current().As<CommonModelessContent>()->messageText)->GetText());
        Tap("Toast");
    }
    Step();
    // The panel at 3 of 5 and the common toast leave their actions unrun, while the panel at 5 of
    // 5 and the title toast run theirs. Toasts of one kind keep their order, so "open" precedes
    // "done".
    EXPECT_THAT(notes,
                ElementsAre("commu", "collect", "open", "done", "panel action", "title", "title action", "common"));
    EXPECT_FALSE(toasts->Owner()->IsActive());
}

using LauncherTest = NetworkTest;

TEST_F(LauncherTest, QueuesWhatTheServerReportsAndToastsEndByThemselves)
{
    Api::ApiRequestManager::InstallBindings();
    AddLasting(ResidentFrames());
    const Inject<CommonModelessController> toasts;
    int ends = 0;
    results["collect/item/info"] =
        *ParseJson(R"({"acquisition_list": [{"acquisition_text": "one"}, {"title": "t", "acquisition_text": "two"}]})");
    auto& launcher = Resolve<Manager::ICollectEventLauncher>();
    RunToEnd(launcher.Launch("story", {}, {}, [&] { ++ends; }));
    // The answer lists two acquisitions, and the last one is remembered under the name that was
    // launched.
    EXPECT_EQ(launcher.GetLastAcquisitionText("story"), "two");
    EXPECT_EQ(launcher.GetLastAcquisitionText("get"), std::nullopt);
    // Nobody taps here: a toast is still up after 5 seconds, and after 8 both have gone.
    StepSeconds(5);
    EXPECT_TRUE(toasts->Current());
    StepSeconds(3);
    EXPECT_FALSE(toasts->Current());

    ExpectCommonErrorNotice();
    Refuse("panelmission/info", "500");
    // A refused request must still run the end callback, or a caller waiting for it would be
    // stuck.
    RunToEnd(Resolve<PanelChallengeModelessController>().Launch([&] { ++ends; }));
    EXPECT_EQ(ends, 2);
}

}
}
