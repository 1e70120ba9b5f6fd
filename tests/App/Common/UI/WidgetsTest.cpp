/*
 * Shows single widgets on a plain column, drives them with simulated touches and frames, and reads
 * back their text, colour, size or active state. Callbacks add to one counter, often by different
 * amounts for different events, so a single number tells which of them fired. Button sounds go to
 * a recorder in place of the real sound manager. The later tests cover the pickers, the cameras of
 * the foremost layer and tap effects, and the blur.
 */
#include "App/Common/UI/UI.h"

#include "App/Common/UI/Picker/PickerGroup.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Support/ThemeTest.h"
#include "Vestra/CommonUI/ActionLinkText.h"
#include "Vestra/CommonUI/Controller/ForemostCanvasController.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"
#include "Vestra/CommonUI/Manager/TapEffectManager.h"
#include "Vestra/CommonUI/Modal.h"
#include "Vestra/CommonUI/NumberDisplay/NumberDisplayView.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"
#include "Vestra/CommonUI/Picker/PickerListView.h"
#include "Vestra/CommonUI/SizeFitters.h"
#include "Vestra/CommonUI/Toggle.h"
#include "Vestra/Sounds/ISoundManager.h"

namespace App
{
namespace
{

namespace Widgets = Vestra::CommonUI;
using testing::ElementsAre;

// Records whether each button sound was the positive one instead of playing it.
struct Clicks : Vestra::Sounds::ISoundManager
{
    void PlayButtonSE(bool isPositive) override { heard.push_back(isPositive); }

    std::vector<bool> heard;
};

// Puts the recorder into the container from a member initialiser, before a test body builds its
// first widget.
struct WidgetsTest : ThemeTest
{
    WidgetsTest() { Common::UI::RegisterTemplates(); }

    // Shows the node centred and returns its component of type T, so a test can build, show and
    // keep a widget in one statement.
    template <class T>
    Ref<T> Show(const Node& node)
    {
        const Ref<T> found = node.Get<T>();
        // Qualified because this template hides the inherited Show.
        UiTest::Show(Column({.justify = Justify::Center}, node));
        return found;
    }

