/*
 * Builds the node tree of another player's profile and, while doing so, fills the handles of
 * FriendProfileSceneController through Into and With. FriendProfileLayout is the entry point; the
 * helpers above it each build one part and take the controller by reference to connect that part.
 * The layout sets no player data: texts start empty, and switches only list their choices. The
 * order of those choices and of the list entries therefore matters to the code that later selects
 * them by index.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/FriendList/FriendBlacklistDeleteModalController.h"
#include "App/CommonUI/FriendList/FriendMessageModalController.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/ProfileAvatar/ProfileAvatarController.h"
#include "App/CommonUI/ProfileWidgets/StoryStatusModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/FriendProfile/FriendProfileSceneController.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

namespace App::FriendProfile
{

namespace
{

using namespace Theme;

constexpr Vec2 TitleFrameSize{240, 64};
constexpr float DeckCardSize = 130;

/// Another player's own words: shown as typed, mark-up and all.
Node PlainText(Node text, Ref<CommonText>& slot)
{
    // Into fills the slot, so it has to run before the slot is used on the next line. With rich
    // text off, a name such as "<b>Ann</b>" appears with its tags instead of in bold.
    const Node node = text.Into(slot);
    slot->SetRichText(false);
    return node;
}

Node FollowStatus(FriendProfileSceneController& c)
{
    Ref<SwitchToggle> looks;
    // The choices are, from index 0, nothing, follow, follower and mutual. The empty first node
    // stands for no relation and keeps the later indices in place, so it must not be dropped.
    const Node icon =
        Switch(looks, {Node(), Tag("FRIEND_STATUS_FOLLOW", Palette::Rose), Tag("FRIEND_STATUS_FOLLOWER", Palette::Sea),
                       Tag("FRIEND_STATUS_MUTUAL", Palette::Bronze)});
    return icon.With(c.followStatusIcon).With<FollowStatusIcon>([&](FollowStatusIcon& status) {
        status.switchToggle = looks;
    });
}

Node Titles(FriendProfileSceneController& c)
{
    const Node row = Row({.spacing = Space::S});
    // Counts from 1 up to and including TitleFrameCount, which gives exactly that many frames,
    // added to the controller's list from left to right.
    for (int position = 1; position <= FriendProfileSceneController::TitleFrameCount; ++position)
        row.Add(SetTitleFrame::Make(TitleFrameSize).Into(c.setTitleFrameList));
    // The spacer takes up the free width and so pushes the story button to the far end of the row.
    row.Add(Spacer(), IconButton("glyph_log").Name("StoryStatus").Into(c.storyStatusButton));
    return row;
}

// One labelled figure: the caption comes from a text key, and the value starts empty with its
// handle placed in slot for the controller to fill.
Node Counter(std::string_view key, Ref<CommonText>& slot)
{
    return Backed(Column({.padding = {Space::S, Space::XS}}, Caption(key, {.color = Palette::Muted}),
                         Value({}, {.size = TypeSize::Caption, .align = TextAnchor::MiddleCenter}).Into(slot)),
                  PanelKind::Inset);
}

Node Counters(FriendProfileSceneController& c)
{
    // Five counters in three columns make a full row of three and a second row of two.
    return Grid({.columns = 3, .cellSize = {0, 64}, .spacing = Space::XS},
                Counter("FRIEND_PROFILE_STATUS_CHARM", c.charmText),
                Counter("FRIEND_PROFILE_STATUS_FOLLOWER", c.followerCountText),
                Counter("FRIEND_PROFILE_STATUS_FRIENDSHIP", c.friendshipText),
                Counter("FRIEND_PROFILE_STATUS_LIKE", c.likeCountText),
                Counter("FRIEND_PROFILE_STATUS_LAST_LOGIN", c.lastLoginText));
}

Node Deck(FriendProfileSceneController& c)
{
    const Node row = Row({.spacing = Space::S, .justify = Justify::Center});
    for (int index = 0; index < FriendProfileSceneController::DeckSize; ++index)
    {
        // The card view and its button are added to their lists in the same pass, so position i in
        // one belongs to position i in the other. The names count from 1: index 0 is DeckCard1.
        const Node view = ViewCardBase::Make(Vec2(DeckCardSize), /*withCharm=*/false).Into(c.deckViewCardList);
        row.Add(Tappable(view).Name(fmt::format("DeckCard{}", index + 1)).Into(c.deckViewButtonList));
    }
    return row;
}

