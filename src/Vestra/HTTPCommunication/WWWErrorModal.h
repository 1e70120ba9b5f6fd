#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Net/Http.h"

namespace Vestra::HTTPCommunication
{

/// Turns a failure that no screen handles into a code and shows the notice that returns to the title.
class WWWErrorModal : public Object
{
public:
    static constexpr const char* UnknownError = "-1";
    static constexpr const char* TimeOutErrorCode = "-2";
    static constexpr const char* ResourceDownloadError = "-3";

    static WWWErrorModal& InstallBindings();

    /// The answer's own status when it has one, else the negated HTTP status.
    static std::string GetErrorCode(const WebRequest* failed);
    static std::string GetErrorCodeByHttpStatus(const WebRequest& failed);

    void Show(const WebRequest* failed) const { ShowCode(GetErrorCode(failed)); }
    void ShowTimeOut() const { ShowCode(TimeOutErrorCode); }
    void ShowResourceDownload() const { ShowCode(ResourceDownloadError); }

private:
    static void ShowCode(const std::string& code);
};

}
