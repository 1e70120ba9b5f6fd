/*
 * Declares the two controllers with the scene names and messages they use, and the layout
 * functions that build their nodes. Button handlers are public so that a layout can bind them.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

// Two small development screens: rewarded adverts, and errors for the crash reports.
namespace App::Debug
{

class DebugAdTestController : public Component
{
public:
    static constexpr const char* SceneName = "DebugAdTestScene";

    void OnClickStory();
    void OnClickMinigame();
    void OnClickPartyMinigame();

    Ref<CommonText> logText;

protected:
    void OnStart() override;

private:
    // Writes to the log and to logText, so logText must be set before an advert event arrives.
    void Append(const std::string& line);

    Inject<ICommonUIManager> commonUIManager;
};

class DebugCrashTestController : public Component
{
public:
    static constexpr const char* SceneName = "DebugCrashTestScene";
    static constexpr const char* TestCrashMessage = "TestException. Please ignore.";
    // Used as the name of an object to look up, so no scene object may bear it, or the test would
    // raise no error.
    static constexpr const char* TestNullErrorName = "TestNullError. Please ignore.";

    // The attribute is a promise to the compiler: the body must keep throwing, since returning
    // would be undefined behaviour.
    [[noreturn]] void TestCrash();
    void TestNullError();

protected:
    void OnStart() override;

private:
    Inject<ICommonUIManager> commonUIManager;
};

Node DebugAdTestLayout(DebugAdTestController& c);
Node DebugCrashTestLayout(DebugCrashTestController& c);

}
