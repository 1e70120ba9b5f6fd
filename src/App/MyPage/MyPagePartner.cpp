/*
 * Shows the player's home cards one at a time and runs the lines spoken over them. SetBg wraps the
 * requested index and then shows a plain background, a still picture or an animated prefab; each
 * path ends by lifting the cover and clearing isBgChanging, which blocks swipes until then.
 * Separately, UpdateDispMessage picks a line and VoicePlay speaks it; the end of the voice, or the
 * lack of one, starts a timer that picks the next line, so the talk goes on until StopMessage
 * breaks the chain. Pointer events become card changes or hide the interface around the card.
 */
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/BundlePackages.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonScene/MenuModalController.h"
#include "App/CommonUI/Cards/CardAnimationRenderController.h"
#include "App/MyPage/MyPageSceneController.h"
#include "App/MyPage/MyPageTouchArea.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/StringExtension.h"
#include "Vestra/Utilities/UnixTime.h"

#include <fmt/format.h>

namespace App::MyPage
{

namespace UnixTime = Vestra::Utilities::UnixTime;
using namespace Common::ResourceDataRequest;

// Showing a card

Routine MyPageSceneController::SetBg(int index, bool isFirst)
{
    // The old card's voice and timer end before anything is loaded, or the timer could put up
    // another of its lines while the next card is on its way.
    if (!isFirst)
        StopMessage();
    // ChangeCard passes the current index plus or minus one, so the value can be -1 or one past
    // the last card until it is wrapped. An empty list has nothing to index, hence the test below.
    cardIndex = WrapCardIndex(index, static_cast<int>(userMyPage.card_list.size()));
    const std::string cardCd =
        userMyPage.card_list.empty() ? std::string() : userMyPage.card_list[cardIndex].value_or("");
    if (cardCd.empty())
    {
        messageObject->SetActive(false);
        co_await ShowPlainBackground(cardIndex);
        co_return;
    }

    const Api::CardList::UserCard* user = userCardList.GetByCardCd(cardCd);
    if (!user)
    {
        // Nothing new to show: the cover still lifts, so that the page goes on.
        Log::Warning("Home card {} is not among the player's cards", cardCd);
        messageObject->SetActive(false);
        co_await FadeCover(0);
        EndBgChange();
        co_return;
    }
    // A card that the master lacks still shows its picture, without words.
    const Api::CardMst::Card* card = cards.GetByCardCd(cardCd);
    if (card && card->AnimationFlg())
    {
        co_await ShowAnimatedCard(cardCd, isFirst, *card, *user);
        co_return;
    }
    UpdateMessageToPlayVoice(card, user, isFirst);
    co_await ShowStill(cardCd, user->ChangeIllustFlg());
}

Routine MyPageSceneController::ShowPlainBackground(int index)
{
    if (const auto package = packages->FindPackage<PackageTextureMypage>())
        co_await package->LoadMypageBg(Guard(this, [this](TexturePtr texture) { bgImage->SetTexture(texture); }),
                                       index);
    co_await FadeCover(0);
    EndBgChange();
}

Routine MyPageSceneController::ShowStill(std::string cardCd, bool isChange)
{
    Destroy(std::exchange(cardAnimObj, {}));
    if (const auto package = packages->FindPackage<PackageTextureCard>())
        co_await package->LoadDetail(Guard(this, [this](TexturePtr texture) { bgImage->SetTexture(texture); }), cardCd,
                                     isChange);
    co_await FadeCover(0);
    EndBgChange();
}

// The card and the player's data are taken by value because this routine is suspended while the
// bundle loads; the pointers given to the message code at the end then point at its own copies.
Routine MyPageSceneController::ShowAnimatedCard(std::string cardCd, bool isFirst, Api::CardMst::Card card,
                                                Api::CardList::UserCard user)
{
    // ChangeCard has already set the flag for later cards; the first display does not pass through
    // it.
    if (isFirst)
        isBgChanging = true;
    Vestra::ResourceData::BundleAssetPtr loaded;
    if (const auto package = packages->FindPackage<PackagePrefabCard>())
        co_await package->LoadAssetBundle(
            Guard(this, [&loaded](Vestra::ResourceData::BundleAssetPtr asset) { loaded = std::move(asset); }), cardCd);
    Destroy(std::exchange(cardAnimObj, {}));
    // Started without waiting, so the cover fades while the prefab is spawned and the line begins.
    // LiftCover clears the flag when the fade is over.
    StartRoutine(LiftCover());
    if (loaded)
        cardAnimObj = CardAnimationRenderController::Spawn(*loaded);
    if (cardAnimObj)
    {
        const auto render = cardAnimObj->GetComponent<CardAnimationRenderController>();
        render->display = bgImage;
        render->Create();
        bgImage->SetTexture(render->GetTexture());
    }
    UpdateMessageToPlayVoice(&card, &user, isFirst);
}

Routine MyPageSceneController::FadeCover(float to)
{
    // The cover starts or stops catching touches only after the fade: while it closes, touches
    // still get through, and while it opens they are held back to the end.
    co_await Tweens::Fade(fadeCanvasGroup, to, MypageBgChangeTimeSecond);
    fadeCanvasGroup->blocksRaycasts = to > 0;
}

Routine MyPageSceneController::LiftCover()
{
    co_await FadeCover(0);
    EndBgChange();
}

void MyPageSceneController::EndBgChange()
{
    isBgChanging = false;
}

void MyPageSceneController::PrevCard()
{
    if (!isBgChanging)
        StartRoutine(ChangeCard(-1));
}

void MyPageSceneController::NextCard()
{
    if (!isBgChanging)
        StartRoutine(ChangeCard(+1));
}

Routine MyPageSceneController::ChangeCard(int step)
{
    // Set before the first wait, so a second swipe during the fade is dropped by PrevCard and
    // NextCard. cardIndex itself moves only inside SetBg, after the cover has closed.
    isBgChanging = true;
    co_await FadeCover(1);
    co_await SetBg(cardIndex + step, false);
}

// What the partner says

void MyPageSceneController::UpdateMessageToPlayVoice(const Api::CardMst::Card* card,
                                                     const Api::CardList::UserCard* user, bool isFirst)
{
    const bool hasMessages = card && !card->messages.empty();
    // On the first display the balloon waits, empty and hidden, for the greeting at the end of the start-up popups:
    // shown, it would stand as a blank grey box under them, and for good in a tutorial visit that never greets.
    messageObject->SetActive(hasMessages && !isFirst);
    if (!hasMessages)
        return;
    // messageLists is left alone on the first display and filled later by StepGreeting; the button
    // stays off until UpdateDispMessage has a line to show.
    if (isFirst)
    {
        messageButton->SetInteractable(false);
        return;
    }
    messageLists = card->messages;
    isUnlockMessage = user && card->IsMessageUnlock(user->synthesis_count);
    UpdateDispMessage(messageLists, isUnlockMessage, true);
    VoicePlay();
}

MessageDay MyPageSceneController::Today() const
{
    const DateTime now = UnixTime::FromUnixTime(tenkTimestamp);
    // Month and day are padded to two digits each, so 5 March gives "0305".
    MessageDay day{.hour = now.Hour(), .monthDay = fmt::format("{:02}{:02}", now.Month(), now.Day())};
    day.isPlayerBirthday = !userStatus.birthday.empty() && UnixTime::IsNowDateCheck(tenkTimestamp, userStatus.birthday);
    for (const Api::CharaMst::Chara& chara : charaMst.chara_mst_list)
        if (!chara.birthday.empty() && UnixTime::IsNowDateCheck(tenkTimestamp, chara.birthday))
            day.birthdayCharaCds.push_back(chara.chara_cd);
    return day;
}

void MyPageSceneController::UpdateDispMessage(const std::vector<Api::CardMst::MessagesInfo>& messages, bool isUnlock,
                                              bool isFirst)
{
    // Candidates are built anew for each line, so a change of hour or date takes effect with the
    // next one. The first line of a card is picked with random values, a following one from the
    // last index shown.
    const MessageCandidates candidates = BuildMessageCandidates(messages, isUnlock, Today());
    const int index = isFirst ? PickFirstMessage(candidates, Engine::Random::Range(0, 2),
                                                 static_cast<std::uint32_t>(Engine::Random::Generator()()))
                              : PickFollowingMessage(candidates, lastMessageNumber);
    // VoicePlay returns at once without a lastMsg, so clearing it also keeps the timer from being
    // started again.
    if (index < 0)
    {
        // A card whose messages all belong to other times and days says nothing.
        lastMsg.reset();
        messageText->SetText({});
        splitMessageMark->SetActive(false);
        isSplitMessage = false;
        return;
    }
    lastMessageNumber = index;
    lastMsg = candidates.list[static_cast<std::size_t>(index)];
    messageObject->SetActive(true);
    isSplitMessage = !lastMsg->message_text_over.empty();
    splitMessageMark->SetActive(isSplitMessage);
    ShowMessageText(lastMsg->message_text);
    messageButton->SetInteractable(true);
}

void MyPageSceneController::ShowMessageText(const std::string& text)
{
    messageText->SetText(Vestra::User::StringExtension::ReplacePlayerName(text, userStatus.nickname));
}

void MyPageSceneController::VoicePlay()
{
    if (!lastMsg)
        return;
    if (lastMsg->voice_sheet.empty())
    {
        voiceMark->SetActive(false);
        voiceTimer.Stop();
        StartDispMessageTimer(noVoiceTimeMax);
        return;
    }
    // Kept so that OnVoisePlayEnd can tell this voice from an earlier one whose end is reported
    // late.
    voiceTagName = lastMsg->voice_cd;
    voiceMark->SetActive(true);
    // The voice stays silent under the login bonus confirmation or the web view, but its end is
    // reported by hand so that the timer still moves the lines on.
    if (menu->IsLoginBonusConfShow() || sceneManager->LoadSceneName() == SceneConst::Name::BasicWebviewScene)
    {
        OnVoisePlayEnd(voiceTagName);
        return;
    }
    sound->StopVoice();
    packages->AddVoicesToCueSheet<PackageVoiceMypage>(lastMsg->voice_sheet);
    sound->PlayVoice(lastMsg->voice_cd, Api::SoundPath(lastMsg->voice_sheet, lastMsg->voice_cd),
                     Bind(this, &MyPageSceneController::OnVoisePlayEnd));
}

void MyPageSceneController::OnVoisePlayEnd(const std::string& voiceTag)
{
    if (voiceTag != voiceTagName)
        return;
    StartDispMessageTimer(voiceTimeMax);
}

void MyPageSceneController::StartDispMessageTimer(float changeTime)
{
    voiceTimer.Stop();
    if (IsActiveAndEnabled())
        voiceTimer = StartRoutine(DispMessageTimer(changeTime));
}

Routine MyPageSceneController::DispMessageTimer(float changeTime)
{
    co_await Seconds(changeTime);
    UpdateDispMessage(messageLists, isUnlockMessage, false);
    VoicePlay();
}

void MyPageSceneController::StopMessage()
{
    sound->StopVoice();
    voiceTimer.Stop();
}

void MyPageSceneController::changeNextMessage()
{
    // The first press on a split message shows its second half and leaves voice and timer running;
    // the next press picks another line.
    if (isSplitMessage && lastMsg)
    {
        ShowMessageText(lastMsg->message_text_over);
        isSplitMessage = false;
        splitMessageMark->SetActive(false);
        return;
    }
    UpdateDispMessage(messageLists, isUnlockMessage, false);
    // Stopped here as well, because VoicePlay returns before touching the timer when no line was
    // found.
    voiceTimer.Stop();
    VoicePlay();
}

// Swipes and the hidden interface

void MyPageSceneController::OnPointerDown(Vec2 position)
{
    pointerDownX = position.x;
}

void MyPageSceneController::OnPointerUp(Vec2 position)
{
    if (userStatus.tutorial_id != Common::Const::TutorialEndId)
        return;
    const Vec2 screen = fadePointerTrigger->AreaSize();
    switch (ReadGesture({screen.x, screen.y}, pointerDownX, position.x, position.y, isHideUi))
    {
    case PointerGesture::PrevCard: PrevCard(); break;
    case PointerGesture::NextCard: NextCard(); break;
    case PointerGesture::HideUi: SetHideUi(true); break;
    case PointerGesture::ShowUi: SetHideUi(false); break;
    case PointerGesture::None: break;
    }
}

void MyPageSceneController::SetHideUi(bool isHide)
{
    isHideUi = isHide;
    for (const Ref<CanvasGroup>& group : hideUiCanvasGroups)
    {
        // Alpha alone would leave invisible buttons that still take touches.
        group->SetAlpha(isHide ? 0 : 1);
        group->SetInteractable(!isHide);
        group->blocksRaycasts = !isHide;
    }
    for (const Ref<SceneObject>& object : hideUiObjects)
        object->SetActive(!isHide);
    if (isHide)
        ui->HideHeaderFooter();
    else
        ui->ShowHeaderFooter({}, {.isFooterBgShow = true, .isHeaderBgShow = false});
}

}
