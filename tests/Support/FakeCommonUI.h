/*
 * Lets a test follow what the common UI was told without any screen. Pause times and three of the
 * notices become text lines in `calls`, in the order they came, and the input lock is a plain
 * flag. `FadeOut` hands its callback to the test, which thus decides when the waiting code goes
 * on. The other overrides do nothing, and callbacks given to them are dropped.
 */
#pragma once

#include "Vestra/CommonUI/ICommonUIManager.h"

#include <fmt/format.h>

/// Notes the calls that a player would notice. A fade-out lasts until the test calls `fadedOut`.
class FakeCommonUI : public Engine::Object, public Vestra::CommonUI::ICommonUIManager
{
public:
    using Action = Engine::Action;
    using Chrome = Vestra::CommonUI::HeaderFooterOptions;
    using Cover = Vestra::CommonUI::LoadingDisplayOption;

    // Holds one callback: a second fade-out replaces the one before it, which then can't be run
    // from here.
    void FadeOut(Action cb, Cover) override { fadedOut = std::move(cb); }
    // The lock is not counted: one `InputOK` undoes any number of these.
    void InputNG() override { isInput = false; }
    void InputOK() override { isInput = true; }
    bool IsInput() const override { return isInput; }
    void SetGlobalApplicationPauseTime(int seconds) override { calls.push_back(fmt::format("away {}", seconds)); }
    void ShowResourceUpdateNotice() override { calls.emplace_back("resources"); }
    void ShowMaintenanceNotice(const std::string& title, const std::string& message) override
    {
        // The bar parts the two texts: title `A` and message `B` are noted as `maintenance A|B`.
        calls.push_back(fmt::format("maintenance {}|{}", title, message));
    }
    void ShowVersionUpdateNotice(const std::string& url, const std::string& os) override
    {
        calls.push_back(fmt::format("update {}|{}", url, os));
    }

    // Code that goes on only in the callback of one of these stops there under this fake.
    void ShowHeaderFooter(Action, Chrome) override {}
    void ShowHeader(Action, Chrome) override {}
    void ShowFooter(Action, Chrome) override {}
    void HideHeaderFooter(Action) override {}
    void HideHeader(Action) override {}
    void HideFooter(Action) override {}
    void SetUserBadgeEventFlg(Engine::ReactiveProperty<bool>&) override {}
    // Null even after `SetUserBadgeEventFlg`, which keeps nothing.
    Engine::ReactiveProperty<bool>* UserBadgeEventFlg() const override { return nullptr; }
    // Ends without waiting for the test, unlike `FadeOut`, and leaves `fadedOut` as it was.
    Engine::Routine FadeOutAndWait(Cover) override { co_return; }
    void FadeIn(Action) override {}
    Engine::Routine FadeInAndWait() override { co_return; }
    void ShowLoadingDisplay(Action, Cover) override {}
    void HideLoadingDisplay(Action) override {}
    void SetLoadingDisplayTipsInfo(std::any) override {}
    void AvailableBackKey() override {}
    void UnavailableBackKey() override {}
    void ShowEventPeriodErrorModal() override {}
    void ShowFinishApplicationModal() override {}
    void GotoTitleScene() override {}
    void SetQvWebview(Engine::Ref<Vestra::QVWebView::QVWebViewObject>) override {}
    void QvWebviewDisable() override {}
    void SetGlobalCoolDownTimer(int) override {}
    int CurrentCoolTime() const override { return 0; }
    void ShowConnectingDisplay(bool) override {}
    void HideConnectingDisplay() override {}
    void ShowUncachedNetworkErrorNotice(const std::string&) override {}
    void ShowNetworkRetryNotice(Engine::Ref<Vestra::HTTPCommunication::WWWClient>) override {}
    void ShowNetworkRetryLimitNotice() override {}
    void ShowServerListRetryNotice(Action) override {}
    void ShowCanNotReadResourceNotice() override {}

    std::vector<std::string> calls;
    Action fadedOut;
    bool isInput = true;
};
