#pragma once

#include "App/Shop/Compliance/MinorDialogs.h"

namespace App::Shop::Compliance
{

/// The minors' consent gate in front of a purchase: the birth year and month once, the age for confirmation and, for
/// a player under 20, a guardian's consent. The outcome is kept for a version of the terms, so that the gate asks
/// again only once a higher version is passed.
class MinorsController : public Component
{
public:
    static constexpr char ErrorTitleKey[] = "MINOR_MODAL_TITLE_ERROR";
    static constexpr char ErrorContentKey[] = "MINOR_MODAL_10";

    static Node Make();

    /// Registered and agreed for that version of the terms.
    static bool IsAgreed(int eulaVersion);

    void SetData(int eulaVersion, DateTime currentDateTime, Action onAgreeCallback, Action onDeclineCallback);
    /// Calls the agree action only once the player agrees in this run; when nothing needs asking, neither.
    void Show();
    /// Without agreement for the version of `SetData`, a minor; otherwise by the stored birth month.
    bool IsMinor(DateTime currentDateTime) const;

    Ref<AgeRegistModalController> _ageRegist;
    Ref<AgeRegistPickerModalController> _ageRegistPicker;
    Ref<AgeConfModalController> _ageConf;
    Ref<MinorConfModalController> _minorConf;
    Ref<MinorConfErrorModalController> _minorErrorConf;

protected:
    void OnStart() override;

private:
    void Begin(DateTime birth);
    void OpenRegistration();
    void OnPicker(MinorData::ButtonType type);
    void OnRegistrationConfirmed();
    void OnRegistrationCancelled();
    void OnAgeConfirmed();
    void OnConsent();
    void ShowFutureError();
    void Agree();
    void Decline();

    Inject<LanguageManager> languageManager;
    Inject<TextModalController> errorModal;

    /// -1 until `SetData`: every stored state then counts as agreed.
    int _eulaVersion = -1;
    DateTime _currentDateTime;
    Action _onAgreeCallback;
    Action _onDeclineCallback;
    std::shared_ptr<MinorData> minorDialogData;
};

}

namespace App::Shop
{
using Compliance::MinorsController;
}
