/*
 * Lays out the title list, the sort bar and the three dialog bodies, and connects them to the
 * components that drive them. Each layout function gets a component and fills its references while
 * it builds the nodes. SelectTitleModalController::Make registers the three bodies as templates,
 * which the controller copies when it opens a dialog. What depends on data, such as title frames,
 * character pickers and button actions, is left out here and added at run time.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalContentItem.h"
#include "App/CommonUI/TitleSelection/SelectTitleModalController.h"
#include "App/CommonUI/TitleSelection/TitlePageList.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::CommonUI::TitleSelection
{

using namespace Theme;

namespace
{

// Starts with an empty grid, since the frames are copied into it for each page. The arrows are
// wired here, once, because the list itself handles turning.
Node PageListLayout(TitlePageList& c)
{
    const Node frames =
        Grid({.columns = 2, .cellSize = {300, 84}, .spacing = Space::S, .padding = {0, Space::S}}).Into(c.contentRoot);
    // Stacked over the scroll area and hidden; the list shows it when a page has no frames.
    const Node nothing = Caption("TITLE_LIST_NONE").Hidden().Into(c.noAcquiredObject);
    // Hidden until the titles fill more than one page. The row is hidden as a whole, so the arrows
    // and the number go together.
    const Node paging =
        Row({.spacing = Space::M, .justify = Justify::Center},
            ArrowButton(Edge::Left).Into(c.prevArrowButton).OnClick(Bind(&c, &TitlePageList::OnClickPagePrevButton)),
            Value().Into(c.pageNumText),
            ArrowButton(Edge::Right).Into(c.nextArrowButton).OnClick(Bind(&c, &TitlePageList::OnClickPageNextButton)))
            .Hidden()
            .Into(c.pagingArrowBaseObject);
    // The frame at the end is the hidden template; the list activates each copy that it makes.
    return Column({.spacing = Space::S}, Stack(ScrollArea(frames).Into(c.scrollRect), nothing).Grow(), paging,
                  SetTitleFrame::Make().Hidden().Into(c.frameTemplate));
}

// A caption above a frame; the frame goes back to the caller through the reference.
Node TitleSlot(std::string_view key, Ref<SetTitleFrame>& slot)
{
    return Column({.spacing = Space::XS}, Label(key, {.size = TypeSize::Caption, .color = Palette::Muted}),
                  SetTitleFrame::Make().Into(slot));
}

// The two positions stay above the list, and only the list grows with the space left.
Node SelectContentLayout(SelectTitleModalContent& c)
{
    Ref<SetTitleFrame> one;
    Ref<SetTitleFrame> two;
    const Node slots = Row({.spacing = Space::S, .justify = Justify::Center},
                           TitleSlot("MY_PROFILE_SELECT_TITLE_MODAL_POSITION_ONE", one),
                           TitleSlot("MY_PROFILE_SELECT_TITLE_MODAL_POSITION_TWO", two));
    // The order matters: the controller finds a position's frame at index position minus one. The
    // references are filled by the row above, so this has to follow it.
    c._setTitleFrameList = {one, two};
    return DialogContent(slots, Divider(),
                         SortBar(c._filterAndSortButton, c._filterAndSortText, c._ascDescButton, c._ascDescImage),
                         TitlePageList::Make().Into(c.titlePageList).Grow());
}

// Builds all four position buttons in one area. The controller then shows one for each position,
// or hides the area for a locked title.
Node ConfirmContentLayout(ConfirmTitleModalContent& c)
{
    // Gives the button its object name besides its label, and stores it in the slot passed in.
    const auto button = [](std::string_view key, const char* name, ButtonKind kind, Ref<CommonButton>& slot) {
        return SmallButton(key, kind).Name(name).Into(slot);
    };
    const Node buttons =
        Row({.spacing = Space::S, .justify = Justify::Center},
            button("MY_PROFILE_CONFIRM_TITLE_MODAL_SET_ONE", "SetOne", ButtonKind::Positive, c._setTitleOneButton),
            button("MY_PROFILE_CONFIRM_TITLE_MODAL_REMOVE_ONE", "RemoveOne", ButtonKind::Sub, c._removeTitleOneButton),
            button("MY_PROFILE_CONFIRM_TITLE_MODAL_SET_TWO", "SetTwo", ButtonKind::Positive, c._setTitleTwoButton),
            button("MY_PROFILE_CONFIRM_TITLE_MODAL_REMOVE_TWO", "RemoveTwo", ButtonKind::Sub, c._removeTitleTwoButton))
            .Into(c._buttonAreaObject);
    return DialogContent(
        SetTitleFrame::Make().Into(c._setTitleFrame),
        Caption("MY_PROFILE_CONFIRM_TITLE_MODAL_CONDITION", {.size = TypeSize::Caption, .color = Palette::Muted}),
        Body().Into(c._conditionText), Body().Hidden().Into(c._descriptionText), buttons);
}

/// Options of one group, in the order of their values.
Node Options(const std::vector<std::pair<std::string_view, const char*>>& keys, Ref<PickerGroup>& group,
             std::vector<Ref<PickerGroupContentItem>>& slots)
{
    // The place in the row is the picker's index, which is read back as the value. For the owned
    // filter, the third option has index 2, the value of NotOwned.
    const Node row = Row({.spacing = Space::S});
    for (const auto& [key, name] : keys)
        row.Add(PickerOption(key).Name(name).Grow().Into(slots));
    // The group sits on the row itself, the parent of its options.
    return row.With(group);
}

// Only the owned filter and the sort have fixed options. The character pickers depend on the
// master data and are made by the content's Initialize.
Node FilterContentLayout(FilterAndSortTitleModalContent& c)
{
    const Node owned = Options({{"MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_OWNED_ALL", "OwnedAll"},
                                {"MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_OWNED", "Owned"},
                                {"MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_NOT_OWNED", "NotOwned"}},
                               c._ownedFilterPickerGroup, c._ownedFilterPickerList);
    // Has to keep the order of SortType, as the chosen index is used as the sort's number.
    const Node sort = Options({{"MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_SORT_ID", "SortId"},
                               {"MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_SORT_GET", "SortGet"},
                               {"MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_SORT_NAME", "SortName"}},
                              c._sortPickerGroup, c._sortPickerList);
    // Empty here. The group sits on the grid, and new pickers are placed under the group's owner,
    // so they fall into the six columns.
    const Node charas = Grid({.columns = 6, .cellSize = {0, 156}, .spacing = 6}).With(c._charaPickerGroup);
    // The characters come last, since they may run beyond the dialog.
    return DialogContent(SectionTitle("MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_CATEGORY_OWNED"), owned,
                         SectionTitle("MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_CATEGORY_SORT"), sort,
                         SectionTitle("MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_CATEGORY_CHARA"),
                         PickerOption("MY_PROFILE_FILTER_AND_SORT_TITLE_MODAL_CHARA_ALL", true)
                             .Name("AllCharacters")
                             .Into(c._charaAllSelectPicker),
                         charas, Build(CharaPicker::CharaEntryLayout).Hidden().Into(c._baseCharaPicker));
}

}

Node TitlePageList::Make()
{
    return Build(PageListLayout);
}

// Shared by title lists, which is why it hands its parts back through references and attaches no
// actions; the caller wires both buttons.
Node SortBar(Ref<CommonButton>& filterAndSortButton, Ref<CommonText>& filterAndSortText,
             Ref<CommonButton>& ascDescButton, Ref<AtlasImage>& ascDescImage)
{
    // Starts without a text, because the label names the current sort and is set when the dialog
    // is built.
    const Node label = Label({}, {.size = TypeSize::Caption, .singleLine = true, .preset = "Default"});
    const Node filter = ButtonPlate(Row({.spacing = Space::S, .padding = {Space::M, 0}}, Glyph("glyph_filter", 30),
                                        label.Into(filterAndSortText)),
                                    ButtonKind::Sub, ButtonSize::Small)
                            .Name("FilterAndSort")
                            .Into(filterAndSortButton);
    // The picture is handed back apart from its button, so that the sprite can change with the
    // order while the tap action stays.
    const Node order =
        Tappable(AtlasPicture("profile").Size(Metrics::Touch).Into(ascDescImage)).Name("AscDesc").Into(ascDescButton);
    return Row({.spacing = Space::S, .justify = Justify::End}, filter, order);
}

// The controller's node has no visible content of its own. It carries the three bodies as
// templates, which have to be in place before a dialog is opened.
Node SelectTitleModalController::Make()
{
    return Build<SelectTitleModalController>([](SelectTitleModalController& c) {
        return Node()
            .Template(c._selectTitleModalContentObject, Build(SelectContentLayout))
            .Template(c._confirmTitleModalContentObject, Build(ConfirmContentLayout))
            .Template(c._filterAndSortTitleModalContentObject, Build(FilterContentLayout));
    });
}

}
