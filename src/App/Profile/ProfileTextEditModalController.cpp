#include "App/Profile/ProfileTextEditModalController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Profile/ProfileRules.h"
#include "Engine/UI/InputField.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/UnicodeUtil.h"

namespace App::Profile::MyProfile
{

namespace
{
constexpr const char* OkButton = "CONFIRM";
constexpr const char* YesButton = "YES";
constexpr const char* CancelButton = "NO";
}

// The shared flow

void ProfileTextEditModalController::Show(std::string showText, std::string showErrorMessage)
{
    text = std::move(showText);
    errorMessage = std::move(showErrorMessage);
    ShowInput();
}

void ProfileTextEditModalController::ShowInput()
{
    const Keys& keys = GetKeys();
    commonModalController->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(keys.title));
    commonModalController->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(CancelButton));
    commonModalController->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(OkButton),
                                               Bind(this, &ProfileTextEditModalController::OnConfirmButton));
    instantiatedContent = commonModalController->SetupViewContent(keys.inputSize, baseContentObject);
    instantiatedContent->input->SetText(text);
    instantiatedContent->caution->SetText(errorMessage);
    instantiatedContent->caution->Owner()->SetActive(!errorMessage.empty());
    OnInputShown(*instantiatedContent);
    currentStatus = Status::Input;
    commonModalController->Show({.isFit = keys.isFitInput});
}

void ProfileTextEditModalController::OnConfirmButton()
{
    if (currentStatus != Status::Input)
        return;
    text = instantiatedContent->input->GetText();
    commonModalController->Close(Guard(this, [this] {
        if (const std::optional<std::string> caution = Check(text))
            return ShowErrorModal(languageManager->LocalizeText(*caution));
        currentStatus = Status::Confirm;
        commonModalController->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(GetKeys().confirmTitle));
        commonModalController->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(CancelButton),
                                                   Bind(this, &ProfileTextEditModalController::OnCancelButton));
        commonModalController->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(YesButton),
                                                   Bind(this, &ProfileTextEditModalController::OnSaveButton));
        commonModalController->SetupViewContent(ModalSize::Middle, baseConfirmContentObject)->post->SetText(text);
        commonModalController->Show();
    }));
}

void ProfileTextEditModalController::OnCancelButton()
{
    if (currentStatus == Status::Confirm)
        commonModalController->Close(Guard(this, [this] { ShowInput(); }));
}

void ProfileTextEditModalController::OnSaveButton()
{
    if (currentStatus == Status::Confirm)
        StartRoutine(Save());
}

Routine ProfileTextEditModalController::Save()
{
    currentStatus = Status::Send;
    commonUIManager->InputNG();
    SaveCall call = StartSave(text);
    co_await std::move(call.routine);
    if (call.request.IsSucceeded())
    {
        OnSaved(text);
        commonModalController->Close(Guard(this, [this] { ShowComplete(); }));
    }
    else if (call.request.IsRecoverable())
    {
        currentStatus = Status::Error;
        commonUIManager->InputOK();
        const std::string message = call.request.ErrorMessage();
        commonModalController->Close(Guard(this, [this, message] { ShowErrorModal(message); }));
    }
    else
    {
        currentStatus = Status::Error;
        commonUIManager->FadeOut();
    }
}

void ProfileTextEditModalController::ShowComplete()
{
    currentStatus = Status::SendEnd;
    commonModalController->SetupBegin(
        ButtonLayout::None, languageManager->LocalizeText(GetKeys().finishTitle),
        {.showCloseButton = true, .closeEndAction = Guard(this, [this] { Invoke(finishCloseAction, text); })});
    commonModalController->SetupViewContent(ModalSize::Middle, baseFinishContentObject)->post->SetText(text);
    commonModalController->Show();
    commonUIManager->InputOK();
}

void ProfileTextEditModalController::ShowErrorModal(const std::string& message)
{
    currentStatus = Status::Error;
    errorMessage = message;
    textModalController->ShowMessage(ModalSize::Small, languageManager->LocalizeText(GetKeys().errorTitle), message,
                                     Guard(this, [this] { ShowInput(); }));
}

// The nickname

const ProfileTextEditModalController::Keys& NicknameEditModalController::GetKeys() const
{
    static constexpr Keys keys{LocalizeKey::Title,      LocalizeKey::ConfirmTitle, LocalizeKey::FinishTitle,
                               LocalizeKey::ErrorTitle, ModalSize::Large,          true};
    return keys;
}

std::optional<std::string> NicknameEditModalController::Check(std::string& nickname) const
{
    const auto fault = ProfileRules::CheckNickname(nickname);
    if (!fault)
        return std::nullopt;
    if (*fault == ProfileRules::NicknameFault::Length)
        return LocalizeKey::Caution2;
    // The input opens again empty.
    nickname.clear();
    return LocalizeKey::Caution1;
}

ProfileTextEditModalController::SaveCall NicknameEditModalController::StartSave(const std::string& nickname) const
{
    Api::UserSaveNameRequest request;
    Routine routine = request.Request(nickname);
    return {request, std::move(routine)};
}

void NicknameEditModalController::OnSaved(const std::string& nickname)
{
    Vestra::User::UserConfig::SetPlayerName(nickname);
    Common::Advertising::AdUtility::TrackSetNickName();
}

void NicknameEditModalController::OnInputShown(TextEditModalContentItem& content)
{
    shownContent = &content;
    if (content.defaultButton)
        content.defaultButton->onClick.Add(Bind(this, &NicknameEditModalController::OnDefaultButton));
}

void NicknameEditModalController::OnDefaultButton()
{
    if (CurrentStatus() == Status::Input && shownContent)
        shownContent->input->SetText(languageManager->LocalizeText(LocalizeKey::NameEntryDefaultPlayerName));
}

// The self-introduction

const ProfileTextEditModalController::Keys& SelfIntroEditModalController::GetKeys() const
{
    static constexpr Keys keys{LocalizeKey::Title, LocalizeKey::ConfirmTitle, LocalizeKey::FinishTitle,
                               LocalizeKey::ErrorTitle};
    return keys;
}

std::optional<std::string> SelfIntroEditModalController::Check(std::string& selfIntro) const
{
    if (ProfileRules::IsValidSelfIntro(selfIntro))
        return std::nullopt;
    return LocalizeKey::Caution;
}

ProfileTextEditModalController::SaveCall SelfIntroEditModalController::StartSave(const std::string& selfIntro) const
{
    Api::UserSaveIntroductionRequest request;
    Routine routine = request.Request(selfIntro);
    return {request, std::move(routine)};
}

void SelfIntroEditModalController::OnInputShown(TextEditModalContentItem& content)
{
    const Ref<InputField> input = content.input;
    input->valueChanged.Add(Guard(this, [input](const std::string& value) {
        if (value.find(' ') != std::string::npos)
            input->SetText(Vestra::Utilities::UnicodeUtil::ReplaceSpToNbsp(value));
    }));
}

}
