/*
 * Tells a player who has not entered the running collect event what a play would have gathered,
 * and offers to go there or put it off. SetupToShow fills the body, takes over the back key and
 * attaches the button handlers. Both buttons first run SaveCheck, which stores the time if the
 * player asked not to see the dialog again that day, and then Close, which gives the back key
 * back. IsToBeShown later reads that stored time.
 */
#include "App/CommonUI/CollectEvent/CollectEventNotEntryModalController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Utility/DateTimeUtil.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Preferences.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::CollectEvent
{

namespace
{

// The time is kept as text, as SaveCheck writes it, and is parsed back here.
std::optional<std::int64_t> StoredTime()
{
    auto& preferences = Resolve<Preferences>();
    if (!preferences.HasKey(CollectEventNotEntryModalController::TimeKey))
        return std::nullopt;
    return ParseLong(preferences.GetString(CollectEventNotEntryModalController::TimeKey));
}

}

bool CollectEventNotEntryModalController::IsToBeShown(std::int64_t nowTime)
{
    // The key is tested first, so IsChangeDate runs only when something is stored.
    return !Resolve<Preferences>().HasKey(TimeKey) || IsChangeDate(nowTime);
}

bool CollectEventNotEntryModalController::IsChangeDate(std::int64_t nowTime)
{
    using Vestra::Utilities::UnixTime::FromUnixTime;
    // Without a usable stored time, 0 is taken: the start of 1970, a different day from any
    // present one.
    return Common::Utility::DateTimeUtil::IsChangeDate(FromUnixTime(nowTime), FromUnixTime(StoredTime().value_or(0)),
                                                       DayChangeTime);
}

void CollectEventNotEntryModalController::SetupToShow(int totalCount, int nowCount, Action callback)
{
    commonUIManager->InputNG();
    // There may be no current event; the unit is then empty and the ordinary title is used.
    const auto& event = collectEventManager->collectEvent;
    const std::string unit = event ? event->unit : std::string();
    const bool isVote = event && event->EventType() == Common::Api::CollectMst::CollectEvent::PlayEventType::Vote;

    commonModalController->SetupBegin(
        ButtonLayout::None, languageManager->LocalizeText(isVote ? LocalizeKey::VoteTitle : LocalizeKey::Title));
    // The texts and handlers below go to this returned body, which is the one on display, not to
    // the template.
    instantiateContent = commonModalController->SetupViewContent(ModalSize::Middle, modalContent);
    instantiateContent->totalCountText->SetText(languageManager->Format(LocalizeKey::Format, totalCount) + unit);
    instantiateContent->nowCountText->SetText(languageManager->Format(LocalizeKey::Format, nowCount) + unit);

    // Saved before it is replaced; in the other order Close would restore this dialog's own
    // handler. While the dialog is open, the back key acts as the negative button.
    previousBackKeyEvent = vestraAppManager->GetBackKeyEvent();
    vestraAppManager->SetBackKeyEvent(Bind(this, &CollectEventNotEntryModalController::OnClickNegativeButton));
    cancelCallback = std::move(callback);
    instantiateContent->negativeButton->onClick.Add(
        Bind(this, &CollectEventNotEntryModalController::OnClickNegativeButton));
    instantiateContent->positiveButton->onClick.Add(
        Bind(this, &CollectEventNotEntryModalController::OnClickPositiveButton));
    // A click only flips the selection. Nothing is stored until one of the two buttons, or the
    // back key, runs SaveCheck.
    instantiateContent->noDisplayButton->onClick.Add(Guard(this, [this] {
        const auto& toggle = instantiateContent->noDisplayButton;
        toggle->SetIsSelected(!toggle->IsSelected());
    }));
    commonModalController->Show();
}

// Both buttons close through here, so the earlier back key handler is in place again before the
// frame starts to close.
void CollectEventNotEntryModalController::Close(Action action)
{
    vestraAppManager->SetBackKeyEvent(previousBackKeyEvent);
    commonModalController->Close(std::move(action));
}

void CollectEventNotEntryModalController::OnClickNegativeButton()
{
    // Reads the toggle from the displayed body, so it runs before closing begins.
    SaveCheck();
    Close(Guard(this, [this] { Invoke(cancelCallback); }));
}

void CollectEventNotEntryModalController::OnClickPositiveButton()
{
    SaveCheck();
    const auto& event = collectEventManager->collectEvent;
    // Copied out so that the closing action depends on neither this controller nor the event
    // object. The cancel callback is not run on this path.
    const std::string eventCd = event ? event->event_cd : std::string();
    Close([eventCd] { Navigation::CollectEventMypage::ChangeScene(eventCd); });
}

void CollectEventNotEntryModalController::SaveCheck()
{
    // An unselected toggle leaves an earlier stored time as it was. The null check covers a call
    // before SetupToShow has made a body.
    if (!instantiateContent || !instantiateContent->noDisplayButton->IsSelected())
        return;
    auto& preferences = Resolve<Preferences>();
    // A timestamp of 86400 is stored as "86400", the form StoredTime parses.
    preferences.SetString(TimeKey, std::to_string(apiRequestManager->Timestamp()));
    preferences.Save();
}

}
