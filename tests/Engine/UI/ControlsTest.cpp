/*
 * Builds small trees of controls on the test canvas, feeds them taps, drags, wheel turns and typed
 * text, and checks what they report and where they end up. Controls are mostly shown around the
 * middle of the screen, so expected positions follow from their sizes. Input takes effect as
 * frames are stepped, which is why many checks count frames. The button tests share the fixture's
 * list of clicked names, while the scroll, slider and text tests read the control itself or record
 * its change events.
 */
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollSnap.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Support/UiTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace
{

// The centre of a screen 750 wide and 1334 high, where the shown controls are centred.
constexpr Vec2 Middle{375, 667};

class ControlsTest : public UiTest
{
protected:
    // The click handler copies the name but reaches the list through the fixture, so it stays
    // valid after this function returns.
    Node Counted(std::string name)
    {
        return Node().Name(name).Size(100).OnClick([this, name] { clicks.push_back(name); });
    }

    Ref<ScrollRect> ShowScroll(const Node& content, Axis axis = Axis::Vertical)
    {
        return Show(ScrollView(content, axis).Size(300))->GetComponent<ScrollRect>();
    }

    Ref<InputField> ShowField()
    {
        Ref<InputField> field;
        // This statement has to come first: it fills the field reference that the next one reads
        // to attach the text component and the placeholder.
        const Node node = Node().Size(200, 60).With(field);
        Show(node.Add(Node().With(field->textComponent), Node().Into(field->placeholder)));
        // The tap selects the field, without which the typed events would not reach it.
        Tap(Middle);
        return field;
    }

    // Pushes the events in order and then steps once, so that a whole sequence is handled within a
    // single frame.
    void Type(std::initializer_list<Input::RawEvent> events)
    {
        for (const Input::RawEvent& event : events)
            Service<Input>().Push(event);
        Step();
    }

    std::vector<std::string> clicks;
};

}

TEST_F(ControlsTest, ATapReachesTheFrontmostControlOnly)
{
    Ref<SceneObject> cover;
    // Back covers 50 to either side of the middle and Front covers 10 to 110 right of it. A tap 30
    // to the right lies on both and goes to Front, while one 30 to the left lies on Back alone.
    Show(Stack(Counted("Back"), Counted("Front").Anchor(Corner::Center, {60, 0}),
               Node().Blocking().Hidden().Into(cover)));
    Tap(Middle + Vec2(30, 0));
    Tap(Middle - Vec2(30, 0));
    EXPECT_THAT(clicks, ElementsAre("Front", "Back"));

    EventSystem& events = Service<EventSystem>();
    ASSERT_EQ(events.Controls().size(), 2u);
    for (const EventSystem::Control& control : events.Controls())
        EXPECT_EQ(events.TapTargetAt(control.point), control.object);
    EXPECT_EQ(events.Selected()->Name(), "Back");

    // Once shown, the blocking cover takes the tap, so the click count stays at two, no control is
    // listed as reachable and the earlier selection is dropped.
    cover->SetActive(true);
    Tap(Middle);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(events.Controls().empty());
    EXPECT_FALSE(events.Selected());
}

