/*
 * Builds the node tree of the avatar top screen and ties it to its scene controller. Small
 * builders make the voice balloon, the charm, the two rows of entries and the switch that hides
 * the buttons; AvatarTopLayout joins them with the stage, the share overlay and the modals. Parts
 * that change later are stored in references of the controller through Into and With. The
 * controller's start-up code works through these references, so the tree has to be complete before
 * it runs.
 */
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/AvatarTopSceneController.h"
#include "App/Common/Sns/SnsPosting.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::Avatar
{

using namespace Theme;

namespace
{

using Scene = AvatarTopSceneController;

Node Entry(std::string_view icon, std::string_view key, Action onClick)
{
    return MenuButton(icon, key).Name(std::string(key)).Grow().OnClick(std::move(onClick));
}

// Starts hidden; the controller shows the panel with the first line it plays. The whole balloon
// takes the tap, while the glyph in its corner appears only for a line that has a second part
// still to be read.
Node VoicePanel(Scene& c)
{
    const Node split = Glyph("glyph_next", 26, Palette::Rose).Anchor(Corner::BottomRight, {-Space::M, Space::S});
    const Node balloon = Backed(Stack(Row({.padding = {Space::L, Space::M}}, Paragraph().Grow().Into(c.voiceMessage)),
                                      split.Hidden().Into(c.voiceSplitIconObject)),
                                PanelKind::Balloon);
    return Tappable(balloon)
        .Name("VoiceLine")
        .OnClick(Bind(&c, &Scene::OnClickNextSplitMessage))
        .Hidden()
        .Into(c.voicePanel);
}

Node Charm(Scene& c)
{
    return Backed(Row({.spacing = Space::S, .padding = {Space::M, Space::S}}, Icon("common_icon_charm", 40),
                      Label("PARAMETER_CHARM"), Value().MinWidth(90).Into(c.charmValueText)),
                  PanelKind::Glass);
}

Node Entries(Scene& c)
{
    const Node like = Entry("icon_like", "AVATAR_TOP_LIKE_LIST", Bind(&c, &Scene::OnClickLikeList));
    // The badge is looked up inside the finished button, which is why this entry is built ahead of
    // the panel. Initialize sets the count and hides the badge at zero.
    c.likeListBadge = like->GetComponentInChildren<App::Badge>();
    return Panel(PanelKind::Glass,
                 Row({.spacing = Space::S},
                     Entry("icon_avatar", "AVATAR_TOP_MY_CLOTHES", Bind(&c, &Scene::OnClickMyClothes)),
                     Entry("icon_partner", "AVATAR_TOP_PARTNER_CLOTHES", Bind(&c, &Scene::OnClickPartnerClothes)),
                     Entry("icon_room", "AVATAR_TOP_ROOM_CLOTHES", Bind(&c, &Scene::OnClickRoomClothes)),
                     Entry("icon_collection", "AVATAR_TOP_FAVORITE", Bind(&c, &Scene::OnClickFavorite))),
                 Row({.spacing = Space::S}, Entry("icon_item", "AVATAR_TOP_CLOSET", Bind(&c, &Scene::OnClickCloset)),
                     Entry("icon_exchange", "AVATAR_TOP_SELL", Bind(&c, &Scene::OnClickSell)), like,
                     Entry("icon_friend", "AVATAR_TOP_SHARE", Bind(&c, &Scene::OnClickShare))))
        .Name("Entries")
        .Into(c.buttons);
}

Node UiSwitch(Scene& c)
{
    // Neither button gets its click here: Initialize binds both to SetButtonVisible and selects
    // the one that shows first.
    const Node off =
        Button("AVATAR_ROOM_HIDE_UI", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_eye"})
            .Name("HideButtons")
            .Into(c.uiOffButton);
    const Node on =
        Button("AVATAR_ROOM_SHOW_UI", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_eye"})
            .Name("ShowButtons")
            .Into(c.uiOnButton);
    return CommonUI::Switch(c.uiSwitchToggle, {off, on});
}

}

Node AvatarTopLayout(AvatarTopSceneController& c)
{
    const Node root = Node().Fill().With<AvatarDataManager>().With<AvatarResourceLoadManager>();
    const Node stage = AvatarSceneBaseController::Stage(c);
    // The charm stands low, clear of the toasts that come to rest below the header as the screen opens.
    const Node screen = Screen({.backdrop = Backdrop::None},
                               Column({.spacing = Space::M}, VoicePanel(c), Spacer().Grow(),
                                      Row({.spacing = Space::M}, Charm(c), Spacer().Grow(), UiSwitch(c)), Entries(c)));
    // Stays hidden until OnClickShare, which switches it on around the capture and off again.
    const Node share =
        Layer(SortOrder::ScreenOverlay)
            .Add(Backed(Row({.padding = Space::M}, Caption("AVATAR_TOP_SHARE_CAPTION", {.onPicture = true})),
                        PanelKind::Dark)
                     .Anchor(Corner::Top, {0, -Space::XL}))
            .Hidden()
            .Into(c.shareOverlay);
    const Node sharing = Node().Name("Sharing").With(c.shareSnsPosting).With(c.favoriteCaptureController);
    // The posting component has to be on its node first, since With fills the reference that these
    // settings are written through.
    c.shareSnsPosting->platform = Common::Sns::SnsPosting::Platform::ShareSheet;
    c.shareSnsPosting->situation = Common::Sns::Situation::AvatarTopScene;
    return root.Add(stage, screen, share, sharing,
                    Common::UI::TutorialInfoModalController::Make().Into(c.tutorialInfoModal),
                    CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.basicWebViewModal));
}

}
