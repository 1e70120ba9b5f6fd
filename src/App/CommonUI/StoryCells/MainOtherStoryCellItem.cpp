/*
 * Builds the list cell of a special story and switches it between an open and a locked look. The
 * layout places texts, buttons and a lock area over one panel picture and stores the parts in the
 * component's members. The later switch works on those members together, so that colours, buttons
 * and lock area agree. It checks none of them for null, so the layout has to have filled them
 * first.
 */
#include "App/CommonUI/StoryCells/MainOtherStoryCellItem.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::CommonUI::StoryCells
{

namespace
{

/// The text-colour preset of texts on a locked cell, and its colour for those that take no preset.
constexpr std::string_view LockedPreset = "Locked";
constexpr Color OnLockedCell = Color::Rgb(0x3B2C2B);

Node CellLayout(MainOtherStoryCellItem& c)
{
    using namespace Theme;
    constexpr TextOptions title{.size = 28, .align = TextAnchor::MiddleLeft, .singleLine = true, .preset = "Default"};
    constexpr TextOptions situation{.size = 22, .align = TextAnchor::MiddleLeft, .singleLine = true, .preset = "Muted"};
    // `Into` fills the two text members here, so this has to come before the loop that
    // dereferences them.
    const Node texts = Column({.spacing = Space::XS}, Heading({}, title).Into(c.titleText),
                              Label({}, situation).Into(c.situationText));
    // A locked cell's grey is too dark for the theme's faded text: its texts darken instead.
    for (const Ref<CommonText>& text : {c.titleText, c.situationText})
        text->disableTextColorType = LockedPreset;
    // Both buttons share one place and the cell starts with "Read". Locking sets the state of
    // both, and leaves the choice of which one shows as it was.
    const Node buttons =
        Stack(SmallButton("COLLECTION_STORY_SAVED_READ", ButtonKind::Positive).Name("Read").Into(c.readButton),
              SmallButton("COLLECTION_STORY_SAVED_DETAIL").Name("Detail").Hidden().Into(c.detailButton));
    const Node howToGet = Tappable(Row({.spacing = Space::XS}, Glyph("glyph_lock", 30),
                                       Caption("COLLECTION_STORY_SAVED_HOW_TO_GET", {.color = OnLockedCell})))
                              .Name("HowToGet")
                              .Fill()
                              .Into(c.howToGetButton);
    const Node newTag = Picture("common_tag_new").Anchor(Corner::TopLeft, {-4, 10}).Overlay().Into(c.newIcon);
    // The how-to-get button sits inside this hidden stack, so showing `lockIcon` is what brings it
    // up.
    const Node lock = Stack(howToGet).Size(160, Metrics::Touch).Hidden().Into(c.lockIcon);
    const Node row =
        Row({.spacing = Space::M, .padding = {Space::L, Space::S, Space::M, Space::S}}, texts.Grow(), buttons, lock);
    return Stack(Picture("common_panel_cell").Fill().Into(c.cellImage), row, newTag).Height(120);
}

}

Node MainOtherStoryCellItem::Make()
{
    return Build(CellLayout);
}

void MainOtherStoryCellItem::SetInteractable(bool isInteractable)
{
    for (const auto& text : {titleText, situationText})
    {
        // Kept, so that the preset applied once the text starts is the disabled one too.
        text->enabledColorFlag = isInteractable;
        if (isInteractable)
            text->SetEnabledColor();
        else
            text->SetDisabledColor();
    }
    cellImage->SetColor(isInteractable ? Color::Rgb(0xFFFFFF) : DisableColor);
    readButton->SetInteractable(isInteractable);
    detailButton->SetInteractable(isInteractable);
    lockIcon->SetActive(!isInteractable);
    // Hidden on unlocking too, so a caller that wants the new mark must show it after this call.
    newIcon->SetActive(false);
    IsInteractable = isInteractable;
}

}
