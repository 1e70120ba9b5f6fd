/*
 * Holds the home page's decisions as free functions that keep no state, so an answer depends on
 * the arguments and constant tables alone. For messages, BuildMessageCandidates lays out a list
 * with the birthday ones in front, and the two pick functions turn that list into an index,
 * relying on its order and on specialCount. The other rules stand apart and map a card position, a
 * pointer move, a ticket count, a time or a tutorial stage to a small result.
 */
#include "App/MyPage/MyPageRules.h"

#include "App/Common/Const/Const.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace App::MyPage
{

namespace
{

void AppendSituation(MessageCandidates& candidates, const std::vector<Api::CardMst::MessagesInfo>& messages,
                     std::string_view situation)
{
    for (const Api::CardMst::MessagesInfo& message : messages)
        if (message.situation_type == situation)
            candidates.list.push_back(message);
}

}

const char* TimeOfDaySituation(int hour)
{
    // The Night entry runs from 22 to 5, which no hour can satisfy in Holds, so 23 and 3 both fall
    // through to the last return.
    for (const auto& [situation, range] : SituationInfoList)
        if (range.Holds(hour))
            return situation;
    return SituationType::Night;
}

MessageCandidates BuildMessageCandidates(const std::vector<Api::CardMst::MessagesInfo>& messages, bool isUnlock,
                                         const MessageDay& day)
{
    MessageCandidates candidates;
    if (day.isPlayerBirthday)
        AppendSituation(candidates, messages, SituationType::Birthday);
    for (const Api::CardMst::MessagesInfo& message : messages)
        if (message.situation_type == SituationType::CharaBirthday &&
            std::ranges::find(day.birthdayCharaCds, message.birthday_chara_cd) != day.birthdayCharaCds.end())
            candidates.list.push_back(message);
    // Taken after both birthday passes and before the rest: indexes below it are special, the
    // others start at it. A special kind appended further down would be drawn as an ordinary one.
    candidates.specialCount = static_cast<int>(candidates.list.size());
    AppendSituation(candidates, messages, SituationType::Normal);
    if (isUnlock)
        AppendSituation(candidates, messages, SituationType::Unlock);
    AppendSituation(candidates, messages, TimeOfDaySituation(day.hour));
    return candidates;
}

int PickFirstMessage(const MessageCandidates& candidates, int coin, std::uint32_t roll)
{
    const int total = static_cast<int>(candidates.list.size());
    if (total == 0)
        return -1;
    const int special = candidates.specialCount;
    const int others = total - special;
    // With one group empty the coin has no say, which also keeps the remainders below from
    // dividing by zero.
    if (special == 0 || others == 0)
        return static_cast<int>(roll % static_cast<std::uint32_t>(total));
    if (coin == 0)
        return static_cast<int>(roll % static_cast<std::uint32_t>(special));
    // With 2 special and 3 other messages, a roll of 7 gives 2 + 7 % 3 = 3, the second of the
    // others.
    return special + static_cast<int>(roll % static_cast<std::uint32_t>(others));
}

int PickFollowingMessage(const MessageCandidates& candidates, int lastMessageNumber)
{
    const int total = static_cast<int>(candidates.list.size());
    if (total == 0)
        return -1;
    return lastMessageNumber < 0 ? 0 : (lastMessageNumber + 1) % total;
}

int WrapCardIndex(int index, int count)
{
    if (count <= 0)
        return 0;
    // Overshoot is not carried over: with 5 cards, 7 gives 0 and not 2.
    if (index < 0)
        return count - 1;
    if (index >= count)
        return 0;
    return index;
}

PointerGesture ReadGesture(const ScreenMetrics& screen, float downX, float upX, float upY, bool isHideUi)
{
    const float travel = upX - downX;
    // Swipes are tested first, so the release height matters only for a short move. At a width of
    // 1000, 350 to the right is PrevCard, while 200 goes on to the height test.
    if (travel > screen.MypageSwipeLength())
        return PointerGesture::PrevCard;
    if (travel < -screen.MypageSwipeLength())
        return PointerGesture::NextCard;
    if (!isHideUi)
        return screen.MypageHideUiAreaBottom() < upY && upY < screen.MypageHideUiAreaTop() ? PointerGesture::HideUi
                                                                                           : PointerGesture::None;
    return screen.MypageViewUiAreaBottom() < upY && upY < screen.MypageViewUiAreaTop() ? PointerGesture::ShowUi
                                                                                       : PointerGesture::None;
}

TicketRegain RegainTickets(int count, int coolTime, int resetTicketsRange)
{
    if (count >= FreeTicketMax)
        return {.count = count, .hidesButton = true};
    const int range = std::max(resetTicketsRange, 1);
    // One ticket for crossing 0 and one for each full range since. With count 1, coolTime -4000
    // and range 1800 this is 2 + 1 = 3, so the total is 4 and the counter restarts at -4000 + 5400
    // = 1400.
    const int regained = -coolTime / range + 1;
    const int total = count + regained;
    if (total < FreeTicketMax)
        return {.count = total, .restartAt = coolTime + regained * resetTicketsRange};
    return {.count = FreeTicketMax, .hidesButton = true};
}

std::string FormatCoolDown(int seconds)
{
    const char* sign = seconds < 0 ? "-" : "";
    // Widened before the sign is dropped, as the lowest int has no positive counterpart in int.
    // 90061 becomes "1.01:01:01".
    const long long magnitude = std::llabs(static_cast<long long>(seconds));
    const long long days = magnitude / 86400;
    const long long rest = magnitude % 86400;
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest % 3600 / 60, rest % 60);
    return days > 0 ? fmt::format("{}{}.{}", sign, days, clock) : sign + clock;
}

RemainTime GetRemainTime(int seconds)
{
    if (seconds > 86399)
        return {RemainUnit::Day, seconds / 86400};
    if (seconds > 3599)
        return {RemainUnit::Hour, seconds / 3600};
    // Units round down, but the last minute, zero and negative values still show as 1.
    return {RemainUnit::Minutes, seconds < 60 ? 1 : seconds / 60};
}

TutorialLocks LocksOf(int tutorialId)
{
    switch (tutorialId)
    {
    case Common::Const::TutorialCharaSelectEndId: return {.footerTabs = {FooterTab::Gacha}};
    // No tab is named and footerAll is false, so the whole footer stays disabled at this stage.
    case Common::Const::TutorialGachaEndId: return {.footerAll = false};
    case Common::Const::TutorialDeckEditEndId: return {.miniGame = true};
    case Common::Const::TutorialMinigameEndId: return {.story = true};
    case Common::Const::TutorialEndId: return {.footerAll = true, .miniGame = true, .story = true, .allButtons = true};
    default: return {.footerAll = true};
    }
}

}
