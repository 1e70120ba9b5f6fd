#pragma once

#include "App/CommonUI/CollectEvent/CollectEventGuide.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"

namespace App::Common::Events
{
class CollectEventManager;
}

namespace App::CommonUI::CollectEvent
{

/// A page of the guide, and the body that holds the pages.
using CollectEventGuideModalContent = ScenarioEvent::ScenarioEventGuideModalContent;
using CollectEventGuideModalParentContent = ScenarioEvent::ScenarioEventGuideModalParentContent;

/// A collect event's guide: the same paged dialog as a story event's, from the collect event's package, whose shared
/// pictures lie in its "common" folder.
class CollectEventGuideModalController : public ScenarioEvent::ScenarioEventGuideModalController
{
public:
    using CollectEventGuideModalDataClass = ScenarioEventGuideModalDataClass;

    enum class Guide
    {
        ChangePartner,
        TouchGame
    };

    static Node Make();

    static std::vector<CollectEventGuideModalDataClass> PagesOf(const CollectEventGuide::MainInfo::GuideInfo& guide);

    /// What each opener does: reads the event's guide document and shows that guide; `closeEndAction` runs once it
    /// has closed, or at once when there is no document or the guide has no pages.
    Routine Open(Guide guide, std::string eventCd, Action closeEndAction);

protected:
    Package GuidePackage() const override;
    std::string GuideEventCd() const override;
    Routine LoadCommonImage(Common::ResourceDataRequest::PictureTarget target, std::string imageCd) const override;

private:
    Inject<Common::Events::CollectEventManager> collectEvents;
    Inject<PackageDataManager> packageData;
    Inject<ICommonUIManager> commonUI;
};

}

namespace App
{
using CommonUI::CollectEvent::CollectEventGuideModalController;
}
