/*
 * Builds the menu popup as a node tree and ties it to its MenuModalController. Link makes a single
 * button, Links arranges the buttons in a grid, and MenuLayout stacks title, story button, grid
 * and close button on a panel over a scrim. Building the tree also fills the controller's refs,
 * which its methods rely on later. Scene links do not close the menu themselves; the controller
 * does that when the active scene changes.
 */
#include "App/CommonScene/MenuModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/LoginBonus/LoginBonusController.h"
#include "App/Navigation/Avatar.h"
#include "App/Navigation/Card.h"
#include "App/Navigation/Commu.h"
#include "App/Navigation/ConfigHelp.h"
#include "App/Navigation/Friend.h"
#include "App/Navigation/ItemBox.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/Movie.h"
#include "App/Navigation/PanelChallenge.h"
#include "App/Navigation/PresentBox.h"
#include "App/Navigation/Profile.h"
#include "App/Navigation/Ranking.h"
#include "App/Navigation/WorldView.h"
#include "Engine/Render/CanvasGroup.h"

namespace App::CommonScene
{

namespace
{

// With no action the button comes back without a click handler, and the caller has to attach one,
// as Links does for Commu.
Node Link(std::string name, std::string_view icon, std::string_view key, Action action = {})
{
    const Node button = Theme::MenuButton(icon, key).Name(std::move(name));
    return action ? button.OnClick(std::move(action)) : button;
}

Node Links(MenuModalController& c)
{
    using namespace Navigation;
    // For links whose handling needs the controller; the rest change scene from a plain lambda.
    const auto handler = [&](auto method) { return Bind(&c, method); };

    const Node commu = Link("Commu", "icon_commu", "MENU_COMMU").Into(c.commuBadge);
    commu.Get<CommonButton>()->clicked.Wire([] { Commu::ChangeScene(); });

    // Sixteen links in four columns give four rows, which the blank lines mark. The badges stored
    // here are the ones that UpdateBadgeCount ties to counters, so a link that gains a count needs
    // an entry in both places.
    return Grid(
        {.columns = 4, .cellSize = {0, 146}, .spacing = Space::S, .rowSpacing = 14}, commu,
        Link("ChangePartner", "icon_partner", "MENU_CHANGE_PARTNER",
             handler(&MenuModalController::OnTouchEndChangePartnerButton)),
        Link("Minigame", "icon_minigame", "MENU_MINIGAME", [] { Minigame::ChangeScene(); }),
        Link("Avatar", "icon_avatar", "MENU_AVATAR", [] { Avatar::ChangeScene(); }).Into(c.avatarBadge),

        Link("Card", "icon_card", "MENU_CARD", [] { Card::ChangeScene(); }),
        Link("ItemBox", "icon_item", "MENU_ITEM_BOX", [] { ItemBox::ChangeScene(); }),
        Link("PresentBox", "icon_present", "MENU_PRESENT_BOX", [] { PresentBox::ChangeScene(); })
            .Into(c.presentBoxBadge),
        Link("PanelChallenge", "icon_panel", "MENU_PANEL_CHALLENGE", [] { PanelChallenge::ChangeScene(); })
            .Into(c.panelChallengeBadge),

        Link("MyProfile", "icon_profile", "MENU_MY_PROFILE", [] { MyProfile::ChangeScene(); }),
        Link("Friend", "icon_friend", "MENU_FRIEND", [] { Friend::ChangeScene(); }).Into(c.friendBadge),
        Link("Ranking", "icon_ranking", "MENU_RANKING", [] { Ranking::ChangeScene(); }),
        Link("LoginStamps", "icon_login", "MENU_LOGIN_BONUS", handler(&MenuModalController::OnTouchLoginBonusButton)),

        Link("WorldView", "icon_worldview", "MENU_WORLD_VIEW", [] { WorldView::ChangeScene(); }),
        Link("Movie", "icon_movie", "MENU_MOVIE", [] { Movie::ChangeScene(); }),
        Link("Notice", "icon_news", "MENU_NOTICE", handler(&MenuModalController::OnTouchNoticeButton)),
        Link("ConfigHelp", "icon_config", "MENU_CONFIG_HELP", [] { ConfigHelp::ChangeScene(); }));
}

}

Node MenuLayout(MenuModalController& c)
{
    const Node story = Theme::Button("MENU_STORY", {.size = ButtonSize::Large, .icon = "icon_story"})
                           .Name("Story")
                           .OnClick(Bind(&c, &MenuModalController::OnTouchStoryListButton));
    const Node close =
        Theme::Button("CLOSE", ButtonKind::Negative).Name("Close").OnClick(Bind(&c, &MenuModalController::Close, true));
    // The canvas group belongs to the whole layer, so the scrim fades together with the panel,
    // while `c.panel` is the panel alone, the part that Show slides. ShowLoginBonusCards
    // instantiates the login bonus template once per card.
    return Theme::Layer(SortOrder::Menu)
        .Name("Menu")
        .With(c.canvasGroup)
        .Add(Theme::Scrim(), Theme::PopupPanel(Theme::SectionTitle("MENU_TITLE"), story, Links(c), close).Into(c.panel))
        .Template(c.loginBonusController, LoginBonus::LoginBonusController::Make());
}

}
