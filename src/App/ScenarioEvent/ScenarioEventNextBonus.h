#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/EventUser.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Which event bonus the event home page names as the next one to aim for.
namespace App::ScenarioEvent::NextBonus
{

using Bonus = Common::Api::EventMst::ScenarioEvent::Bonus;
using Reward = Common::Api::EventReward;
using SpecialItem = Common::Api::EventBonusSpecialitem::Item;

inline constexpr char DistinctEndPattern[] = "ed[0-9]{1,}eb";

struct Keys
{
    static constexpr char EventParameter[] = "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_EVENT_PARAMETER";
    static constexpr char EventParameterComplete[] = "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_EVENT_PARAMETER_COMPLETE";
    static constexpr char PartnerParameterClear[] =
        "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_NEXT_BONUS_PARTNER_PARAMETER_CLEAR";
    static constexpr char PartnerParameterClearPoint[] =
        "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_NEXT_BONUS_PARTNER_PARAMETER_CLEAR_POINT";
    static constexpr char AllEndClearGet[] = "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_ALL_END_CLEAR_GET";
    static constexpr char AllEarlyEnded[] = "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_ALL_EARLY_ENDED";
    static constexpr char NextBonusTime[] = "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_TIME";
};

struct Input
{
    const Common::Api::EventMst::ScenarioEvent* event = nullptr;
    /// The bonus types in the order tried, and the texts at their positions.
    std::vector<std::string_view> priority;
    std::vector<std::string_view> texts;
    std::vector<SpecialItem> specialItems;
    int totalEventPoint = 0;
    int partnerEventPoint = 0;
    std::string eventCharaCd;
    /// The partner's name, for the partner bonus's line.
    std::string partnerName;
};

struct Choice
{
    /// A key; the line is left empty when it is.
    std::string lineKey;
    /// The line's one argument: a bonus or partner name, or a number of points.
    std::optional<std::string> nameArgument;
    std::optional<int> pointArgument;
    /// The partner points still missing, for the time line of a partner bonus.
    std::optional<int> missingPartnerPoints;
    std::optional<Reward> pictureReward;
    std::optional<Reward> chosenPresent;
    std::optional<SpecialItem> chosenItem;
    std::string chosenType;
    bool completionMark = false;

    /// A time-limited bonus counts down; the others show no time.
    bool HasCountdown() const;
};

/// Not yet received, and not expired.
bool IsAvailable(const SpecialItem* item);

Choice Choose(const Input& input);

}
