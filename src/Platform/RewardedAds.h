#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Platform
{

struct AdInfo
{
    std::string adUnit;
    std::string adNetwork;
    std::string auctionId;

    std::string Description() const { return fmt::format("{} from {} ({})", adUnit, adNetwork, auctionId); }
};

namespace AdError
{
inline constexpr int NoAdsToShow = 509;
inline constexpr int NoInternetConnection = 520;
inline constexpr int NoAvailableAds = 1023;
}

/// The rewarded-video mediation service. Its events arrive on the frame loop, never inside the call that caused them.
class IRewardedAds
{
public:
    virtual ~IRewardedAds() = default;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    Event<const AdInfo&> ready;
    Event<int> loadFailed;
    Event<const AdInfo&, int> showFailed;
    Event<const AdInfo&> opened;
    Event<const AdInfo&> clicked;
    /// With the reward's name; before `closed`.
    Event<const AdInfo&, const std::string&> rewarded;
    Event<const AdInfo&> closed;
};

}
