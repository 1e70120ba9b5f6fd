/*
 * Checks the layout engine by building small node trees, showing them and comparing the rectangles
 * that come out. A test describes a tree with Column, Row, Stack or Grid, hands it to Show and
 * reads positions through Places or PlaceOf; after a change made by code it calls Step or
 * Layout::Rebuild before reading again. The expected numbers rest on a canvas 750 wide and on
 * Label's text, 20 wide per character and 26 high per line.
 */
#include "Engine/UI/Layout.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/Text.h"
#include "Support/UiTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace
{

// The lambda holds text by reference, so With has to run it before Label returns. Another font
// size would shift the numbers expected below.
Node Label(std::string text)
{
    return Node().With<Text>([&](Text& label) {
        label.SetFontSize(20);
        label.SetText(text);
    });
}

/// Counts how often the layout asks it.
struct Probe : Component, ILayoutSource
{
    std::optional<Extent> Measure(Axis) const override
    {
        ++asked;
        return Extent{10, 10};
    }

    mutable int asked = 0;
};

struct Counter : Component
{
    void Add(int amount) { count += amount; }
    void OnStart() override { heightAtStart = body->Size().y; }

    Ref<Button> button;
    Ref<SceneObject> body, cellTemplate;
    std::vector<Ref<Text>> labels;
    int count = 0;
    float heightAtStart = 0;
};

Node CounterLayout(Counter& c, int step)
{
    return Column(Stack(Label("加").Into(c.labels)).Height(100).OnClick(Bind(&c, &Counter::Add, step)).Into(c.button),
                  Stack(Label("一")).Into(c.labels).Grow().Into(c.body))
        .Template(c.cellTemplate, Node());
}

class LayoutTest : public UiTest
{
protected:
    static std::vector<Rect> Places(const Ref<SceneObject>& parent)
    {
        std::vector<Rect> places;
        for (const Ref<SceneObject>& child : parent->Children())
            places.push_back(PlaceOf(*child));
        return places;
    }
};

}

TEST_F(LayoutTest, ColumnStretchesKeepsSizesAndSharesWhatIsLeft)
{
    // Of the 430 inside the padding, fixed heights take 90 and four gaps 40, which leaves 300 to
    // share as 100 and 200. The 100 wide child is centred at 5 + (200 - 100) / 2 = 55. The
    // anchored one takes no slot and no gap, and sits at 210 - 8 = 202, ignoring the padding.
    const auto column = Show(Column({.spacing = 10, .padding = {5, 20}}, Node().Height(30), Node().Size(100, 40),
                                    Spacer(20), Node().Grow(), Node().Grow(2), Node().Size(8).Anchor(Corner::TopRight))
                                 .Size(210, 470));
    EXPECT_THAT(Places(column), ElementsAre(Rect{5, 20, 200, 30}, Rect{55, 60, 100, 40}, Rect{5, 110, 200, 20},
                                            Rect{5, 140, 200, 100}, Rect{5, 250, 200, 200}, Rect{202, 0, 8, 8}));
}

TEST_F(LayoutTest, RowJustifiesWhatDoesNotGrow)
{
    // Two children of 50 leave 300 of the 400. SpaceEvenly makes three parts of 100, so the second
    // child starts at 100 + 50 + 100 = 250.
    const std::pair<Justify, Vec2> cases[] = {{Justify::Start, {0, 50}},
                                              {Justify::Center, {150, 200}},
                                              {Justify::End, {300, 350}},
                                              {Justify::SpaceBetween, {0, 350}},
                                              {Justify::SpaceEvenly, {100, 250}}};
    for (const auto& [justify, x] : cases)
    {
        const auto row = Show(Row({.justify = justify}, Node().Size(50), Node().Size(50)).Size(400, 70));
        EXPECT_THAT(Places(row), ElementsAre(Rect{x.x, 10, 50, 50}, Rect{x.y, 10, 50, 50}));
    }
}

TEST_F(LayoutTest, SpreadStopsAtItsLimitAndCentresTheRest)
{
    for (const Justify justify : {Justify::SpaceBetween, Justify::SpaceEvenly})
    {
        // The gap is held to 20, so the pair is 120 wide and starts at (400 - 120) / 2 = 140 in
        // both modes.
        const auto row =
            Show(Row({.justify = justify, .maxSpread = 20}, Node().Size(50), Node().Size(50)).Size(400, 70));
        EXPECT_THAT(Places(row), ElementsAre(Rect{140, 10, 50, 50}, Rect{210, 10, 50, 50}));
    }
    const auto tight =
        Show(Row({.justify = Justify::SpaceEvenly, .maxSpread = 200}, Node().Size(50), Node().Size(50)).Size(400, 70));
    EXPECT_THAT(Places(tight), ElementsAre(Rect{100, 10, 50, 50}, Rect{250, 10, 50, 50}));
}

TEST_F(LayoutTest, WrappedTextSetsTheHeightOfEverythingAroundIt)
{
    Ref<Text> text;
    Ref<SceneObject> row;
    const auto panel = Show(Stack({.padding = 10}, Row(Label("名字"), Label("一二三").Into(text)).Into(row))
                                .Width(160)
                                .Anchor(Corner::Top));
    EXPECT_EQ(PlaceOf(*panel), (Rect{295, 0, 160, 46}));

    // Beside 名字 the text has 140 - 40 = 100, five characters a line, so twelve need three lines:
    // 78. The panel adds its padding of 20, and 名字 is centred at (78 - 26) / 2 = 26.
    text->SetText("一二三四五六七八九十一二");
    Step();
    EXPECT_THAT(Places(row), ElementsAre(Rect{0, 26, 40, 26}, Rect{40, 0, 100, 78}));
    EXPECT_EQ(PlaceOf(*panel), (Rect{295, 0, 160, 98}));
}

