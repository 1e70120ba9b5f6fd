#pragma once

#include "Engine/Net/HttpHeaders.h"

namespace Vestra::HTTPCommunication
{

/// Sees every successful answer before its caller does, and raises the notices that end the session: maintenance,
/// a forced update, changed resources. The app manager binds itself as this.
class IResponseInspector
{
public:
    virtual ~IResponseInspector() = default;

    virtual void OnHttpHeaderRecieve(const HttpHeaders& headers, bool isAppVersionUpCheck) = 0;
    virtual bool CheckLatestVersion(const std::string& storeVersion) = 0;
    virtual bool IsCheckResourceHashData(const std::string& resourceHash) = 0;
    virtual void OnResourceHashDataRecieve(const std::string& resourceHash) = 0;
};

}
