/*
 * Builds the node trees for the player rows and the two friend dialogs, and fills the component's
 * references as each widget is made. Each layout function takes the component `c` that it fills;
 * small helpers build parts of a row, and `CellLayout` and `CustomCellLayout` put them together
 * around the same pictures, details and titles. `Into` must have run before a reference is used,
 * so several helpers build a node first and adjust its widget in a later statement. The references
 * of a part that a row type leaves out stay unset. The name, introduction and figures start out
 * empty, to be filled when the row is set up.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/FriendList/FriendFollowConfirmModalController.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/FriendList/FriendMessageModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/UI/InputField.h"

namespace App::CommonUI::FriendList
{

namespace
{

using namespace Theme;
using Type = FriendListCellItem::Type;

// Shared by the avatar and the leader card, so that the two squares at the head of a row match.
constexpr float PictureSize = 112;
constexpr Vec2 TitleFrameSize{190, 56};

Node StatusIcon(FriendListCellItem& c)
{
    // The row keeps no reference to this switch. It is held here just long enough to be handed to
    // the `FollowStatusIcon`, so the switch has to be built before the icon's callback uses it.
    Ref<SwitchToggle> looks;
    // The first look is an empty node, which gives the switch a state with no tag at all.
    const Node icon =
        Switch(looks, {Node(), Tag("FRIEND_STATUS_FOLLOW", Palette::Rose), Tag("FRIEND_STATUS_FOLLOWER", Palette::Sea),
                       Tag("FRIEND_STATUS_MUTUAL", Palette::Bronze)});
    return icon.With(c.friendStatusIcon).With<FollowStatusIcon>([&](FollowStatusIcon& status) {
        status.switchToggle = looks;
    });
}

Node Avatar(FriendListCellItem& c)
{
    // The image goes to two places: its own field, and the list of graphics that `LeaderCard` and
    // `Details` also add to. Those helpers are called as arguments of one `Row` call, whose
    // evaluation order C++ leaves open, so nothing should depend on the order of that list.
    const Node picture = RawPicture().Fill(4).Into(c.avatarImage).Into(c.graphicSerializeList);
    c.avatarImage->SetFit(RawImage::Fit::Cover);
    const Node face = Backed(Stack(Glyph("glyph_person", 56, Palette::Faint), picture), PanelKind::Inset);
    return Tappable(face.Size(PictureSize)).Name("Avatar").Into(c.avatarImageButton);
}

Node LeaderCard(FriendListCellItem& c)
{
    const Node card = CardThumbnail::Make(Vec2(PictureSize)).Into(c.leaderCardThumbnail);
    // The thumbnail image is made inside the card, out of reach of `Into` here, so it is added by
    // hand once the card's reference is set.
    c.graphicSerializeList.push_back(c.leaderCardThumbnail->thumbnail);
    return Tappable(Stack(card).Size(PictureSize)).Name("LeaderCard").Into(c.leaderCardThumbnailButton);
}

/// What a row shows besides its player: the follow status, the charm, and a line of its own list.
struct DetailParts
{
    // The defaults suit an ordinary list row. `CellLayout` turns the follow status off for a
    // rental row, and `CustomCellLayout` turns off both flags and supplies the note.
    bool followStatus = true;
    bool charm = true;
    Node note;
};

/// Another player's own words, shown as typed: mark-up and all.
void Plain(const Ref<CommonText>& text)
{
    text->SetRichText(false);
}

Node Details(FriendListCellItem& c, const DetailParts& parts)
{
    // The name grows to take the width that the status icon and the award leave over. Without the
    // follow status `StatusIcon` is not called, so `friendStatusIcon` stays unset, and code that
    // fills such a row has to allow for that.
    const Node heading =
        Row({.spacing = Space::S},
            Label({}, {.bold = true, .singleLine = true}).Grow().Into(c.nickNameText).Into(c.graphicSerializeList),
            parts.followStatus ? StatusIcon(c) : Node(), ClearAward(40).Into(c.clearAwardIcon));
    const Node introduction =
        Caption({}, {.color = Palette::Muted, .align = TextAnchor::UpperLeft}).Into(c.profileText);
    // These two texts are the ones that the player writes; the others here come from text keys or
    // from figures.
    Plain(c.nickNameText);
    Plain(c.profileText);
    const Node figures = Row({.spacing = Space::XS});
    // In a row without charm `charmText` stays unset, just as the icon beside it is not built.
    if (parts.charm)
        figures.Add(Icon("common_icon_charm", 28), Value({}, {.size = TypeSize::Caption}).Into(c.charmText));
    // The spacer takes up the free width and pushes the last login to the far end, with or without
    // the charm before it.
    figures.Add(Spacer(), Caption("FRIEND_LIST_LAST_LOGIN", {.color = Palette::Muted, .singleLine = true}),
                Caption({}, {.color = Palette::Muted, .singleLine = true}).Into(c.lastLoginText));
    return Column({.spacing = Space::XS}, heading, introduction, parts.note, figures);
}

Node Titles(FriendListCellItem& c)
{
    const Node row = Row({.spacing = Space::S});
    // Runs for positions 1 and 2, one statement each, so the frames enter the list in that order:
    // position 1 is at index 0 and position 2 at index 1.
    for (int position = 1; position <= FriendListCellItem::TitleFrameCount; ++position)
        row.Add(SetTitleFrame::Make(TitleFrameSize).Into(c.setTitleFrameList));
    return row;
}

/// The follow buttons and the blacklist's, of which the list shows one group.
Node FollowButtons(FriendListCellItem& c, Type type)
{
    const Node toggle =
        Switch(c.listSwitchToggle,
               {SmallButton("FRIEND_LIST_FOLLOW", ButtonKind::Positive).Name("Follow").Into(c.requestButton),
                SmallButton("FRIEND_LIST_UNFOLLOW", ButtonKind::Sub).Name("Unfollow").Into(c.cancelButton)});
    // The removal button is built for every type that comes here and merely hidden outside the
    // follower list, so `followerCancelButton` is set in a `List` or `Blacklist` row too. The
    // group's parent object holds both the toggle and this button.
    const Node followGroup = Column({.spacing = Space::XS}, toggle,
                                    SmallButton("FRIEND_LIST_REMOVE_FOLLOWER", ButtonKind::Negative)
                                        .Name("RemoveFollower")
                                        .Hidden(type != Type::FollowerList)
                                        .Into(c.followerCancelButton))
                                 .Into(c.listButtonParentObject);
    // This group is a single button, so the same node serves as the button and as the group's
    // parent object.
    const Node blacklistGroup = SmallButton("FRIEND_LIST_BLACKLIST_DELETE", ButtonKind::Negative)
                                    .Name("Unblock")
                                    .Into(c.blackListDeleteButton)
                                    .Into(c.blacklistButtonParentObject);
    return Switch(c.typeSwitchToggle, {followGroup, blacklistGroup});
}

/// A rental row is chosen by a tap anywhere on it; one that cannot be chosen lies under a mask.
Node RentalChoice(FriendListCellItem& c)
{
    return Switch(c.selectCheckObject, {Glyph("glyph_check", 40, Palette::Faint).Size(Metrics::Touch),
                                        Glyph("glyph_check", 40, Palette::Rose).Size(Metrics::Touch)});
}

Node CellLayout(FriendListCellItem& c, Type type)
{
    const bool isRental = type == Type::CardRentalList;
    const Node top = Row({.spacing = Space::M}, Avatar(c), LeaderCard(c),
                         Details(c, {.followStatus = type != Type::CardRentalList}).Grow());
    // Just one of the two calls runs. A rental row therefore has no follow or blacklist buttons,
    // and the other rows have no `selectCheckObject`; wiring a row has to go by its type.
    const Node bottom =
        Row({.spacing = Space::S}, Titles(c), Spacer(), isRental ? RentalChoice(c) : FollowButtons(c, type));
    const Node body = Column({.spacing = Space::S, .padding = Space::M}, top, bottom);
    // Outside the rental list the row is a plain panel: its pictures and buttons take taps, but
    // the row as a whole is no button.
    if (!isRental)
        return Backed(body, PanelKind::Cell).Name("Player");
    // Starts hidden and fills the whole row. Coming last in the stack and being tappable itself,
    // it covers the row's button as well as its look.
    const Node mask =
        Tappable(Stack(Box(Color::Rgb(0xFFFFFF, 0.6f)), Caption("FRIEND_LIST_RENTAL_USED", {.color = Palette::Muted})))
            .Fill()
            .Hidden()
            .Name("Used")
            .Into(c.usedFrameMaskButton);
    // The row's button wraps the whole body, in which the avatar and the leader card remain
    // buttons of their own.
    return Stack(CellButton(body).Name("Player").Into(c.selectCheckButton), mask);
}

// Takes over both nodes: they are moved into the new row. Status icon, charm, follow buttons,
// blacklist button and rental choice are not built, so their references stay unset, and the caller
// wires its own controls.
Node CustomCellLayout(FriendListCellItem& c, Node note, Node controls)
{
    const Node top = Row({.spacing = Space::M}, Avatar(c), LeaderCard(c),
                         Details(c, {.followStatus = false, .charm = false, .note = std::move(note)}).Grow());
    const Node bottom = Row({.spacing = Space::S}, Titles(c), Spacer(), std::move(controls));
    return Backed(Column({.spacing = Space::S, .padding = Space::M}, top, bottom), PanelKind::Cell).Name("Player");
}

/// The offer's row has no titles to show.
Node ConfirmContentLayout(FriendFollowConfirmModalContentItem& c)
{
    const Node row = FriendListCellItem::Make(Type::List).Into(c.friendListCellItem);
    // The frames are switched off rather than left out, because the row comes from the shared
    // `Make`. The loop needs `friendListCellItem`, which the line above has just set.
    for (const Ref<SetTitleFrame>& frame : c.friendListCellItem->setTitleFrameList)
        frame->Owner()->SetActive(false);
    return DialogContent(row);
}

Node ConfirmLayout(FriendFollowConfirmModalController& c)
{
    return Node().Name("FollowConfirm").Template(c._baseContentObject, Build(ConfirmContentLayout));
}

Node MessageContentLayout(FriendMessageModalContentItem& c)
{
    // Unlike a row's avatar, this one is not tappable and no reference to a button is kept for it.
    const Node avatar =
        Backed(Stack(Glyph("glyph_person", 48, Palette::Faint), RawPicture().Fill(4).Into(c.avatarImage)),
               PanelKind::Inset)
            .Size(96);
    const Node who = Row({.spacing = Space::M}, avatar,
                         Column({.spacing = Space::XS}, Label({}, {.bold = true}).Into(c.nickname),
                                Caption({}, {.color = Palette::Muted, .align = TextAnchor::UpperLeft}).Into(c.profile))
                             .Grow());
    Plain(c.nickname);
    Plain(c.profile);
    return DialogContent(who, TextField("FRIEND_MESSAGE_PLACEHOLDER").Name("Message").Into(c.inputMessage),
                         Caption("FRIEND_MESSAGE_RULE", {.color = Palette::Muted}));
}

Node MessageLayout(FriendMessageModalController& c)
{
    // The content is a template, not a child of the dialog: `Show` passes `baseContentObject` to
    // the common modal on each opening and fills the content that it gets back.
    return Node().Name("FriendMessage").Template(c.baseContentObject, Build(MessageContentLayout));
}

}

Node FriendMessageModalController::Make()
{
    return Build(MessageLayout);
}

Node FriendListCellItem::Make(Type type)
{
    return Build(CellLayout, type);
}

Node FriendListCellItem::MakeCustom(Node note, Node controls)
{
    return Build(CustomCellLayout, std::move(note), std::move(controls));
}

Node FriendFollowConfirmModalController::Make()
{
    return Build(ConfirmLayout);
}

}
