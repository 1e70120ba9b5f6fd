#pragma once

#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Api/Response/CollectUser.h"
#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/Const/EventKind.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/SceneObject.h"

#include <optional>

// The dialogs that advertise a fever of a running event and lead to its home page. Each kind decides with `Check`
// whether a fever is due, and remembers with `SaveShowModalLog` when it was last shown, so that it rests six hours.
namespace App::CommonUI::PromoteFever
{

/// What was stored at the last showing of one kind.
struct FeverShowLog
{
    int lastShowTimestamp = -1;
    std::string feverCode;
    int feverEndTimestamp = -1;
};

/// Steps 5 and 6 of every `Check`: a new code, six hours of rest, or an item fever whose stored end has passed.
bool IsFeverDue(const std::string& feverCode, bool isItemFever, std::int64_t now, const FeverShowLog& log);

class PromoteFeverModalContentItem : public Component
{
public:
    Ref<RawImage> bannerImage;
    Ref<CommonButton> bannerImageButton;
    Ref<CommonText> limitText;
    Ref<CommonText> feverText;
    /// Hidden for the collect event, which has no such line.
    Ref<CommonText> epexegesisText;
};

/// One kind's dialog; the kinds differ in the records, the texts and the event home page that the banner opens.
class PromoteFeverModal : public Component
{
public:
    static constexpr int ReShowTime = 21600;

    Ref<PromoteFeverModalContentItem> baseContentObject;
    Ref<PromoteFeverModalContentItem> instantiatedContent;

protected:
    struct Showing
    {
        std::string title;
        std::string limitFormatKey;
        /// Empty for none.
        std::string epexegesisKey;
        std::string feverText;
        std::int64_t feverEndTime = 0;
        std::string eventCd;
        Package package = Package::TextureScenarioEvent;
        Action openEventPage;
    };

    Routine Setup(Showing showing, Action closeEndAction);

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
    Inject<PackageDataManager> packageDataManager;
};

class ScenarioEventPromoteFeverModalController : public PromoteFeverModal
{
public:
    using Fever = Api::EventMst::ScenarioEvent::Fever;

    static Node Make();
    static std::optional<Fever> Check(std::int64_t nowTimestamp, const Api::EventMst& eventMst,
                                      const Api::EventUserStatus& userStatus);
    /// No test of the period: the rookie manager has already chosen the event.
    static std::optional<Fever> CheckForRookie(std::int64_t nowTimestamp,
                                               const Api::EventMst::ScenarioEvent* rookieEvent,
                                               const Api::EventUserStatus& userStatus);
    static void SaveShowModalLog(const Fever& fever, std::int64_t timestamp, std::int64_t feverEndTimestamp,
                                 bool isScenarioEvent);

    void Show(Fever fever, Api::EventUserStatus userStatus, Action closeEndAction, EventKind eventKind);
};

class PartyEventPromoteFeverModalController : public PromoteFeverModal
{
public:
    using Fever = Api::PartyMst::PartyEvent::Fever;

    static Node Make();
    static std::optional<Fever> Check(std::int64_t nowTimestamp, const Api::PartyMst& partyMst,
                                      const Api::PartyUserStatus& userStatus);
    static void SaveShowModalLog(const Fever& fever, std::int64_t timestamp, std::int64_t feverEndTimestamp);

    void Show(Fever fever, Api::PartyUserStatus userStatus, Action closeEndAction);
};

class CollectEventPromoteFeverModalController : public PromoteFeverModal
{
public:
    using Fever = Api::CollectMst::CollectEvent::Fever;

    static Node Make();
    static std::optional<Fever> Check(std::int64_t nowTimestamp, const Api::CollectMst& collectMst,
                                      const Api::CollectUserStatus& userStatus);
    static void SaveShowModalLog(const Fever& fever, std::int64_t timestamp, std::int64_t feverEndTimestamp);

    void Show(Fever fever, Api::CollectUserStatus userStatus, Action closeEndAction);
};

}