    Clicks& sounds = runtime->container.Emplace<Vestra::Sounds::ISoundManager, Clicks>();
    int count = 0;
};

TEST_F(WidgetsTest, AButtonThrottlesClicksAndSoundsOnlyThoseThatPass)
{
    const auto button = Show<CommonButton>(Theme::Button("CANCEL", ButtonKind::Negative).OnClick([this] { ++count; }));
    Tap(button->Owner());
    // The second tap falls within the throttle time and is swallowed. The third comes one second
    // after the first and passes, so a swallowed tap does not start the wait anew.
    StepSeconds(0.5f);
    Tap(button->Owner());
    EXPECT_EQ(count, 1);
    StepSeconds(0.5f);
    Tap(button->Owner());
    EXPECT_EQ(count, 2);
    EXPECT_THAT(sounds.heard, ElementsAre(false, false));
}

TEST_F(WidgetsTest, ALongPressFiresOnceAndSwallowsTheClick)
{
    // A click would add 10 and a long press adds 1, so a count of 1 means one long press and no
    // click.
    const auto button = Show<CommonButton>(Theme::Button("YES").OnClick([this] { count += 10; }));
    button->isLongPressMode = true;
    button->onLongPress.Add([this] { ++count; });
    Press(CenterOf(*button->Owner()));
    StepSeconds(1.5f);
    Release();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(sounds.heard.size(), 1u);

    // A button left untouched counts a new press's time all the same.
    StepSeconds(1.5f);
    Press(CenterOf(*button->Owner()));
    StepSeconds(1.5f);
    Release();
    EXPECT_EQ(count, 2);
}

TEST_F(WidgetsTest, WhatIsSetBeforeTheFirstFrameStands)
{
    const Node tab = Theme::Tab("YES").OnClick([this] { ++count; });
    const Node off = Theme::Button("YES");
    const Node toggle = Theme::Toggle();
    // These setters run before the widgets have had a frame, and the first frame must not
    // overwrite them with defaults.
    tab.Get<CommonButton>()->SetIsSelected(true);
    tab.Get<CommonButton>()->badge->SetText(100);
    off.Get<CommonButton>()->SetInteractable(false);
    off.Get<CommonButton>()->SetText("own");
    toggle.Get<CommonToggle>()->ChangeView(true);
    Show<SceneObject>(Column(tab, off, toggle));

    EXPECT_EQ(tab.Get<CommonButton>()->buttonText->GetColor(), Color::White());
    EXPECT_TRUE(tab.Get<Badge>()->Owner()->IsActive());
    // A count of 100 does not fit in two digits and is shown as 99+.
    EXPECT_EQ(tab.Get<Badge>()->GetText(), "99+");
    EXPECT_EQ(off.Get<CommonText>()->GetText(), "own");
    EXPECT_NE(off.Get<CommonText>()->GetColor(), Color::White());
    EXPECT_TRUE(toggle.Get<CommonToggle>()->isOnFlag);

    Tap(tab.Get<SceneObject>());
    EXPECT_EQ(count, 0) << "a selected tab ignores taps";
    off.Get<CommonButton>()->SetInteractable(true);
    // The colour follows the restored state on the next frame.
    Step();
    EXPECT_EQ(off.Get<CommonText>()->GetColor(), Color::White());
}

TEST_F(WidgetsTest, ATabThatIsLeftWhileHeldLooksReleasedUntilTheFingerComesBack)
{
    const auto tab = Show<CommonButton>(Theme::Tab("YES").OnClick([this] { ++count; }));
    const Color normal = tab->buttonText->GetColor();
    Press(CenterOf(*tab->Owner()));
    Step();
    const Color pressed = tab->buttonText->GetColor();
    EXPECT_NE(pressed, normal);
    // The finger is still down, only far outside the tab.
    MoveTo(CenterOf(*tab->Owner()) + Vec2(0, 400));
    Step();
    EXPECT_EQ(tab->buttonText->GetColor(), normal);
    MoveTo(CenterOf(*tab->Owner()));
    Step();
    EXPECT_EQ(tab->buttonText->GetColor(), pressed);
    // Lifted over the tab again, the press still counts as a click.
    Release();
    EXPECT_EQ(count, 1);
}

TEST_F(WidgetsTest, AToggleFlipsAndSoundsOncePerTapEvenWithAButtonOfItsOwn)
{
    // The added Button makes a second receiver for the same tap. Flipping on and off again would
    // count 1 plus 10, so 1 proves a single flip.
    const auto toggle = Show<CommonToggle>(Theme::Toggle("YES").With<Button>());
    toggle->onClick.Add([this](int, bool isOn) { count += isOn ? 1 : 10; });
    Tap(toggle->Owner());
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(toggle->Owner()->Find("Background/On")->IsActive());
    EXPECT_THAT(sounds.heard, ElementsAre(true));
}

TEST_F(WidgetsTest, ATextFollowsItsKeyAndPresets)
{
    const auto text = Show<CommonText>(Node().With<CommonText>([](CommonText& own) {
        own.SetKey("YES");
        own.textFontSize = Widgets::ConstFont::TextFontSize::FontSize22;
        own.textColorType = "no such preset";
    }));
    EXPECT_EQ(text->GetText(), "好");
    EXPECT_EQ(text->FontSize(), 22);
    // An unknown preset name falls back to the ink colour and does not fail.
    EXPECT_EQ(text->GetColor(), Palette::Ink);
    text->SetKey("NO");
    // A key changed after showing is looked up again on the next frame.
    Step();
    EXPECT_EQ(text->GetText(), "不用了");
}

TEST_F(WidgetsTest, ALinkIsTappedOnEitherOfItsLinesAndNowhereElse)
{
    const auto text = Show<ActionLinkText>(Theme::LinkText());
    // The line break inside the link splits it, so it has one box on each line.
    text->SetText("<b>a</b> b <a href=help>one\ntwo</a> and some more words");
    text->onActionLinkClick.Add([this](const std::string& name) { count += name == "help"; });
    Step();
    const std::vector<Rect> boxes = text->Links().at(0).boxList;
    ASSERT_EQ(boxes.size(), 2u);
    // The third point lies to the right of the second box, over ordinary words, and must not
    // count.
    for (const Vec2 point : {boxes[0].Center(), boxes[1].Center(), boxes[1].Center() + Vec2(100, 0)})
        Tap(Camera::WorldToScreen(text->Owner()->ToWorld(Vec3(point, 0))));
    EXPECT_EQ(count, 2);
}

TEST_F(WidgetsTest, FittersKeepTheirLimits)
{
    const Node text = Node().With<Text>([](Text& own) { own.SetText(std::string(80, 'w')); }).Size(100);
    // Without the LayoutElement, the fitter alone decides the size.
    DestroyComponent(text.Get<LayoutElement>());
    text.With<TextContentSizeFitter>([](TextContentSizeFitter& fitter) {
        fitter.isLimitWidthPreferredSize = fitter.isMinHeightPreferredSize = true;
        fitter.limitWidth = 400;
        fitter.minHeight = 600;
    });
    const Node box = Column({.spacing = 10, .padding = 5}, Node().Height(100), Node().Height(50), Node().Height(30));
    Show<SceneObject>(Stack(text, box.With<Widgets::CommonSizeFitterAssist>().Anchor(Corner::Top)));
    // The 80 letters would run wider than 400, so the width stops at its limit, while the height
    // is raised to the minimum of 600.
    EXPECT_EQ(text->Size(), Vec2(400, 600));
    EXPECT_EQ(box->Size().y, 220);
}

TEST_F(WidgetsTest, NumbersAreShownAsDigitsAndAsChanges)
{
    const auto digits = Show<NumberDisplayView>(Theme::Digits());
    digits->alignment = NumberDisplayView::Alignment::Right;
    digits->value.Set(1234567);
    // Seven digits and the two separators of 1,234,567 make nine children.
    ASSERT_EQ(digits->contents->ChildCount(), 9);
    // Aligned right, the last digit ends exactly where the container does.
    EXPECT_FLOAT_EQ(digits->contents->Child(8)->WorldBounds().Max().x, digits->contents->WorldBounds().Max().x);

    const auto change = Show<UIChangeDataController>(Theme::ChangeRow());
    change->Init("title", 1000, 80, true);
    EXPECT_EQ(change->beforeCountText->GetText(), "1,000");
    // 80 is less than 1,000, so the arrow points down.
    EXPECT_TRUE(change->upDownArrow->Find("Down")->IsActiveInHierarchy());
    change->Init("title", 90061, 5, false, true);
    // 90061 seconds are 86400 for one day plus 3661, which is one hour, one minute and one second.
    EXPECT_EQ(change->beforeCountText->GetText(), "1.01:01:01");
}

TEST_F(WidgetsTest, APickerGroupSelectsSeveralOrOne)
{
    std::vector<Ref<PickerGroupContentItem>> items;
    const Node column = Column().With<PickerGroup>();
    for (int i = 0; i < 3; ++i)
        column.Add(PickerOption("YES").Into(items));
    const auto group = Show<PickerGroup>(column);

    // Items 2 and 0 start selected. The tap on 2 takes it out and the tap on 1 adds it, leaving 0
    // and 1.
    group->Initialize(items, {.firstSelectList = {2, 0}, .isMultiSelect = true});
    Tap(items[2]->Owner());
    Tap(items[1]->Owner());
    EXPECT_THAT(group->IndexList(), ElementsAre(0, 1));
    EXPECT_FALSE(items[2]->checkObj->onObject->IsActive());

    // Initialising again without options drops the old selection and its check marks, and goes
    // back to a single choice.
    group->Initialize(items);
    EXPECT_EQ(group->Index(), PickerGroup::Unselected);
    EXPECT_FALSE(items[0]->checkObj->onObject->IsActive());
    Tap(items[1]->Owner());
    EXPECT_EQ(group->Index(), 1);
}

TEST_F(WidgetsTest, APickerClampsItsChoiceAndLooksSelectedWhileHeld)
{
    const Node column = Column().With<Widgets::CommonPicker>();
    column.Template(column.Get<Widgets::CommonPicker>()->pickerButtonTemplate, Theme::Option());
    const auto picker = Show<Widgets::CommonPicker>(column);
    // Index 5 is clamped to the last of the three entries, 2.
    picker->Init({"A", "B", "C"}, 5);
    EXPECT_EQ(picker->Index(), 2);
    // An empty list is ignored: the three buttons and the choice made before stay.
    picker->Init({});
    ASSERT_EQ(picker->Owner()->ChildCount(), 3);
    // The buttons are named after their index, which makes them easy to find again after a change.
    const auto look = [&](int entry) {
        return picker->Owner()
            ->Find(std::to_string(entry))
            ->GetComponentInChildren<Widgets::PickerContainerController>();
    };
    EXPECT_TRUE(look(2)->IsSelected());

    Step();
    Press(CenterOf(*picker->Owner()->Find("0")));
    Step();
    // While the finger is down, entry 0 already looks selected, but the choice moves only on
    // release, so entry 2 keeps its look until then.
    EXPECT_TRUE(look(0)->IsSelected() && look(2)->IsSelected());
    Release();
    Step();
    EXPECT_EQ(picker->Index(), 0);
    EXPECT_FALSE(look(2)->IsSelected());
    // A negative index is clamped to the first entry.
    picker->SelectButton(-4);
    EXPECT_TRUE(look(0)->IsSelected());
}

TEST_F(WidgetsTest, APickerListCentresARowAndReportsItsToggle)
{
    const auto list = Show<Widgets::PickerListViewController>(Common::UI::PickerList());
    list->LoadData(std::vector<Widgets::PickerListData>(100, {"row"}));
    list->Centering(50);
    Step();
    const auto cells = list->CellsAs<Widgets::PickerListViewCell>();
    // Searches by data index, since the position of a cell among the cells need not be its row
    // number.
    const auto cell = std::ranges::find(cells, 50, [](auto& each) { return each->DataIndex(); });
    ASSERT_NE(cell, cells.end());
    EXPECT_NEAR(CenterOf(*(*cell)->Owner()).y, 667, 10);
    (*cell)->onClickSelect.Add([this](int index, const std::string&, bool isOn) { count = isOn ? index : -1; });
    // The handler stores the row only when the toggle turned on, so 50 confirms both the row and
    // the state.
    Tap((*cell)->Owner()->Find("Toggle"));
    EXPECT_EQ(count, 50);
}

TEST_F(WidgetsTest, TheForemostAndTapCamerasRunOnlyWhileNeeded)
{
    auto& foremost = Widgets::ForemostCanvasController::Instance();
    auto& taps = Widgets::TapEffectManager::Instance();
    // Hidden, as it serves only as the pattern that InstantiateModal makes the modal from.
    const Node dialog = Node().With<CanvasGroup>().With<Widgets::Modal>().Hidden();
    const auto modal = foremost.InstantiateModal(dialog.Get<SceneObject>())->GetComponent<Widgets::Modal>();
    modal->onDismiss.Add([this] { ++count; });
    // Closes a modal that was never shown; neither camera may be left running by it.
    modal->Close();
    Step(3);
    EXPECT_FALSE(foremost.camera->IsEnabled() || taps.camera->IsEnabled());

    foremost.ShowModal(modal);
    // The taps start effects, so the tap camera is needed as well as the one for the modal.
    Tap(Vec2(300, 300));
    Tap(Vec2(300, 300));
    EXPECT_TRUE(foremost.camera->IsEnabled() && taps.camera->IsEnabled());
    modal->CloseDestroy();
    // Time for the modal to close and the tap effects to run out, after which both cameras switch
    // off.
    StepSeconds(1.2f);
    EXPECT_FALSE(foremost.camera->IsEnabled() || taps.camera->IsEnabled());
    // CloseDestroy removes the object, and the reference then tests false.
    EXPECT_FALSE(modal);
    // Two closes were requested, one before showing and one after, yet onDismiss was raised only
    // once.
    EXPECT_EQ(count, 1);
}

TEST_F(WidgetsTest, ABlurKeepsItsTargetsWhileOneSideStays)
{
    const auto blur = Show<Widgets::GaussianBlur>(RawPicture().With<Widgets::GaussianBlur>());
    // Gives the blur a new source and returns the size of the blurred result, which is half the
    // source on each side.
    const auto blurredSize = [&](int width, int height) {
        blur->SetTexture(Texture::Create(width, height));
        return blur->renderer->GetMaterial()->MainTexture()->Size();
    };
    EXPECT_EQ(blurredSize(100, 60), Vec2(50, 30));
    // 100 by 80 alone would give 50 by 40, but the width is unchanged, so the earlier targets stay
    // in use.
    EXPECT_EQ(blurredSize(100, 80), Vec2(50, 30));
    // Both sides differ now, so new targets are made; halves of odd sizes are rounded down, 41 to
    // 20 and 21 to 10.
    EXPECT_EQ(blurredSize(41, 21), Vec2(20, 10));
}

}
}
