/*
 * Declares three components that fetch progress and rewards and pass them to a toast queue. Each
 * needs its commonModeless set before Launch runs, since the queue is used without a check. Launch
 * is a coroutine that ends once the toasts are queued; the panel and title launchers also report
 * this through IsComplete().
 */
#pragma once

#include "App/Common/Api/Response/PanelChallenge.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/Manager/CollectEventToasts.h"
#include "Engine/Core/Component.h"

#include <map>

namespace App::Common::Api
{
class ApiRequestManager;
}

namespace App::Common::Manager
{
class PackageDataManager;
}

// These turn server answers into toasts. Await a `Launch`, or start it on a component of your own; its `endCallback`
// runs after a failed request too.
namespace App::Common::UI
{

class CollectEventModelessController : public Component, public Manager::ICollectEventLauncher
{
public:
    // iconItemCd names the item that icon pictures; a different item in the answer lets Launch
    // replace the icon.
    Routine Launch(std::string type = "get", TexturePtr icon = {}, std::string iconItemCd = {},
                   Action endCallback = {}) override;
    std::optional<std::string> GetLastAcquisitionText(const std::string& type) const override;

    Ref<CommonModelessController> commonModeless;

private:
    Inject<Api::ApiRequestManager> apiRequestManager;
    // Keyed by the type given to Launch; holds the text of the last gain queued for it.
    std::map<std::string, std::string> lastAcquisitionTexts;
};

class PanelChallengeModelessController : public Component
{
public:
    /// Asks the server unless it is given the progress.
    Routine Launch(Action endCallback = {}, std::optional<Api::PanelMissionInfo> panelMissionInfo = {});
    // False before the first Launch, and from the start of each further one until its callback has
    // returned.
    bool IsComplete() const { return isComplete; }

    Ref<CommonModelessController> commonModeless;

private:
    void OpenPanelChallenge();

    Inject<Api::ApiRequestManager> apiRequestManager;
    Inject<ICommonUIManager> commonUIManager;
    bool isComplete = false;
};

class TitleModelessController : public Component
{
public:
    static constexpr const char* TitleThumbnail = "/thumbnail/title_001";

    Routine Launch(Action endCallback = {});
    bool IsComplete() const { return isComplete; }

    Ref<CommonModelessController> commonModeless;

private:
    Routine QueueNewTitles();
    Routine LoadIconTexture();
    void OpenProfile();

    Inject<Api::ApiRequestManager> apiRequestManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<Manager::PackageDataManager> packageDataManager;
    // Filled by LoadIconTexture() and put into each title notice; it keeps its earlier value when
    // the package is not found.
    TexturePtr icon;
    bool isComplete = false;
};

}

namespace App
{
using Common::UI::CollectEventModelessController;
using Common::UI::PanelChallengeModelessController;
using Common::UI::TitleModelessController;
}
