/*
 * Builds the node trees of the three kinds of chapter row and binds their parts to the cell's
 * references. Each layout makes its own face and hands it to RowCell, which adds the prompt, the
 * grey material, the tap action and the touch guard. The references filled here are the ones the
 * cells' update methods write to, so a layout must have been built before its cell is updated.
 * Switch children are picked by index and have to keep the order of the cells' enums.
 */
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/ScenarioEventStory/ScenarioEventChapterCells.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"

namespace App::ScenarioEventStory
{

using namespace Theme;

namespace
{

// Shared by the three row kinds, so the rows keep one height whatever their face holds.
constexpr float CellHeight = 172;

Node Mark(std::string_view glyph, Color color)
{
    // Laid over the icon's top right corner as an overlay.
    return Stack(Picture("shape_circle").Size(32).Tint(color), Glyph(glyph, 20, Color::White()))
        .Anchor(Corner::TopRight, {-2, 2})
        .Overlay();
}

/// The love mission's icon: waiting, to be done now, or done; the rookie event's in its own colour. A waiting one
/// fades its icon, while its caption still reads.
Node MissionLook(Color tint, std::optional<Node> mark, float alpha = 1)
{
    // Only the picture takes the alpha; the caption is a separate child and stays at full
    // strength.
    return Column({.justify = Justify::Center}, Picture("icon_mission").Size(62).Tint(tint).Alpha(alpha),
                  Caption("SCENARIO_EVENT_STORY_LIST_MISSION", {.size = 18, .singleLine = true}))
        .Add(mark);
}

Node MissionIcons(Ref<SwitchToggle>& toggle)
{
    const Color scenario = Color::White();
    const Color rookie = Palette::Sea;
    // The six looks stand in the order of MissionStatusToggle, whose value is used as the index:
    // three scenario looks, then three rookie ones. Index 4, for example, is the rookie look with
    // the alert mark. Reordering either side alone would show the wrong icon.
    return CommonUI::Switch(
               toggle, {MissionLook(scenario, {}, 0.45f), MissionLook(scenario, Mark("glyph_alert", Palette::Rose)),
                        MissionLook(scenario, Mark("glyph_check", Palette::Sea)), MissionLook(rookie, {}, 0.45f),
                        MissionLook(rookie, Mark("glyph_alert", Palette::Rose)),
                        MissionLook(rookie, Mark("glyph_check", Palette::Sea))})
        .Size(88, Metrics::Touch)
        .Anchor(Corner::BottomRight, {-14, 12});
}

Node Prompt(Ref<SwitchToggle>& toggle)
{
    // Index 0 is an empty node and index 1 the highlighted panel, matching Inactive and Active in
    // SelectToggle.
    return CommonUI::Switch(toggle, {Node(), Backed(Stack(), PanelKind::Selected)});
}

/// Swallows the touches of a locked row, which the grey and the row's own lock already show.
Node LockGuard(Ref<SceneObject>& slot)
{
    // The node draws nothing itself; it only blocks, and the cell switches it on and off through
    // the slot.
    return Node().Blocking().Into(slot);
}

Node NewMark(Ref<SceneObject>& slot)
{
    return Picture("common_tag_new").Height(34).Into(slot);
}

/// The row's card, its extras over it, and the guard over all of it when locked.
Node RowCell(ScenarioEventCellBase& c, const Node& face, const Node& extras, Action onTap)
{
    // Each row creates its own grey material here, and SetGrey later puts it on the graphics or
    // takes it off.
    c.disableMaterial = Material::Create(Shader::GreyOut);
    // The prompt comes first in the stack so that its panel lies behind the face.
    Node card = CellButton(Stack(Prompt(c.selectToggle), face)).Name("Chapter").Into(c.cellButton);
    // The epilogue's cell is given its action when it is set up.
    if (onTap)
        card = card.OnClick(std::move(onTap));
    // The guard is stacked last, above both card and extras, and sits outside disableTarget so
    // that greying does not touch it. It starts hidden; a cell that never activates it, such as
    // the epilogue's, stays tappable.
    return Stack(Stack(card, extras).Into(c.disableTarget), LockGuard(c.allGuardCollider).Hidden()).Height(CellHeight);
}

}

Node ScenarioEventChapterCellLayout(ScenarioEventChapterViewCell& c)
{
    const Node heading =
        Row({.spacing = Space::S}, CommonUI::ChapterToggle::Make().Into(c.chapterToggle), Spacer(), NewMark(c.newMark));
    const Node face =
        Column({.spacing = Space::L, .padding = {22, 20, 22, 0}}, heading,
               CommonUI::StoryProgressGauge::Make().Into(c.progressGauge).Size(300, 48).AlignSelf(Align::Start));
    // The mission icon goes in as an extra, outside the button but inside disableTarget, so it
    // greys with the card.
    return RowCell(c, face, MissionIcons(c.missionIconToggle), Bind(&c, &ScenarioEventChapterViewCell::OnTap));
}

Node ScenarioEventPartnerChapterCellLayout(ScenarioEventPartnerChapterViewCell& c)
{
    // The texts start empty and are filled by UpdateContent. The last caption gives the reason for
    // a locked chapter and is hidden when there is none.
    const Node words = Column(
        {.spacing = Space::XS},
        Row({.spacing = Space::S}, Heading({}, {.size = 30, .singleLine = true}).Into(c.titleText), NewMark(c.newMark)),
        Caption({}, {.align = TextAnchor::MiddleLeft}).Into(c.situationText),
        Caption({}, {.color = Palette::Rose, .align = TextAnchor::MiddleLeft}).Into(c.disableText));
    // This button sits inside the row's own button and has a separate handler: OnRead reports the
    // chapter without the checks StorySelected makes.
    const Node read = SmallButton("SCENARIO_EVENT_STORY_LIST_READ", ButtonKind::Positive)
                          .Name("Read")
                          .Into(c.readButton)
                          .OnClick(Bind(&c, &ScenarioEventPartnerChapterViewCell::OnRead));
    const Node face = Row({.spacing = Space::M, .padding = {22, 16}},
                          Glyph("glyph_lock", 36, Palette::Muted).Into(c.lockIcon), words.Grow(), read);
    return RowCell(c, face, Node(), Bind(&c, &ScenarioEventPartnerChapterViewCell::StorySelected));
}

Node ScenarioEventEpilogueCellLayout(ScenarioEventEpilogueViewCell& c)
{
    const Node face =
        Column({.spacing = Space::M, .padding = {22, 20, 22, 0}}, CommonUI::ChapterToggle::Make().Into(c.chapterToggle),
               Heading({}, {.size = 30, .singleLine = true}).Into(c.textTitle));
    // The empty action leaves the card without a click handler until SetUp sets one.
    return RowCell(c, face, Node(), {}).Height(CellHeight);
}

}
