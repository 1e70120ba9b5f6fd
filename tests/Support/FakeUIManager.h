/*
 * Lets code pass through fades, loading displays and bars in a test without waiting for them. The
 * calls for these run their callback before they return, so whatever follows a fade happens inside
 * the call that asked for it. The input lock lives in the engine's event system rather than here,
 * so the fake and the code that uses that system directly share one state. The remaining overrides
 * do nothing or give an empty answer.
 */
#pragma once

#include "Engine/Core/Container.h"
#include "Engine/UI/EventSystem.h"
#include "Vestra/CommonUI/ICommonUIManager.h"

/// Keeps the input lock and counts fades, which end at once. It shows nothing.
class FakeUIManager : public Vestra::CommonUI::ICommonUIManager
{
    using Action = Engine::Action;
    using Bars = Vestra::CommonUI::HeaderFooterOptions;
    using Option = Vestra::CommonUI::LoadingDisplayOption;

public:
    // Raised by `FadeOut` alone: a fade awaited through `FadeOutAndWait` is not in the count.
    int fadeOuts = 0;

    // The event system is asked for at each call and not kept, so the fake holds no pointer that
    // would outlast a restarted engine.
    void InputNG() override { Engine::Service<Engine::EventSystem>().SetEnabled(false); }
    void InputOK() override { Engine::Service<Engine::EventSystem>().SetEnabled(true); }
    bool IsInput() const override { return Engine::Service<Engine::EventSystem>().IsEnabled(); }

    void FadeOut(Action cb, Option) override
    {
        // Counted first, so that the callback already sees the new number, even if it starts
        // another fade.
        ++fadeOuts;
        Engine::Invoke(cb);
    }

    Engine::Routine FadeOutAndWait(Option) override { co_return; }
    // The callback runs before the caller's next statement, so a caller has to set whatever its
    // callback reads before it calls.
    void FadeIn(Action cb) override { Engine::Invoke(cb); }
    Engine::Routine FadeInAndWait() override { co_return; }
    void ShowLoadingDisplay(Action cb, Option) override { Engine::Invoke(cb); }
    void HideLoadingDisplay(Action cb) override { Engine::Invoke(cb); }
    void ShowHeaderFooter(Action cb, Bars) override { Engine::Invoke(cb); }
    void ShowHeader(Action cb, Bars) override { Engine::Invoke(cb); }
    void ShowFooter(Action cb, Bars) override { Engine::Invoke(cb); }
    void HideHeaderFooter(Action cb) override { Engine::Invoke(cb); }
    void HideHeader(Action cb) override { Engine::Invoke(cb); }
    void HideFooter(Action cb) override { Engine::Invoke(cb); }

    void SetUserBadgeEventFlg(Engine::ReactiveProperty<bool>&) override {}
    Engine::ReactiveProperty<bool>* UserBadgeEventFlg() const override { return nullptr; }
    void SetLoadingDisplayTipsInfo(std::any) override {}
    void AvailableBackKey() override {}
    void UnavailableBackKey() override {}
    void ShowConnectingDisplay(bool) override {}
    void HideConnectingDisplay() override {}
    void ShowUncachedNetworkErrorNotice(const std::string&) override {}
    void ShowNetworkRetryNotice(Engine::Ref<Vestra::HTTPCommunication::WWWClient>) override {}
    void ShowNetworkRetryLimitNotice() override {}
    // Drops its callback, unlike the displays above, so no retry follows.
    void ShowServerListRetryNotice(Action) override {}
    void ShowCanNotReadResourceNotice() override {}
    void ShowResourceUpdateNotice() override {}
    void ShowMaintenanceNotice(const std::string&, const std::string&) override {}
    void ShowVersionUpdateNotice(const std::string&, const std::string&) override {}
    void ShowEventPeriodErrorModal() override {}
    void ShowFinishApplicationModal() override {}
    void GotoTitleScene() override {}
    void SetQvWebview(Engine::Ref<Vestra::QVWebView::QVWebViewObject>) override {}
    void QvWebviewDisable() override {}
    void SetGlobalCoolDownTimer(int) override {}
    void SetGlobalApplicationPauseTime(int) override {}
    int CurrentCoolTime() const override { return 0; }
};
