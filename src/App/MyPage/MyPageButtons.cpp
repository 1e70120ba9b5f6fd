/*
 * Connects the home page's buttons to their destinations and fills what they show from data the
 * page already holds: balances, badges, sales, event entrances, appeal texts and the ticket
 * countdown. The sale, event and banner buttons get their handlers when their data is set up, the
 * others all at once. The countdown is started by one method, then polled on each frame, with the
 * ticket count and the last seen time kept between them. In the tutorial, everything is locked
 * first and then reopened as far as the current step allows.
 */
#include "App/Banner/BannerListController.h"
#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FreeTicket/FreeTicketCoolDownModalController.h"
#include "App/CommonUI/News/NewsPopupController.h"
#include "App/CommonUI/News/PrivateNewsPopupController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/MyPage/MyPageSceneController.h"
#include "App/Navigation/AdList.h"
#include "App/Navigation/Avatar.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/Commu.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/PanelChallenge.h"
#include "App/Navigation/PartyEvent.h"
#include "App/Navigation/PresentBox.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/Navigation/Shop.h"
#include "App/Navigation/Story.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"

namespace App::MyPage
{

using Common::Tutorial::FirstTutorialType;
using Common::Tutorial::TutorialFirstInfoManager;
using FreeTicketModalType = CommonUI::FreeTicket::FreeTicketCoolDownModalController::ModalType;

namespace
{

// Follows the formatted clock and says that the tickets recover after that time. The leading space
// keeps the two apart.
constexpr char CoolDownSuffix[] = " 後回復";
constexpr char NoticeBadge[] = "!";

// Decides both the look and the target of the story button, so the two agree. Any one of the three
// conditions leads to the story list. With init_story_flg at 1, no unread epilogue and none
// suspended, the button leads to the choice of a partner instead.
bool StoryButtonOpensStoryList(const Api::UserStatus& status)
{
    return status.init_story_flg != 1 || status.is_epilog_unread_flg == 1 ||
           Vestra::Story::Corvalis::TicketProgression::IsEpilogueSuspended();
}

}

void MyPageSceneController::AttachButtons()
{
    // The sale, event and banner buttons are missing from this list because their handlers depend
    // on loaded data: SetSaleButtons, SetEventButton and SetBannerMypageButton bind them.
    const auto attach = [this](const Ref<CommonButton>& button, void (MyPageSceneController::*handler)()) {
        button->onClick.Add(this, Bind(this, handler));
    };
    attach(presentButton, &MyPageSceneController::OnClickPresent);
    attach(exchangeShopButton, &MyPageSceneController::OnClickExchangeShop);
    attach(panelChallengeButton, &MyPageSceneController::OnClickPanelChallenge);
    attach(noticeButton, &MyPageSceneController::OnClickNotice);
    attach(privateNoticeButton, &MyPageSceneController::OnClickPrivateNotice);
    attach(adListButton, &MyPageSceneController::OnClickAdList);
    attach(minigameButton, &MyPageSceneController::OnClickMinigame);
    attach(avatarButton, &MyPageSceneController::OnClickAvatar);
    attach(commuButton, &MyPageSceneController::OnClickCommu);
    attach(gemShopButton, &MyPageSceneController::OnClickGemShop);
    attach(freeTicketButton, &MyPageSceneController::OnClickFreeTicket);
    attach(rightArrowButton, &MyPageSceneController::NextCard);
    attach(leftArrowButton, &MyPageSceneController::PrevCard);
    attach(storyButton, &MyPageSceneController::OnClickStory);
}

void MyPageSceneController::OnClickPresent()
{
    Navigation::PresentBox::ChangeScene(-1);
}

void MyPageSceneController::OnClickExchangeShop()
{
    Navigation::ExchangeShop::ChangeScene();
}

void MyPageSceneController::OnClickPanelChallenge()
{
    Navigation::PanelChallenge::ChangeScene();
}

void MyPageSceneController::OnClickNotice()
{
    // The popup reports how many news are still unread, and the badge follows at once: 2 left
    // keeps it, 0 hides it. The first argument is not used.
    StartRoutine(Resolve<CommonUI::News::NewsPopupController>().Show(
        {}, Guard(this, [this](bool, int unreadCount) { noticeBadge->SetVisibility(unreadCount > 0); })));
}

void MyPageSceneController::OnClickPrivateNotice()
{
    StartRoutine(privateNewsPopup->Init());
}

void MyPageSceneController::OnClickAdList()
{
    Navigation::AdList::ChangeScene();
}

void MyPageSceneController::OnClickMinigame()
{
    Navigation::Minigame::ChangeScene({.minigameType = Api::MinigameType::Normal});
}

void MyPageSceneController::OnClickAvatar()
{
    Navigation::Avatar::ChangeScene();
}

void MyPageSceneController::OnClickCommu()
{
    Navigation::Commu::ChangeScene();
}

void MyPageSceneController::OnClickGemShop()
{
    Navigation::GemShop::ChangeScene();
}

void MyPageSceneController::OnClickFreeTicket()
{
    // The tap does not open the cool-down modal directly: the advertisement tutorial may come
    // first, and both ways end in ShowFreeTicketCoolDown.
    StartRoutine(CheckTutorialAdvertisement());
}

void MyPageSceneController::OnClickSpecialSale()
{
    // The action is read from userMyPage at the tap, not when the handler was bound, so it follows
    // the data the page holds by then.
    Common::Actions::ActionRunner::Run(userMyPage.action_runner_info, this);
}

void MyPageSceneController::OnClickCombinedsaleSpecialSale()
{
    Common::Actions::ActionRunner::Run(userMyPage.combinedsale_action_runner_info, this);
}

// Texts and the story button

void MyPageSceneController::SetupTexts()
{
    goldText->SetText(Engine::Format("{0:N0}", userStatus.gold));
    gemText->SetText(Engine::Format("{0:N0}", userStatus.point));
    // OnCoolDownChanged rewrites this text when tickets come back while the page is open.
    ticketCountText->SetText(std::to_string(userStatus.remain_tickets));
}

void MyPageSceneController::SetupStoryButton()
{
    // The layout already shows the story list look, so there is nothing to do in that case. Only
    // the look for a new story has to be applied, and it has no ticket count.
    if (StoryButtonOpensStoryList(userStatus))
        return;
    storyButtonImage->SetSpriteName(ButtonImageNewStory);
    ticketCountObject->SetActive(false);
}

void MyPageSceneController::OnClickStory()
{
    // The condition is checked again at the tap, as a suspended epilogue is looked up outside
    // userStatus.
    if (StoryButtonOpensStoryList(userStatus))
        Navigation::Story::ChangeScene(true);
    else
        Navigation::ChangePartner::ChangeScene({.isSpecialBackButton = true, .isStoreReviewShow = false});
}

// Badges, sales and notices

std::string MyPageSceneController::GetRemainTimeText(int seconds)
{
    const RemainTime remain = GetRemainTime(seconds);
    // The minutes case leaves the switch for the return below it, so the function has a result on
    // every path.
    switch (remain.unit)
    {
    case RemainUnit::Day: return language->Format(LocalizeKey::SpecialSaleLimitDayText, remain.amount);
    case RemainUnit::Hour: return language->Format(LocalizeKey::SpecialSaleLimitHourText, remain.amount);
    case RemainUnit::Minutes: break;
    }
    return language->Format(LocalizeKey::SpecialSaleLimitMinutesText, remain.amount);
}

namespace
{

// These three types share one button and one badge. The combined sale is a field of its own in the
// data and has its own button.
bool IsBillingSale(Api::UserMypage::SaleType type)
{
    using SaleType = Api::UserMypage::SaleType;
    return type == SaleType::Billing || type == SaleType::Billing_Card || type == SaleType::Billing_Rookie;
}

}

void MyPageSceneController::SetSaleButtons()
{
    // The conditions are the same as in SetNoticeAndBadges, which shows the buttons. They must
    // stay alike, or a visible button would do nothing when tapped. Both sales can run at once,
    // hence two separate checks.
    if (IsBillingSale(userMyPage.GetSaleType()))
        specialBillingSaleButton->onClick.Add(this, Bind(this, &MyPageSceneController::OnClickSpecialSale));
    if (userMyPage.GetCombinedsaleSaleType() == Api::UserMypage::SaleType::Combinedsale)
        specialSetSaleButton->onClick.Add(this, Bind(this, &MyPageSceneController::OnClickCombinedsaleSpecialSale));
}

void MyPageSceneController::SetNoticeAndBadges()
{
    // One post that has started is enough, and a post starting exactly now counts. With no posts
    // the button is hidden.
    privateNoticeButton->SetActive(
        std::ranges::any_of(privateNews.posts, [this](const auto& post) { return post.started_at <= tenkTimestamp; }));

    // Both buttons are hidden before the checks, so that a sale which is gone from the data also
    // goes from the screen when this runs again.
    specialBillingSaleButton->SetActive(false);
    specialSetSaleButton->SetActive(false);
    if (IsBillingSale(userMyPage.GetSaleType()))
    {
        specialBillingSaleButton->SetActive(true);
        specialBillingSaleBadge->SetText(GetRemainTimeText(userMyPage.remain_time));
        specialSetSaleButton->SetActive(false);
    }
    if (userMyPage.GetCombinedsaleSaleType() == Api::UserMypage::SaleType::Combinedsale)
    {
        specialSetSaleButton->SetActive(true);
        specialSetSaleBadge->SetText(GetRemainTimeText(userMyPage.combinedsale_remain_time));
    }

    bannerListController->Initialize(Banner::BannerListController::FilteringType::Mypage, banner, tenkTimestamp, {});

    presentBadge->SetText(static_cast<int>(userBadge.present));
    panelChallengeBadge->SetText(static_cast<int>(userBadge.panelmission_present));
    // The count and the visibility are set separately: a badge for likes or commu bonuses
    // disappears at 0 instead of showing the figure.
    avatarBadge->SetText(static_cast<int>(userBadge.like_count));
    avatarBadge->SetVisibility(userBadge.like_count > 0);
    commuBadge->SetText(static_cast<int>(userBadge.commu_bonus));
    commuBadge->SetVisibility(userBadge.commu_bonus > 0);
    // This badge shows a mark, not a number: 1 and 30 unread news look the same. The text stays
    // set while hidden, so OnClickNotice only has to switch the visibility.
    noticeBadge->SetText(NoticeBadge);
    noticeBadge->SetVisibility(newsList.meta.unread_number > 0);
    adListBadge->SetText(NoticeBadge);
    adListBadge->SetVisibility(adNetworkList.IsSavableFlg());
}

// Appeal texts

void MyPageSceneController::SetAppealTexts()
{
    // Adds up to two lines to the list that the story button's appeal can cycle through. Lines are
    // appended without clearing, so a second run on the same list would repeat them.
    const auto parameterMission =
        std::ranges::find(userStatus.mission_list, std::string("parameter"), &Api::UserStatus::MissionListInfo::type);
    if (parameterMission != userStatus.mission_list.end())
    {
        const auto master = std::ranges::find_if(masterMissionArray.parameter, [&](const auto& info) {
            return info.mission_cd == parameterMission->mission_cd;
        });
        // A mission whose code is not in the master table adds no line.
        if (master != masterMissionArray.parameter.end())
        {
            // The goal is counted from the base value. With a condition of 500, a base of 1200 and
            // 1450 points now, the target is 1700, the progress 1450, and the text asks for the
            // remaining 250.
            const std::int64_t target = master->conditions.parameter + userStatus.mission_minigame_p_base;
            // The upper bound is raised to at least 0 because std::clamp is undefined when its
            // upper bound lies below the lower one. Points beyond the target count as the target,
            // so the remainder is never negative.
            const std::int64_t progress =
                std::clamp<std::int64_t>(userStatus.minigame_p, 0, std::max<std::int64_t>(target, 0));
            // The target is tested first to keep the division away from 0. The division rounds
            // down, so 999 of 1000 gives 99 and still counts as open, with 1 to go. A target of 0
            // or less takes the cleared text.
            if (target > 0 && progress * 100 / target < 100)
                listStoryAppealText.push_back(language->Format(LocalizeKey::AppealMessageMission, target - progress));
            else
                listStoryAppealText.push_back(language->LocalizeText(LocalizeKey::AppealMessageMissionClear));
        }
    }
    if (std::ranges::any_of(userStatus.mission_list, [](const auto& mission) { return mission.type == "avatar"; }))
        listStoryAppealText.push_back(language->LocalizeText(LocalizeKey::AppealMessageAvatar));
}

// Cycles the texts of one appeal bubble by fading. The parameters come by value because the
// coroutine goes on long after its caller's variables may be gone.
Routine MyPageSceneController::SetButtonAppeal(std::vector<std::string> list, Ref<CommonText> text,
                                               Ref<CanvasGroup> group)
{
    // The bubble is made invisible, as there is no text to put in it.
    if (list.empty())
    {
        group->SetAlpha(0);
        co_return;
    }
    group->SetAlpha(1);
    text->SetText(list.front());
    // A single text stands still, so it needs no fading.
    if (list.size() == 1)
        co_return;
    // The first text is already showing, so the loop starts with the second: three texts follow as
    // 1, 2, 0, 1 and so on. It has no exit of its own and runs until the routine is stopped.
    for (std::size_t index = 1;; index = (index + 1) % list.size())
    {
        co_await Seconds(MypageButtonAppealChangeTimeSecond);
        co_await Tweens::Fade(group, 0, MypageButtonAppealFadeTimeSecond);
        // The text changes between the two fades, while the group is invisible, so the swap is not
        // seen.
        text->SetText(list[index]);
        co_await Tweens::Fade(group, 1, MypageButtonAppealFadeTimeSecond);
    }
}

// Event entrances and the banner button

void MyPageSceneController::SetEventButton()
{
    // All entrances are hidden first, so those without an event stay out of sight.
    for (const Ref<EventEntranceButton>& entrance : listEventButton)
        entrance->Owner()->SetActive(false);
    // Sorting has to come before the cut: with six events and four entrances, only the first four
    // in sorted order are shown.
    SortEventButtons(listEventButtonData);
    const std::size_t shown = std::min(listEventButton.size(), listEventButtonData.size());
    for (std::size_t index = 0; index < shown; ++index)
    {
        const EventButtonData data = listEventButtonData[index];
        const Ref<EventEntranceButton>& entrance = listEventButton[index];
        Action open;
        switch (data.eventIconType)
        {
        case EventIconType::Scenario:
            entrance->icon->SetSpriteName(ButtonImageEventIconScenario);
            // The handler captures the event code by value, since the loop's data is gone by the
            // time of the tap.
            open = [code = data.EventCd] {
                Navigation::ScenarioEventMypage::ChangeScene(code, EventKind::ScenarioEvent);
            };
            break;
        // Collect and vote events share one destination and differ only in the picture.
        case EventIconType::Collect:
        case EventIconType::Vote:
            entrance->icon->SetSpriteName(data.eventIconType == EventIconType::Vote ? ButtonImageEventIconVote
                                                                                    : ButtonImageEventIconCollect);
            open = [code = data.EventCd] { Navigation::CollectEventMypage::ChangeScene(code, false); };
            break;
        case EventIconType::Party:
            entrance->icon->SetSpriteName(ButtonImageEventIconParty);
            open = [code = data.EventCd] { Navigation::PartyEventMypage::ChangeScene(code, {}, false); };
            break;
        }
        // The entrances are reused, so the old handler is removed first. Otherwise a second setup
        // would make one tap open two events.
        entrance->button->onClick.Clear();
        entrance->button->onClick.Add(this, open);
        entrance->Owner()->SetActive(true);
    }
}

Routine MyPageSceneController::SetBannerMypageButton()
{
    // The button stays hidden until its picture has been awaited, and for good when no banner
    // applies.
    bannerButton->SetActive(false);
    const Api::BannerList::BannerInfo* found = banner.GetMypageButton(api->Timestamp());
    if (!found)
        co_return;
    // The pointer is followed by an await, during which the banner list may be replaced. The copy
    // stays valid in the coroutine whatever happens to the list.
    const Api::BannerList::BannerInfo buttonBanner = *found;
    bannerButtonAnimator->SetEnabled(buttonBanner.EffectFlg());
    if (const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureBanner>())
        co_await package->LoadBanner(bannerButtonImage, buttonBanner.image_filename);
    bannerButton->onClick.Clear();
    // The action travels inside the handler, because this coroutine and its copy of the banner
    // have ended when the tap comes.
    bannerButton->onClick.Add(this, [this, action = Api::ActionParameter(buttonBanner.action_runner_info)] {
        Common::Actions::ActionRunner::Run(action, this);
    });
    bannerButton->SetActive(true);
}

// The free story tickets

void MyPageSceneController::SetFreeTicketCoolDown()
{
    // The recovery ends one range after the reset time. With a reset at 1000, a range of 1800 and
    // the time now 1600, -600 + 1800 leaves 1200 seconds.
    const int seconds =
        static_cast<int>(userStatus.reset_tickets_at - api->Timestamp()) + userStatus.reset_tickets_range;
    ui->SetGlobalCoolDownTimer(seconds);
    // From here on the page counts tickets itself, so that recovered ones appear without a new
    // request.
    ticketCount = userStatus.remain_tickets;
    freeTicketCoolDownText->SetText(FormatCoolDown(seconds) + CoolDownSuffix);
    // Setting this switches on the check in OnFrame. It holds the value just shown, so the first
    // frame does no work unless the timer has already moved.
    observedCoolTime = seconds;
}

void MyPageSceneController::OnFrame()
{
    // Empty until SetFreeTicketCoolDown has run. Before that the timer's value says nothing about
    // this page.
    if (!observedCoolTime)
        return;
    const int coolTime = ui->CurrentCoolTime();
    // The timer is read on every frame, but texts are rebuilt only when its value changes.
    if (coolTime != *observedCoolTime)
        OnCoolDownChanged(coolTime);
}

void MyPageSceneController::OnCoolDownChanged(int coolTime)
{
    // A clock that ticks once a second for ever is slow endless motion: it lets the screen rest.
    const AmbientScope tick(true, AmbientScope::Pace::Slow);
    // Stored before the timer may be restarted below. The restarted value then differs from this
    // one, and the next frame picks it up as a change.
    observedCoolTime = coolTime;
    // The timer has run past 0, so tickets are due. At exactly 0 only the clock text changes.
    if (coolTime < 0)
    {
        // The overrun goes in along with the range, so the result can depend on how long ago the
        // time ran out and not just on the fact that it did.
        const TicketRegain regain = RegainTickets(ticketCount, coolTime, userStatus.reset_tickets_range);
        ticketCount = regain.count;
        // The restarted counter is a change of its own, shown on the next frame.
        if (regain.restartAt)
            ui->SetGlobalCoolDownTimer(*regain.restartAt);
        if (regain.hidesButton)
            freeTicketButton->SetActive(false);
        ticketCountText->SetText(std::to_string(ticketCount));
    }
    freeTicketCoolDownText->SetText(FormatCoolDown(coolTime) + CoolDownSuffix);
}

Routine MyPageSceneController::CheckTutorialAdvertisement()
{
    auto& firstInfo = Resolve<TutorialFirstInfoManager>();
    // The check must be finished before IsWillShow is asked, as the answer rests on it.
    co_await firstInfo.ShowCheck(FirstTutorialType::Advertisement);
    if (!firstInfo.IsWillShow())
    {
        ShowFreeTicketCoolDown();
        co_return;
    }
    co_await tutorialInfoModal->Init();
    const Common::UI::TutorialPage page{.title = language->LocalizeText(LocalizeKey::AdvertisementTutorialModalTitle),
                                        .text =
                                            language->LocalizeText(LocalizeKey::AdvertisementTutorialInfoModalMessage),
                                        .charaCd = AdvertisementTutorialInfoModalCharaCd,
                                        .voiceCd = AdvertisementTutorialInfoModalVoiceCd};
    // The steps are nested: the info modal's callback opens the web page, and the web page's
    // callback opens the cool-down modal. The tutorial is saved as seen before the web page opens,
    // not when it is closed.
    tutorialInfoModal->SetUpToShow(page, Guard(this, [this] {
                                       ui->InputNG();
                                       Resolve<TutorialFirstInfoManager>().Save(FirstTutorialType::Advertisement);
                                       webViewModal->ShowSitePage("TUTORIAL_ADVERTISEMENT_URL",
                                                                  LocalizeKey::AdvertisementTutorialModalTitle,
                                                                  Guard(this, [this] { ShowFreeTicketCoolDown(); }));
                                   }));
}

void MyPageSceneController::ShowFreeTicketCoolDown()
{
    ui->InputNG();
    // The time is read here rather than at the tap, because the tutorial in between may have taken
    // a while.
    StartRoutine(freeTicketCoolDownModal->Show(ui->CurrentCoolTime(), FreeTicketModalType::MyPage));
}

// The tutorial

void MyPageSceneController::SetTutorialButtonsEnable(int tutorialId)
{
    // A new feature button that must be locked in the tutorial has to be added here. The event
    // entrances, the banner button and the private notice are not in the list: they lie in the
    // left column, which the layout records in inTutorialDisableObjects.
    const std::vector<Ref<CommonButton>> locked{gemShopButton,   presentButton,        exchangeShopButton,
                                                minigameButton,  avatarButton,         commuButton,
                                                storyButton,     panelChallengeButton, noticeButton,
                                                adListButton,    specialSetSaleButton, specialBillingSaleButton,
                                                freeTicketButton};
    for (const Ref<CommonButton>& button : locked)
        button->SetInteractable(false);
    // The arrows are taken off the screen, while the other buttons stay where they are and only
    // stop reacting.
    rightArrowButton->SetActive(false);
    leftArrowButton->SetActive(false);

    const TutorialLocks locks = LocksOf(tutorialId);
    // Without named tabs one flag decides for the whole footer. With named tabs the whole footer
    // is locked first, so that only those tabs react.
    if (locks.footerTabs.empty())
        footer->SetInteractable(locks.footerAll);
    else
    {
        footer->SetInteractable(false);
        footer->SetInteractable(locks.footerTabs);
    }
    // These two can be open while all the rest is locked, which lets a tutorial step lead the
    // player to a single button.
    minigameButton->SetInteractable(locks.miniGame);
    storyButton->SetInteractable(locks.story);
    if (!locks.allButtons)
        return;
    // This overrides the two settings above. It makes the buttons react but does not show them, so
    // a sale button without a sale remains hidden.
    for (const Ref<CommonButton>& button : locked)
        button->SetInteractable(true);
    rightArrowButton->SetActive(true);
    leftArrowButton->SetActive(true);
}

void MyPageSceneController::SetButtonAnimation()
{
    // The clips do not start by themselves, and the layout adds them under this same name. The
    // free ticket button lies on the story button and has its own field, so it is played
    // separately.
    for (const Ref<Animator>& animation : buttonAnimations)
        animation->Play(ButtonAnimationFade);
    freeTicketButtonAnimation->Play(ButtonAnimationFade);
}

}
