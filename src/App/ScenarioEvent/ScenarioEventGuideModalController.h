#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/ScenarioEvent/ScenarioEventGuide.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::Events
{
class CommonEventManager;
}

namespace App::ScenarioEvent
{

/// One page: a picture and the text under it.
class ScenarioEventGuideModalContent : public Component
{
public:
    Ref<RawImage> Image;
    Ref<CommonText> Text;
};

class ScenarioEventGuideModalParentContent : public Component
{
public:
    /// Where the pages go.
    Ref<SceneObject> Parent;
};

/// An event's guide as pages that one button steps through; the last page's button closes it. A kind of event whose
/// guide lies in a package of its own derives from it.
class ScenarioEventGuideModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char Next[] = "TUTORIAL_GO_TO_NEXT";
        static constexpr char Close[] = "MENU_CLOSE";
    };

    struct ScenarioEventGuideModalDataClass
    {
        ScenarioEventGuideModalDataClass(std::string cd, std::string text, bool common)
            : Cd(std::move(cd)), Text(std::move(text)), Common(common)
        {
        }

        std::string Cd;
        std::string Text;
        bool Common = false;
    };

    /// Which of the event's guides an opener shows.
    enum class Guide
    {
        EventDescription,
        LoveMission,
        Minigame
    };

    static Node Make();
    /// What `Make` builds, for the kinds that derive.
    static Node Layout(ScenarioEventGuideModalController& c);

    /// The pages of a guide, in order.
    static std::vector<ScenarioEventGuideModalDataClass> PagesOf(const ScenarioEventGuide::MainInfo::GuideInfo& guide);

    /// What every opener does: reads the current event's guide document and shows that guide, with the title of
    /// `titleOf`; `afterClose` runs once it has closed, or at once when the event has no such guide.
    Routine Open(Guide guide, Guide titleOf, Action afterClose);

    /// Without pages there is no dialog, and `closeAction` runs at once.
    Routine SetupToShow(std::vector<ScenarioEventGuideModalDataClass> guideInfo, std::string title, std::string eventCd,
                        Action closeAction);
    void Close(Action action = {});

    int PageNum() const { return pageNum; }
    int MaxPageNum() const { return maxPageNum; }

    Ref<ScenarioEventGuideModalContent> scenarioEventGuideModalContent;
    Ref<ScenarioEventGuideModalParentContent> modalContent;

protected:
    /// The package that holds the current event's guide, and that event.
    virtual Package GuidePackage() const;
    virtual std::string GuideEventCd() const;
    /// A picture that all events of the kind share.
    virtual Routine LoadCommonImage(Common::ResourceDataRequest::PictureTarget target, std::string imageCd) const;

private:
    void Paging(Action closeAction);
    void SetUpButton(bool isLast, Action closeAction, bool isPlaySe);

    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<CommonModalController> frame;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<Common::Events::CommonEventManager> events;
    std::vector<Ref<ScenarioEventGuideModalContent>> contentList;
    int pageNum = 0;
    int maxPageNum = 0;
    std::vector<Package> usePackageList;
};

}