TEST_F(ControlsTest, APressIsNoClickWhenItLeavesOrIsLockedOut)
{
    Ref<Button> button;
    Ref<CanvasGroup> group;
    Show(Stack(Counted("A").Into(button)).With(group));
    Press(Middle);
    EXPECT_TRUE(button->IsPressed());
    MoveTo({10, 10});
    Release();

    Press(Middle);
    // Switching the event system off drops the press in progress, so the release after switching
    // it on again is no click although the pointer never left the button.
    Service<EventSystem>().SetEnabled(false);
    Step();
    EXPECT_FALSE(button->IsPressed());
    Service<EventSystem>().SetEnabled(true);
    Release();

    group->SetInteractable(false);
    Tap(Middle);
    // The tint fades to the disabled colour, so it takes some frames before it can be compared.
    Step(5);
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().disabled);
    EXPECT_TRUE(Service<EventSystem>().Controls().empty());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ControlsTest, WhatLocksAButtonShowsInTheVeryNextFrame)
{
    Ref<Button> button;
    Ref<CanvasGroup> group;
    Ref<SceneObject> holder, locked, cover;
    Show(Stack(Stack(Counted("A").Into(button)).With(group).Into(holder),
               Node().With<CanvasGroup>([](CanvasGroup& lock) { lock.SetInteractable(false); }).Into(locked),
               Node().Size(300).Blocking().Hidden().Into(cover)));
    ColorBlock colors = button->Colors();
    // Without a fade the tint must reach its final colour in one step, which lets each case check
    // the very next frame.
    colors.fadeDuration = 0;
    button->SetColors(colors);

    // One way to lock the button: called with true it locks, with false it undoes that. The last
    // field is false for cases that only keep the pointer away and leave the button's tint
    // unchecked.
    struct Case
    {
        std::string_view what;
        std::function<void(bool)> lock;
        bool looksDisabled;
    };
    const std::vector<Case> cases{
        {"its own flag", [&](bool on) { button->SetInteractable(!on); }, true},
        {"a group's flag", [&](bool on) { group->SetInteractable(!on); }, true},
        {"a group's flag set while it was off",
         [&](bool on) {
             // The flag changes while the group is disabled, so enabling it again must make the
             // button pick up the new value.
             group->SetEnabled(false);
             group->SetInteractable(!on);
             group->SetEnabled(true);
         },
         true},
        {"a group added above",
         [&](bool on) {
             if (on)
                 canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
             else
                 DestroyComponent(canvas->GetComponent<CanvasGroup>());
         },
         true},
        {"moved below a locked group", [&](bool on) { button->Owner()->SetParent(on ? locked : holder); }, true},
        {"a group that lets the pointer through", [&](bool on) { group->blocksRaycasts = !on; }, false},
        {"a parent hidden", [&](bool on) { holder->SetActive(!on); }, false},
        {"a dialog on top", [&](bool on) { cover->SetActive(on); }, false},
    };
    for (const Case& change : cases)
    {
        SCOPED_TRACE(change.what);
        change.lock(true);
        Step();
        if (change.looksDisabled)
        {
            EXPECT_FALSE(button->IsInteractable());
            EXPECT_EQ(button->TargetGraphic()->Tint(), colors.disabled);
        }
        Tap(Middle);
        EXPECT_TRUE(clicks.empty());

        // The cases share one button, so each has to be undone and proven clickable again before
        // the next begins.
        change.lock(false);
        Step();
        EXPECT_TRUE(button->IsInteractable());
        EXPECT_EQ(button->TargetGraphic()->Tint(), colors.normal);
        Tap(Middle);
        EXPECT_THAT(clicks, ElementsAre("A"));
        clicks.clear();
    }
}

