/*
 * Lays out short texts at sizes with easy arithmetic and checks line breaks, preferred sizes,
 * overflow, character places and tag parsing. Most tests build a TextLayout straight from text,
 * style and area and read its lines or characters, without stepping a frame. The last one goes
 * through a Drawable on a canvas and reads pixels from the captured screen.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Data/Unicode.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/ShapedText.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace
{

using TextLayoutTest = EngineTest;

/// Ideographs are then 10 wide, and lines 13 high.
constexpr TextStyle Ten{.size = 10};

// Joins the characters of each line from begin up to, but not including, end, and closes each line
// with a bar. An empty line therefore shows as a bare bar, and tags are absent because only
// laid-out characters are read.
std::string LinesOf(const TextLayout& layout)
{
    std::string text;
    for (const auto& line : layout.Lines())
    {
        for (std::size_t i = line.begin; i < line.end; ++i)
            Unicode::Append(text, layout.Characters()[i].codePoint);
        text += '|';
    }
    return text;
}

TEST_F(TextLayoutTest, BreaksLines)
{
    // Each row gives a text, a width and the expected lines. In the second, three ideographs would
    // fill the width of 30 exactly, but the full stop may not begin a line, so the third ideograph
    // moves down with it. A space or newline stays on the line it ends, a final newline opens one
    // more empty line, and a width of 1 still takes one character per line.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"門雨鐘杯貓", 30, "門雨鐘|杯貓|"},
        {"一二三。四", 30, "一二|三。四|"},
        {"一二「三」", 30, "一二|「三」|"},
        {"一 二\u00A0三", 30, "一 |二\u00A0三|"},
        {"good morning", 45, "good |morning|"},
        {"1234567", 30, "12345|67|"},
        {"一二", 1, "一|二|"},
        {"一\n\n二\n", 30, "一\n|\n|二\n||"},
        {"<size=20>一</size><b>二</b>三", 30, "一二|三|"},
        {"", 30, "|"},
        // Chinese between the words of the dictionary, which letter by letter would each break inside a word.
        {"點這裡領取", 40, "點這裡|領取|"},
        {"可以換★5的卡片", 70, "可以換★5的|卡片|"},
        {"去看看活動故事", 40, "去看看|活動故事|"},
        {"這是我的承諾", 50, "這是我的|承諾|"},
        {"參加「退潮拾貝」", 60, "參加|「退潮拾貝」|"},
        {"沒有空的位置", 50, "沒有空的|位置|"},
        // A name wider than its line breaks between its words, and a word wider than its line between its letters.
        {"「退潮拾貝」", 30, "「退潮|拾貝」|"},
        {"「只想等妳回來」", 60, "「只想等妳|回來」|"},
        {"卡片", 10, "卡|片|"},
        // An opening bracket that nothing closes names nothing.
        {"一個「退潮拾貝", 50, "一個「退潮|拾貝|"},
    };
    for (const auto& [text, width, expected] : cases)
        EXPECT_EQ(LinesOf(TextLayout(text, Ten, {0, 0, width, 100})), expected) << text;
}

TEST_F(TextLayoutTest, PreferredSizesFitExactly)
{
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth("一\n二三", Ten), 20);
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth("\u3000", Ten), 10);
    // Three ideographs in a width of 20 make two lines. The spacing of 2 puts the second 26 below
    // the first, and its own height of 13 brings the total to 39.
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("一二三", {.size = 10, .lineSpacing = 2}, 20), 39);

    const char* text = "AVATAR 小晴 e\u0301 ♥ 1,234 ";
    const TextStyle odd{.font = FontFamily::Serif, .size = 23.3f, .bold = true};
    // The area is exactly the measured width and one line high, so measuring and laying out must
    // agree on kerning, the combining accent and the trailing space, or the text would wrap.
    const TextLayout layout(text, odd, {0, 0, TextLayout::PreferredWidth(text, odd), 23.3f * TextStyle::LineHeight});
    EXPECT_EQ(layout.Lines().size(), 1u);
    EXPECT_TRUE(layout.Fits());
}

TEST_F(TextLayoutTest, OverflowRunsOnOrIsCutOrShrinks)
{
    const Rect area{0, 0, 20, 13};
    EXPECT_EQ(LinesOf(TextLayout("一二三四", {.size = 10, .wrap = false}, area)), "一二三四|");
    const TextLayout cut("門雨鐘杯", {.size = 10, .truncate = true}, area);
    EXPECT_EQ(LinesOf(cut), "門雨|");
    // Fits tells whether the whole text had room, so it is false here although the line that was
    // kept lies inside the area.
    EXPECT_FALSE(cut.Fits());
    // A long text keeps the lines that fit, counted with the spacing between them.
    std::string lines;
    for (int line = 0; line < 3000; ++line)
        lines += "一\n";
    // Two lines need 13 + 26 = 39 of the 40 available. In the next check even one line is taller
    // than the area of 5, yet the first is kept.
    EXPECT_EQ(TextLayout(lines, {.size = 10, .lineSpacing = 2, .truncate = true}, {0, 0, 20, 40}).Lines().size(), 2u);
    EXPECT_EQ(TextLayout(lines, {.size = 10, .truncate = true}, {0, 0, 20, 5}).Lines().size(), 1u);
    const TextLayout shrunk("一二三四", {.size = 10, .minSize = 3}, area);
    EXPECT_TRUE(shrunk.Fits());
    // At size 5 the four ideographs fill the width of 20. Anything larger needs two lines, each
    // over 6.5 high, which no longer fit in 13.
    EXPECT_FLOAT_EQ(shrunk.Characters()[0].width, 5);
}

// A name of millions of letters in a cell shapes only what could show on a screen, in its own bytes.
TEST_F(TextLayoutTest, ALineThatDoesNotWrapShapesOnlyWhatCanShow)
{
    std::string name;
    for (int letter = 0; letter < 100'000; ++letter)
        name += letter % 2 == 0 ? "一" : "a";
    const TextStyle line{.size = 10, .wrap = false};
    const TextLayout layout(name, line, {0, 0, 200, 13});
    ASSERT_EQ(layout.Characters().size(), ShapedText::MostUnwrappedCodePoints);
    EXPECT_EQ(layout.OffsetAt({1e6f, 6}), ShapedText::ShownPart(name, line).size());
    // Each pair of letters takes 3 + 1 bytes in UTF-8, so 2000 bytes are 1000 code points. A
    // wrapping style, checked next, gets the whole name back.
    EXPECT_EQ(ShapedText::ShownPart(name, line), std::string_view(name).substr(0, 2000));
    EXPECT_EQ(ShapedText::ShownPart(name, Ten), name);
    // Even the narrowest letters at the smallest type of the screens run far beyond a screen's 750 units.
    for (const char* narrow : {".", "i", "'", "|"})
    {
        std::string letters;
        for (std::size_t count = 0; count < ShapedText::MostUnwrappedCodePoints; ++count)
            letters += narrow;
        EXPECT_GT(TextLayout::PreferredWidth(letters, {.size = 12, .wrap = false}), 750) << narrow;
    }
}

TEST_F(TextLayoutTest, GivesThePlacesOfCharacters)
{
    const std::string text = "一<b>二三</b>";
    const TextLayout layout(text, {.size = 10, .alignment = TextAnchor::LowerRight}, {-10, 0, 25, 100});
    // The area runs from x -10 to 15, so the upper line, 20 wide and right-aligned, starts at -5.
    // With two lines of 13 resting on the bottom, its top is at 26.
    EXPECT_EQ(layout.Characters()[0].cursor, Vec2(-5, 26));
    EXPECT_THAT(layout.BoxesOf(text.find("二"), text.size()),
                testing::ElementsAre(Rect{5, 13, 10, 13}, Rect{5, 0, 10, 13}));
    EXPECT_EQ(layout.CaretAt(text.size()), (Rect{15, 0, 0, 13}));
    // The first character spans x -5 to 5, and 3 is nearer its right edge, so the offset is that
    // of the next character, past the bytes of the tag between them.
    EXPECT_EQ(layout.OffsetAt({3, 20}), text.find("二"));
    EXPECT_EQ(layout.OffsetAt({99, -99}), text.size());

    // The font joins two dashes into one glyph.
    for (const TextLayout dashes("——", Ten, {0, 0, 100, 100}); const auto& character : dashes.Characters())
        EXPECT_GT(character.width, 0);
}

TEST(RichTextTest, ReadsKnownTagsAndLeavesTheRest)
{
    // Known tags go even when unbalanced, such as the unclosed italic and the second closing bold,
    // while a lone bracket or an unknown tag stays as text.
    EXPECT_EQ(RichText::Strip("<b>a<<i>b</b></b> <3 <x>>_<"), "a<b <3 <x>>_<");
    EXPECT_EQ(RichText::Parse("<b>", {.richText = false}).size(), 3u);

    const auto letters = RichText::Parse("<color=#FF>a<color=\"red\">b</color>c</color>d", {});
    // Two hex digits are read as the number 0xFF, which gives blue. Closing the inner tag brings
    // the outer colour back, and after the last one no colour is set.
    EXPECT_EQ(letters[0].look.color, Color::Rgb(0x0000FF));
    EXPECT_EQ(letters[1].look.color, Color::Rgb(0xFF0000));
    EXPECT_EQ(letters[2].look.color, Color::Rgb(0x0000FF));
    EXPECT_FALSE(letters[3].look.color);
}

struct Squares : Drawable
{
    void BuildGeometry(Geometry& geometry) override
    {
        TextLayout("■<color=#00FF00>■</color>", {.size = 100, .alignment = TextAnchor::MiddleCenter, .wrap = false}, {})
            .AddTo(geometry, PixelsPerUnit());
    }
};

TEST_F(TextLayoutTest, DrawsInTheDrawablesColourButForColourTags)
{
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject::Create("Text", canvas)->AddComponent<Squares>()->SetColor(Color::Rgb(0xFF0000));
    Step();
    const Bitmap screen = Graphics::CaptureScreen();
    // The two squares are 100 wide each and centred as a pair, so their middles lie 50 to either
    // side of the screen's centre.
    EXPECT_EQ(screen.At(screen.width / 2 - 50, screen.height / 2), Color::Rgb(0xFF0000));
    EXPECT_EQ(screen.At(screen.width / 2 + 50, screen.height / 2), Color::Rgb(0x00FF00));
}

}
