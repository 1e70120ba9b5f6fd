#pragma once

#include "Platform/RewardedAds.h"

#include <optional>

namespace Platform::Desktop
{

/// Its sheet: "RewardedAdvert" (choices "FinishAdvert", "ClickAdvert", which also earns the reward, and "SkipAdvert").
class DesktopRewardedAds : public Object, public IRewardedAds
{
public:
    /// Also loads the first advert.
    void Initialize(const std::string& appKey) override;
    void Load() override;
    bool IsReady() const override { return loaded.has_value(); }
    void Show() override;
    void OnApplicationPause(bool paused) override { isPaused = paused; }

    /// While set, every load or show fails with this code.
    std::optional<int> loadError;
    std::optional<int> showError;

    int initializeCount = 0;
    int loadCount = 0;
    bool isPaused = false;

private:
    void FinishLoading();
    void Present(const std::optional<AdInfo>& advert);
    void OnSheetAnswered(const AdInfo& advert, const std::string& choice);

    std::optional<AdInfo> loaded;
};

}
