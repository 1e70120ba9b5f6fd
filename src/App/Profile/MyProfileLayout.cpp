/*
 * Builds the node tree of the profile screen and, while doing so, fills the scene controller's
 * references through Into and With. Small helpers each make one section, and MyProfileLayout joins
 * them with the backdrop, the avatar and the dialogs. Most texts start empty and are written later
 * by the controller. The frames and cards go into lists in the order they are built, and the
 * controller finds them by position, so the build order matters as much as the look.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/ProfileAvatar/ProfileAvatarController.h"
#include "App/CommonUI/ProfileWidgets/StoryStatusModalController.h"
#include "App/CommonUI/TitleSelection/SelectTitleModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/LoginBonus/LoginBonusPopups.h"
#include "App/Profile/AccountBindingModalController.h"
#include "App/Profile/BirthdaySetModalController.h"
#include "App/Profile/MyProfileSceneController.h"
#include "App/Profile/ProfileTextEditModalController.h"

namespace App::Profile::MyProfile
{

namespace
{

using namespace Theme;

constexpr Vec2 TitleFrameSize{240, 64};
constexpr float DeckCardSize = 130;

// slot is the controller's own field, taken by reference, so the caller's field is what the
// controller later binds its click handler to.
Node EditButton(const char* name, Ref<CommonButton>& slot)
{
    return IconButton("glyph_edit").Name(name).Into(slot);
}

// Four rows: name, introduction, birthday and friend ID. SetTexts in the controller fills them,
// and the nickname and introduction labels also supply the starting text of their edit dialogs.
Node Identity(MyProfileSceneController& c)
{
    const Node name = Row({.spacing = Space::S}, Heading({}, {.align = TextAnchor::MiddleLeft}).Into(c.playerNameText),
                          ClearAward(48).Into(c.clearAwardIcon), Spacer(), EditButton("EditName", c.nameEditButton));
    // The text itself grows here to take the free width, where the other rows use a Spacer to push
    // their button to the far side.
    const Node introduction =
        Row({.spacing = Space::S},
            Body({}, {.color = Palette::Muted, .align = TextAnchor::MiddleLeft}).Grow().Into(c.selfIntroText),
            EditButton("EditIntroduction", c.selfIntroButton));
    // The button is here from the start; the controller's SetBirthday leaves it active only while
    // the birthday is an empty string.
    const Node birthday = Row({.spacing = Space::S}, Caption("MY_PROFILE_BIRTHDAY_LABEL", {.color = Palette::Muted}),
                              Label().Into(c.birthdayText), Spacer(),
                              SmallButton("MY_PROFILE_BIRTHDAY_SET_BUTTON").Name("SetBirthday").Into(c.birthdayButton));
    const Node friendId =
        Row({.spacing = Space::S}, Caption("MY_PROFILE_FRIEND_ID_LABEL", {.color = Palette::Muted}),
            Value().Into(c.friendSearchIdText), Spacer(),
            SmallButton("MY_PROFILE_FRIEND_ID_COPY").Name("CopyFriendId").Into(c.friendSearchIdCopyButton));
    return Column({.spacing = Space::XS}, name, introduction, birthday, friendId);
}

Node Titles(MyProfileSceneController& c)
{
    const Node row = Row({.spacing = Space::S});
    // Frames are added in position order, so position 1 is at index 0 and position 2 at index 1.
    // LoadTitle relies on this and skips a position that has no frame, such as 3.
    for (int position = 1; position <= 2; ++position)
        row.Add(SetTitleFrame::Make(TitleFrameSize).Into(c.setTitleFrameList));
    row.Add(Spacer(), EditButton("EditTitles", c.titleEditButton),
            IconButton("glyph_log").Name("StoryStatus").Into(c.storyStatusButton));
    return row;
}

// A caption over a value that starts empty. slot receives the value text, so the controller can
// fill it without knowing the panel around it.
Node Counter(std::string_view key, Ref<CommonText>& slot)
{
    return Backed(Column({.padding = {Space::S, Space::XS}}, Caption(key, {.color = Palette::Muted}),
                         Value({}, {.size = TypeSize::Caption, .align = TextAnchor::MiddleCenter}).Into(slot)),
                  PanelKind::Inset);
}

Node Counters(MyProfileSceneController& c)
{
    // Nine counters in three columns make three rows. At 64 each they take 192 before gaps and
    // padding, which matters for the minimum height set in Tabs.
    return Grid({.columns = 3, .cellSize = {0, 64}, .spacing = Space::XS},
                Counter("MY_PROFILE_STATUS_FOLLOW", c.followCountText),
                Counter("MY_PROFILE_STATUS_FOLLOWER", c.followerCountText),
                Counter("MY_PROFILE_STATUS_LIKE", c.likeCountText), Counter("MY_PROFILE_STATUS_POINT", c.pointText),
                Counter("MY_PROFILE_STATUS_GOLD", c.goldText), Counter("MY_PROFILE_STATUS_CHARM", c.charmParameterText),
                Counter("MY_PROFILE_STATUS_FRIENDSHIP", c.friendshipText),
                Counter("MY_PROFILE_STATUS_DAYS", c.totalDayText),
                Counter("MY_PROFILE_STATUS_SUBSCRIPTION", c.subscriptionText));
}

// Builds DeckSize slots. Card view and button are added in the same pass, so one index reaches
// both halves of a slot, as SetDeck expects.
Node Deck(MyProfileSceneController& c)
{
    const Node row = Row({.spacing = Space::S, .justify = Justify::Center});
    for (int index = 0; index < MyProfileSceneController::DeckSize; ++index)
    {
        const Node view = ViewCardBase::Make(Vec2(DeckCardSize)).Into(c.deckViewCardList);
        // Node names count from 1 while the lists count from 0: index 0 is "DeckCard1". The button
        // wraps the card view, and each goes into its own list.
        row.Add(Tappable(view).Name(fmt::format("DeckCard{}", index + 1)).Into(c.deckViewButtonList));
    }
    return row;
}

// Holds two rows for one place: one offers the binding, the other shows the bound account.
// SetAccount switches both together, so exactly one is active after it has run.
Node Account(MyProfileSceneController& c)
{
    const Node notBound =
        Row({.spacing = Space::S}, Label().Grow().Into(c.accountNotBindedText),
            SmallButton("MY_PROFILE_ACCOUNT_BIND", ButtonKind::Positive).Name("BindAccount").Into(c.accountBindButton))
            .Into(c.accountNotBindedParameter);
    // Starts hidden, so the two stacked rows don't show over each other before the account state
    // is known.
    const Node bound = Row({.spacing = Space::S}, Label({}, {.bold = true}).Into(c.accountBindedTitleText),
                           Label({}, {.color = Palette::Muted, .singleLine = true}).Grow().Into(c.accountBindedText))
                           .Hidden()
                           .Into(c.accountBindedParameter);
    return Column({.spacing = Space::XS}, Caption("MY_PROFILE_ACCOUNT_LABEL", {.color = Palette::Muted}),
                  Stack(notBound, bound));
}

/// Two tabs: the counters and the main deck.
Node Tabs(MyProfileSceneController& c)
{
    const Node statusTab = Tab("MY_PROFILE_TAB_STATUS").Grow();
    const Node deckTab = Tab("MY_PROFILE_TAB_DECK").Grow();
    const Node counters = Counters(c);
    // Hidden to begin with, because the counters are the first tab and both pages share one stack.
    const Node deck = Deck(c).Hidden();
    // With fills toggleButtonGroup, so the row must be built before Setup is called through that
    // reference.
    const Node bar = Row({.spacing = Space::XS}, statusTab, deckTab).With(c.toggleButtonGroup);
    // The order here sets the tab indices: 0 is the counters and 1 is the deck. The controller
    // calls SetSelect(0) before the fade-in and so opens on the counters.
    c.toggleButtonGroup->Setup(
        std::vector<ToggleButtonGroup::GroupButtonItem>{{statusTab.Get<CommonButton>(), {counters.Get<SceneObject>()}},
                                                        {deckTab.Get<CommonButton>(), {deck.Get<SceneObject>()}}});
    // The minimum height is on the stack that holds both pages, so the panel keeps at least this
    // room whichever tab is open.
    return Column({.spacing = Space::S}, bar, Stack(counters, deck).MinHeight(210));
}

// C++ doesn't fix the order in which these four sections are built as arguments. Each fills its
// own fields of the controller, and a section must not read a reference that another one fills.
// uiPanel is the part that the full view switch works on.
Node Panel(MyProfileSceneController& c)
{
    // The avatar stands behind it.
    return Theme::Panel(PanelKind::Glass, Identity(c), Titles(c), Tabs(c), Account(c)).Into(c.uiPanel);
}

// Both buttons lead to the same toggle handler in the controller. The controller selects
// uiOffButton at the start, which is the one named for hiding the profile.
Node FullViewSwitch(MyProfileSceneController& c)
{
    return Switch(c.uiSwitchToggle, {IconButton("glyph_eye").Name("ShowPanel").Into(c.uiOnButton),
                                     IconButton("glyph_zoom").Name("HideProfile").Into(c.uiOffButton)});
}

// The dialogs are made once with the screen and kept in the controller, which sets them up and
// shows them when a button asks for it.
Node Dialogs(MyProfileSceneController& c)
{
    return Node().Add(CardSimpleDetailModalController::Make().Into(c.cardSimpleDetailModal),
                      BirthdaySetModalController::Make().Into(c.birthdaySetModal),
                      NicknameEditModalController::Make().Into(c.nicknameEditModal),
                      SelfIntroEditModalController::Make().Into(c.selfIntroEditModal),
                      StoryStatusModalController::Make().Into(c.storyStatusModal),
                      SelectTitleModalController::Make().Into(c.selectTitleModal),
                      AccountBindingModalController::Make().Into(c.accountBindingModal),
                      LoginBonus::BirthdayLoginBonusPopupController::Make().Into(c.birthdayLoginBonusPopup),
                      BasicWebViewModalController::Make().Into(c.basicWebViewModal));
}

}

Node MyProfileLayout(MyProfileSceneController& c)
{
    const Node content =
        Column({.spacing = Space::S, .justify = Justify::End}, Row(Spacer(), FullViewSwitch(c)), Panel(c));
    // The backdrop gets a layer one below the screen order, and the screen takes Backdrop::None so
    // that it brings no picture of its own in front of the avatar.
    return Node()
        .Name("MyProfile")
        .Add(Layer(SortOrder::Screen - 1).Add(BackdropPicture(Backdrop::Boutique)),
             ProfileAvatarController::Make(Api::AvatarMst::Type::MyAvatar).Into(c.myProfileAvatarController),
             Screen({.backdrop = Backdrop::None}, content), Dialogs(c));
}

}
