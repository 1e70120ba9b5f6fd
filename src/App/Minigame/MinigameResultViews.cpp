/*
 * Fills and animates the widgets of a mini-game result: counting numbers, a stamina gauge, a row
 * per character's commu gain, an event item breakdown and a paged popup. UserStatusView hands its
 * numbers to the smaller views, and each UserStatusValueView then advances its own count in
 * OnFrame. CommuStatusView::Setup is a routine that builds its rows one after another and reports
 * its end through a flag. The popup controller chains pages through callbacks: closing one page
 * sets up the next, and running past the last one returns input and calls the caller back.
 */
#include "App/Minigame/MinigameResultViews.h"

#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CommuGauge/CommuLevelGauge.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"

namespace App::Minigame
{

using Common::ResourceDataRequest::PackageTextureChara;

// A value

void UserStatusValueView::Setup(const std::string& label, std::int64_t value, std::int64_t gain)
{
    // An empty label keeps whatever text labelText already holds.
    if (labelText && !label.empty())
        labelText->SetText(label);
    // Leaving before isCounting is set keeps OnFrame idle, so Show, which dereferences valueText,
    // is not reached without one.
    if (!valueText)
        return;
    desiredAfterValue = value;
    // The caller passes the value after the play, so the start is derived: a value of 1500 with a
    // gain of 300 counts from 1200. Calling Setup again restarts the delay and the count.
    desiredBeforeValue = value - gain;
    currentValue = desiredBeforeValue;
    gainQt = gain;
    elapsed = 0;
    gainFlag = false;
    isCounting = true;
    Show();
}

// Runs in two phases that share elapsed: first the wait of gainDelayTime, then the count over
// finishTime.
void UserStatusValueView::OnFrame()
{
    if (!isCounting)
        return;
    elapsed += Time::Delta();
    if (!gainFlag)
    {
        gainFlag = elapsed >= gainDelayTime;
        if (!gainFlag)
            return;
        // The count has its own clock starting from zero, so the frame that ends the wait still
        // shows the starting value, unless finishTime is zero or less, which ends the count at
        // once.
        elapsed = 0;
    }
    // Whole numbers all the way, so that no count is rounded away.
    const double share = finishTime <= 0 ? 1 : std::min(1.0, elapsed / finishTime);
    // Halfway through, a start of 1200 and a gain of 300 give 1200 + 150 = 1350. The cast drops
    // any fraction.
    currentValue = desiredBeforeValue + static_cast<std::int64_t>(static_cast<double>(gainQt) * share);
    // A negative gain makes the start the larger end, and std::clamp needs its lower bound first,
    // hence the min and max.
    currentValue = std::clamp(currentValue, std::min(desiredBeforeValue, desiredAfterValue),
                              std::max(desiredBeforeValue, desiredAfterValue));
    if (share >= 1)
    {
        // Ends on the exact target rather than on a product of doubles, then stops further frames
        // from updating the text.
        currentValue = desiredAfterValue;
        isCounting = false;
    }
    Show();
}

void UserStatusValueView::Show()
{
    valueText->SetText(languageManager->Format(ParameterFormat, currentValue, gainQt));
}

// The stamina

void MinigameResultStaminaView::Setup(int stamina)
{
    Set(stamina, StaminaPoint);
}

void MinigameResultStaminaView::SetupParty(int stamina)
{
    Set(stamina, PartyStaminaPoint);
}

void MinigameResultStaminaView::Set(int stamina, std::string_view labelKey)
{
    constexpr int Most = 100;
    // Dividing as float keeps the fraction that integer division would drop: 45 fills 0.45. Only
    // the gauge is clamped; a stamina of 120 fills it completely while the text is still given
    // 120.
    gaugeImage->SetFillAmount(std::clamp(static_cast<float>(stamina) / Most, 0.0f, 1.0f));
    staminaText->SetText(languageManager->Format(StaminaFractionFormat, stamina, Most));
    staminaLavelText->SetText(languageManager->LocalizeText(labelKey));
}

// The status block

void UserStatusView::OnCreated()
{
    for (const Ref<SceneObject>& object :
         {feverDescriptionObj, feverPopUpForPointObj, feverPopUpForCoinObj, eventParameterView})
        if (object)
            object->SetActive(false);
    if (eventItemView)
        eventItemView->Owner()->SetActive(false);
    for (const Ref<Animator>& animator : upDownAnimatorList)
        animator->Owner()->SetActive(false);
}

void UserStatusView::PlayUpAnimation()
{
    for (const Ref<Animator>& animator : upDownAnimatorList)
    {
        // OnCreated left the animator's owner inactive, so it is activated before the trigger is
        // set.
        animator->Owner()->SetActive(true);
        animator->SetTrigger(UpTrigger);
    }
}

void UserStatusView::Setup(const Api::UserStatus& userStatus, const std::string& pointLabel, std::int64_t point,
                           std::int64_t pointGain, std::int64_t goldGain)
{
    minigamePointView->Setup(pointLabel, point, pointGain);
    coinView->Setup(languageManager->LocalizeText("GOLD"), userStatus.gold, goldGain);
    staminaView->Setup(userStatus.stamina_point);
    PlayUpAnimation();
}

// The party variant has no gold to show, so it hides the coin row instead of filling it, and it
// takes the stamina directly rather than from a user status.
void UserStatusView::SetupParty(int partyStamina, const std::string& pointLabel, std::int64_t point,
                                std::int64_t pointGain)
{
    minigamePointView->Setup(pointLabel, point, pointGain);
    coinView->Owner()->SetActive(false);
    staminaView->SetupParty(partyStamina);
    PlayUpAnimation();
}

void UserStatusView::SetupEventItem(std::int64_t total, std::int64_t gained)
{
    eventItemView->Owner()->SetActive(true);
    // The empty label leaves the row's own label text untouched.
    eventItemView->Setup({}, total, gained);
}

void UserStatusView::VisibleFeverIcon()
{
    feverDescriptionObj->SetActive(true);
    feverPopUpForPointObj->SetActive(true);
    feverPopUpForCoinObj->SetActive(true);
}

void UserStatusView::VisiblePartyFeverIcon()
{
    feverDescriptionObj->SetActive(true);
    feverPopUpForPointObj->SetActive(true);
    // SetupParty hides the coin row, so its fever mark stays hidden as well.
    feverPopUpForCoinObj->SetActive(false);
}

// The commu gains

void MinigameResultCommuStatus::SetMinigameResultCommuStatus(const Api::CommuAddPoint& gain, bool isLeader,
                                                             const Api::CommuMst& commuMst, TexturePtr thumbnail,
                                                             TexturePtr gaugeName, std::int64_t now)
{
    imageCharacterThumbnail->SetTexture(std::move(thumbnail));
    leader->SetActive(isLeader);
    commuLevelGauge->SetCommuLevelGaugeAnimation(commuMst, gain.total_commu_p, gain.add_commu_p, gain.chara_cd,
                                                 std::move(gaugeName), gain.commu_chara_limit_break_cd, now);
}

// The arguments are taken by value because the routine outlives the call: references could dangle
// once it suspends at a co_await. Rows are handled in the order of gains, each waiting for its own
// textures before it is shown.
Routine CommuStatusView::Setup(std::vector<Api::CommuAddPoint> gains, std::string leaderCharaCd, Api::CommuMst commuMst,
                               std::int64_t now)
{
    commuStatusFinish = false;
    const auto charas = packages->FindPackage<PackageTextureChara>();
    for (const Api::CommuAddPoint& gain : gains)
    {
        const Ref<MinigameResultCommuStatus> row = Instantiate(minigameResultCommuStatus, parent);
        // The holders are shared with the callbacks, so a callback has a live place to write to
        // even if the routine's own locals are gone.
        auto thumbnail = std::make_shared<TexturePtr>();
        auto name = std::make_shared<TexturePtr>();
        // Without the texture package the rows are still shown, with null textures.
        if (charas)
        {
            co_await charas->LoadCommonThumbnail([thumbnail](TexturePtr texture) { *thumbnail = std::move(texture); },
                                                 gain.chara_cd);
            co_await charas->LoadCommuLevelGaugeName([name](TexturePtr texture) { *name = std::move(texture); },
                                                     gain.chara_cd);
        }
        row->Owner()->SetActive(true);
        row->SetMinigameResultCommuStatus(gain, gain.chara_cd == leaderCharaCd, commuMst, *thumbnail, *name, now);
    }
    // Leaves the last row's gauge time to move before IsFinished turns true. An empty list of
    // gains waits just as long.
    co_await Seconds(FinishWait);
    commuStatusFinish = true;
}

// The collect event's breakdown

void EventBonusDetailModal::Initialize(int total, int fever, int card)
{
    const auto number = [this](int value) { return languageManager->Format(CommaSign, value); };
    totalBonusText->SetText(number(total));
    // The base is what remains after both bonuses: a total of 120 with 30 from fever and 10 from
    // the card shows 80. Both bonuses must already be part of total.
    baseGetText->SetText(number(total - fever - card));
    // A bonus of zero hides its row; the text is set regardless.
    feverBonusTransform->SetActive(fever >= 1);
    feverBonusText->SetText(number(fever));
    cardBonusTransform->SetActive(card >= 1);
    cardBonusText->SetText(number(card));
}

void EventBonusDetailModal::ShowItem(TexturePtr icon, const std::string& itemName, const std::string& eventTitle)
{
    itemIcon->SetTexture(std::move(icon));
    itemNameText->SetText(itemName);
    eventTitleText->SetText(eventTitle);
}

// The bonus popup

void MinigameBonusPopupContentItem::Play()
{
    if (clipPlayer)
        clipPlayer->Play(AnimationName);
    if (alphaAnimation)
        alphaAnimation->Play();
}

void MinigameBonusPopupController::Show(std::vector<MinigameBonusPopupData> pages, Action onFinish)
{
    // Paired with the InputOK that ShowPage calls after the last page, so every path through the
    // pages has to reach that end.
    commonUIManager->InputNG();
    shownPageCount = 0;
    ShowPage(std::make_shared<const std::vector<MinigameBonusPopupData>>(std::move(pages)), 0, std::move(onFinish));
}

void MinigameBonusPopupController::ShowPage(std::shared_ptr<const std::vector<MinigameBonusPopupData>> pages,
                                            std::size_t index, Action onFinish)
{
    // Also the path of an empty list: input is returned and onFinish runs without a popup. With
    // two pages, the calls come with index 0, 1 and then 2, which ends here.
    if (index >= pages->size())
    {
        commonUIManager->InputOK();
        return Invoke(onFinish);
    }
    // Binds the step to the following page. The list is held by shared pointer, so each step
    // refers to the same pages and they live as long as a pending callback needs them.
    const Action next = Bind(this, &MinigameBonusPopupController::ShowPage, pages, index + 1, onFinish);
    // Passes the next step to Close instead of calling it directly, because the pages reuse the
    // one popup frame.
    const Action close = Guard(this, [this, next] { commonPopupController->Close(next); });
    commonPopupController->SetupBegin({.orderInLayer = SortingOrder});
    const auto view = commonPopupController->SetupViewContent(_baseContentObject);
    const MinigameBonusPopupData& page = (*pages)[index];
    view->_getBonusTitle->SetText(languageManager->LocalizeText(LocalizeKey::MinigameBonusPopupTitle));
    view->_itemImage->SetTexture(page.ThumbnailTexture);
    view->_itemName->SetText(page.ItemName);
    view->_descriptionText->SetText(languageManager->LocalizeText(LocalizeKey::MinigameBonusPopupDescription));
    // The back key takes the present as the tap does, or the result would wait for the page for good.
    commonPopupController->SetupCloseControl(*view->_tapButton, close);
    commonPopupController->Show();
    view->Play();
    ++shownPageCount;
}

}
