/*
 * Leads a new player from a name to the prologue. The entry dialog's button has the name checked
 * here and then by the server; success opens the confirmation, which leads back to the entry or on
 * to the start dialog. The button handlers act in one value of currentStatus and change it at
 * once, so a second press finds another status and does nothing. registeredName carries the
 * accepted name to the later dialogs.
 */
#include "App/NameEntry/NameEntrySceneController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Navigation.h"
#include "App/Navigation/Story.h"
#include "App/Navigation/Title.h"
#include "Engine/Data/Unicode.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::NameEntry
{

std::optional<std::string_view> FindNameCaution(std::string_view name)
{
    constexpr std::size_t MaxUtf16Bytes = 13;

    const std::u32string characters = Unicode::ToUtf32(name);
    // Characters above 0xFFFF need two UTF-16 units. Refusing them first lets the size check below
    // count one unit for each character.
    if (std::ranges::any_of(characters, [](char32_t character) { return character > 0xFFFF; }))
        return "NAME_ENTRY_NICKNAME_CAUTION1";
    // Six characters make 12 bytes and pass; seven make 14 and fail. An empty name fails as well,
    // since all_of is true for an empty range.
    if (characters.size() * sizeof(char16_t) > MaxUtf16Bytes || std::ranges::all_of(characters, Unicode::IsWhiteSpace))
        return "NAME_ENTRY_NICKNAME_CAUTION2";
    return std::nullopt;
}

Routine NameEntrySceneController::Initialize()
{
    co_await appSceneManager->UnloadScenes();

    commonUIManager->HideHeaderFooter();
    SetNameEntryModal(std::nullopt);
    currentStatus = Status::FadeIn;
    vestraAppManager->UnavailableBackKey();
    // Until the fade ends the status stays FadeIn, so SubmitName ignores the button.
    commonUIManager->FadeIn(Guard(this, [this] {
        commonUIManager->InputOK();
        currentStatus = Status::NameEntry;
    }));
    systemSoundManager->PlayBgm(BgmSoundCd::DownLoading);
}

void NameEntrySceneController::SetNameEntryModal(const std::optional<std::string>& name)
{
    nameEntry->Show(name, Bind(this, &NameEntrySceneController::SubmitName));
}

void NameEntrySceneController::SubmitName()
{
    if (currentStatus != Status::NameEntry)
        return;
    currentStatus = Status::ConfirmName;
    commonUIManager->InputNG();

    if (const auto caution = FindNameCaution(nameEntry->GetPlayerName()))
        Reject(languageManager->LocalizeText(*caution));
    else
        StartRoutine(SaveName(nameEntry->GetPlayerName()));
}

void NameEntrySceneController::Reject(const std::string& reason)
{
    nameEntry->SetErrorText(reason);
    commonUIManager->InputOK();
    currentStatus = Status::NameEntry;
}

// Takes the name by value because the coroutine uses it again after the await, when the caller's
// string may be gone.
Routine NameEntrySceneController::SaveName(std::string name)
{
    Api::UserSaveNameRequest request;
    co_await request.Request(name);

    // A recoverable failure returns to the entry dialog with the request's message; any other one
    // leads to the title scene.
    if (request.IsSucceeded())
        nameEntry->Close(Bind(this, &NameEntrySceneController::SetConfirmNameModal, name));
    else if (request.IsRecoverable())
        Reject(request.ErrorMessage());
    else
        appSceneManager->AdditiveScene(SceneConst::Name::TitleScene, false);
}

void NameEntrySceneController::SetConfirmNameModal(const std::string& name)
{
    registeredName = name;
    confirmName->Show(name, Bind(this, &NameEntrySceneController::StartGame),
                      Bind(this, &NameEntrySceneController::ChangeName));
}

void NameEntrySceneController::ChangeName()
{
    if (currentStatus != Status::ConfirmName)
        return;
    currentStatus = Status::NameEntry;
    // Passing the registered name makes the field show it again instead of the proposed one.
    confirmName->Close(Bind(this, &NameEntrySceneController::SetNameEntryModal, registeredName));
}

void NameEntrySceneController::StartGame()
{
    if (currentStatus != Status::ConfirmName)
        return;
    currentStatus = Status::NameEntryEnd;
    AdUtility::TrackSetNickName();
    AdUtility::TrackTutorialBegin();
    Vestra::User::UserConfig::SetPlayerName(registeredName);
    confirmName->Close(Bind(this, &NameEntrySceneController::SetStartStoryModal));
}

void NameEntrySceneController::SetStartStoryModal()
{
    startStory->Show(registeredName, Bind(this, &NameEntrySceneController::StartPrologueStory));
}

Routine NameEntrySceneController::StartPrologueStory()
{
    if (currentStatus != Status::NameEntryEnd)
        co_return;
    currentStatus = Status::FadeOut;
    vestraAppManager->UnavailableBackKey();
    startStory->Close();
    commonUIManager->InputNG();
    co_await commonUIManager->FadeOutAndWait();

    currentStatus = Status::End;
    // If the prologue scene is not available, the player returns to the title.
    if (Navigation::CheckAvailable(SceneConst::Name::PrologueStoryScene))
        Navigation::PrologueStory::ChangeScene();
    else
        Navigation::Title::Return();
}

}
