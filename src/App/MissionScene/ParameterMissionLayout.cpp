/*
 * Lays out the parameter mission's view: backdrop, partner figure, then a bottom-aligned column
 * with the partner's balloon and the sheet of gauge, values and buttons. Helpers build one part
 * each and bind it to a field of the controller or of a small view such as GaugeView. Texts and
 * gauges start empty, and what depends on the player's progress starts hidden, for
 * ParameterMissionController to fill and switch once its data is there.
 */
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/MissionScene/GaugeView.h"
#include "App/MissionScene/MissionClearController.h"
#include "App/MissionScene/ParameterMissionController.h"
#include "Vestra/CommonUI/AtlasImage.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace App::MissionScene
{

using namespace Theme;

namespace
{

using Self = ParameterMissionController;

// Both pictures are built at once, and the garden starts hidden so that only one is seen. Later
// switching goes through SelectCharaBg, which holds both objects.
Node Backdrops(CommonUI::SelectCharaBg& c)
{
    return Node().Add(BackdropPicture(Backdrop::Harbour).Into(c.charaBgObject),
                      BackdropPicture(Backdrop::Garden).Hidden().Into(c.commonBgObject));
}

// Binds to a list and not to a single field, so ShowFevers can switch however many tags a layout
// adds. Hidden is also the state it leaves when no fever runs.
Node FeverTag(std::vector<Ref<SceneObject>>& list)
{
    return Tag("STORY_MISSION_FEVER", Palette::Rose).Hidden().Into(list);
}

/// The partner's words, which say them again when tapped.
Node Balloon(Self& c)
{
    // Empty until Initialize sets the voice's message. The whole balloon is one button, so hiding
    // that button's owner removes the words as well.
    const Node words = Paragraph({}, {.size = TypeSize::Body}).Into(c.voiceText);
    return Tappable(Backed(Row({.spacing = Space::S, .padding = Space::M}, words.Grow(), Glyph("glyph_voice")),
                           PanelKind::Glass))
        .Name("Line")
        .Into(c.lineSectionButton);
}

// numberImageList is indexed by decimal place, the reverse of the order on screen: for 105
// percent, entry 2 shows 1, entry 1 shows 0 and entry 0 shows 5. The loop indexes the list and
// does not append, so it must already hold three entries.
Node GaugeLayout(GaugeView& c)
{
    const Node digits = Row({.spacing = 0, .justify = Justify::Center});
    // The hundreds stand first, the ones last.
    for (int place = 2; place >= 0; --place)
        digits.Add(AtlasPicture("mission").Size(44, 72).Into(c.numberImageList[place]));
    digits.Add(Heading("STORY_MISSION_PERCENT", {.color = Palette::Bronze}));
    return Column({.spacing = Space::S, .align = Align::Stretch}, digits, Gauge(c.gaugeImage, GaugeKind::Gold),
                  Body({}, {.size = TypeSize::Caption, .bold = true}).Into(c.statusText));
}

// Only the face of the mini-game button; the press belongs to the Tappable around it in Buttons.
// Show fills in the stamina through MinigameButtonView.
Node MinigameButtonLayout(MinigameButtonView& c)
{
    return Column({.spacing = Space::XS, .align = Align::Stretch},
                  Row({.spacing = Space::XS}, Icon("common_icon_stamina", 32),
                      Value({}, {.size = TypeSize::Caption}).Into(c.staminaText)),
                  Gauge(c.staminaGauge, GaugeKind::Sea));
}

Node Values(Self& c)
{
    // The slot is taken by reference so that Into binds the controller's own field and not a copy.
    const auto value = [](std::string_view key, Ref<CommonText>& slot) { return ValueRow(key, Value().Into(slot)); };
    return Column({.spacing = Space::S, .align = Align::Stretch}, value("STORY_MISSION_PARAMETER_OWN", c.ownValueText),
                  value("STORY_MISSION_PARAMETER_REQUIRED", c.requiredValueText));
}

Node Buttons(Self& c)
{
    const Node item = Button("STORY_MISSION_PARAMETER_ITEM", {.kind = ButtonKind::Sub, .icon = "icon_item"})
                          .Name("Item")
                          .Into(c.itemButton);
    const Node face = Column({.spacing = Space::XS, .padding = {Space::M, Space::S}, .align = Align::Stretch},
                             Row({.spacing = Space::S, .justify = Justify::Center}, Icon("icon_minigame", 40),
                                 Label("STORY_MISSION_PARAMETER_MINIGAME", {.bold = true})),
                             Build(MinigameButtonLayout).Into(c.minigameButtonView));
    // The fever tag stands next to the button in the column, not inside it, so ShowFevers sets its
    // visibility apart from the button's.
    const Node minigame =
        Column({.spacing = Space::XS},
               Tappable(Backed(face, PanelKind::Cell)).Width(300).Name("Minigame").Into(c.minigameButton),
               FeverTag(c.minigameFeverObjects));
    // The wrapping column is what Show switches, while the click handler sits on the button
    // inside. Hidden at first, so no challenge is offered before the points have been checked.
    const Node challenge = Column(Button("STORY_MISSION_PARAMETER_CHALLENGE", {.size = ButtonSize::Large})
                                      .Name("Challenge")
                                      .Into(c.challengeButton))
                               .Hidden()
                               .Into(c.challengeButtonObject);
    return Row({.spacing = Space::M, .align = Align::Start, .justify = Justify::Center}, item, minigame, challenge);
}

}

Node ParameterMissionLayout(Self& c)
{
    // At scale 0.8 the 750 by 1334 figure covers about 600 by 1067.
    const Node figure =
        CharacterView().Size(750, 1334).Anchor(Corner::Center, {0, 200}).Scale(0.8f, 0.8f).Into(c.characterView);
    const Node sheet =
        Panel(PanelKind::Ornate, SectionTitle("STORY_MISSION_PARAMETER_TITLE"), Build(GaugeLayout).Into(c.gaugeView),
              Values(c), Buttons(c), Row({.justify = Justify::Center}, FeverTag(c.storyFeverObjects)));
    const Node area = ScreenArea().Add(
        Column({.spacing = Space::M, .align = Align::Stretch, .justify = Justify::End}, Balloon(c), sheet));
    // The clear screen is only a template here; ShowClearScreen makes the instance after a
    // successful request.
    return Node()
        .Fill()
        .Add(Build(Backdrops).Into(c.selectCharaBg), figure, area)
        .Template(c.clearScreenTemplate, Build(MissionClearLayout));
}

}
