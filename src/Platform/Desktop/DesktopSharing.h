#pragma once

#include "Engine/Core/Object.h"
#include "Platform/Browser.h"
#include "Platform/Clipboard.h"
#include "Platform/ShareSheet.h"

#include <vector>

namespace Platform::Desktop
{

/// The ways out of the app. Its sheet: "ShareSheet" (choices "CopyText", "SaveImage" with a picture, "CancelShare").
class DesktopSharing : public Object, public IBrowser, public IClipboard, public IShareSheet
{
public:
    explicit DesktopSharing(bool opensSystemBrowser) : opensSystemBrowser(opensSystemBrowser) {}

    void SetText(const std::string& text) override;
    std::string GetText() const override;

    /// A saved picture goes into "Shared" in the data folder.
    void Share(const SharedContent& content) override;

    std::vector<std::string> openedAddresses;
    std::vector<SharedContent> shared;

private:
    void OpenWebAddress(const std::string& url) override;
    void OnShareAnswered(const SharedContent& content, const std::string& choice);

    bool opensSystemBrowser;
};

}