TEST_F(LayoutTest, GridFitsOrSharesItsColumns)
{
    const auto cells = [] { return std::vector{Node().Height(30), Node().Height(50), Node().Height(20)}; };
    // Two cells and a gap take 210 of the 250 and a third would need 320, so there are two columns
    // with 20 left on either side.
    const auto fitted = Show(Grid({.cellSize = {100, 60}, .spacing = 10}, cells()).Width(250).Anchor(Corner::Top));
    EXPECT_THAT(Places(fitted), ElementsAre(Rect{20, 0, 100, 60}, Rect{130, 0, 100, 60}, Rect{20, 70, 100, 60}));
    EXPECT_EQ(fitted->Size().y, 130);

    // Each column gets (250 - 10) / 2 = 120. The tallest cell sets a row's height, so the 30 high
    // one is centred at 10.
    const auto shared = Show(Grid({.columns = 2, .spacing = 10}, cells()).Width(250).Anchor(Corner::Top));
    EXPECT_THAT(Places(shared), ElementsAre(Rect{0, 10, 120, 30}, Rect{130, 0, 120, 50}, Rect{0, 60, 120, 20}));
}

TEST_F(LayoutTest, FollowsHidingAndSizesSetByCodeUntilTheGroupIsDisabled)
{
    std::vector<Ref<SceneObject>> rows;
    const auto column =
        Show(Column(Node().Height(30).Into(rows), Node().Height(40).Into(rows), Node().Height(50).Into(rows))
                 .Dock(Edge::Top));
    rows[0]->SetActive(false);
    rows[1]->SetHeight(100);
    Step();
    EXPECT_EQ(PlaceOf(*rows[2]), (Rect{0, 100, 750, 50}));

    rows[1]->GetComponent<LayoutElement>()->SetMinHeight(200);
    Layout::Rebuild(column);
    EXPECT_EQ(column->Size().y, 250);

    // With the group off, hiding a row moves nothing: the last row stays where it was laid out.
    column->GetComponent<LayoutGroup>()->SetEnabled(false);
    rows[1]->SetActive(false);
    Step();
    EXPECT_EQ(PlaceOf(*rows[2]).y, 200);
}

TEST_F(LayoutTest, AGroupWhoseContentIsHiddenShrinksToItsPaddingBothWays)
{
    // A pill around a count kept the height of the count it had shown.
    for (const Axis direction : {Axis::Horizontal, Axis::Vertical})
    {
        Ref<SceneObject> label;
        const Node content = Label("三千").Into(label);
        const LineOptions options{.padding = {8, 2}};
        const auto group = Show(
            (direction == Axis::Horizontal ? Row(options, content) : Column(options, content)).Anchor(Corner::Top));
        EXPECT_EQ(group->Size(), Vec2(56, 30));

        label->SetActive(false);
        Step();
        EXPECT_EQ(group->Size(), Vec2(16, 4));
    }
}

TEST_F(LayoutTest, RebuildsAHiddenTree)
{
    // The width of 60 is set on the outer column, and a rebuild of inner has to respect it: three
    // characters a line, two lines, 52.
    Ref<SceneObject> inner;
    Show(Column(Column(Label("門雨鐘杯貓燈")).Into(inner)).Width(60).Hidden());
    Layout::Rebuild(inner);
    EXPECT_EQ(inner->Size(), Vec2(60, 52));
}

TEST_F(LayoutTest, OnlyChangedTreesAreLaidOutAgain)
{
    Ref<Probe> probe;
    Ref<Text> elsewhere;
    Show(Column(Node().With(probe)));
    Show(Column(Label("一").Into(elsewhere)));
    // Read after Show, so the first layout does not count. The text changed below is in another
    // tree.
    const int asked = probe->asked;
    elsewhere->SetText("二二");
    Step();
    const auto revision = runtime->Revision();
    Step(3);
    EXPECT_EQ(probe->asked, asked);
    EXPECT_EQ(runtime->Revision(), revision);
}

TEST_F(LayoutTest, ACopyOfABuiltTemplateIsWiredToItself)
{
    const Node original = Build(CounterLayout, 5);
    const Ref<Counter> copy = Instantiate(original.Get<Counter>(), canvas);
    Step();
    Tap(copy->button->Owner());
    EXPECT_EQ(copy->count, 5);
    EXPECT_EQ(original.Get<Counter>()->count, 0);
    EXPECT_TRUE(copy->labels.at(1)->Owner()->IsBelow(*copy->Owner()));
    EXPECT_TRUE(copy->cellTemplate->IsDormant());
    // The button's 100 off a height of 1334; layout has to be done before OnStart reads it.
    EXPECT_EQ(copy->heightAtStart, 1234);
}

TEST_F(LayoutTest, MisuseOfANodeIsReportedByName)
{
    Ref<Text> slot;
    EXPECT_THAT([&] { Row(Label("一"), Label("二")).Name("Pair").Into(slot); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("'Pair' has no Engine::Text")));
    const Node once;
    EXPECT_THROW(Row(once, once), std::logic_error);
}
