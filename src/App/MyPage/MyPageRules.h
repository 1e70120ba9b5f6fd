#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Chrome/FooterController.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The home page's rules that need no screen: which message may be said, what a swipe means, how tickets come back,
// and what the tutorial leaves open.
namespace App::MyPage
{

struct SituationTimeZoneInfo
{
    int Start = 0;
    int End = 0;

    bool Holds(int hour) const { return Start <= hour && hour < End; }
};

namespace SituationType
{
inline constexpr char Normal[] = "normal";
inline constexpr char Birthday[] = "birthday";
inline constexpr char Morning[] = "morning";
inline constexpr char Afternoon[] = "afternoon";
inline constexpr char Evening[] = "evening";
inline constexpr char Night[] = "night";
inline constexpr char CharaBirthday[] = "chara_birthday";
inline constexpr char Unlock[] = "unlock";
}

/// By situation name; "night" takes every hour that the others leave, wrapping round midnight.
inline const std::vector<std::pair<const char*, SituationTimeZoneInfo>> SituationInfoList{
    {SituationType::Morning, {5, 10}},
    {SituationType::Afternoon, {10, 17}},
    {SituationType::Evening, {17, 22}},
    {SituationType::Night, {22, 5}}};

const char* TimeOfDaySituation(int hour);

struct MessageCandidates
{
    std::vector<Api::CardMst::MessagesInfo> list;
    /// The birthday messages at the front.
    int specialCount = 0;
};

struct MessageDay
{
    int hour = 0;
    /// "MMdd" of the page time.
    std::string monthDay;
    bool isPlayerBirthday = false;
    /// The characters whose birthday it is.
    std::vector<std::string> birthdayCharaCds;
};

MessageCandidates BuildMessageCandidates(const std::vector<Api::CardMst::MessagesInfo>& messages, bool isUnlock,
                                         const MessageDay& day);

/// Half the time a special message when there is one; `coin` is 0 or 1 and `roll` any number.
int PickFirstMessage(const MessageCandidates& candidates, int coin, std::uint32_t roll);
int PickFollowingMessage(const MessageCandidates& candidates, int lastMessageNumber);

/// Wraps a position into the list: below 0 is the last, past the end the first.
int WrapCardIndex(int index, int count);

enum class PointerGesture
{
    None,
    PrevCard,
    NextCard,
    HideUi,
    ShowUi
};

/// Lengths are pixels; heights count from the bottom of the screen.
struct ScreenMetrics
{
    float width = 0;
    float height = 0;

    float MypageSwipeLength() const { return 0.3f * width; }
    float MypageHideUiAreaTop() const { return 0.93f * height; }
    float MypageHideUiAreaBottom() const { return 0.38f * height; }
    float MypageViewUiAreaTop() const { return height; }
    float MypageViewUiAreaBottom() const { return 0; }
};

PointerGesture ReadGesture(const ScreenMetrics& screen, float downX, float upX, float upY, bool isHideUi);

struct TicketRegain
{
    int count = 0;
    /// The next value of the shared counter, when it goes on counting.
    std::optional<int> restartAt;
    bool hidesButton = false;
};

inline constexpr int FreeTicketMax = 5;

/// What a counter value below 0 gives back to a count of tickets. A range of 0 still gives one.
TicketRegain RegainTickets(int count, int coolTime, int resetTicketsRange);

/// "hh:mm:ss" with "d." from a day, and a sign when negative.
std::string FormatCoolDown(int seconds);

enum class RemainUnit
{
    Day,
    Hour,
    Minutes
};

struct RemainTime
{
    RemainUnit unit;
    int amount;
};

RemainTime GetRemainTime(int seconds);

/// What the tutorial leaves usable on the home page.
struct TutorialLocks
{
    /// Empty: every tab of the footer, `footerAll` says whether enabled.
    std::vector<FooterTab> footerTabs;
    bool footerAll = false;
    bool miniGame = false;
    bool story = false;
    bool allButtons = false;
};

TutorialLocks LocksOf(int tutorialId);

}