TEST_F(ControlsTest, AButtonMayDestroyItselfUnderTheFinger)
{
    Ref<Button> button;
    Show(Counted("A").Into(button));
    // The button is destroyed from within its own click event, so the click must finish without
    // it, and the second tap finds nothing there.
    button->clicked.Add([&] { DestroyImmediate(button->Owner()); });
    Tap(Middle);
    Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(ControlsTest, DraggingAListScrollsItAndClicksNothing)
{
    // Four rows of 100 and a filler of 300 make 700 in a view of 300, leaving 400 to scroll.
    const auto scroll = ShowScroll(Column(Counted("0"), Counted("1"), Counted("2"), Counted("3"), Node().Height(300)));
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
    Press(Middle);
    // A move of 5 is too short to become a drag, so this release still clicks row 1, which lies
    // under the middle.
    MoveTo(Middle + Vec2(0, 5));
    Release();
    Drag(Middle, {0, 100});
    // A drag of 100 out of 400 takes the position from 1 to 0.75. Row 2 is now under the middle,
    // and row 0 has moved above the view, where the tap at 200 up must not reach it.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 0.001f);
    Tap(Middle);
    Tap(Middle + Vec2(0, 200));
    EXPECT_THAT(clicks, ElementsAre("1", "2"));

    Type({PointerInput{PointerInput::Kind::Wheel, Middle, {0, -10}}});
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ControlsTest, AFlickCoastsAndAnOvershootSpringsBack)
{
    const auto scroll = ShowScroll(Node().Height(5000));
    Press(Middle);
    MoveTo(Middle + Vec2(0, 50));
    MoveTo(Middle + Vec2(0, 100));
    Release();
    ASSERT_TRUE(StepUntil([&] { return scroll->velocity == Vec2(0); }));
    // The finger moved the content by 100 at most, so the rest of the distance comes from coasting
    // after the release.
    EXPECT_GT(scroll->content->AnchoredPosition().y, 300);

    scroll->SetVerticalNormalizedPosition(1);
    Press(Middle);
    MoveTo(Middle - Vec2(0, 100));
    // Pulled past its start, the content follows by less than the 100 the finger moved, and after
    // the release it returns to exactly 0.
    EXPECT_THAT(scroll->content->AnchoredPosition().y, testing::AllOf(testing::Gt(-100), testing::Lt(-20)));
    Release();
    StepSeconds(1);
    EXPECT_EQ(scroll->content->AnchoredPosition().y, 0);
}

TEST_F(ControlsTest, NestedViewsShareDragsByDirection)
{
    Ref<ScrollRect> inner;
    const auto outer = ShowScroll(Column(ScrollView(Node().Width(900), Axis::Horizontal).Into(inner).Height(900)));
    // Each drag goes wholly to the view along its longer direction. Both views have 900 - 300 =
    // 600 to scroll, so 60 sideways gives 0.1 and 120 upwards takes the outer one from 1 to 0.8.
    Drag(Middle, {-60, 10});
    Drag(Middle, {10, 120});
    EXPECT_NEAR(inner->NormalizedPosition().x, 0.1f, 0.001f);
    EXPECT_NEAR(outer->VerticalNormalizedPosition(), 0.8f, 0.001f);
}

TEST_F(ControlsTest, AListAtRestFollowsWhatMovesItInTheVeryNextFrame)
{
    const std::vector<std::pair<std::string_view, std::function<void(ScrollRect&)>>> changes{
        {"a flick", [](ScrollRect& scroll) { scroll.velocity = {0, 2000}; }},
        {"the content moved past its end", [](ScrollRect& scroll) { scroll.content->SetAnchoredPosition({0, -500}); }},
        {"the content shrunk", [](ScrollRect& scroll) { DestroyImmediate(scroll.content->Child(1)); }},
        {"a row added", [](ScrollRect& scroll) { scroll.content->AddChild(Node().Height(600)); }},
        {"the view resized", [](ScrollRect& scroll) { scroll.View()->SetSize({300, 200}); }},
        {"another content", [](ScrollRect& scroll) { scroll.content = scroll.View()->AddChild(Node().Height(2000)); }},
        {"held in place no more",
         [this](ScrollRect& scroll) {
             scroll.movementType = ScrollRect::MovementType::Unrestricted;
             scroll.content->SetAnchoredPosition({0, -500});
             Step(3);
             scroll.movementType = ScrollRect::MovementType::Clamped;
         }},
    };
    for (const auto& [what, make] : changes)
    {
        SCOPED_TRACE(what);
        const auto scroll = ShowScroll(Column(Node().Height(600), Node().Height(600)));
        scroll->SetVerticalNormalizedPosition(0.5f);
        Step(3);
        int reports = 0;
        scroll->valueChanged.Add([&](Vec2) { ++reports; });
        // Two quiet frames show that the view is at rest, so a later report can only come from the
        // change under test.
        Step(2);
        EXPECT_EQ(reports, 0);

        make(*scroll);
        // A change may itself step frames and cause reports, as the last case does, so counting
        // starts afresh here.
        reports = 0;
        const Vec2 before = scroll->content->AnchoredPosition();
        Step();
        EXPECT_EQ(reports, 1);
        // Content left 500 past its end while unrestricted has to be pulled back as soon as the
        // view clamps it.
        if (scroll->movementType == ScrollRect::MovementType::Clamped)
            EXPECT_NE(scroll->content->AnchoredPosition(), before);
        DestroyImmediate(scroll->Owner());
    }
}

TEST_F(ControlsTest, AScrollbarFollowsAndDrivesItsView)
{
    Ref<Scrollbar> bar;
    Ref<ScrollRect> scroll;
    const Node track = Node().Width(20).Dock(Edge::Right).With(bar);
    const Node view = ScrollView(Node().Height(1200)).Size(300).Into(scroll).Add(track.Add(Node().Into(bar->handle)));
    scroll->verticalScrollbar = bar;
    Show(view);
    Step();
    // The view shows 300 of 1200, a quarter, so the handle is 75 long on a track of 300. That
    // leaves 225 of travel, the exact distance of the drag to the end.
    EXPECT_EQ(PlaceOf(*bar->handle), (Rect{0, 0, 20, 75}));
    Drag(CenterOf(*bar->handle), {0, -225});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 0.001f);
}

