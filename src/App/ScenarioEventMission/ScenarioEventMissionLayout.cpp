/*
 * Describes the node trees of the mission scene and of the parameter mission inside it. Into
 * connects the nodes to the fields of their controllers, which later set texts, pictures and
 * visibility through them. The scene tree holds an empty parent and templates for the mission and
 * start screens; the scene controller creates copies of these under that parent. The mission's own
 * tree carries the template of the clear screen in the same way. Most labels are therefore empty
 * here and get their words at run time.
 */
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/MissionScene/GaugeView.h"
#include "App/MissionScene/MissionClearController.h"
#include "App/MissionScene/MissionStartController.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"
#include "App/ScenarioEventMission/ScenarioEventMissionSceneController.h"
#include "App/ScenarioEventMission/ScenarioEventParameterMissionController.h"
#include "Vestra/CommonUI/AtlasImage.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace App::ScenarioEventMission
{

using namespace Theme;

namespace
{

using View = ScenarioEventParameterMissionController;

/// The character's words, which say them again when tapped.
Node Balloon(View& c)
{
    // The words are created first so that they can be bound to serifText on their own, while the
    // tappable panel around them goes to serifSectionButton. Hiding the button's owner thus
    // removes the whole balloon when there is no voice line.
    const Node words = Paragraph({}, {.size = TypeSize::Body}).Into(c.serifText);
    return Tappable(Backed(Row({.spacing = Space::S, .padding = Space::M}, words.Grow(), Glyph("glyph_voice")),
                           PanelKind::Glass))
        .Name("Line")
        .Into(c.serifSectionButton);
}

// Fills fields of two owners. The digits, the bar and the status text belong to the GaugeView, but
// ratioText belongs to the mission view, because its wording depends on the event kind and is set
// in Show.
Node GaugeLayout(MissionScene::GaugeView& c, View& view)
{
    // The place doubles as the index into numberImageList, which needs at least three slots: slot
    // 2 is added first and slot 0 last, next to ratioText. Reversing the loop would mirror the
    // number.
    const Node digits = Row({.spacing = 0, .justify = Justify::Center});
    // The hundreds stand first, the ones last.
    for (int place = 2; place >= 0; --place)
        digits.Add(AtlasPicture("mission").Size(44, 72).Into(c.numberImageList[place]));
    digits.Add(Heading({}, {.color = Palette::Bronze}).Into(view.ratioText));
    return Column({.spacing = Space::S, .align = Align::Stretch}, digits, Gauge(c.gaugeImage, GaugeKind::Gold),
                  Body({}, {.size = TypeSize::Caption, .bold = true}).Into(c.statusText));
}

Node MinigameButtonLayout(MissionScene::MinigameButtonView& c)
{
    return Column({.spacing = Space::XS, .align = Align::Stretch},
                  Row({.spacing = Space::XS}, Icon("common_icon_stamina", 32),
                      Value({}, {.size = TypeSize::Caption}).Into(c.staminaText)),
                  Gauge(c.staminaGauge, GaugeKind::Sea));
}

// Both sides of each row start empty: Show writes the names from the kind's table and the numbers
// from the player's points and the requirement.
Node Values(View& c)
{
    return Column({.spacing = Space::S, .align = Align::Stretch},
                  ValueRow(Label().Into(c.myParamText), Value().Into(c.myValueText)),
                  ValueRow(Label().Into(c.requiredText), Value().Into(c.requiredValueText)));
}

// The item button stays visible throughout, while Show swaps the minigame and challenge buttons so
// that one of the two is offered at a time.
Node Buttons(View& c)
{
    const Node item = Button("SCENARIO_EVENT_PARAMETER_MISSION_ITEM", {.kind = ButtonKind::Sub, .icon = "icon_item"})
                          .Name("Item")
                          .Into(c.itemButton);
    const Node face = Column({.spacing = Space::XS, .padding = {Space::M, Space::S}, .align = Align::Stretch},
                             Row({.spacing = Space::S, .justify = Justify::Center}, Icon("icon_minigame", 40),
                                 Label("SCENARIO_EVENT_PARAMETER_MISSION_MINIGAME", {.bold = true})),
                             Build(MinigameButtonLayout).Into(c.minigameButtonView));
    const Node minigame = Tappable(Backed(face, PanelKind::Cell)).Width(300).Name("Minigame").Into(c.minigameButton);
    // Wrapped in a column of its own so that challengeButtonView can hide the button as a whole.
    // It starts hidden, and Show reveals it once the mission can be cleared.
    const Node challenge = Column(Button("SCENARIO_EVENT_PARAMETER_MISSION_CHALLENGE", {.size = ButtonSize::Large})
                                      .Name("Challenge")
                                      .Into(c.challengeButton))
                               .Hidden()
                               .Into(c.challengeButtonView);
    return Row({.spacing = Space::M, .align = Align::Start, .justify = Justify::Center}, item, minigame, challenge);
}

}

Node ScenarioEventParameterMissionLayout(View& c)
{
    // The scale applies to the full figure size: 0.8 of 750 by 1334 gives about 600 by 1067.
    const Node figure = CharacterView()
                            .Size(750, 1334)
                            .Anchor(Corner::Center, {0, 200})
                            .Scale(0.8f, 0.8f)
                            .Into(c.characterViewController);
    // GaugeLayout gets the mission view as an extra argument, since Build supplies just the
    // GaugeView. The fever tag stays hidden until Show finds the player in fever.
    const Node sheet =
        Panel(PanelKind::Ornate, SectionTitle("SCENARIO_EVENT_PARAMETER_MISSION_TITLE"),
              Build(GaugeLayout, c).Into(c.gaugeView), Values(c), Buttons(c),
              Row({.justify = Justify::Center}, Tag("SCENARIO_EVENT_PARAMETER_MISSION_FEVER", Palette::Rose))
                  .Hidden()
                  .Into(c.feverIcon));
    const Node area = ScreenArea().Add(
        Column({.spacing = Space::M, .align = Align::Stretch, .justify = Justify::End}, Balloon(c), sheet));
    // The clear screen is a template, so no copy exists until ShowClearScreen instantiates it
    // after a successful clear.
    return Node()
        .Fill()
        .Add(BackdropPicture(Backdrop::Festival), figure, area)
        .Template(c.clearScreen, Build(MissionScene::MissionClearLayout));
}

Node ScenarioEventMissionSceneLayout(ScenarioEventMissionSceneController& c)
{
    // The context is attached to the scene's root node and not to a mission view, so one instance
    // serves the scene controller and the views it creates. "Missions" is the empty parent under
    // which those views are placed.
    return MainLayer()
        .Add(Node().Fill().Name("Missions").Into(c.missionPanelParent),
             ScenarioEvent::ScenarioEventGuideModalController::Make().Into(c.guideModalController),
             CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.webViewModal))
        .With(c.missionSceneContext)
        .Template(c.parameterMissionScreen, Build(ScenarioEventParameterMissionLayout))
        .Template(c.startScreen, Build(MissionScene::MissionStartLayout));
}

}
