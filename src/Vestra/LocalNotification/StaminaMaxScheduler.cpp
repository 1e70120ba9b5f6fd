/*
 * Turns the stamina time in a server response into a local notification. HookResponse picks the
 * responses that count, and SetSchedule then registers, cancels or leaves things alone. One fixed
 * id serves both registering and cancelling, so a reset addresses the notification that was set
 * here.
 */
#include "Vestra/LocalNotification/StaminaMaxScheduler.h"

#include "Engine/Core/Log.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/HTTPCommunication/Response.h"
#include "Vestra/LocalNotification/BindLocalNotification.h"

namespace Vestra::LocalNotification::StaminaMaxScheduler
{

namespace
{
constexpr int NotificationId = static_cast<int>(BindLocalNotification::NotificationOption::StaminaMax);
}

void SetSchedule(std::int64_t schedule)
{
    if (schedule > 0)
    {
        auto& language = CommonUI::LanguageManager::Instance();
        // Both texts are localized now, when the notification is registered, not when it appears.
        BindLocalNotification::RegisterLocalNotification(
            NotificationId, static_cast<int>(schedule), language.LocalizeText("LOCAL_NOTIFICATION_STAMINA_MAX_TITLE"),
            language.LocalizeText("LOCAL_NOTIFICATION_STAMINA_MAX_MESSAGE"));
        Log::Info("スタミナ全回復時間を{}秒後に設定しました", schedule);
    }
    else if (schedule == 0)
    {
        ResetSchedule();
        Log::Info("スタミナが全回復したのでスケジュールを破棄しました");
    }
}

void ResetSchedule()
{
    BindLocalNotification::CancelLocalNotification(NotificationId);
}

void HookResponse(const HTTPCommunication::Response& res)
{
    // A response that is skipped leaves the earlier schedule standing, so a failed call does not
    // cancel a pending notification.
    if (!res.IsMasterApi() && !res.IsInTutorial() && res.IsSucceded())
        SetSchedule(res.StaminaMaxSchedule());
}

}