Node BlacklistButtons(FriendProfileSceneController& c)
{
    // Index 0 offers to block the player and index 1 to lift the block, so the two buttons share
    // one place and are not shown together.
    return Switch(
        c.blacklistButtonSwitchToggle,
        {SmallButton("FRIEND_PROFILE_BLACKLIST_ADD", ButtonKind::Negative).Name("Block").Into(c.blacklistAddButton),
         SmallButton("FRIEND_LIST_BLACKLIST_DELETE", ButtonKind::Sub).Name("Unblock").Into(c.blacklistDeleteButton)});
}

Node Identity(FriendProfileSceneController& c)
{
    // The name goes through PlainText, as does the introduction below, because the other player
    // wrote both. It is held to a single line so that the award and the follow status stay beside
    // it.
    const Node name = Row({.spacing = Space::S},
                          PlainText(Heading({}, {.align = TextAnchor::MiddleLeft, .singleLine = true}), c.nameText),
                          ClearAward(48).Into(c.clearAwardIcon), Spacer(), FollowStatus(c));
    const Node friendCode =
        Row({.spacing = Space::S}, Caption("FRIEND_PROFILE_FRIEND_ID_LABEL", {.color = Palette::Muted}),
            Value().Into(c.friendSearchCodeText), Spacer(), BlacklistButtons(c));
    const Node introduction =
        PlainText(Body({}, {.color = Palette::Muted, .align = TextAnchor::UpperLeft}), c.introductionText);
    return Column({.spacing = Space::XS}, name, friendCode, introduction);
}

Node Actions(FriendProfileSceneController& c)
{
    // Index 0 is the follow button and index 1 the unfollow button, the same pattern as the
    // blacklist switch: the offer first, its reversal second.
    const Node follow = Switch(c.followButtonSwitchToggle,
                               {Button("FRIEND_LIST_FOLLOW", {.kind = ButtonKind::Positive, .size = ButtonSize::Small})
                                    .Name("Follow")
                                    .Into(c.followRequestButton),
                                Button("FRIEND_LIST_UNFOLLOW", {.kind = ButtonKind::Sub, .size = ButtonSize::Small})
                                    .Name("Unfollow")
                                    .Into(c.followCancelButton)});
    return Row(
        {.spacing = Space::S, .justify = Justify::Center}, follow,
        Button("FRIEND_PROFILE_LIKE", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "icon_like"})
            .Name("Like")
            .Into(c.likeButton),
        Button("FRIEND_PROFILE_MESSAGE", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "icon_letter"})
            .Name("Message")
            .Into(c.messageButton));
}

Node Panel(FriendProfileSceneController& c)
{
    // The avatar stands behind it.
    return Theme::Panel(PanelKind::Glass, Identity(c), Titles(c), Counters(c), Deck(c), Actions(c)).Into(c.uiPanel);
}

Node FullViewSwitch(FriendProfileSceneController& c)
{
    // Index 0 is the button that brings the panel back and index 1 the one that hides it. The
    // switch sits outside the panel, so it stays within reach while the panel is hidden.
    return Switch(c.uiSwitchToggle, {IconButton("glyph_eye").Name("ShowPanel").Into(c.uiOnButton),
                                     IconButton("glyph_zoom").Name("HideProfile").Into(c.uiOffButton)});
}

Node Dialogs(FriendProfileSceneController& c)
{
    // The dialogs hang from a node of their own, apart from the screen's content, so hiding the
    // panel does not affect them. The last two nodes have no looks of their own here and only
    // carry components.
    return Node().Add(CardSimpleDetailModalController::Make().Into(c.cardSimpleDetailModal),
                      StoryStatusModalController::Make().Into(c.storyStatusModal),
                      FriendMessageModalController::Make().Into(c.friendMessageModal),
                      Node().Name("BlacklistDelete").With(c.blacklistDeleteModal),
                      Node().Name("Thumbnails").With<Vestra::Avatar::Util::ThumbnailLoader>());
}

}

Node FriendProfileLayout(FriendProfileSceneController& c)
{
    // Content is packed towards the end of the column, which leaves the space above it for the
    // avatar.
    const Node content =
        Column({.spacing = Space::S, .justify = Justify::End}, Row(Spacer(), FullViewSwitch(c)), Panel(c));
    // The backdrop picture sits one step below the screen's sort order, and the screen itself is
    // given no backdrop. One drawn there would cover the avatar that stands between the two.
    return Node()
        .Name("FriendProfile")
        .Add(Layer(SortOrder::Screen - 1).Add(BackdropPicture(Backdrop::Boutique)),
             ProfileAvatarController::Make(Api::AvatarMst::Type::MyAvatar).Into(c.friendProfileAvatarController),
             Screen({.backdrop = Backdrop::None}, content), Dialogs(c));
}

}
