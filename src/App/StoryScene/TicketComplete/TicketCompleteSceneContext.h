#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/Still.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Voice/HardCodeVoiceKind.h"
#include "App/StoryScene/StorySceneController.h"

namespace App::StoryScene
{

using Common::ResourceDataRequest::PictureTarget;
using Voice = Api::VoiceMst::Voice;
using Present = Api::PresentMst::Present;
using ItemData = Api::StoryCompleteTicket::ItemData;
using SpecialStory = Api::StorySpecialMst::SpecialStory;

/// What a completion is about. Its screen fills it in; it decides which packages are loaded.
struct TicketCompleteSummary
{
    static constexpr int NoChapter = -1;

    StoryKind storyKind = StoryKind::Normal;
    std::string ticketCode;
    std::string charaCode;
    std::string route;
    int chapterNo = NoChapter;

    bool isChapterEnd = false;
    bool isPremium = false;
    bool isPrologue = false;
    bool isEpilogue = false;
    bool isPov = false;
    bool isCard = false;
    bool isStoryEnd = false;
    bool isLetterMission = false;
    bool isCardMission = false;
    bool isGainedMaximumlly = false;
    bool isSelectingRoute = false;
    bool isEpilogueMission = false;
    bool gotStill = false;
    bool gotCard = false;
    bool gotLetter = false;
    bool gotPovStory = false;
    std::vector<std::string> missionCompleteRewards;
    bool isRouteAppealName = false;
    bool isBothRouteClear = false;
    std::vector<Api::CommuAddPoint> commuAddPointList;
};

/// `rewardPackages` hold the pictures of the items to be shown, and may name `None` or one package twice.
std::vector<Package> PackagesFor(const TicketCompleteSummary& summary, const std::vector<Package>& rewardPackages);

/// No header, and the footer without its background.
void ShowCompletionChrome();

/// The names, pictures and voices of a completion screen. It gives up what it loaded when the screen goes.
class TicketCompleteSceneContext : public Component, public TicketCompleteSummary
{
public:
    void SetController(Ref<StorySceneController> controller) { sceneController = std::move(controller); }
    void SetSummary(TicketCompleteSummary summary) { TicketCompleteSummary::operator=(std::move(summary)); }
    /// Before `Initialize`.
    void AddPackagesForReward(const Api::StoryCompleteTicket& result);
    /// Call it right after the screen's request, while the broker still holds those masters.
    RoutineHandle Initialize() { return StartRoutine(RunInitialize()); }
    bool IsReady() const { return isReady; }

    // A look-up finds nothing in a master that this kind of story does not take.

    static ItemData ItemOf(const Present& present);
    std::optional<std::string> GetItemName(const ItemData& item) const;
    std::optional<std::string> GetItemNameOfPresent(const Present& present) const
    {
        return GetItemName(ItemOf(present));
    }
    const Present* FindItemByPresentItemCode(std::string_view code) const;
    Package GetPresentPackage(std::string_view presentItemCode) const;
    std::optional<std::string> FindStillName(std::string_view stillCode) const;
    std::optional<std::string> FindCardName(std::string_view cardCode) const;
    const Api::LetterMst::Letter* FindLetter(std::string_view letterCode) const;
    const SpecialStory* FindSpecialStoryByTicketCode(std::string_view code) const;
    const Api::CharaMst::Chara* FindChara() const;
    std::optional<std::string> GetCharaName() const;
    std::optional<std::string> GetCharaFullName() const;
    const Api::MissionMst::Info* GetMissionInfo(std::string_view missionCode) const;
    /// The player's points as they are now, with no gains.
    Api::LovePoint GetLovePoint() const { return {.B = userStatus.love_p_b, .A = userStatus.love_p_a}; }

    template <class T>
    Ref<T> FindPackage() const
    {
        return packageDataManager->FindPackage<T>();
    }

    /// One picture, by a package's own loader. The target gets none when that package is not loaded.
    template <class T, class... Defaulted>
    Routine LoadImage(Routine (T::*loader)(PictureTarget, const std::string&, Defaulted...) const, std::string code,
                      PictureTarget target) const
    {
        // A tutorial dialog may be loading its own packages.
        while (packageDataManager->CurrentStatus() == PackageDataManager::Status::Busy)
            co_await NextFrame();
        if (const Ref<T> package = FindPackage<T>())
            co_await std::invoke(loader, *package, target, code, Defaulted{}...);
    }

    /// The target gets none for an unknown kind of item.
    Routine LoadPresentItemImage(ItemData item, PictureTarget target) const;
    Routine LoadCharaFaceImage(std::string code, PictureTarget target) const;

    /// Makes the voice's cue sheet ready too.
    std::optional<Voice> FindVoice(HardCodeVoiceKind kind, const std::string& code) const;
    void PlayVoice(const Voice& voice) const;
    void PlayVoice(const std::string& sheetName, std::string voiceCode, std::string_view soundName) const;

    Ref<StorySceneController> sceneController;
    // The shell has the other masters.
    std::optional<Api::PresentMst> presentMst;
    std::optional<Api::StillMst> stillMst;
    std::optional<Api::CardMst> cardMst;
    std::optional<Api::AvatarMst> avatarMst;
    std::optional<Api::ItemMst> itemMst;
    Api::UserStatus userStatus;

protected:
    void OnDestroyed() override;

private:
    Routine RunInitialize();
    void TakeMasters();
    std::vector<Package> RewardPackages() const;
    void RegisterCueSheet(const std::string& sheetName) const;

    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    bool isReady = false;
    std::vector<Package> packageList;
    std::vector<std::string> bonusItemTypeList;
};

}
