/*
 * Lays out the chapter-list screen as a tree of nodes and hands the built parts to the
 * controllers. Small helpers make icon looks, the icon functions gather them into switches, a cell
 * stacks its icons over its card, and StoryListLayout joins hero and sheet. Into stores a part in
 * a member of the controller or cell, where their code finds it later; clicks go back through
 * bound member functions. The order of looks in a switch is the state's index, so reordering them
 * changes what a state shows.
 */
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/StoryScene/Missions/EpilogueSelectMissionController.h"
#include "App/StoryScene/Missions/RouteSelectMissionController.h"
#include "App/StoryScene/StoryList/StoryListSceneController.h"
#include "Engine/UI/ScrollRect.h"

namespace App::StoryScene
{

using namespace Theme;
using RouteType::Route;

namespace
{

using List = StoryListSceneController;

constexpr float CellHeight = 172;
constexpr float HeroHeight = 500;

/// A button of a cell, which reports its own cell to the list.
template <class Method>
Action Report(List& list, ChapterViewCell& cell, Method method)
{
    // Binding the cell turns a handler that takes one into an Action without arguments. Method
    // stays a template parameter because OnPov returns a Routine and the other handlers return
    // void.
    return Bind(&list, method, Ref(&cell));
}

// Icons

Node Mark(std::string_view glyph, Color color)
{
    return Stack(Picture("shape_circle").Size(32).Tint(color), Glyph(glyph, 20, Color::White()))
        .Anchor(Corner::TopRight, {-2, 2})
        .Overlay();
}

Node Look(const Node& picture, std::string_view captionKey, std::optional<Node> mark)
{
    return Column({.justify = Justify::Center}, picture, Caption(captionKey, {.size = 18, .singleLine = true}))
        .Add(mark);
}

Node IconLook(std::string_view sprite, std::string_view captionKey, std::optional<Node> mark = {})
{
    return Look(Picture(sprite).Size(62), captionKey, std::move(mark));
}

/// What is not yet to be had: its icon and mark fade, while its caption still reads.
Node Dimmed(std::string_view sprite, std::string_view captionKey, std::optional<Node> mark = {})
{
    constexpr float Faded = 0.45f;
    // Alpha is set on picture and mark separately, because setting it on the finished look would
    // fade the caption too. The mark may be empty, hence the check before it is dereferenced.
    return Look(Picture(sprite).Size(62).Alpha(Faded), captionKey,
                mark ? std::optional(mark->Alpha(Faded)) : std::nullopt);
}

Node IconButtonLook(const Node& look, std::string name, Action onClick)
{
    return Tappable(look).Name(std::move(name)).OnClick(std::move(onClick));
}

Node IconSlot(Ref<SwitchToggle>& toggle, const std::vector<Node>& looks)
{
    return CommonUI::Switch(toggle, looks)
        .Size(ChapterViewCell::IconWidth, Metrics::Touch)
        .Anchor(Corner::BottomRight, ChapterViewCell::IconMargin);
}

Node MissionIconLayout(MissionIcon& c, Action onPremium)
{
    constexpr const char* Key = "STORY_LIST_ICON_MISSION";
    const auto pending = [] { return Mark("glyph_alert", Palette::Rose); };
    const auto cleared = [] { return Mark("glyph_check", Palette::Sea); };
    // Counting from zero, looks 0 to 2 are the mission icon dimmed, pending and cleared, and 3 to
    // 5 repeat those states for the avatar, so a pending avatar is 1 + 3 = 4. Look 6 is the
    // premium story, the one look here that can be tapped.
    return IconSlot(c.iconToggle, {Dimmed("icon_mission", Key), IconLook("icon_mission", Key, pending()),
                                   IconLook("icon_mission", Key, cleared()), Dimmed("icon_avatar", Key),
                                   IconLook("icon_avatar", Key, pending()), IconLook("icon_avatar", Key, cleared()),
                                   IconButtonLook(IconLook("icon_avatar", "STORY_LIST_ICON_PREMIUM",
                                                           Mark("glyph_star", Palette::Bronze)),
                                                  "Premium", std::move(onPremium))});
}

Node ItemIconLayout(ItemIcon& c, Action onLetter, Action onCard)
{
    // Two looks for the letter, then two for the card, dimmed before tappable: the tappable card
    // is 2 + 1 = 3. The dimmed ones carry no handler.
    return IconSlot(c.itemIconToggle,
                    {Dimmed("icon_letter", "STORY_LIST_ICON_LETTER"),
                     IconButtonLook(IconLook("icon_letter", "STORY_LIST_ICON_LETTER"), "Letter", std::move(onLetter)),
                     Dimmed("icon_card", "STORY_LIST_ICON_CARD"),
                     IconButtonLook(IconLook("icon_card", "STORY_LIST_ICON_CARD"), "Card", std::move(onCard))});
}

// onPov comes by const reference and is copied, because two looks use it; moving it into the first
// would leave the second without a handler.
Node PovIconLayout(PovStoryIcon& c, const Action& onPov)
{
    constexpr const char* Key = "STORY_LIST_ICON_POV";
    const Node price = Icon("common_icon_key", 38).Anchor(Corner::TopRight, {0, 4}).Overlay();
    return IconSlot(c.iconToggle,
                    {Dimmed("story_pov", Key),
                     Dimmed("story_pov", "STORY_LIST_ICON_POV_LOCKED", Mark("glyph_lock", Palette::Ink)),
                     IconButtonLook(IconLook("story_pov", Key, price), "Pov", onPov),
                     IconButtonLook(IconLook("story_pov", Key), "Pov", onPov),
                     Dimmed("story_pov", "STORY_LIST_ICON_POV_COMMU", Mark("glyph_heart", Palette::Rose))});
}

Node BonusIconLayout(CompleteBonusIcon& c, Action onBonus)
{
    constexpr const char* Key = "STORY_LIST_ICON_BONUS";
    // The button goes around the whole slot and not around single looks, so a tap is reported in
    // all three states and the layout does not tell them apart.
    return IconButtonLook(IconSlot(c.iconToggle, {IconLook("icon_present", Key),
                                                  IconLook("icon_present", Key, Mark("glyph_alert", Palette::Rose)),
                                                  IconLook("icon_present", Key, Mark("glyph_check", Palette::Sea))}),
                          "Bonus", std::move(onBonus));
}

// Cells

Node Emblem(Route route, float size)
{
    // The position is the route's numeric value, so this order has to follow the enum: value 1
    // gives story_route_a. A value past 3 makes at() throw, so a new route needs a sprite here.
    constexpr std::array sprites{"icon_story", "story_route_a", "story_route_b", "icon_ranking"};
    return Picture(sprites.at(static_cast<std::size_t>(route))).Size(size);
}

Node EpilogueLine(Route route)
{
    const char* key = route == Route::Comp ? "STORY_LIST_COMP_CAPTION" : "STORY_LIST_EPILOGUE_CAPTION";
    return Row({.spacing = Space::S}, Emblem(route, 44),
               Label(key, {.size = TypeSize::Caption, .color = Palette::Muted}));
}

Node CellFace(ChapterViewCell& c)
{
    const Node title = Heading({}, {.size = 30, .align = TextAnchor::MiddleLeft, .singleLine = true});
    const Node heading = Row({.spacing = Space::S}, ChapterToggle::Make().Into(c.chapterToggle),
                             title.Grow().Into(c.centerTextList), Picture("common_tag_new").Height(34).Into(c.newMark),
                             Tag("STORY_LIST_REREAD_MARK", Palette::Sea).Into(c.rereadMark));
    const Node centre =
        CommonUI::Switch(c.centerToggle, {StoryProgressGauge::Make().Into(c.progressGauge), EpilogueLine(Route::RouteA),
                                          EpilogueLine(Route::RouteB), EpilogueLine(Route::Comp)});
    // The fixed 300 by 48 box holds the 44-unit emblem and keeps its size when the switch changes;
    // starting at the left leaves the lower right corner to the icons.
    return Column({.spacing = Space::L, .padding = {22, 20, 22, 0}}, heading,
                  centre.Size(300, 48).AlignSelf(Align::Start));
}

Node ChapterCellLayout(ChapterViewCell& c, List& list)
{
    // Look 0 of selectToggle is an empty node, so an unselected card shows no panel. The tap goes
    // to the cell's own StorySelected and not straight to the list. Into has to come here, as
    // cellButton is dereferenced right after.
    const Node card =
        CellButton(Stack(CommonUI::Switch(c.selectToggle, {Node(), Backed(Stack(), PanelKind::Selected)}), CellFace(c)))
            .Name("Chapter")
            .OnClick(Bind(&c, &ChapterViewCell::StorySelected))
            .Into(c.cellButton);
    // The list picks the sound, as a blocked chapter has another.
    c.cellButton->playSoundType = CommonButton::SePlayType::None;
    c.disableMaterial = Material::Create(Shader::GreyOut);

    // The icons lie next to the card in the stack, not inside its button, so they keep handlers of
    // their own. Grouping them lets disableTarget cover card and icons together while the guard
    // stays outside.
    const Node greyable =
        Stack(card, Build(MissionIconLayout, Report(list, c, &List::OnPremiumStory)).Into(c.missionIcon),
              Build(ItemIconLayout, Report(list, c, &List::ReadLetter), Report(list, c, &List::ShowCardDetail))
                  .Into(c.itemIcon),
              Build(PovIconLayout, Report(list, c, &List::OnPov)).Into(c.povStoryIcon),
              Build(BonusIconLayout, Report(list, c, &List::OnCompleteBonus)).Into(c.completeBonusIcon));
    // Blocking makes the guard take the taps meant for the card and icons under it. The second
    // Anchor moves the lock from Mark's top right to the top left.
    const Node guard =
        Backed(Stack(Mark("glyph_lock", Palette::Ink.WithAlpha(0.7f)).Anchor(Corner::TopLeft, {8, -8})), "shape_round")
            .Tint(Color::Rgb(0xFDEEE0, 0.45f))
            .Blocking();
    return Stack(greyable.Into(c.disableTarget), guard.Into(c.allGuardCollider)).Height(CellHeight);
}

Node RouteHeaderLayout(RouteViewCell& c)
{
    // The empty node stands in for entry 0 of Emblems(), which the loop drops, so look n still
    // matches entry n.
    std::vector<Node> emblems{Node()};
    for (const char* sprite : RouteViewCell::Emblems() | std::views::drop(1))
        emblems.push_back(Picture(sprite).Size(44));
    const Node emblem = CommonUI::Switch(c.emblemToggle, emblems);
    const Node row = Row({.spacing = Space::S, .padding = {Space::S, 0}}, emblem.Size(44),
                         Heading({}, {.size = TypeSize::Body, .singleLine = true}).Into(c.routeText), Rule().Grow(),
                         Stack(Glyph("glyph_down", 32).Into(c.foldMark)).Size(44));
    return Unthrottled(Tappable(row)).Name("Route").Height(72).OnClick(Bind(&c, &RouteViewCell::ChangeOpenClose));
}

// The screen

Node NamePlate(List& c)
{
    const auto plate = [](std::string_view captionKey, const Node& name) {
        return Column(Heading(captionKey, {.size = TypeSize::Caption, .color = Palette::Night, .singleLine = true}),
                      name);
    };
    // Both names are 80 high, so switching between partner and collection does not move what lies
    // below.
    return CommonUI::Switch(
        c.nameSwitchToggle,
        {plate("STORY_LIST_PARTNER_CAPTION", RawPicture().Size(320, 80).Into(c.nameTagImage)),
         plate("STORY_LIST_COLLECTION_CAPTION",
               Title({}, {.color = Palette::Night, .singleLine = true}).Height(80).Into(c.nameText))});
}

Node Preview(List& c)
{
    return Panel(PanelKind::Glass, Row(ChapterToggle::Make().Into(c.chapterToggle)),
                 Heading({}, {.size = 25, .align = TextAnchor::UpperLeft, .bold = false})
                     .Height(112)
                     .Into(c.prologueText))
        .Add(IconButton("glyph_voice")
                 .Name("Voice")
                 .Anchor(Corner::TopRight, {8, 26})
                 .Overlay()
                 .Into(c.voiceButtonList));
}

Node Hero(List& c)
{
    const Node words = Column({.spacing = Space::S, .padding = {0, Space::M, 0, 0}}, NamePlate(c), Spacer(), Preview(c),
                              Backed(Stack({.padding = {Space::S, Space::S, Space::M, Space::S}},
                                           LovePointGauge::Make().Into(c.lovePointGauge)),
                                     PanelKind::Glass));
    // An empty node shows nothing but takes taps over the free part of the hero. It joins the
    // preview's voice button in voiceButtonList, so code that goes through the list covers both.
    const Node portrait = Unthrottled(Tappable(Node())).Name("Portrait").Grow().Into(c.voiceButtonList);
    return Row({.padding = {Metrics::ScreenMargin, Space::M, Metrics::ScreenMargin, Space::S}, .align = Align::Stretch},
               words.Width(390), portrait)
        .Add(SmallButton("STORY_CHANGE_BUTTON_TEXT_FUTURE")
                 .Name("ChangeSeason")
                 .Anchor(Corner::BottomRight, {-Metrics::ScreenMargin, Space::S})
                 .Into(c.storyChangeButton))
        .Height(HeroHeight);
}

Node Sheet(List& c)
{
    const Node cells = Column({.spacing = Space::S, .padding = {0, Space::XS, 0, Space::L}}).Into(c.mainCellItemParent);
    // The screen area is made with footer off, so the bottom padding is what makes room for the
    // footer here.
    return Backed(Column({.spacing = Space::XS, .padding = {Space::L, 26, Space::L, Metrics::Footer - Space::S}},
                         SectionTitle("STORY_LIST_CHAPTERS"), ScrollArea(cells).Grow().Into(c.scrollRect)),
                  "story_list_sheet")
        .Blocking();
}

Node StoryListLayout(List& c)
{
    // Size 0 keeps the figure from taking up room, and adding it before the column puts it behind
    // the hero and the sheet.
    const Node figure = CharacterView().Size(0).Anchor(Corner::Top, {196, -440}).Into(c.characterViewController);
    // The bonus modal is added last, so it lies over the rest. ChapterCellLayout is given the list
    // because its icons report to it; a route header calls its own cell and needs no list.
    return MainLayer()
        .Add(BackdropPicture(Backdrop::Dusk),
             ScreenArea({.footer = false, .padding = 0}).Add(figure, Column(Hero(c), Sheet(c).Grow())),
             CommonUI::Prompts::FirstUseBonusModalController::Make().Into(c.firstUseBonusModal))
        .Template(c.chapterViewCellBase, Build(ChapterCellLayout, c))
        .Template(c.routeViewCellBase, Build(RouteHeaderLayout))
        .Template(c.rereadConfirmModal, RereadConfirmModal::Make())
        .Template(c.completeBonusConfirmModal, CompleteBonusConfirmModal::Make())
        .Template(c.routeSelectBase, RouteSelectMissionController::Make())
        .Template(c.epilogueSelectBase, EpilogueSelectMissionController::Make())
        .Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
}

}

Node StoryListSceneController::Make()
{
    return Build(StoryListLayout);
}

}
