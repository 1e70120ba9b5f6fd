#pragma once

#include "App/Common/Api/Response/Tutorial.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "Engine/Core/Component.h"

namespace App::Common::Api
{
class ApiRequestManager;
}

namespace App::Common::Tutorial
{

enum class FirstTutorialType
{
    MyPageCard,
    StoryChoices,
    CompleteTicketParameter,
    CompleteTicketChapter,
    AvatarMission,
    ParameterMission,
    StoryListHisStory,
    StoryListLetter,
    AvatarTop,
    AvatarPrince,
    AvatarRoom,
    AvatarCloset,
    AvatarSell,
    Friend,
    GachaList,
    PresentBox,
    MyPageTakeover,
    Collection,
    CardSynthesis,
    ScenarioEventMinigame,
    StoryListCard,
    LikeList,
    FriendProfile,
    Commu,
    RookieEventMinigame,
    PartyEventMinigame,
    ArchiveEventMinigame,
    TicketSpeedUp,
    Advertisement,
    Review,
};

/// Knows which screens still owe the player their first-time explanation. The server keeps the list; what this device
/// has saved itself is cached, and not asked again.
///
/// End actions run on the manager, which outlives the screens: make them with `Bind` or `Guard`. A routine may await
/// the handle instead.
class TutorialFirstInfoManager : public Component
{
public:
    static TutorialFirstInfoManager& InstallBindings();

    static std::string KeyName(FirstTutorialType type);

    /// Read `IsWillShow` as soon as it has ended: the next check replaces it.
    RoutineHandle ShowCheck(FirstTutorialType type, Action onEnd = {});
    /// The same without a request, from the list that the broker already holds.
    RoutineHandle ShowCheckFirstTutorial(FirstTutorialType type, Action onEnd = {});
    /// Ends whether or not the server took it.
    RoutineHandle Save(FirstTutorialType type, Action onEnd = {});

    bool IsCheckEnd() const { return isCheckEnd; }
    bool IsWillShow() const { return isWillShow; }
    /// The answer of the last save that succeeded.
    const Api::TutorialSaveFirstUse& TutorialSaveFirstUse() const { return tutorialSaveFirstUse; }
    /// As of the last save that granted a present.
    const Api::UserStatus& UserStatus() const { return userStatus; }
    /// Null unless the last save granted a present for that type.
    const Api::TutorialSaveFirstUse::PresentInfo* GetPresentInfo(FirstTutorialType type) const;

    static bool IsExistPlayerPrefs(const std::string& keyName);
    static void SaveKeyName(FirstTutorialType type);
    static std::vector<std::string> LoadKeyName(const std::string& preferenceKey);

private:
    enum class Source
    {
        Server,
        Broker
    };

    Routine Check(FirstTutorialType type, Source source, Action onEnd);
    Routine SaveFirstUse(FirstTutorialType type, Action onEnd);

    Inject<Api::ApiRequestManager> apiRequestManager;
    bool isCheckEnd = false;
    bool isWillShow = false;
    Api::TutorialGetFirstUse tutorialGetFirstUse;
    Api::TutorialSaveFirstUse tutorialSaveFirstUse;
    Api::UserStatus userStatus;
};

}

namespace App
{
using Common::Tutorial::FirstTutorialType;
using Common::Tutorial::TutorialFirstInfoManager;
}
