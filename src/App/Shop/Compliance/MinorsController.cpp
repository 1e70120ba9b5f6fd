/*
 * Runs the consent gate as a chain of dialogs that ends in the agree or the decline action.
 * SetData comes first, then Show, which decides from the stored registration and agreement whether
 * to ask for the birth month, ask only for consent, agree at once or do nothing. Handlers close
 * their dialog and pass the next step as its close action. One MinorData, made in Begin, carries
 * the birth values through the dialogs of a run.
 */
#include "App/Shop/Compliance/MinorsController.h"

#include "App/Common/UI/UI.h"
#include "App/Common/User/MinorsPrefs.h"
#include "App/Shop/Compliance/AgeRules.h"

namespace App::Shop::Compliance
{

namespace Rules = Utils::Utilities;
namespace Prefs = Common::User::MinorsPrefs;

bool MinorsController::IsAgreed(int eulaVersion)
{
    return Prefs::IsAgeRegist(eulaVersion) && Prefs::IsMinorAgreed(eulaVersion);
}

// Sets the paths between the dialogs. Cancelling the age confirmation leads back to registration,
// while refusing consent leads to the error dialog, and closing that one declines.
void MinorsController::OnStart()
{
    _ageRegist->onPicker = Bind(this, &MinorsController::OnPicker);
    _ageRegist->onConfirm = Bind(this, &MinorsController::OnRegistrationConfirmed);
    _ageRegist->onCancel = Bind(this, &MinorsController::OnRegistrationCancelled);
    // The picker's Close does nothing, so registration is reopened directly from the choice.
    _ageRegistPicker->onChosen = Bind(this, &MinorsController::OpenRegistration);
    _ageConf->onConfirm = Bind(this, &MinorsController::OnAgeConfirmed);
    _ageConf->onCancel = Guard(this, [this] { _ageConf->Close(Bind(this, &MinorsController::OpenRegistration)); });
    _minorConf->onConsent = Bind(this, &MinorsController::OnConsent);
    _minorConf->onRefuse = Guard(this, [this] { _minorConf->Close(Bind(_minorErrorConf.Get(), &AbstractView::Show)); });
    _minorErrorConf->onClose = Guard(this, [this] { _minorErrorConf->Close(Bind(this, &MinorsController::Decline)); });
}

// Only stores the values. Show takes the terms version and the date from here, so this has to be
// called before it.
void MinorsController::SetData(int eulaVersion, DateTime currentDateTime, Action onAgreeCallback,
                               Action onDeclineCallback)
{
    _eulaVersion = eulaVersion;
    _currentDateTime = currentDateTime;
    _onAgreeCallback = std::move(onAgreeCallback);
    _onDeclineCallback = std::move(onDeclineCallback);
}

bool MinorsController::IsMinor(DateTime currentDateTime) const
{
    // Without an agreement the stored birth month is not consulted at all.
    if (!IsAgreed(_eulaVersion))
        return true;
    return Rules::IsMinor(Prefs::GetBirthYear(), Prefs::GetBirthMonth(), currentDateTime);
}

void MinorsController::Show()
{
    const int year = Prefs::GetBirthYear();
    const int month = Prefs::GetBirthMonth();
    // A registration that cannot be read is asked for again.
    const bool isReadable = year >= 1 && month >= 1 && month <= 12;
    // Readability matters only while the agreement is missing, since just that path builds a date
    // from the stored year and month below.
    if (!Prefs::IsAgeRegist(_eulaVersion) || (!Prefs::IsMinorAgreed(_eulaVersion) && !isReadable))
    {
        // The current date stands in as the birth date until the player picks one.
        Begin(_currentDateTime);
        return OpenRegistration();
    }
    if (Prefs::IsMinorAgreed(_eulaVersion))
        return;

    // Day 1 is enough, as the age check below takes only the year and month. The data must exist
    // before the consent dialog or the save uses it.
    Begin(DateTime(year, month, 1));
    if (Rules::IsMinor(year, month, _currentDateTime))
        return _minorConf->Show();
    // Registered as a minor, and of age since: the agreement is the player's own now.
    Prefs::SaveMinorAgreement(*minorDialogData);
    // No dialog is open on this path, so the agree action is called straight from Show.
    Agree();
}

// Makes new data for the run and gives it to all five dialogs. A dialog left out of the list would
// go on using the data of an earlier run, or none.
void MinorsController::Begin(DateTime birth)
{
    minorDialogData = std::make_shared<MinorData>(_currentDateTime, birth, _eulaVersion);
    for (const Ref<AbstractView>& view :
         std::initializer_list<Ref<AbstractView>>{_ageRegist, _ageRegistPicker, _ageConf, _minorConf, _minorErrorConf})
        view->_minorDialogData = minorDialogData;
}

void MinorsController::OpenRegistration()
{
    _ageRegist->Show();
}

void MinorsController::OnPicker(MinorData::ButtonType type)
{
    MinorData& data = *minorDialogData;
    data.SetBirthDateTime(data.GetBirthYear(), data.GetBirthMonth());
    // Set before the picker opens, because its Show chooses the year or month list by this value.
    data.buttonType = type;
    _ageRegist->Close(Guard(this, [this] {
        _ageRegistPicker->Setup();
        _ageRegistPicker->Show();
    }));
}

void MinorsController::OnRegistrationConfirmed()
{
    MinorData& data = *minorDialogData;
    // The picker offers all twelve months even for the current year, so a later month can be
    // chosen. It is refused here by the device's local clock, not by the date from SetData.
    if (Rules::IsFuture(data.GetBirthYear(), data.GetBirthMonth(), Rules::LocalNow()))
        return _ageRegist->Close(Bind(this, &MinorsController::ShowFutureError));
    // Also covers a player who confirms without opening the picker. It must come before the next
    // dialog, which computes the age from birthDateTime.
    data.SetBirthDateTime(data.GetBirthYear(), data.GetBirthMonth());
    _ageRegist->Close(Bind(_ageConf.Get(), &AbstractView::Show));
}

void MinorsController::OnRegistrationCancelled()
{
    MinorData& data = *minorDialogData;
    data.SetBirthDateTime(data.GetBirthYear(), data.GetBirthMonth());
    _ageRegist->Close(Bind(this, &MinorsController::Decline));
}

void MinorsController::ShowFutureError()
{
    // The run's data is kept, so registration reopens with the year and month that were refused.
    errorModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(ErrorTitleKey),
                            languageManager->LocalizeText(ErrorContentKey),
                            Bind(this, &MinorsController::OpenRegistration));
}

void MinorsController::OnAgeConfirmed()
{
    const MinorData& data = *minorDialogData;
    // The birth month is saved before consent is known. The agreement is saved below only for an
    // adult; a minor's waits for OnConsent.
    Prefs::SaveBirthYearAndDay(data);
    if (Rules::IsMinor(data.GetBirthYear(), data.GetBirthMonth(), data.currentDateTime))
        return _ageConf->Close(Bind(_minorConf.Get(), &AbstractView::Show));
    Prefs::SaveMinorAgreement(data);
    _ageConf->Close(Bind(this, &MinorsController::Agree));
}

// This can be reached directly from Show, without OnAgeConfirmed in the same run, so the birth
// month is saved here too. Both saves come before the close, and so before the agree action.
void MinorsController::OnConsent()
{
    Prefs::SaveBirthYearAndDay(*minorDialogData);
    Prefs::SaveMinorAgreement(*minorDialogData);
    _minorConf->Close(Bind(this, &MinorsController::Agree));
}

void MinorsController::Agree()
{
    Invoke(_onAgreeCallback);
}

void MinorsController::Decline()
{
    Invoke(_onDeclineCallback);
}

}
