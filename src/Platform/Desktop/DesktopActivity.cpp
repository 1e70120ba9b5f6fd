/*
 * Plays the part of the phone's activity with sheets and posted messages. A dialog's answer
 * becomes a text message to the app manager's object, sent through the runtime's queue instead of
 * a direct call. Permissions that are granted stay in the `permissions` set, which `HasPermission`
 * reads.
 */
#include "Platform/Desktop/DesktopActivity.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Application.h"
#include "Platform/Desktop/SystemSheets.h"

namespace Platform::Desktop
{

using Style = SheetChoice::Style;

void DesktopActivity::BeforeAppFinishDialog(const FinishDialog& dialog)
{
    Sheet sheet{.name = "FinishDialog", .title = dialog.title, .message = dialog.message};
    sheet.choices.push_back({"Finish", dialog.positive, Style::Primary});
    // Without this choice the sheet has "Finish" alone.
    if (!dialog.negative.empty())
        sheet.choices.push_back({"Stay", dialog.negative, Style::Cancel});

    const auto answered = [this](const std::string& choice) {
        // Any choice but "Finish" is reported as "AppContinue".
        SendMessage(appManagerObjectName, AnswerMessage, choice == "Finish" ? FinishAnswer : "AppContinue");
    };
    Service<SystemSheets>().Show(std::move(sheet), Guard(this, answered));
}

void DesktopActivity::FinishApplication()
{
    // Only raises the request, so the caller's code still runs on after this returns.
    Service<Application>().wantsToQuit = true;
}

void DesktopActivity::PermissionRequest(const std::string& permission)
{
    // The permission's own name serves as the message, since no explanation was given.
    ShowRationaleDialog(permission, "要允許這項權限嗎？", permission);
}

void DesktopActivity::ShowRationaleDialog(const std::string& permission, const std::string& title,
                                          const std::string& message)
{
    const auto answered = [this, permission](const std::string& choice) {
        // Stored before the message is posted, so a receiver that asks `HasPermission` already
        // sees the grant.
        if (choice == "Allow")
            permissions.insert(permission);
        SendMessage(appManagerObjectName, AnswerMessage, choice);
    };
    Service<SystemSheets>().Show({.name = "PermissionDialog",
                                  .title = title,
                                  .message = message,
                                  .choices = {{"Allow", "允許", Style::Primary}, {"Deny", "不允許", Style::Cancel}}},
                                 Guard(this, answered));
}

void DesktopActivity::OpenLink(const std::string& link)
{
    Runtime::Current().Post(Guard(this, [this, link] { linkActivated.Raise(link); }));
}

void DesktopActivity::WarnOfLowMemory()
{
    SendMessage(appManagerObjectName, MemoryWarningMessage, "");
}

void DesktopActivity::SendMessage(const std::string& objectName, const std::string& method, const std::string& text)
{
    // No name means that no receiver has registered, and the message is dropped.
    if (objectName.empty())
        return;
    // The strings are copied and the receiver is looked up on delivery, so an object created in
    // the meantime gets the message, and one that is gone is skipped.
    Runtime::Current().Post([objectName, method, text] {
        if (const Ref<SceneObject> receiver = Runtime::Current().Root().FindDescendant(objectName))
            receiver->SendMessage(method, text);
    });
}

}
