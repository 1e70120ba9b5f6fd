/*
 * Asks the server for event gains, panel progress and new titles, and queues one toast for each
 * entry on the shared CommonModelessController. Each Launch is a coroutine that awaits its request
 * where it needs one, queues nothing when that fails, and then runs endCallback. The callback
 * tells that the toasts are queued, not that they were shown. Panel and title toasts carry a bound
 * action that changes the scene; collect event toasts carry none.
 */
#include "App/Common/UI/Modeless/ModelessLaunchers.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Api/Request/MissionRequests.h"
#include "App/Common/Api/Response/CollectUser.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Navigation/PanelChallenge.h"
#include "App/Navigation/Profile.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Common::UI
{

Routine CollectEventModelessController::Launch(std::string type, TexturePtr icon, std::string iconItemCd,
                                               Action endCallback)
{
    Api::CollectItemInfoRequest request;
    co_await request.Request(type);
    // A failed request is treated as an answer without gains: the loop below queues nothing and
    // the callback still runs.
    const auto info = request.IsSucceeded() ? apiRequestManager->Get<Api::CollectItemInfo>() : Api::CollectItemInfo();
    // The answer may tell of another event than the one whose item the caller pictured.
    auto* page = TryResolve<Manager::ICollectEventPage>();
    // The caller's icon stays when there is nothing to show, when the answer names no item or the
    // one already pictured, or when no event page is resolved.
    if (page && !info.acquisition_list.empty() && !info.item_cd.empty() && info.item_cd != iconItemCd)
        co_await page->LoadItemIcon(info.item_cd, [&icon](TexturePtr loaded) { icon = std::move(loaded); });
    for (const auto& gain : info.acquisition_list)
    {
        const ModelessNotice notice{gain.title, gain.acquisition_text, icon, gain.get_flg};
        commonModeless->AddModelessParam(std::make_shared<CollectEventModelessParam>(notice));
        // The last entry wins: after entries with texts A and B, the type maps to B. An empty
        // answer leaves the earlier text in place.
        lastAcquisitionTexts[type] = gain.acquisition_text;
    }
    Invoke(endCallback);
}

// Gives nullopt until a Launch for this type has queued at least one toast.
std::optional<std::string> CollectEventModelessController::GetLastAcquisitionText(const std::string& type) const
{
    const auto found = lastAcquisitionTexts.find(type);
    return found == lastAcquisitionTexts.end() ? std::nullopt : std::optional(found->second);
}

Routine PanelChallengeModelessController::Launch(Action endCallback,
                                                 std::optional<Api::PanelMissionInfo> panelMissionInfo)
{
    isComplete = false;
    if (!panelMissionInfo)
    {
        Api::PanelMissionInfoRequest request;
        co_await request.Request();
        panelMissionInfo =
            request.IsSucceeded() ? apiRequestManager->Get<Api::PanelMissionInfo>() : Api::PanelMissionInfo();
    }
    for (const auto& panel : panelMissionInfo->panel_list)
    {
        // The action is offered for each panel, but the param drops it while the count is short of
        // need_count.
        commonModeless->AddModelessParam(std::make_shared<PanelChallengeModelessParam>(
            panel.panel_text, panel.user_panel_condition_count, panel.need_count,
            Bind(this, &PanelChallengeModelessController::OpenPanelChallenge)));
    }
    Invoke(endCallback);
    // Set after the callback, so IsComplete() still answers false while the callback runs.
    isComplete = true;
}

void PanelChallengeModelessController::OpenPanelChallenge()
{
    commonUIManager->InputNG();
    Navigation::PanelChallenge::ChangeScene();
}

Routine TitleModelessController::Launch(Action endCallback)
{
    isComplete = false;
    Api::TitleInfoRequest request;
    co_await request.Request();
    if (request.IsSucceeded())
        co_await QueueNewTitles();
    Invoke(endCallback);
    isComplete = true;
}

Routine TitleModelessController::QueueNewTitles()
{
    const auto titleMst = apiRequestManager->Get<Api::TitleMst>();
    const auto titleInfo = apiRequestManager->Get<Api::TitleInfo>();
    // Without new titles the caches and the icon stay untouched.
    if (titleInfo.title_list.empty())
        co_return;

    // Must finish before the loop, because each notice takes the icon as it stands when it is
    // built.
    co_await LoadIconTexture();
    apiRequestManager->RemoveCache(Api::UserApi::TitleHolder);
    apiRequestManager->RemoveCache(Api::UserApi::UserCollectionBadge);
    for (const auto& title : titleInfo.title_list)
    {
        // A title missing from the master data gives null and is taken to bring no present.
        if (const auto* master = titleMst.GetByTitleCd(title.title_cd); master && !master->present_item_cd.empty())
            apiRequestManager->RemoveCache(Api::UserApi::PresentList);
        const ModelessNotice notice{languageManager->LocalizeText("TITLE_MODELESS_TITLE"),
                                    languageManager->Format("TITLE_MODELESS_MESSAGE", title.title_name), icon};
        commonModeless->AddModelessParam(
            std::make_shared<TitleModelessParam>(notice, Bind(this, &TitleModelessController::OpenProfile)));
    }
}

Routine TitleModelessController::LoadIconTexture()
{
    // Asked before the load, because afterwards it could no longer tell whether this method
    // brought the package in.
    const bool wasLoaded = packageDataManager->IsLoadPackage(Package::TextureItem);
    co_await packageDataManager->LoadPackageCoroutine({Package::TextureItem});
    if (!wasLoaded)
        packageDataManager->UnloadPackage({Package::TextureItem}, true);
    // By kind, because the typed look-up finds nothing while another screen's load runs.
    const auto items = packageDataManager->FindPackage(Package::TextureItem);
    if (const auto package = items.As<ResourceDataRequest::PackageTextureItem>())
        co_await package->LoadThumbnail(Guard(this, [this](TexturePtr loaded) { icon = loaded; }), TitleThumbnail);
}

void TitleModelessController::OpenProfile()
{
    commonUIManager->InputNG();
    Navigation::MyProfile::ChangeScene();
}

}
