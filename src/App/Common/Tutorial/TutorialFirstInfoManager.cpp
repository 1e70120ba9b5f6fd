/*
 * Decides whether a first-time explanation is still owed, and records the ones that have been
 * shown. Both kinds of check run through `Check`, which looks at the names saved on the device
 * before it turns to the server's list. `SaveFirstUse` reports a name to the server and, once
 * accepted, adds it to the device's names, which lets later checks end without a request. Results
 * stay in members shared by all calls, so each check or successful save overwrites the one before.
 */
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/TutorialRequests.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Strings.h"
#include "Vestra/User/PreferenceAccess.h"
#include "Vestra/User/UserConfig.h"

namespace App::Common::Tutorial
{

namespace
{

namespace PreferenceAccess = Vestra::User::PreferenceAccess;
using Vestra::User::UserConfig::UCFirstTutorialKeyNameList;

/// By `FirstTutorialType`.
constexpr std::array KeyNames = {
    "mypageCardFlg",
    "storyChoicesFlg",
    "completeTicketParameterFlg",
    "completeTicketChapterFlg",
    "avatarMissionFlg",
    "parameterMissionFlg",
    "storyListHisStoryFlg",
    "storyListLetterFlg",
    "avatarTopFlg",
    "avatarPrinceFlg",
    "avatarRoomFlg",
    "avatarClosetFlg",
    "avatarSellFlg",
    "friendFlg",
    "gachaListFlg",
    "presentboxFlg",
    "mypageTakeoverFlg",
    "collectionFlg",
    "cardSynthesisFlg",
    "scenarioEventMinigameFlg",
    "storyListCardFlg",
    "likeListFlg",
    "friendProfileFlg",
    "commuFlg",
    "rookieEventMinigameFlg",
    "partyEventMinigameFlg",
    "archiveEventMinigameFlg",
    "ticketSpeedUpFlg",
    "advertisementFlg",
    "reviewFlg",
};
// Holds while `Review` is the last type: its value 29 plus 1 matches the 30 names. Only the count
// is compared, so a new name must be put at the same position as its type.
static_assert(KeyNames.size() == static_cast<std::size_t>(FirstTutorialType::Review) + 1);

/// The server may bring these back, so it is asked every time.
constexpr std::array IgnoreSavePrefsKeyTypes = {FirstTutorialType::MyPageTakeover};

template <class Range, class Value>
bool Contains(const Range& range, const Value& value)
{
    return std::ranges::find(range, value) != std::ranges::end(range);
}

}

TutorialFirstInfoManager& TutorialFirstInfoManager::InstallBindings()
{
    return Install<TutorialFirstInfoManager>("TutorialFirstInfoManager");
}

std::string TutorialFirstInfoManager::KeyName(FirstTutorialType type)
{
    return KeyNames.at(static_cast<std::size_t>(type));
}

RoutineHandle TutorialFirstInfoManager::ShowCheck(FirstTutorialType type, Action onEnd)
{
    return StartRoutine(Check(type, Source::Server, std::move(onEnd)));
}

RoutineHandle TutorialFirstInfoManager::ShowCheckFirstTutorial(FirstTutorialType type, Action onEnd)
{
    return StartRoutine(Check(type, Source::Broker, std::move(onEnd)));
}

RoutineHandle TutorialFirstInfoManager::Save(FirstTutorialType type, Action onEnd)
{
    return StartRoutine(SaveFirstUse(type, std::move(onEnd)));
}

Routine TutorialFirstInfoManager::Check(FirstTutorialType type, Source source, Action onEnd)
{
    const std::string keyName = KeyName(type);
    // Reset together, so that `IsCheckEnd` cannot pair with the result of an earlier check.
    isCheckEnd = false;
    isWillShow = false;

    // A name saved on the device means that the explanation has been seen: the check ends with
    // `isWillShow` false. The types in the ignore list go on to the lookup even then.
    if (Contains(IgnoreSavePrefsKeyTypes, type) || !IsExistPlayerPrefs(keyName))
    {
        Api::TutorialGetFirstUseRequest request;
        if (source == Source::Server)
            co_await request.Request();

        // With `Source::Broker` nothing was sent, so the held list is taken as it is. After a
        // failed server request that list is not used, as it may be from an earlier answer.
        const auto answer = source == Source::Broker || request.IsSucceeded()
                                ? apiRequestManager->GetUserClassData<Api::TutorialGetFirstUse>()
                                : std::nullopt;
        if (answer)
            tutorialGetFirstUse = *answer;
        // The list names what has been seen. If it holds only `friendFlg`, `GachaList` gives true
        // and `Friend` false; without an answer nothing is shown.
        isWillShow = answer && !Contains(tutorialGetFirstUse.key_name_list, keyName);
    }
    isCheckEnd = true;
    Invoke(onEnd);
}

Routine TutorialFirstInfoManager::SaveFirstUse(FirstTutorialType type, Action onEnd)
{
    Api::TutorialSaveFirstUseRequest request;
    co_await request.Request(KeyName(type));
    // The device learns the name only after the server has accepted it. Saved earlier, it would
    // stop later checks from asking, although the server still lacks the name.
    if (request.IsSucceeded())
    {
        tutorialSaveFirstUse = apiRequestManager->Get<Api::TutorialSaveFirstUse>();
        if (!tutorialSaveFirstUse.present_list.empty())
            userStatus = apiRequestManager->Get<Api::UserStatus>();
        SaveKeyName(type);
    }
    Invoke(onEnd);
}

const Api::TutorialSaveFirstUse::PresentInfo* TutorialFirstInfoManager::GetPresentInfo(FirstTutorialType type) const
{
    // The result points into the stored answer, so it must not be kept across the next successful
    // save, which replaces that answer.
    const auto& presents = tutorialSaveFirstUse.present_list;
    const auto found = std::ranges::find(presents, KeyName(type), &Api::TutorialSaveFirstUse::PresentInfo::key);
    return found == presents.end() ? nullptr : &*found;
}

bool TutorialFirstInfoManager::IsExistPlayerPrefs(const std::string& keyName)
{
    return Contains(LoadKeyName(UCFirstTutorialKeyNameList), keyName);
}

void TutorialFirstInfoManager::SaveKeyName(FirstTutorialType type)
{
    std::vector<std::string> names = LoadKeyName(UCFirstTutorialKeyNameList);
    if (Contains(IgnoreSavePrefsKeyTypes, type) || Contains(names, KeyName(type)))
        return;
    names.push_back(KeyName(type));
    PreferenceAccess::SaveValue(UCFirstTutorialKeyNameList, Strings::Join(names, ","));
}

std::vector<std::string> TutorialFirstInfoManager::LoadKeyName(const std::string& preferenceKey)
{
    // Reverses the join in `SaveKeyName`: `friendFlg,commuFlg` gives two names, and empty parts
    // are dropped. A key name must therefore hold no comma.
    return Strings::Split(PreferenceAccess::GetValue(preferenceKey, ""), ",", Strings::Empty::Drop);
}

}
