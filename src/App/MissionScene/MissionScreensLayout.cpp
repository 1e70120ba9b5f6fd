/*
 * Lays out the two full-screen title-card screens, mission start and mission clear, from one
 * shared shape. A table holds one CardText per mission group; Frontispieces turns it into nodes
 * and fills the controller's list in the same order. Screen then stacks the cards under one canvas
 * group with a next button. The two screens differ in their table, their name and the handler
 * behind the button.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/MissionScene/MissionClearController.h"
#include "App/MissionScene/MissionStartController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace App::MissionScene
{

using namespace Theme;
using Vestra::Missions::MissionGroupCd;

namespace
{

/// The words of one title card.
struct CardText
{
    // Copied into the Type of the controller's list entry, which ties a card to its mission group.
    MissionGroupCd group;
    // The views point at string literals, which live as long as the program, so a CardText can be
    // copied freely.
    std::string_view ribbonKey;
    std::string_view titleKey;
    std::string_view messageKey;
};

// A group without a row here gets no card at all. The two event rows share one message and differ
// in title.
constexpr std::array StartCards{
    CardText{MissionGroupCd::Parameter, "MISSION_START_RIBBON", "MISSION_PARAMETER_CARD_TITLE",
             "MISSION_PARAMETER_CARD_MESSAGE"},
    CardText{MissionGroupCd::Avatar, "MISSION_START_RIBBON", "MISSION_AVATAR_CARD_TITLE",
             "MISSION_AVATAR_CARD_MESSAGE"},
    CardText{MissionGroupCd::ParameterInScenarioEvent, "MISSION_START_RIBBON", "MISSION_EVENT_PARAMETER_CARD_TITLE",
             "MISSION_EVENT_PARAMETER_CARD_MESSAGE"},
    CardText{MissionGroupCd::ParameterInRookieEvent, "MISSION_START_RIBBON", "MISSION_ROOKIE_PARAMETER_CARD_TITLE",
             "MISSION_EVENT_PARAMETER_CARD_MESSAGE"},
};

// Titles match StartCards group for group, so a title changed in one table needs the same change
// in the other. Ribbon and message are the same in every row.
constexpr std::array ClearCards{
    CardText{MissionGroupCd::Parameter, "MISSION_CLEAR_RIBBON", "MISSION_PARAMETER_CARD_TITLE",
             "MISSION_CLEAR_MESSAGE"},
    CardText{MissionGroupCd::Avatar, "MISSION_CLEAR_RIBBON", "MISSION_AVATAR_CARD_TITLE", "MISSION_CLEAR_MESSAGE"},
    CardText{MissionGroupCd::ParameterInScenarioEvent, "MISSION_CLEAR_RIBBON", "MISSION_EVENT_PARAMETER_CARD_TITLE",
             "MISSION_CLEAR_MESSAGE"},
    CardText{MissionGroupCd::ParameterInRookieEvent, "MISSION_CLEAR_RIBBON", "MISSION_ROOKIE_PARAMETER_CARD_TITLE",
             "MISSION_CLEAR_MESSAGE"},
};

/// The card swells in, then its lines rise into place.
Clip CardIn()
{
    // The track paths must match the names "Card" and "Lines" given in FrontispieceLayout. The
    // lines stay at alpha 0 until 0.5, the moment the card reaches full scale, and end at 1.2, the
    // length of the clip.
    return Clip("In", 1.2f)
        .Track("Card", Property::Alpha, {{0, 0}, {0.4f, 1}})
        .Track("Card", Property::Scale, {{0, 0.7f}, {0.5f, 1, Ease::OutBack}})
        .Track("Card/Lines", Property::Alpha, {{0, 0}, {0.5f, 0}, {1.2f, 1}})
        .Track("Card/Lines", Property::OffsetY, {{0, -24}, {0.5f, -24}, {1.2f, 0, Ease::OutQuad}});
}

Node FrontispieceLayout(MissionFrontispieceController& c, CardText text)
{
    const Node lines = Column({.spacing = Space::M, .align = Align::Center}, Title(text.titleKey),
                              Paragraph(text.messageKey).MaxWidth(560))
                           .Name("Lines");
    const Node card = PopupPanel(Ribbon(text.ribbonKey), lines).Width(640).Anchor(Corner::Center).Name("Card");
    return Stack(card).Fill().With<Animator>([](Animator& animator) { animator.Add(CardIn()); }).Into(c.animator);
}

// Expects an empty list: reserving 4 then covers the 4 rows of either table, and no push_back
// moves an earlier entry.
std::vector<Node> Frontispieces(std::vector<MissionFrontispieceInfo>& list, std::span<const CardText> cards)
{
    // The slots must stay where they are while the nodes are wired to them.
    list.reserve(cards.size());
    std::vector<Node> nodes;
    for (const CardText& text : cards)
    {
        // Only Type is known yet; ScreenObject is bound on the next line, through list.back().
        list.push_back({.Type = text.group});
        nodes.push_back(Build(FrontispieceLayout, text).Into(list.back().ScreenObject));
    }
    return nodes;
}

// All cards fill the same area on top of each other, so the controller has to show just one.
// Scrim, cards and button sit inside the group, so one alpha fades them together.
Node Screen(Ref<CanvasGroup>& group, std::vector<Node> cards, Ref<CommonButton>& next, Action onNext)
{
    const Node button = Button("MISSION_NEXT").Name("Next").With(next).OnClick(std::move(onNext));
    const Node area =
        ScreenArea().Add(Stack().Fill().Add(std::move(cards)), button.Anchor(Corner::Bottom, {0, Space::XL * 3}));
    return Layer(SortOrder::ScreenOverlay).Add(Node().Fill().Alpha(1).Into(group).Blocking().Add(Scrim(), area));
}

}

Node MissionStartLayout(MissionStartController& c)
{
    return Screen(c.canvasGroup, Frontispieces(c.frontispieceList, StartCards), c.nextButton,
                  Bind(&c, &MissionStartController::OnClickClose))
        .Name("MissionStart");
}

Node MissionClearLayout(MissionClearController& c)
{
    return Screen(c.canvasGroup, Frontispieces(c.frontispieceList, ClearCards), c.nextButton,
                  Bind(&c, &MissionClearController::GotoNext))
        .Name("MissionClear");
}

}
