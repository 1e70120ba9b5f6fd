/*
 * Checks how story text becomes rich text and how the text area lays it out. NovelString is tested
 * as a plain value: source text goes through Parse, and the rendered string or its letters are
 * compared. The text area tests use a real node with a fixed width and font size, so line breaks
 * and ruby positions follow from simple sums.
 */
#include "Engine/Data/Unicode.h"
#include "Engine/UI/Node.h"
#include "Support/ThemeTest.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/Story/Driver/Texts/NovelString.h"
#include "Vestra/Story/Driver/Texts/NovelTextArea.h"

namespace Vestra::Story::Driver
{
namespace
{

NovelString Parse(std::string_view text)
{
    // RUDE holds tags and a placeholder of its own. The tags are removed from it, and %NAME% stays
    // as text because a value is not expanded again.
    return NovelString::Create(text, BlackBoard({{"NAME", "Mio"}, {"RUDE", "<size=x>a%NAME%<color=zz>b"}}));
}

TEST(NovelString, RendersMarkUp)
{
    // An unknown name becomes empty, while a percent sign that opens no name stays, as in "50%
    // off". Repeated and trailing line breaks are reduced. Tags that overlap are closed and
    // reopened so that the output nests properly, and a size inside another size is ignored.
    const std::pair<const char*, const char*> cases[]{
        {"Hello %NAME%!", "Hello Mio!"},
        {"%UNKNOWN% rest", " rest"},
        {"100%% 50% off %NAME", "100% 50% off %NAME"},
        {"%RUDE%", "a%NAME%b"},
        {"a\\n\\nb\\n", "a\nb"},
        {"a > b<u>c<color", "a  bc"},
        {"<big>bo</b>ld", "<b>bo</b>ld"},
        {"<size=40>A<color=#FF0000>B</size>C", "<size=40>A<color=#FF0000>B</color></size><color=#FF0000>C</color>"},
        {"<b>x<color=#FF0000>y</b>zw", "<b>x<color=#FF0000>y</color></b>z<color=#FF0000>w</color>"},
        {"<size=40>a<size=20>b", "<size=40>ab</size>"},
        {"<color=0000FF>blue", "<color=#0000FF>blue</color>"},
        {"</ruby><size><color><ruby>a", "a"},
    };
    for (const auto& [source, rendered] : cases)
        EXPECT_EQ(Parse(source).ToString(), rendered) << source;
}

TEST(NovelString, ABeginningClosesItsTagsAndSplitsNoCharacter)
{
    // Lengths count UTF-16 units, and the middle character takes two. A beginning of 2 would cut
    // it in half, so it gives just the a; 3 includes it whole.
    const NovelString text = Parse("<i>a𠮷b</i>");
    EXPECT_EQ(text.ToString(0), "");
    EXPECT_EQ(text.ToString(2), "<i>a</i>");
    EXPECT_EQ(text.ToString(3), "<i>a𠮷</i>");
    EXPECT_EQ(text.ToString(99), "<i>a𠮷b</i>");
}

TEST(NovelString, ARubySitsOnTheMiddleOfItsSpan)
{
    NovelString text = Parse("<ruby=a>一</ruby><ruby=b>二三</ruby>四<ruby=c>五六七</ruby>");
    std::string rubies;
    for (const NovelLetter& letter : text.ToLetterArray())
        rubies += letter.attribute.rubyText + (letter.attribute.isRubyOffsetX ? "+," : ",");
    // An odd span carries its ruby on the middle letter. An even one has no middle letter, so the
    // left of the middle two carries it, marked with an offset.
    EXPECT_EQ(rubies, "a,b+,,,,c,,");
}

/// Four ideographs fit on a line.
class TextAreaTest : public ThemeTest
{
protected:
    TextAreaTest()
    {
        const Node rubies = Node().Fill();
        // Four letters of 40 take 160 of the 170 units, and a fifth would need 200.
        const Node node = Node().With(text).Size(170, 200).Add(rubies).With(area);
        text->SetFontSize(40);
        rubies.Into(area->rubyParent);
        node.Template(area->rubyText, Node().With<CommonUI::CommonText>().Size(0).Anchor(Corner::Bottom));
        Show(node);
    }

    Ref<Text> text;
    Ref<NovelTextArea> area;
};

TEST_F(TextAreaTest, BreaksLinesButHangsClosingMarks)
{
    // A closing mark may pass the edge, and a line break right after it is not doubled. Tags take
    // no width, and a written line break starts the count again.
    const std::pair<const char*, const char*> cases[]{
        {"一二三四五", "一二三四\n五"},
        {"一二三四。五", "一二三四。\n五"},
        {"一二三四。\n五", "一二三四。\n五"},
        {"一二\n三四五六七", "一二\n三四五六\n七"},
        {"<color=#FF0000>一二三四</color>五", "<color=#FF0000>一二三四</color>\n五"},
    };
    for (const auto& [message, lines] : cases)
    {
        area->SetText(message);
        EXPECT_EQ(text->GetText(), lines);
    }
    EXPECT_EQ(Unicode::Utf16Length(Hyphenator::HyphenationLetters), 61);
}

TEST_F(TextAreaTest, PlacesEachRubyOnceWhenItsLetterShows)
{
    NovelString message = Parse("一<ruby=a>二三</ruby>四<ruby=b>五</ruby>");
    const auto type = [&](int count) {
        area->SetText(message.ToString(count));
        // All letters are passed each time, so the count staying at 1 from two letters to four
        // shows that a placed ruby is not added again.
        PlaceRubies(*area, message.ToLetterArray());
        return area->rubyParent->ChildCount();
    };
    EXPECT_EQ(type(1), 0);
    EXPECT_EQ(type(2), 1);
    EXPECT_EQ(type(4), 1);
    ASSERT_EQ(type(5), 2);

    // The left edge is at -85. The second and third letters cover 40 to 120, so their middle is 80
    // from it. The fifth letter starts the second line, with its middle at 20.
    EXPECT_EQ(area->rubyParent->Child(0)->LocalPosition(), Vec3(-85 + 80, 100, 0));
    EXPECT_FLOAT_EQ(area->rubyParent->Child(1)->LocalPosition().x, -85 + 20);
    EXPECT_LT(area->rubyParent->Child(1)->LocalPosition().y, 60);
}

}
}
