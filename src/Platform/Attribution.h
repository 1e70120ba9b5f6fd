/*
 * Carries an app's attribution settings and its events, each identified by a token, to whichever
 * service implements the interface.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{

struct AttributionConfig
{
    std::string appToken;
    // Production is the default, so a test setup must clear this explicitly.
    bool isProduction = true;
    bool suppressesLog = true;
};

struct Revenue
{
    double amount = 0;
    std::string isoCurrencyCode;
};

struct AttributionEvent
{
    /// The parameter that carries the player's device identity.
    static constexpr char UserIdParameter[] = "opensocial_user_id";

    std::string eventToken;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    // Empty for an event without money, which differs from an amount of zero.
    std::optional<Revenue> revenue;
};

class IAttribution
{
public:
    virtual ~IAttribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}
