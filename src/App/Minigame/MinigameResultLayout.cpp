#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/CommuGauge/CommuLevelGauge.h"
#include "App/CommonUI/FriendList/FriendFollowConfirmModalController.h"
#include "App/Minigame/MinigameResultSceneController.h"
#include "App/Minigame/MinigameResultViews.h"
#include "App/PartyEvent/PartyLevelGauge.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

namespace App::Minigame
{

using namespace Theme;

namespace
{

Node ValueLine(Ref<UserStatusValueView>& slot, std::string name, const Node& mark = Node())
{
    return Build<UserStatusValueView>([&](UserStatusValueView& view) {
               return Row({.spacing = Space::S}, Label({}, {.color = Palette::Muted}).Into(view.labelText),
                          Spacer().Grow(), mark, Value({}, {.size = TypeSize::Body}).Name(name).Into(view.valueText));
           })
        .Into(slot);
}

Node StatusLayout(MinigameResultSceneController& c)
{
    return Build<UserStatusView>([](UserStatusView& view) {
               const Node pointFever = Tag("MINIGAME_RESULT_FEVER", Palette::Rose).Into(view.feverPopUpForPointObj);
               const Node coinFever = Tag("MINIGAME_RESULT_FEVER", Palette::Rose).Into(view.feverPopUpForCoinObj);
               const Node stamina =
                   Build<MinigameResultStaminaView>([](MinigameResultStaminaView& s) {
                       return Row({.spacing = Space::S}, Label({}, {.color = Palette::Muted}).Into(s.staminaLavelText),
                                  Gauge(s.gaugeImage).Grow(), Value().Name("Stamina").Into(s.staminaText));
                   }).Into(view.staminaView);
               return Panel(PanelKind::Ornate, ValueLine(view.minigamePointView, "Points", pointFever),
                            ValueLine(view.coinView, "Gold", coinFever), ValueLine(view.eventItemView, "EventItems"),
                            stamina, Caption("MINIGAME_RESULT_FEVER_DESCRIPTION").Into(view.feverDescriptionObj));
           })
        .Into(c.userStatusView);
}

Node CommuRowLayout(MinigameResultCommuStatus& c)
{
    return Backed(Row({.spacing = Space::S, .padding = Space::S},
                      Stack(Thumbnail(96).Into(c.imageCharacterThumbnail),
                            Tag("MINIGAME_RESULT_LEADER", Palette::Gold).Anchor(Corner::Top, {0, 8}).Into(c.leader)),
                      CommuLevelGauge::Make().Grow().Into(c.commuLevelGauge)),
                  PanelKind::Cell);
}

Node CommuLayout(MinigameResultSceneController& c)
{
    return Build<CommuStatusView>([](CommuStatusView& view) {
               const Node rows = Column({.spacing = Space::S}).Into(view.parent);
               return rows.Template(view.minigameResultCommuStatus, Build(CommuRowLayout));
           })
        .Into(c.commuStatusView);
}

Node BonusPopup(MinigameResultSceneController& c)
{
    const Clip pop = Clip("Default", 0.5f).Track("Panel", Property::Scale, {{0, 0.6f}, {0.5f, 1, Ease::OutBack}});
    return Build<MinigameBonusPopupController>([&](MinigameBonusPopupController& popup) {
               const Node panel = PopupPanel(Title("MINIGAME_RESULT_BONUS_POPUP_TITLE"),
                                             Thumbnail(200).Into(popup.itemImage), Heading().Into(popup.itemName),
                                             Body("MINIGAME_RESULT_BONUS_POPUP_DESCRIPTION", {.color = Palette::Muted}),
                                             Button("MINIGAME_RESULT_BONUS_POPUP_BUTTON")
                                                 .Name("BonusOk")
                                                 .OnClick(Bind(&popup, &MinigameBonusPopupController::OnTap)))
                                      .Name("Panel");
               return Layer(SortOrder::OfFrame(10))
                   .Add(Scrim(), panel)
                   .With<Animator>([&](Animator& animator) {
                       animator.playsAutomatically = false;
                       animator.Add(pop);
                       popup.animator = &animator;
                   })
                   .Hidden()
                   .Into(popup.frame);
           })
        .Into(c.minigameBonusPopupController);
}

}

Node MinigameResultLayout(MinigameResultSceneController& c)
{
    const Clip shine =
        Clip("Shine", 1.2f).Track("", Property::Scale, {{0, 0.4f}, {0.6f, 1.1f, Ease::OutBack}, {1.2f, 1}});
    const Node title = Ribbon("MINIGAME_RESULT_TITLE")
                           .With<Animator>([&](Animator& animator) { animator.Add(shine); })
                           .Into(c.titleAnimation);
    const Node figure = CharacterView().Size(0).Anchor(Corner::Top, {0, -300}).Into(c.characterView);
    const Node content =
        Column({.spacing = Space::M}, title, Spacer(360), StatusLayout(c),
               PartyEvent::PartyLevelGauge::Make().Into(c.partyLevelGauge), ScrollArea(CommuLayout(c)).Grow());
    const Node touch = Tappable(Stack(Box(Palette::Ink.WithAlpha(0)),
                                      Caption("MINIGAME_RESULT_TAP", {.size = TypeSize::Body, .onPicture = true})
                                          .Anchor(Corner::Bottom, {0, 80})))
                           .Name("TouchScreen")
                           .Overlay()
                           .Into(c.touchScreenImage);
    return Theme::Screen({.backdrop = Backdrop::Garden, .header = false, .footer = false}, figure, content, touch)
        .With(c.thumbnailLoader)
        .Add(BonusPopup(c), FriendFollowConfirmModalController::Make().Into(c.friendFollowConfirmModal));
}

}
