/*
 * Builds screens, dialogs, popups, pickers and toasts from the theme's parts with made-up content,
 * and photographs them. Small helpers change one component of a new node and return the node, so a
 * whole page can be written as one nested expression. ShowScreen hangs such a page on a new scene
 * object, while ShowDialog, ShowPopup and Toast use the app's shared controllers. Samples that
 * need a real scene or a server's answer drive the player there themselves. ThemeSamples gathers
 * them and adds one dialog for each button layout.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/Picker/PickerGroup.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Paging.h"
#include "Engine/Scene/Resources.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Slider.h"
#include "Vestra/CommonUI/NumberDisplay/NumberDisplayView.h"
#include "Vestra/CommonUI/Toggle.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Samples.h"

namespace Playtest
{

namespace
{

using namespace App;
using namespace App::Common::UI;

// Two lines, so that bodies and dialogs show a line break; MessageBoxLong counts on this for its
// length.
constexpr const char* Sentence = "傍晚的渡輪就要進港了。\n要不要一起去燈塔看看？";

// Changes the T on a node in the middle of an expression and hands the node back. The node must
// already carry a T, since the result of Get is used unchecked. The node is const here and
// returned as a copy, yet the change holds, because the component is reached through it and not
// stored in it. T comes first so that callers name it and leave Change to be deduced.
template <class T, class Change>
Node Having(const Node& node, Change change)
{
    change(*node.Get<T>());
    return node;
}

// "icon_story" reads sprites/icons/icon_story.png. There is no fallback picture: value() insists
// on a result, so the name must belong to an existing file.
TexturePtr IconTexture(std::string_view name)
{
    return Texture::FromFile(Service<Resources>().ReadFile(fmt::format("sprites/icons/{}.png", name)).value());
}

// For text parts whose maker takes no words, such as the Amount in Values, which is made from its
// icon alone.
Node Saying(const Node& node, std::string text)
{
    node.Get<CommonText>()->SetText(std::move(text));
    return node;
}

// Serves tabs and chips alike, as both carry a CommonButton.
Node Selected(const Node& button)
{
    return Having<CommonButton>(button, [](auto& own) { own.SetIsSelected(true); });
}

Node Disabled(const Node& button)
{
    return Having<CommonButton>(button, [](auto& own) { own.SetInteractable(false); });
}

// The node must carry a Badge itself. Tabs and menu buttons are passed as they are, while a small
// button is wrapped in Badged first. Badge::Exclamation travels through the same parameter in
// place of a number.
Node Counting(const Node& button, int count)
{
    return Having<Badge>(button, [=](Badge& badge) { badge.SetText(count); });
}

// Works on switch and check toggles alike, setting the state directly with no tap.
Node SwitchedOn(const Node& toggle)
{
    return Having<CommonToggle>(toggle, [](auto& own) { own.ChangeView(true); });
}

template <NodeChild... Children>
Node Line(const Children&... children)
{
    return Row({.spacing = Space::M, .justify = Justify::Center}, children...);
}

// Theme::Gauge returns the whole gauge and puts its moving part into `fill`, so the level can be
// set after the gauge is made. The amount is a share of the full length: 0.7 is seven tenths, 1 is
// full.
Node FilledGauge(GaugeKind kind, float amount)
{
    Ref<Image> fill;
    const Node gauge = Theme::Gauge(fill, kind);
    fill->SetFillAmount(amount);
    return gauge;
}

// The lambda may refer to the parameters because Having runs it before it returns. Values uses it
// for a rise, 980 to 1200, and ShowDialog for a fall, 1250 to 950.
Node Change(const std::string& title, int before, int after)
{
    return Having<UIChangeDataController>(Theme::ChangeRow(), [&](auto& row) { row.Init(title, before, after, true); });
}

Node Buttons()
{
    using namespace Theme;
    // Tabs share the width of their row through Grow, and the four menu buttons fill one row of
    // the four-column grid. States are put on from outside, by wrapping a finished button in
    // Selected, Disabled or Counting.
    return Column(
        {.spacing = Space::M},
        Row({.spacing = Space::XS}, Selected(Tab("故事")).Grow(), Counting(Tab("信件"), 3).Grow(), Tab("相簿").Grow()),
        Panel(SectionTitle("按鈕"), Line(Theme::Button("CANCEL", ButtonKind::Negative), Theme::Button("DECIDE")),
              Line(Theme::Button("×300", {.kind = ButtonKind::Special, .icon = "common_icon_dia"}),
                   Disabled(Theme::Button("已經領取"))),
              Line(SmallButton("LOOK"), Counting(Badged(SmallButton("領取", ButtonKind::Positive)), 120),
                   Theme::Button("排序", {ButtonKind::Negative, ButtonSize::Small, "glyph_sort"})),
              Theme::Button("繼續閱讀故事", {.size = ButtonSize::Large, .icon = "icon_story"}), Divider(),
              Line(ArrowButton(Edge::Left), IconButton("glyph_back"), IconButton("icon_present"), CloseButton(),
                   ArrowButton(Edge::Right)),
              Line(Selected(Chip("全部")), Chip("港口"), Chip("老街"), Tag("期間限定"))),
        Grid({.columns = 4, .spacing = Space::S}, MenuButton("icon_friend", "好友"),
             Counting(MenuButton("icon_present", "禮物盒"), Badge::Exclamation), MenuButton("icon_avatar", "換裝"),
             MenuButton("icon_config", "設定與說明")));
}

Node Inputs()
{
    using namespace Theme;
    // Engine::Slider is the component, and Theme::Slider() the function that makes a node holding
    // one. The names are the same, so both are qualified.
    const Node volume = Having<Engine::Slider>(Theme::Slider(), [](auto& slider) { slider.SetValue(0.6f); });
    // Made ahead of the page and given a text, so that a filled field stands above the unfilled
    // three-line one.
    const Node name = Having<InputField>(TextField(), [](InputField& field) { field.SetText("小晴"); });
    return Column({.spacing = Space::M}, Ribbon("遊戲設定"),
                  Panel(SwitchedOn(Theme::Toggle("體力回滿通知")), Rule(), Theme::Toggle("自動播放語音"), Rule(),
                        Line(Label("音量"), volume.Grow()),
                        Line(SwitchedOn(Theme::Toggle("今天不再顯示", ToggleKind::Check)),
                             Theme::Toggle("稍後", ToggleKind::Radio)),
                        name, TextField("請輸入留言", {.lines = 3})),
                  Panel(PanelKind::Glass, LinkText("開始遊戲即表示同意<a href=terms>使用條款</a>。")));
}

Node Values()
{
    using namespace Theme;
    // Seven digits, to show the display with a long number.
    const Node score = Having<NumberDisplayView>(Digits(), [](auto& digits) { digits.value.Set(1204890); });
    const Node story = Having<RawImage>(Thumbnail(), [](auto& image) { image.SetTexture(IconTexture("icon_story")); });
    // The stars are aligned to the start on their own, apart from the column's other children.
    const Node wording = Column({.spacing = Space::XS}, Label("燈塔下的約定"), Stars(4).AlignSelf(Align::Start),
                                FilledGauge(GaugeKind::Rose, 0.7f));
    // The three gauges on this page differ in both kind and level: Rose at 0.7 in the cell, Gold
    // at 0.3 and Sea full on the dark panel, where the body text takes its onPicture form.
    return Column({.spacing = Space::M},
                  Panel(PanelKind::Ornate, Title("汐燈來信"), Body(Sentence), Caption("每天凌晨五點更新"), score,
                        ValueRow("GEM", Saying(Amount("common_icon_dia"), "1,250")), Change("魅力", 980, 1200)),
                  CellButton(Row({.spacing = Space::M, .padding = 20}, story, wording.Grow(), SmallButton("LOOK"))),
                  Panel(PanelKind::Dark, Body("今晚的星星真多。", {.onPicture = true}),
                        FilledGauge(GaugeKind::Gold, 0.3f), FilledGauge(GaugeKind::Sea, 1)));
}

// Builds new nodes at each call. Pages calls it once for each of its three pagers, so that no two
// of them share a page.
std::vector<Node> Letters()
{
    std::vector<Node> pages;
    for (const char* line :
         {"燈塔的光，今晚也為妳亮著。", "渡輪帶來了一封沒有署名的信。", "老街的麵包店，明天早上見。"})
        pages.push_back(Theme::Panel(Theme::Heading("來信"), Theme::Body(line)));
    return pages;
}

Node Pages()
{
    using namespace Theme;
    // Three tab names for the three pages from Letters; a letter added there needs a tab here. The
    // fixed heights come to 960 in all, 360 + 300 + 300, before the two gaps between the pagers.
    return Column({.spacing = Space::L}, Pager({.tabs = {"港口", "老街", "燈塔"}, .dots = true}, Letters()).Height(360),
                  Pager({.arrows = true, .pageButtons = true}, Letters()).Height(300),
                  ArrowPager(Letters()).Height(300));
}

void ShowScreen(Backdrop backdrop, const Node& content)
{
    // Added on top of whatever the login left on screen; nothing here takes it down again.
    SceneObject::Create("Sample")->AddChild(Theme::Screen(backdrop, content));
}

// Goes through the same set-up whatever the layout, even for ButtonLayout::None. What differs
// between two dialog samples is therefore the size, the layout, the options and the extra content
// below, not the calls made.
void ShowDialog(ModalSize size, ButtonLayout layout, ModalOptions options = {})
{
    using Icon = CommonModalController::SpriteIcon;
    auto& frame = Resolve<CommonModalController>();
    const Node content = Theme::DialogContent(Theme::Body(Sentence));
    // The small dialog holds the sentence alone. Larger ones also get an icon and a change row,
    // added before the content is handed to the frame.
    if (size != ModalSize::Small)
        content.Add(Theme::Icon("icon_letter", 140), Change("寶石", 1250, 950));
    // The frame is shared with the rest of the app, so SetupBegin comes first to start a new
    // dialog. Content and buttons follow, and Show comes last, when everything is in place.
    frame.SetupBegin(layout, "海邊的邀請", options);
    frame.SetupViewContent(size, content.Get<SceneObject>());
    frame.SetupWatchAdsButton(ButtonPos::Line0Center, false);
    frame.SetupNegativeButton(ButtonPos::Left, "取消");
    frame.SetupPositiveIconButton(ButtonPos::Right, Icon::Ticket, "使用故事券", "×1");
    frame.SetupSpeedUpIconButton(ButtonPos::Center, Icon::Dia, "×30");
    frame.SetupTextInLine0ButtonArea("觀看廣告即可免費閱讀");
    frame.SetupTextInButtonArea("也可以使用寶石");
    frame.Show();
}

void ShowPopup()
{
    auto& popup = Resolve<CommonPopupController>();
    std::vector<Ref<PickerGroupContentItem>> items;
    const Node options = Grid({.columns = 2, .spacing = Space::S});
    // Each option goes to two places: its node into the grid, and its picker item into `items`.
    // Both keep the order of the labels, so position 0 is the first name in either.
    for (const char* label : {"江予澄", "陸知言", "夏以陽", "韓嶼"})
        options.Add(PickerOption(label, true).Into(items));
    // Added after the loop, because Initialize is handed `items` and needs it complete.
    options.With<PickerGroup>([&](PickerGroup& group) { group.Initialize(items, {0, {0, 3}, true}); });
    const Node panel = Theme::PopupPanel(Theme::SectionTitle("篩選角色"), options, Theme::Button("DECIDE"));
    popup.SetupBegin();
    popup.SetupViewContent(panel.Get<SceneObject>());
    popup.Show();
}

void ShowListPicker(int count)
{
    const auto picker =
        SceneObject::Create("Sample")->AddChild(ListPicker())->GetComponent<ListPickerModalController>();
    std::vector<std::string> labels;
    // Counts from 1, so that the labels read as amounts: a count of 4 gives "1 個" to "4 個". The
    // two samples use 4 and 30, a short list and a long one.
    for (int i = 1; i <= count; ++i)
        labels.push_back(fmt::format("{} 個", i));
    // Labels first, then the title and starting value, and Show when both are there.
    picker->Initialize(labels);
    picker->Setup("選擇數量", 1);
    picker->Show();
}

/// The home page, past its start-up popups.
void AtHome(Player& player)
{
    player.Open(SceneConst::Name::MyPageScene);
    // The start-up popups would otherwise lie over the page and take the taps meant for it.
    PassTheHomeQueue(player);
}

/// The home page's back key asks whether to leave for the title.
void AskToLeave(Player& player)
{
    AtHome(player);
    player.Back();
    // The button's presence tells that the box has opened; Settle then lets it come to rest for
    // the picture.
    player.UntilControl("MessageBox/Right/Positive");
    player.Settle();
}

/// The frame as a screen fills it itself: the avatar shop asks before it sells the dress being tried on.
void AskToBuyTheDress(Player& player)
{
    player.Open(SceneConst::Name::MyAvatarShopScene);
    // The order matters: the shop's section, then the dress in it, then the purchase. Each step
    // brings up what the next one taps, which is why it settles in between.
    for (const char* control : {"mav_05", "ItemPanel/avatar_dress", "BuyAvatar"})
    {
        player.Tap(control);
        player.Settle();
    }
    // The question itself is awaited, so the shot can't be taken of the shop without its dialog.
    player.UntilText("要購買這件服飾嗎？");
}

/// The server goes into maintenance while the player is at the present box, and answers the taking of them all with
/// its notice.
void ShowMaintenance(Player& player)
{
    // Opened before maintenance begins, so that the notice answers the taking of the presents and
    // not the opening of the scene.
    player.Open(SceneConst::Name::PresentBoxScene);
    player.server.SetMaintenance(true);
    player.Tap("ReceiveAll");
    // Accepts the question that ReceiveAll raises, and so sends the request that maintenance turns
    // away.
    player.Tap("Right/Positive");
    player.UntilControl("ForcedNotice/Center/Positive");
    // It is over by the time the notice is read, so that play goes on from the title. The request stays unanswered
    // behind the notice, which is all there is to tap.
    player.server.SetMaintenance(false);
    player.Wait(1);
}

// `getFlag` is the one difference between ToastThumbnail, with false, and ToastStamp, with true.
// The icon is read when a sample's lambda calls this, not while the list is built at start-up.
ModelessNotice Gift(bool getFlag)
{
    return {"收到禮物", "得到了「海玻璃胸針」。", IconTexture("icon_present"), getFlag};
}

/// In the words that the title toast's launcher gives it.
ModelessNotice NewTitle()
{
    // The wording comes from the language table, and Format sets the title's name into the
    // message. A change to those texts therefore shows in this toast with no edit here.
    LanguageManager& language = LanguageManager::Instance();
    return {language.LocalizeText("TITLE_MODELESS_TITLE"), language.Format("TITLE_MODELESS_MESSAGE", "慢郵局的常客"),
            IconTexture("icon_title")};
}

/// The event items that a story brought, announced by the collect event's own launcher.
void ShowCollectGain(Player& player)
{
    player.LogIn();
    // The count has to be in the sandbox before the collect event's requests are made below.
    player.server.Edit([](Sandbox::Call& call) { call.player.counts["collect/event_1/story"] = 2; });
    auto& collect = Resolve<Common::Events::CollectEventManager>();
    EventBonuses::Await(player, collect.RequestCollectMst());
    // Starts after the request above has been awaited to its end, so the event's data has arrived
    // by then.
    EventBonuses::Await(player, collect.Launch("story"));
    player.UntilText("星紋貝殼");
}

// Puts a toast in the app's own queue. The caller names Param, and the arguments must fit its
// constructor: PanelChallengeModelessParam takes a text, the steps done and the steps needed, as
// in 3 of 5. Shared ownership lets the queue keep the toast after this call returns.
template <class Param, class... Args>
void Toast(Args... args)
{
    Resolve<CommonModelessController>().AddModelessParam(std::make_shared<Param>(args...));
}

// For samples that can be shown at once after the login. `show` gets no player, so it can't tap or
// wait; a sample that must do so uses Shot directly.
Sample AfterLogIn(std::string name, Action show)
{
    return Shot(std::move(name), [show](Player& player) {
        player.LogIn();
        show();
    });
}

std::vector<Sample> ThemeSamples()
{
    std::vector<Sample> samples{
        AfterLogIn("ThemeButtons", [] { ShowScreen(Backdrop::Garden, Buttons()); }),
        AfterLogIn("ThemeInputs", [] { ShowScreen(Backdrop::Paper, Inputs()); }),
        AfterLogIn("ThemeValues", [] { ShowScreen(Backdrop::Harbour, Values()); }),
        AfterLogIn("ThemePages", [] { ShowScreen(Backdrop::Dusk, Pages()); }),
        AfterLogIn("DialogSmall", [] { ShowDialog(ModalSize::Small, ButtonLayout::TwoN1P1); }),
        AfterLogIn("DialogMiddle",
                   [] { ShowDialog(ModalSize::Middle, ButtonLayout::TwoN1P1, {.isSpecialTitle = true}); }),
        AfterLogIn("DialogLarge", [] { ShowDialog(ModalSize::Large, ButtonLayout::None, {.showCloseButton = true}); }),
        AfterLogIn("DialogLargePlus", [] { ShowDialog(ModalSize::LargePlus, ButtonLayout::TwoN1P1TextOneP2); }),
        AfterLogIn("DialogFull", [] { ShowDialog(ModalSize::Full, ButtonLayout::TwoN1P1, {.showCloseButton = true}); }),
        Shot("DialogOfAScreen", AskToBuyTheDress),
        AfterLogIn("DialogHorizontal",
                   [] { ShowDialog(ModalSize::Small, ButtonLayout::TwoN1P1, {.isHorizontal = true}); }),
        Shot("MessageBox", AskToLeave),
        AfterLogIn("MessageBoxFitted",
                   [] {
                       // Two lines in a Large box, against the sixteen in a Small one in the next
                       // sample.
                       Resolve<TextModalController>().ShowMessage(ModalSize::Large, "注意", Sentence, {},
                                                                  {.isFit = true});
                   }),
        AfterLogIn("MessageBoxLong",
                   [] {
                       std::string text;
                       // Eight times the two-line sentence makes sixteen lines. The "\n" is
                       // wrapped in a std::string because two C strings can't be joined with +.
                       for (int i = 0; i < 8; ++i)
                           text += Sentence + std::string("\n");
                       Resolve<TextModalController>().ShowMessageOneButton(ModalSize::Small, "注意", text, "好");
                   }),
        Shot("ForcedNotice", ShowMaintenance),
        AfterLogIn("PopupPickerGroup", ShowPopup),
        AfterLogIn("ListPickerShort", [] { ShowListPicker(4); }),
        AfterLogIn("ListPickerLong", [] { ShowListPicker(30); }),
        AfterLogIn("ToastPlain",
                   [] { Resolve<CommonModelessController>().CommuLaunch("交流等級提升", "可以閱讀新的故事了。"); }),
        AfterLogIn("ToastThumbnail", [] { Toast<CommonModelessParam>(Gift(false)); }),
        AfterLogIn("ToastStamp", [] { Toast<CommonModelessParam>(Gift(true)); }),
        Shot("ToastCollectEvent", ShowCollectGain),
        AfterLogIn("ToastTitle", [] { Toast<TitleModelessParam>(NewTitle()); }),
        AfterLogIn("ToastPanelProgress", [] { Toast<PanelChallengeModelessParam>("閱讀五篇故事", 3, 5); }),
        AfterLogIn("ToastPanelCleared", [] { Toast<PanelChallengeModelessParam>("閱讀五篇故事", 5, 5); }),
        // A toast over a tall dialog, whose title and close button it must leave clear.
        AfterLogIn("ToastOverADialog",
                   [] {
                       // The dialog goes up first and the toast is queued after it, so that the
                       // two are on screen together.
                       ShowDialog(ModalSize::LargePlus, ButtonLayout::TwoN1P1, {.showCloseButton = true});
                       Toast<PanelChallengeModelessParam>("閱讀五篇故事", 3, 5);
                   }),
        // A dialog that leaves room above it, as a route's choice does.
        AfterLogIn("ToastOverASmallDialog",
                   [] {
                       ShowDialog(ModalSize::Small, ButtonLayout::TwoN1P1);
                       Toast<PanelChallengeModelessParam>("閱讀五篇故事", 3, 5);
                   }),
    };
    // Walks the layouts by number, so one added before Line0TextOneP1 gets its sample with no
    // change here. This needs the values to run from 0 without gaps and Line0TextOneP1 to stay
    // last; a layout placed after it would be left out.
    for (int layout = 0; layout <= static_cast<int>(ButtonLayout::Line0TextOneP1); ++layout)
    {
        // Two digits keep the names in numeric order, with layout 3 as DialogButtons03. The number
        // is captured by copy, since the loop variable is gone when the shot is taken.
        samples.push_back(AfterLogIn(fmt::format("DialogButtons{:02}", layout),
                                     [layout] { ShowDialog(ModalSize::Small, static_cast<ButtonLayout>(layout)); }));
    }
    return samples;
}

// ThemeSamples runs at program start, before a player or the app's services can be counted on. It
// may describe shots there, but whatever touches services or resources has to stay inside the
// lambdas.
const SampleList samples(ThemeSamples());

}

}
