/*
 * Makes the small pieces that the reader's layouts share: story text, text with rubies, the name
 * plate and the voice button. Pieces with a driver component take the caller's slot by reference
 * and store the component in it while they are built, so the slot is filled when the function
 * returns.
 */
#include "App/CommonUI/Story/ReaderParts.h"

#include "Vestra/Story/Driver/Texts/NovelTextArea.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelNameWindow.h"

namespace App::CommonUI::Story
{
namespace
{

constexpr float LineSpacing = 1.3f;
/// Chinese marks that may not begin a line either.
constexpr std::string_view ChineseClosers = "，；：．～";

Node RubyLabel(float letterSize)
{
    // Half the letter size, rounded down: letters of 31 get rubies of 15, and letters of 26 get
    // rubies of 13.
    const Node label =
        Theme::Body({}, {.size = std::floor(letterSize / 2), .color = Palette::Bronze, .singleLine = true});
    label.Get<CommonText>()->EditStyle().minSize = 0;
    // As wide and high as its reading, which may be wider than its letters, and centred where it is placed.
    return label.Name("Ruby").Anchor(Corner::Bottom).Pivot({0.5f, 0.5f});
}

}

Node StoryText(float letterSize)
{
    const Node text = Theme::Paragraph({}, {.size = letterSize});
    TextStyle& style = text.Get<CommonText>()->EditStyle();
    style.lineSpacing = LineSpacing;
    style.minSize = 0;
    return text;
}

Node TextArea(Ref<Driver::AbstractTextArea>& slot, float letterSize, int lettersInLine)
{
    // The quarter letter is slack, so that a full line is not broken by rounding. For the message
    // window this gives 31 * 20.25 = 627.75, which fits into the 722 - 2 * 46 = 630 between the
    // insets.
    const Node text = StoryText(letterSize).Width(letterSize * (static_cast<float>(lettersInLine) + 0.25f));
    // Fills the text's own rectangle, so rubies placed in it share the text's bounds.
    const Node rubies = Node().Fill().Overlay();
    return text.Add(rubies).With<Driver::NovelTextArea>([&](Driver::NovelTextArea& area) {
        text.Template(area.rubyText, RubyLabel(letterSize));
        rubies.Into(area.rubyParent);
        area.offsetY = letterSize / 6;
        // Adds to the marks the area already has. Setting the Chinese ones alone would lose the
        // rest.
        area.SetHyphenationLetters(area.HyphenationLetters() + std::string(ChineseClosers));
        slot = &area;
    });
}

Node NamePlate(Ref<Driver::AbstractNameWindow>& slot)
{
    const Node name = Theme::Heading({}, {.size = 29, .color = Color::White(), .singleLine = true});
    const Node row = Row({.padding = {46, 0, 46, 4}, .justify = Justify::Center}, name);
    // Starts hidden. The plate follows the length of the name between 200 and 290, and the side
    // padding of 46 counts towards that.
    return Theme::Backed(row, "reader_name_plate")
        .Name("NamePlate")
        .Height(ReaderMetrics::NamePlateHeight)
        .MinWidth(200)
        .MaxWidth(290)
        .Hidden()
        .With<Driver::NovelNameWindow>([&](Driver::NovelNameWindow& plate) {
            name.Into(plate.speakerNameText);
            slot = &plate;
        });
}

Node VoiceButton()
{
    const Node face = Stack(Picture("common_button_round_on").Size(64), Theme::Glyph("glyph_voice", 28));
    // The face is 64 wide, and the hit area reaches out by half of what is missing to
    // `Metrics::Touch` on each side, so the tappable size is exactly that. The button's own sound
    // is off, so it does not sound over the voice.
    return Theme::Unthrottled(Theme::Tappable(face.Size(64)))
        .Name("Voice")
        .With<HitArea>([](HitArea& area) { area.reach = (Metrics::Touch - 64) / 2; })
        .With<CommonButton>([](CommonButton& button) { button.playSoundType = CommonButton::SePlayType::None; });
}

}
