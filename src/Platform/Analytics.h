/*
 * Describes an analytics event as a name and an ordered list of parameters, each holding text, a
 * 64-bit integer or a double.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform
{

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsEvent
{
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> parameters;
};

class IAnalytics
{
public:
    virtual ~IAnalytics() = default;

    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}
