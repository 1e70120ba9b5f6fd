#pragma once

#include "App/NameEntry/NameEntryModals.h"

namespace App::NameEntry
{

/// The string key of the reason to reject a name; none when it may go to the server.
std::optional<std::string_view> FindNameCaution(std::string_view name);

/// A new player chooses a name, confirms it and starts the prologue.
class NameEntrySceneController : public Component
{
public:
    enum class Status
    {
        Init,
        FadeIn,
        NameEntry,
        ConfirmName,
        NameEntryEnd,
        FadeOut,
        End
    };

    Ref<NameEntryModalController> nameEntry;
    Ref<ConfirmNameModalController> confirmName;
    Ref<StartStoryModalController> startStory;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void SetNameEntryModal(const std::optional<std::string>& name);
    void SubmitName();
    void Reject(const std::string& reason);
    Routine SaveName(std::string name);
    void SetConfirmNameModal(const std::string& name);
    void ChangeName();
    void StartGame();
    void SetStartStoryModal();
    Routine StartPrologueStory();

    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<VestraAppManager> vestraAppManager;

    Status currentStatus = Status::Init;
    /// The name that the server has taken.
    std::string registeredName;
};

Node NameEntryLayout(NameEntrySceneController& c);

}
