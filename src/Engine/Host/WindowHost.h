#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Host/DrawPacer.h"
#include "Engine/Host/Window.h"

#include <chrono>
#include <filesystem>

union SDL_Event;

namespace Engine
{

class Screen;

/// Runs an engine in a window. The mouse is the finger, Escape is the back key, and minimising is pause.
class WindowHost
{
public:
    struct Options
    {
        std::string title;
        std::filesystem::path dataFolder;
        LaunchPicture launchPicture;
    };

    /// The folder of that name in the user's data folder.
    static std::filesystem::path UserDataFolder(std::string_view name);

    explicit WindowHost(const Options& options);

    /// Runs frames at the screen's target rate until the window is closed or the app asks to quit.
    void Run();

private:
    void ConnectTextEntry();
    std::chrono::duration<float> FrameLength() const;
    void RunFrame(float seconds);
    /// Asks the window system for what has come, and handles it.
    void TakeEvents();
    /// Waits until then, or until an event comes, and takes in the events that came: false if it was too late to wait.
    bool RestUntil(std::chrono::steady_clock::time_point end);
    void Draw();
    void FollowScreenSettings();
    void Handle(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void HandleWindow(int event);
    void SetPaused(bool paused);
    void FitScreen();

    Window window;
    Runtime runtime;
    Screen& screen;
    DrawPacer pacer;
    bool isPaused = false;
    /// The window has lost what it showed.
    bool isExposed = true;
    bool isComposing = false;
    std::optional<int> swapInterval;
    std::chrono::steady_clock::time_point lastTaken;
};

}
