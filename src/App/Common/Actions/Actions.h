#pragma once

#include "App/Common/Actions/ActionRunner.h"

// The actions that do more than open a screen. One that cannot be done throws.
namespace App::Common::Actions
{

struct ActionCall
{
    const Api::ActionParameter& parameter;
    Ref<Component> caller;
    /// The web view whose page sent it, if one did.
    Ref<QVWebViewObject> sender;
    /// It comes from the server or from one of our own sites.
    bool isTrusted = false;

    const Api::ActionParameter::Params& Params() const { return parameter.scene_params; }
};

bool ShowsOwnSite(const QVWebViewObject& webView);

void AnyAction(const ActionCall& call);
void BrowserAction(const ActionCall& call);
void WebViewAction(const ActionCall& call);
void RoundAction(const ActionCall& call);
void BgmAction(const ActionCall& call);
void SeAction(const ActionCall& call);
void VoiceAction(const ActionCall& call);
void ClipboardCopyAction(const ActionCall& call);
void ApiAction(const ActionCall& call);

/// Where the back button of a cross-promotion page leads.
enum class RoundBackID
{
    EventTop = 1,
    Mypage,
    Title
};

}
