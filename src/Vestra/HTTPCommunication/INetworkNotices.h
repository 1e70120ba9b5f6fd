#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Vestra::HTTPCommunication
{

class WWWClient;

/// What the network and resource layers show to the player. The app's UI manager binds itself as this.
class INetworkNotices
{
public:
    virtual ~INetworkNotices() = default;

    virtual void ShowConnectingDisplay(bool displayBackground) = 0;
    virtual void HideConnectingDisplay() = 0;
    virtual void ShowUncachedNetworkErrorNotice(const std::string& errorCode) = 0;
    /// The notice's button calls the client's `Request` again.
    virtual void ShowNetworkRetryNotice(Ref<WWWClient> client) = 0;
    virtual void ShowNetworkRetryLimitNotice() = 0;
    /// The notice's button runs the server-list check again with `onEnd`.
    virtual void ShowServerListRetryNotice(Action onEnd) = 0;
    virtual void ShowCanNotReadResourceNotice() = 0;
};

}
