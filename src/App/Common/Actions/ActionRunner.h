#pragma once

#include "App/Common/Api/Response/ActionParameter.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace Vestra::QVWebView
{
class QVWebViewObject;
}

namespace App
{
using Vestra::QVWebView::QVWebViewObject;
}

/// Performs the actions that banners, notices, deep links and web pages ask for. A failure is logged and does nothing.
/// `runEndCallback` runs once the action has taken over, as a rule to close the dialog that offered it.
namespace App::Common::Actions::ActionRunner
{

using Parameter = Api::ActionParameter;

/// For a record from the server. The action's routines run on `caller`.
void Run(const Parameter& parameter, Ref<Component> caller, Action runEndCallback = {});
/// For a message from the page in `webView`. Only pages of the configured sites may use the API.
void RunWithWebview(const std::string& message, Ref<QVWebViewObject> webView, Ref<Component> caller,
                    Action runEndCallback = {});

/// True for the actions that leave the player where they are.
bool IsInDoNotCloseModalsList(std::string_view actionName);
/// A page's message as it may be logged.
std::string Masked(const std::string& message);

/// Lets deep links run actions, though never the API.
void InstallBindings();

}

namespace App
{
namespace ActionRunner = Common::Actions::ActionRunner;
}