TEST_F(ControlsTest, ACarouselComesToRestOnAPanel)
{
    Ref<ScrollSnap> snap;
    Show(ScrollView(Node(), Axis::Horizontal).Size(300).With(snap));
    for (int i = 0; i < 3; ++i)
        snap->AddToBack(canvas->AddChild(Node().Size(200)));
    std::vector<int> centred;
    snap->panelCentered.Add([&](int index, int) { centred.push_back(index); });

    // The drag of 30 falls back to panel 0 and reports nothing, 80 is enough to reach panel 1, and
    // 900 stops at panel 2, the last.
    for (const float distance : {-30.0f, -80.0f, -900.0f})
    {
        Drag(Middle, {distance, 0});
        StepSeconds(1);
    }
    EXPECT_THAT(centred, ElementsAre(1, 2));
    EXPECT_EQ(CenterOf(*snap->Panel(2)), Middle);

    // Removing the centred last panel makes its neighbour the centred one at once, with no frame
    // stepped in between.
    snap->Remove(2);
    EXPECT_EQ(snap->CenteredPanel(), 1);
    EXPECT_EQ(CenterOf(*snap->Panel(1)), Middle);
}

TEST_F(ControlsTest, ASliderReportsChangesUnlessSetSilently)
{
    Ref<Slider> slider;
    const Node node = Node().Size(400, 60).With(slider);
    Show(node.Add(Node().Size(40).Into(slider->handle)));
    slider->SetWholeNumbers(true);
    slider->SetRange(1, 5);
    std::vector<float> values;
    slider->valueChanged.Add([&](float value) { values.push_back(value); });

    // The finger goes down 210 along a slider 400 wide, at 1 + 4 * 210 / 400 = 3.1, which rounds
    // to 3. Dragging past the end stops at 5.
    Drag(Middle + Vec2(10, 0), {700, 0});
    // The value is held to the minimum of 1, which puts the handle at the left end, and no third
    // report follows.
    slider->SetValueWithoutNotify(-3);
    EXPECT_THAT(values, ElementsAre(3, 5));
    EXPECT_EQ(CenterOf(*slider->handle), Middle - Vec2(200, 0));
}

TEST_F(ControlsTest, AFieldEditsByGraphemesWithinItsLimit)
{
    const auto field = ShowField();
    field->characterLimit = 5;
    // Text still being composed is displayed and hides the placeholder, but is not yet part of the
    // field's value.
    Type({TextInput{"ㄒㄧ", true}});
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(field->textComponent->GetText(), "ㄒㄧ");
    EXPECT_FALSE(field->placeholder->IsActive());

    Type({TextInput{"小😀晴😀"}});
    // Counted in UTF-16 units an emoji takes two, so the first three characters make 4. The second
    // emoji would make 6, over the limit of 5, and is left out whole.
    EXPECT_EQ(field->GetText(), "小😀晴");
    // Backspace removes the whole emoji left of the caret, and the newline is dropped from the
    // typed text. After the cut, the first paste restores three characters and the second has room
    // for only two more.
    Type({Key::Left, Key::Backspace, TextInput{"a\n"}, Key::SelectAll, Key::Cut, Key::Paste, Key::Paste});
    EXPECT_EQ(field->GetText(), "小a晴小a");

    // Tapping outside deselects the field, so the keys that follow change nothing.
    Tap({5, 5});
    Type({TextInput{"x"}, Key::Backspace});
    EXPECT_EQ(field->GetText(), "小a晴小a");
}

TEST_F(ControlsTest, AFieldKeepsItsCaretWhenAListenerRewritesTheText)
{
    const auto field = ShowField();
    field->valueChanged.Add([&](std::string text) {
        // The replacement takes two bytes in UTF-8 where the space took one, so a caret kept as a
        // plain byte offset would end up inside it. The next letter must land right after it.
        if (const auto space = text.find(' '); space != std::string::npos)
            field->SetText(text.replace(space, 1, "\u00A0"));
    });
    Type({TextInput{"ac"}, Key::Left, TextInput{" "}, TextInput{"b"}});
    EXPECT_EQ(field->GetText(), "a\u00A0bc");
}

TEST_F(ControlsTest, APasswordIsNeitherShownNorCopied)
{
    const auto field = ShowField();
    field->isPassword = true;
    Type({TextInput{"密碼1"}, Key::SelectAll, Key::Copy});
    // One asterisk stands for each character rather than each byte: three here, although the text
    // takes seven bytes in UTF-8.
    EXPECT_EQ(field->textComponent->GetText(), "***");
    EXPECT_EQ(Service<Input>().readClipboard(), "");
}
