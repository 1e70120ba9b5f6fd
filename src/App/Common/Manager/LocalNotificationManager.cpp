/*
 * Schedules local reminders when the app pauses or quits and withdraws them when it resumes. The
 * four absence reminders come from one table, which both the setting and the cancelling walk, so
 * the two stay in step. Their message depends on the selected character, whose code arrives
 * through the observer interface and is kept until the next pause. The tutorial reminder has its
 * own id outside the table, so pausing and resuming leave it alone.
 */
#include "App/Common/Manager/LocalNotificationManager.h"

#include "App/Common/Api/Response/Chara.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Application.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/LocalNotification/BindLocalNotification.h"

namespace App::Common::Manager
{

namespace
{

using namespace Vestra::LocalNotification::BindLocalNotification;
using NotificationId = LocalNotificationManager::NotificationId;

namespace LocalizeKey
{
constexpr char NoLoginTitle[] = "LOCAL_NOTIFICATION_NO_LOGIN_TITLE";
/// With the character's code and the text type.
constexpr char NoLoginMessage[] = "LOCAL_NOTIFICATION_NO_LOGIN_{0}_{1}";
constexpr char TutorialEndTitle[] = "LOCAL_NOTIFICATION_TUTORIAL_END_TITLE";
constexpr char TutorialEndMessage[] = "LOCAL_NOTIFICATION_TUTORIAL_END_MESSAGE";
}

// One row per absence reminder; textType picks the message variant, and rows may share one, as the
// one-day and three-day rows do.
struct NoLoginNotificationInfo
{
    NotificationId id;
    int textType;
    int time;
};

// In seconds: 24 * 60 * 60.
constexpr int Day = 86400;

constexpr std::array<NoLoginNotificationInfo, 4> NoLoginNotificationInfoList{{
    {NotificationId::OneDayNoLogin, 1, Day},
    {NotificationId::ThreeDayNoLogin, 1, 3 * Day},
    {NotificationId::SevenDayNoLogin, 2, 7 * Day},
    {NotificationId::FourteenDayNoLogin, 3, 14 * Day},
}};

}

LocalNotificationManager& LocalNotificationManager::InstallBindings()
{
    return Install<LocalNotificationManager, Api::ISelectedCharaObserver>("LocalNotificationManager");
}

void LocalNotificationManager::OnCreated()
{
    // Stands in until a selection is reported; an empty code would yield a message key with a gap
    // in it.
    selectedCharaCd = Api::CharaMst::CommonCharaCd;
    Application& application = Service<Application>();
    application.paused.Add(Bind(this, &LocalNotificationManager::OnApplicationPause));
    application.quitting.Add(this, [this] { SetNoLogin(selectedCharaCd); });
}

void LocalNotificationManager::OnApplicationPause(bool isPaused)
{
    if (isPaused)
        SetNoLogin(selectedCharaCd);
    else
        CancelNoLogin();
}

void LocalNotificationManager::SetNoLogin(const std::string& charaCd)
{
    // Makes repeated calls harmless, for instance a pause followed by quitting: the earlier set is
    // withdrawn before the new one is registered.
    CancelNoLogin();
    for (const NoLoginNotificationInfo& info : NoLoginNotificationInfoList)
    {
        // For character code "5", the seven-day row gives LOCAL_NOTIFICATION_NO_LOGIN_5_2. The
        // text is looked up now, so a later change of character shows only when the reminders are
        // set again.
        const std::string messageKey = Format(LocalizeKey::NoLoginMessage, charaCd, info.textType);
        RegisterLocalNotification(static_cast<int>(info.id), info.time,
                                  languageManager->LocalizeText(LocalizeKey::NoLoginTitle),
                                  languageManager->LocalizeText(messageKey));
    }
}

void LocalNotificationManager::CancelNoLogin()
{
    for (const NoLoginNotificationInfo& info : NoLoginNotificationInfoList)
        CancelLocalNotification(static_cast<int>(info.id));
}

void LocalNotificationManager::SetTutorialEnd()
{
    // Starts the day's wait afresh when a reminder is already pending.
    CancelTutorialEnd();
    RegisterLocalNotification(static_cast<int>(NotificationId::TutorialEnd), Day,
                              languageManager->LocalizeText(LocalizeKey::TutorialEndTitle),
                              languageManager->LocalizeText(LocalizeKey::TutorialEndMessage));
}

void LocalNotificationManager::CancelTutorialEnd()
{
    CancelLocalNotification(static_cast<int>(NotificationId::TutorialEnd));
}

}
