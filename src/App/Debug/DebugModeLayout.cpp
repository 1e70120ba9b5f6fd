/*
 * Builds the node trees of three debug screens: the mode menu, the ad test and the crash test. In
 * the mode menu, the list of buttons and the group of panels share one area, and the controller
 * shows one of the two at a time. A menu button passes a name to ActivateMode, which shows the
 * panel bearing that name and hides the others. While building, the functions also fill the Ref
 * slots of the controllers, so the controllers' methods rely on the tree having been built first.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/Debug/CharacterViewerModeController.h"
#include "App/Debug/DebugModeSceneController.h"
#include "App/Debug/DebugPlayStoryLocal.h"
#include "App/Debug/DebugPlayStoryRequest.h"
#include "App/Debug/ModePanels.h"
#include "App/Debug/SoundTestController.h"
#include "App/Debug/TestScreens.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"

namespace App::Debug
{

namespace
{

using namespace Theme;

/// No bars: a backdrop whose middle is plain, since the paper's lace runs where the bars would be.
constexpr ScreenOptions DebugScreen{.backdrop = Backdrop::Garden, .header = false, .footer = false};

/// Development texts are typed here as they stand, not looked up.
Node Text(std::string_view text, Ref<CommonText>* slot = nullptr)
{
    // Stands in when the caller wants no reference: the label is made without a key, so its text
    // has to be set through a Ref in either case.
    Ref<CommonText> made;
    const Node label = Label({}, {.align = TextAnchor::MiddleLeft}).Into(slot ? *slot : made);
    (slot ? *slot : made)->SetText(std::string(text));
    return label;
}

// A button with a fixed text. The node's name is separate from the words shown: "Stop BGM" is
// named "StopBgm".
Node Labelled(std::string_view text, Action action, const std::string& name)
{
    Ref<CommonButton> button;
    const Node node = Button({}, ButtonKind::Sub).Name(name).Into(button).OnClick(std::move(action));
    button->SetText(std::string(text));
    return node;
}

Node Field(std::string_view label, Ref<InputField>& slot, const std::string& name)
{
    // The label has a fixed width, so the input fields of a column line up, and each field takes
    // the rest of its row.
    return Row({.spacing = Space::S}, Text(label).Width(220), TextField().Name(name).Grow().Into(slot));
}

Node Panel(const char* name, Node content)
{
    // Hidden from the start, because ActivateMode turns on the chosen panel. The name is what it
    // searches for, so a rename here has to be made in TopMenu too.
    return Theme::Panel(PanelKind::Inset, ScrollArea(std::move(content)).Grow()).Name(name).Hidden();
}

Node TopMenu(DebugModeSceneController& c)
{
    // One name serves both the button and the panel it opens, and it must equal a panel's name in
    // Modes letter for letter. It is captured as a pointer and read at the press, so it has to
    // outlive the button, as the literals below do.
    const auto mode = [&c](const char* name, std::string_view label) {
        return Labelled(label, Guard(&c, [&c, name] { c.ActivateMode(name); }), name);
    };
    // Built by hand and not with Labelled, because its text changes with the setting and the
    // controller needs hold of it.
    Ref<CommonButton> multiTouch;
    const Node multiTouchButton = Button({}, ButtonKind::Sub)
                                      .Name("MultiTouch")
                                      .Into(multiTouch)
                                      .OnClick(Bind(&c, &DebugModeSceneController::ChangeMultiTouchEnabled));
    // Looked up once the button exists. ShowMultiTouchText writes through this slot, in Start and
    // after each press.
    c.multiTouchButtonText = multiTouch->Owner()->GetComponentInChildren<CommonText>();
    // The twelve mode entries switch to a panel, and each has its counterpart in Modes. The
    // entries after them call the controller and leave the menu in place, apart from the exit.
    const Node column = Column(
        {.spacing = Space::S}, mode("Account", "Account"), mode("ChangeVersion", "Change version"),
        mode("CharacterViewer", "Character viewer"), mode("SoundTest", "Sound test"),
        mode("PlayerPrefsList", "PlayerPrefs"), mode("RoundPlayPageList", "Round pages"),
        mode("PlayStoryLocal", "Play story (local)"), mode("PlayStoryRequest", "Play story (request)"),
        mode("ServerSetting", "Server setting"), mode("Event", "Event"), mode("ResourceList", "Resources"),
        mode("DebugConsole", "Debug console"),
        Labelled("Remove tutorial flags", Bind(&c, &DebugModeSceneController::RemoveTutorialFlg), "RemoveTutorial"),
        Labelled("Debug info off", Guard(&c, [&c] { c.SwitchDebugInfoView(0); }), "DebugInfoOff"),
        Labelled("Debug info on", Guard(&c, [&c] { c.SwitchDebugInfoView(DebugInfoView::EnableDebugInfoView); }),
                 "DebugInfoOn"),
        Labelled("Touch console", Bind(&c, &DebugModeSceneController::ShowTouchConsole), "TouchConsole"),
        multiTouchButton,
        Labelled("Resource download", Bind(&c, &DebugModeSceneController::OnClickResourceDownload), "ResourceDownload"),
        Labelled("Delete master cache", Bind(&c, &DebugModeSceneController::OnClickMasterDataCacheDelete),
                 "DeleteMasterCache"),
        Labelled("Clear resource hash", Bind(&c, &DebugModeSceneController::OnClickClearResourceHash),
                 "ClearResourceHash"),
        Labelled("Delete user", Bind(&c, &DebugModeSceneController::OnClickDeleteUser), "DeleteUser"),
        Labelled("Delete story suspension", Bind(&c, &DebugModeSceneController::OnClickDeleteStorySuspensionData),
                 "DeleteStorySuspension"),
        Labelled("Delete all", Bind(&c, &DebugModeSceneController::OnClickDeleteAll), "DeleteAll"),
        Labelled("Exit", Bind(&c, &DebugModeSceneController::ExitDebugMode), "ExitDebugMode"));
    // The slot gets the scroll area and not the column, so that hiding topMenu takes the whole
    // list away.
    return ScrollArea(column).Grow().Into(c.topMenu);
}

Node AccountPanel()
{
    // Build hands the lambda the panel's own controller, whose slots are filled and whose methods
    // are bound here. The other panels follow the same pattern.
    return Build<AccountModeController>([](AccountModeController& p) {
        return Panel("Account",
                     Column({.spacing = Space::S}, Field("uuid", p.uuidField, "Uuid"),
                            Labelled("Change uuid", Bind(&p, &AccountModeController::ChangeUuid), "ChangeUuid")));
    });
}

Node ChangeVersionPanel()
{
    return Build<ChangeVersionModeController>([](ChangeVersionModeController& p) {
        const Node column = Column({.spacing = Space::S}, Text("", &p.versionText));
        // Makes buttons for 0, 1 and 2. The value is captured by copy, since a reference to the
        // loop variable would dangle by the time of the press. The last pass gives the text
        // "Version 2" and the name "Version2".
        for (int value = 0; value < 3; ++value)
            column.Add(Labelled(fmt::format("Version {}", value), Guard(&p, [&p, value] { p.ChangeVersion(value); }),
                                fmt::format("Version{}", value)));
        return Panel("ChangeVersion", column);
    });
}

Node CharacterViewerPanel()
{
    return Build<CharacterViewerModeController>([](CharacterViewerModeController& p) {
        const Node swatches = Row({.spacing = Space::S});
        // A press passes on the swatch's image, and OnClickBackground copies its colour to the
        // backdrop, so a further colour needs only an entry in this list.
        for (const Color colour : {Color::White(), Color::Black(), Color::Rgb(0x8fbf8a), Color::Rgb(0x5d8fc8)})
        {
            // A new Ref in each pass, captured by copy, so that each button keeps its own swatch.
            Ref<Image> swatch;
            swatches.Add(Tappable(Stack(Box(colour).Into(swatch)).Size(Metrics::Touch)).OnClick(Guard(&p, [&p, swatch] {
                p.OnClickBackground(swatch);
            })));
        }
        // Holds the fields, the swatches and the Select and Close buttons, so that Erase hides or
        // shows them together.
        const Node controls =
            Column({.spacing = Space::S}, Field("chara", p.charaCodeField, "Chara"),
                   Field("costume", p.costumeField, "Costume"), Field("picture", p.pictureField, "Picture"),
                   Field("expression", p.expressionField, "Expression"), Field("distance", p.distanceField, "Distance"),
                   Field("eye blink", p.eyeBlinkField, "EyeBlink"), swatches,
                   Row({.spacing = Space::S},
                       Labelled("Select", Bind(&p, &CharacterViewerModeController::OnClickSelect), "SelectChara"),
                       Labelled("Close", Bind(&p, &CharacterViewerModeController::OnClickClose), "CloseChara")))
                .Into(p.controls);
        // The backdrop is added before the character, which is drawn over it. The viewer is not
        // hidden here; Start does that.
        const Node viewer =
            Stack(Box(Color::White()).Into(p.background), CharacterView().Into(p.characterView)).Into(p.viewer);
        // Kept outside the controls: Erase toggles them, and a button among them would vanish too
        // and could not bring them back.
        const Node movable = Stack(Labelled("Erase", Bind(&p, &CharacterViewerModeController::OnClickErase), "Erase"))
                                 .Into(p.movablePart);
        // The empty displayParent fills the same area as the viewer and comes after it, so a part
        // moved there lies on top. Until a select moves it, the Erase button sits in the column,
        // which is the parent that Start remembers.
        return Panel("CharacterViewer", Column({.spacing = Space::S}, controls, movable,
                                               Stack(viewer, Node().Fill().Into(p.displayParent)).Height(900)));
    });
}

Node SoundTestPanel()
{
    // Package and code are typed separately for music, effects and voices, so a test of one leaves
    // the entries of the others alone. Only music and voice have a stop button.
    return Build<SoundTestController>([](SoundTestController& p) {
        return Panel(
            "SoundTest",
            Column(
                {.spacing = Space::S}, Field("BGM package", p.bgmPackageField, "BgmPackage"),
                Field("BGM code", p.bgmCodeField, "BgmCode"), Field("SE package", p.sePackageField, "SePackage"),
                Field("SE code", p.seCodeField, "SeCode"), Field("Voice package", p.voicePackageField, "VoicePackage"),
                Field("Voice code", p.voiceCodeField, "VoiceCode"),
                Row({.spacing = Space::S}, Labelled("BGM", Bind(&p, &SoundTestController::OnClickPlayBgm), "PlayBgm"),
                    Labelled("SE", Bind(&p, &SoundTestController::OnClickPlaySe), "PlaySe"),
                    Labelled("Voice", Bind(&p, &SoundTestController::OnClickPlayVoice), "PlayVoice")),
                Row({.spacing = Space::S},
                    Labelled("Stop BGM", Bind(&p, &SoundTestController::OnClickStopBgm), "StopBgm"),
                    Labelled("Stop voice", Bind(&p, &SoundTestController::OnClickStopVoice), "StopVoice"))));
    });
}

Node PlayerPrefsListPanel()
{
    return Build<PlayerPrefsListModeController>([](PlayerPrefsListModeController& p) {
        // Placed beside the scroll area and not in it, so the button stays in view however long
        // the text grows.
        const Node copy = Button({}, ButtonKind::Sub)
                              .Name("Copy")
                              .Into(p.copyButton)
                              .OnClick(Bind(&p, &PlayerPrefsListModeController::OnClickCopy));
        p.copyButton->SetText("Copy");
        // Uses the theme's panel directly, because the local Panel would put the button into the
        // scroll area and offers no way to fill scrollRect. The name and the hidden state
        // therefore have to be set here.
        return Theme::Panel(PanelKind::Inset, ScrollArea(Column(Text("", &p.dataText))).Grow().Into(p.scrollRect), copy)
            .Name("PlayerPrefsList")
            .Hidden();
    });
}

Node RoundPlayPageListPanel()
{
    return Build<RoundPlayPageListModeController>([](RoundPlayPageListModeController& p) {
        Ref<CommonButton> button;
        // The column starts with a single button, which the controller gets as buttonTemplate, and
        // the column itself becomes listParent.
        const Node rows =
            Column({.spacing = Space::S}, Button({}, ButtonKind::Sub).Name("Round").Into(p.buttonTemplate))
                .Into(p.listParent);
        return Theme::Panel(PanelKind::Inset, ScrollArea(rows).Grow().Into(p.scrollRect))
            .Name("RoundPlayPageList")
            .Hidden();
    });
}

Node PlayStoryLocalPanel(DebugModeSceneController& c)
{
    return Build<DebugPlayStoryModeLocalController>([&c](DebugPlayStoryModeLocalController& p) {
        // The panel's controller needs the object that owns the debug menu, which is why this
        // function takes the menu's controller as a parameter.
        p.debugScreen = c.Owner();
        const Node files =
            Column({.spacing = Space::S}, Button({}, ButtonKind::Sub).Name("File").Into(p.buttonTemplate))
                .Into(p.listParent);
        // The fields and the two buttons stay fixed while only the file list scrolls. The story
        // player is attached as a template and reached through storyPlayTemplate.
        return Theme::Panel(
                   PanelKind::Inset, Field("file", p.fileNameField, "FileName"),
                   Field("scene", p.sceneNumberField, "SceneNumber"),
                   Row({.spacing = Space::S},
                       Labelled("Reload", Bind(&p, &DebugPlayStoryModeLocalController::Reload), "Reload"),
                       Labelled("Play", Bind(&p, &DebugPlayStoryModeLocalController::OnClickPlay), "PlayLocal")),
                   ScrollArea(files).Grow().Into(p.scrollRect))
            .Name("PlayStoryLocal")
            .Hidden()
            .Template(p.storyPlayTemplate, DebugPlayStoryLocalController::Make());
    });
}

Node PlayStoryRequestPanel(DebugModeSceneController& c)
{
    return Build<DebugPlayStoryModeRequestController>([&c](DebugPlayStoryModeRequestController& p) {
        p.debugScreen = c.Owner();
        // The names RequestSceneNumber and PlayRequest differ from those in the local panel, as
        // both panels are in the tree at the same time.
        return Panel(
                   "PlayStoryRequest",
                   Column({.spacing = Space::S}, Field("ticket", p.ticketCodeField, "TicketCode"),
                          Field("scene", p.sceneNumberField, "RequestSceneNumber"),
                          Labelled("Play", Bind(&p, &DebugPlayStoryModeRequestController::OnClickPlay), "PlayRequest")))
            .Template(p.storyPlayerTemplate, DebugPlayStoryRequestController::Make());
    });
}

template <class Controller>
Node PlainPanel(const char* name, std::string_view text)
{
    // The controller is created with its panel but has no slots to fill, so the lambda leaves its
    // parameter unnamed.
    return Build<Controller>([name, text](Controller&) { return Panel(name, Column(Text(text))); });
}

Node Modes(DebugModeSceneController& c)
{
    // The panels lie in one stack, and modesParent is that stack. ActivateMode looks at its direct
    // children only, so a new panel has to be added at this level to be found.
    const Node panels =
        Stack(AccountPanel(), ChangeVersionPanel(), CharacterViewerPanel(), SoundTestPanel(), PlayerPrefsListPanel(),
              RoundPlayPageListPanel(), PlayStoryLocalPanel(c), PlayStoryRequestPanel(c),
              PlainPanel<ServerSettingController>("ServerSetting", "Server setting"),
              PlainPanel<EventModeController>("Event", "Event"),
              PlainPanel<ResourceListModeController>("ResourceList", "Resources"),
              PlainPanel<DebugConsoleOnOffSettingController>("DebugConsole", "Debug console"))
            .Grow()
            .Into(c.modesParent);
    // The button back to the menu sits outside modesParent. Inside it, ActivateMode would switch
    // the button off, since its name is not that of a mode.
    return Column({.spacing = Space::S}, Labelled("Top menu", Bind(&c, &DebugModeSceneController::TopMenu), "TopMenu"),
                  panels)
        .Grow()
        .Hidden()
        .Into(c.modes);
}

Node ProgressOverlay(DebugModeSceneController& c)
{
    Ref<CommonText> text;
    const Node label = Label({}, {.size = 30, .color = Color::White(), .singleLine = true}).Into(c.progressText);
    // A layer of its own, so it shows whether the menu or a panel is active. It stays hidden until
    // OnFrame turns it on for a download.
    return Layer(SortOrder::Foremost)
        .Add(Stack(Box(Color::Black().WithAlpha(0.7f)), label).Height(50).Dock(Edge::Top))
        .Hidden()
        .Into(c.progressOverlay);
}

}

Node DebugModeLayout(DebugModeSceneController& c)
{
    // The mode group begins hidden, so the menu is what shows first in the shared stack.
    return Screen(DebugScreen, Stack(TopMenu(c), Modes(c)).Grow()).Name("DebugMode").Add(ProgressOverlay(c));
}

Node DebugAdTestLayout(DebugAdTestController& c)
{
    // The log begins empty and is written through logText. It scrolls by itself, so the three
    // buttons above it stay in reach.
    return Screen(
        DebugScreen,
        Column({.spacing = Space::S}, Labelled("Story", Bind(&c, &DebugAdTestController::OnClickStory), "AdStory"),
               Labelled("Minigame", Bind(&c, &DebugAdTestController::OnClickMinigame), "AdMinigame"),
               Labelled("Party minigame", Bind(&c, &DebugAdTestController::OnClickPartyMinigame), "AdPartyMinigame"),
               ScrollArea(Column(Text("", &c.logText))).Grow()));
}

Node DebugCrashTestLayout(DebugCrashTestController& c)
{
    // Both buttons call their handler directly, with no question in between.
    return Screen(
        DebugScreen,
        Column({.spacing = Space::S},
               Labelled("TestCrash", Bind(&c, &DebugCrashTestController::TestCrash), "TestCrash"),
               Labelled("TestNullError", Bind(&c, &DebugCrashTestController::TestNullError), "TestNullError")));
}

}
