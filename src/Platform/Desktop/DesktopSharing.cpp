/*
 * Provides clipboard, browser and sharing on a desktop, recording opened addresses and shared
 * content in lists. Clipboard text goes through the engine's input service, and sharing opens a
 * sheet whose answer copies the text or writes the picture to a file.
 */
#include "Platform/Desktop/DesktopSharing.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/Files.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Paths.h"
#include "Platform/Desktop/SystemSheets.h"

#include <SDL_misc.h>

namespace Platform::Desktop
{

void DesktopSharing::SetText(const std::string& text)
{
    Service<Input>().writeClipboard(text);
}

std::string DesktopSharing::GetText() const
{
    return Service<Input>().readClipboard();
}

void DesktopSharing::OpenWebAddress(const std::string& url)
{
    // Recorded first, so the address is listed even when the browser is off or fails to start.
    openedAddresses.push_back(url);
    // SDL hands the address to the desktop's opener as one argument; no shell reads it.
    if (opensSystemBrowser && SDL_OpenURL(url.c_str()) != 0)
        Log::Error("The system browser could not be started.");
}

void DesktopSharing::Share(const SharedContent& content)
{
    shared.push_back(content);

    Sheet sheet{.name = "ShareSheet", .title = "分享", .message = content.text, .picture = content.imagePng};
    sheet.choices.push_back({"CopyText", "複製文字"});
    // Saving is offered only when there is a picture to save.
    if (!content.imagePng.empty())
        sheet.choices.push_back({"SaveImage", "儲存圖片"});
    sheet.choices.push_back({"CancelShare", "取消", SheetChoice::Style::Cancel});
    // The content is bound to the callback because the answer comes after `Share` has returned.
    Service<SystemSheets>().Show(std::move(sheet), Bind(this, &DesktopSharing::OnShareAnswered, content));
}

// "CancelShare" matches neither branch, so it changes nothing.
void DesktopSharing::OnShareAnswered(const SharedContent& content, const std::string& choice)
{
    if (choice == "CopyText")
        SetText(content.text);
    else if (choice == "SaveImage")
    {
        // The file name comes with the content. When `Below` gives no path for it, nothing is
        // written.
        if (const auto file = Files::Below(Service<Paths>().data / "Shared", content.imageFileName))
            Files::Write(*file, content.imagePng);
    }
}

}
