/*
 * Runs the engine in a window: takes SDL's events, ticks the runtime by real time, draws, and
 * sleeps until the next frame is due. Events become input, focus or pause signals, or flags that
 * the loop reads. `isExposed` asks for the whole picture to be shown again, and the pacer decides
 * whether a frame is drawn and how long the loop may rest after it. While paused, the loop blocks
 * on events and runs no frames.
 */
#include "Engine/Host/WindowHost.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Heap.h"
#include "Engine/Net/Http.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Paths.h"
#include "Engine/Scene/Screen.h"

#include <SDL.h>

#include <thread>

namespace Engine
{

namespace
{

using SteadyClock = std::chrono::steady_clock;

/// A hitch slows the game down instead of making it jump.
constexpr float LongestFrame = 1.0f / 3;
/// SDL does timed work of its own as it takes events, such as a change of focus that it lets settle for a fifth of a
/// second, so frames that follow rests ask it now and then even when nothing came. Each time costs about as much as
/// drawing a bouncing cursor.
constexpr std::chrono::seconds LongestWithoutTaking(1);

// One key press and what it means to the engine. Several codes may give the same key.
struct KeyBinding
{
    SDL_Keycode code;
    bool needsControl;
    Key key;
};

constexpr KeyBinding KeyBindings[] = {
    {SDLK_ESCAPE, false, Key::Back},
    {SDLK_AC_BACK, false, Key::Back},
    {SDLK_RETURN, false, Key::Enter},
    {SDLK_KP_ENTER, false, Key::Enter},
    {SDLK_BACKSPACE, false, Key::Backspace},
    {SDLK_DELETE, false, Key::Delete},
    {SDLK_LEFT, false, Key::Left},
    {SDLK_RIGHT, false, Key::Right},
    {SDLK_HOME, false, Key::Home},
    {SDLK_END, false, Key::End},
    {SDLK_a, true, Key::SelectAll},
    {SDLK_c, true, Key::Copy},
    {SDLK_x, true, Key::Cut},
    {SDLK_v, true, Key::Paste},
};

void PushKey(const SDL_KeyboardEvent& event)
{
    for (const auto& [code, needsControl, key] : KeyBindings)
    {
        // Control is looked at only where it is needed: Control with Left still moves left, while
        // A alone selects nothing. Held keys repeat, except Back, which would otherwise go back
        // several times for one long press.
        const bool matches = code == event.keysym.sym && (!needsControl || (event.keysym.mod & KMOD_CTRL));
        if (matches && !(key == Key::Back && event.repeat))
            Service<Input>().Push(key);
    }
}

/// Takes over a text that SDL has allocated.
std::string Take(char* text)
{
    // The owner frees the text even if making the string throws. Null becomes an empty string.
    const std::unique_ptr<char, void (*)(void*)> owner(text, SDL_free);
    return text ? text : "";
}

/// Exchanges with a server move only with frames.
bool HasTransfers()
{
    const Http* http = TryResolve<Http>();
    return http && http->ActiveTransfers() > 0;
}

}

std::filesystem::path WindowHost::UserDataFolder(std::string_view name)
{
    // Only an absolute path counts, so an empty or relative one falls through to the home folder:
    // with HOME at /home/me, that is .local/share below it. Without HOME, the working folder takes
    // its place.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / name;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / name;
}

WindowHost::WindowHost(const Options& options) : window(options.title, options.launchPicture), screen(Service<Screen>())
{
    UseDataFolder(options.dataFolder);
    Service<AudioOutput>().UseSpeakers();
    FitScreen();
    ConnectTextEntry();
    options.launchPicture.FadeAway();
}

void WindowHost::ConnectTextEntry()
{
    // SDL may start with text input on, so it is turned off until a field asks for it.
    SDL_StopTextInput();
    Input& input = Service<Input>();
    input.readClipboard = [] { return Take(SDL_GetClipboardText()); };
    input.writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    input.setTextEntry = [this](bool isEditing, Rect field) {
        // An unfinished composition doesn't carry over to another field. Left set, the flag would
        // keep key presses from the engine.
        isComposing = false;
        if (!isEditing)
            return SDL_StopTextInput();
        // The picture's rows count upwards and the window's downwards, so the field's upper edge
        // is its largest y. Swapping the two would give SDL a negative height.
        const glm::ivec2 topLeft = window.ToWindow({field.x, field.Max().y});
        const glm::ivec2 bottomRight = window.ToWindow({field.Max().x, field.y});
        const SDL_Rect area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    };
}

void WindowHost::Run()
{
    // Without a graphics device, this ends the run instead of failing every frame.
    runtime.Tick(FrameLength().count());
    // Called directly and not through `CatchAndLog`, so that a failure of the first drawing leaves
    // `Run`.
    Draw();
    Heap::ReleaseStartUpCode();

    Application& application = Service<Application>();
    const auto frameLength = [this] { return std::chrono::duration_cast<SteadyClock::duration>(FrameLength()); };
    auto due = SteadyClock::now();
    // Set one frame back, so that the first frame of the loop stands for about a frame's length
    // and not for nothing.
    auto lastFrame = due - frameLength();
    bool hasRested = false;
    while (!application.wantsToQuit)
    {
        // A rest that has just ended took in whatever came until then.
        if (!std::exchange(hasRested, false) || SteadyClock::now() - lastTaken >= LongestWithoutTaking)
            TakeEvents();
        // Blocks until an event comes instead of spinning. Quitting is checked again because the
        // events just taken may have asked for it, and then no other event need follow. Afterwards
        // the last frame is placed one frame length ago, so the time spent away never reaches the
        // game.
        if (isPaused)
        {
            SDL_Event event;
            if (!application.wantsToQuit && SDL_WaitEvent(&event))
                Handle(event);
            lastFrame = SteadyClock::now() - frameLength();
            continue;
        }

        const auto now = SteadyClock::now();
        // Measured from the start of the last frame to the start of this one, rests included.
        // After a stall of two seconds, the game moves on by a third of a second.
        RunFrame(std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), LongestFrame));
        // Counting from the previous due time keeps small delays from adding up, and the maximum
        // drops frames that were missed instead of running them in a burst. With frames of 10 ms
        // from 0, one that ends at 4 sleeps until 10; one that ends at 35 moves the due time to 35
        // and doesn't sleep.
        due = std::max(due + frameLength(), SteadyClock::now());
        std::this_thread::sleep_until(due);
        // The rest counts from the start of the last frame, not from now. At 60 frames a second, a
        // resting screen that has just been drawn waits 50 ms in all, of which the sleep above has
        // used about 17. Transfers rule a rest out, as they need the frames.
        const std::chrono::duration<float> untilNext(pacer.SecondsToNextFrame(FrameLength().count()));
        if (untilNext > FrameLength() && !HasTransfers())
            hasRested = RestUntil(lastFrame + std::chrono::duration_cast<SteadyClock::duration>(untilNext));
    }
    application.quitting.Raise();
}

std::chrono::duration<float> WindowHost::FrameLength() const
{
    // A rate of zero or less means no choice, and gives 30.
    const int rate = screen.targetFrameRate;
    return std::chrono::duration<float>(1.0f / static_cast<float>(rate > 0 ? rate : 30));
}

void WindowHost::RunFrame(float seconds)
{
    runtime.Tick(seconds);
    FollowScreenSettings();
    // The pacer comes first in the condition because it adds up time and compares revisions at
    // each call; were `isExposed` first, exposed frames would be missing from its count. An error
    // in drawing is logged, and the loop goes on.
    if (pacer.IsDue(seconds, FrameLength().count()) || isExposed)
        CatchAndLog("drawing", [this] { Draw(); });
}

void WindowHost::TakeEvents()
{
    // The time is noted here, whether or not events are found, because it is the pump that lets
    // SDL do its timed work.
    SDL_PumpEvents();
    lastTaken = SteadyClock::now();
    // What came is queued now: taking it needs no new look at the window system.
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        Handle(event);
}

// Tells whether it waited at all. When the end has already passed it gives false, and `Run` takes
// events in the usual way before the next frame. The time left is rounded up, so 0.4 ms waits for
// 1 ms and not for none.
bool WindowHost::RestUntil(std::chrono::steady_clock::time_point end)
{
    // Input ends a rest at once.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - SteadyClock::now()).count();
    if (left <= 0)
        return false;
    if (window.WaitForEvents(static_cast<int>(left)))
        TakeEvents();
    return true;
}

void WindowHost::Draw()
{
    Renderer& renderer = Service<Renderer>();
    const int pixels = renderer.DrawFrame();
    Texture& picture = *renderer.Picture();
    // The flag is cleared only once `DrawFrame` has returned, so if that throws, the next frame
    // still shows the whole picture. When nothing was redrawn and nothing exposed, the window is
    // left alone.
    if (std::exchange(isExposed, false))
        window.Show(picture);
    else if (pixels > 0)
        window.Update(picture, renderer.Redrawn());
    // Reported even when nothing changed. In a picture of 1000 by 1000 pixels, 50,000 lively ones
    // give 0.05, which the pacer counts as little.
    pacer.OnDrawn(static_cast<float>(renderer.LivelyRedrawn()) /
                  static_cast<float>(picture.Width() * picture.Height()));
}

void WindowHost::FollowScreenSettings()
{
    // The presenter is called only when the setting differs from the one last applied.
    if (std::exchange(swapInterval, screen.verticalSync) != screen.verticalSync)
        window.SetVerticalSync(screen.verticalSync);
    if (screen.sleepTimeout == Screen::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void WindowHost::Handle(const SDL_Event& event)
{
    // An empty text means that the composition has ended or was cancelled, so keys count again.
    const auto compose = [this](std::string text) {
        isComposing = !text.empty();
        Service<Input>().Push(TextInput{std::move(text), true});
    };
    switch (event.type)
    {
    case SDL_QUIT: Service<Application>().wantsToQuit = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
    case SDL_TEXTEDITING: compose(event.edit.text); break;
    // Unlike the short form, this event carries a text that its receiver must free.
    case SDL_TEXTEDITING_EXT: compose(Take(event.editExt.text)); break;
    case SDL_TEXTINPUT:
        isComposing = false;
        Service<Input>().Push(TextInput{event.text.text});
        break;
    case SDL_KEYDOWN:
        // During a composition, keys belong to the input method: Backspace there edits the
        // unfinished text, not the field.
        if (!isComposing)
            PushKey(event.key);
        break;
    default: HandlePointer(event);
    }
}

// Turns mouse events into pointer input in the picture's pixels. Buttons other than the left one,
// and events of other types, are dropped here.
void WindowHost::HandlePointer(const SDL_Event& event)
{
    using Kind = PointerInput::Kind;
    const auto push = [this](Kind kind, int x, int y, Vec2 wheel = Vec2(0)) {
        Service<Input>().Push(PointerInput{kind, window.ToPicture({x, y}), wheel});
    };
    if (event.type == SDL_MOUSEMOTION)
        push(Kind::Move, event.motion.x, event.motion.y);
    else if (event.type == SDL_MOUSEWHEEL)
        push(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, {event.wheel.preciseX, event.wheel.preciseY});
    else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
             event.button.button == SDL_BUTTON_LEFT)
        push(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y);
}

void WindowHost::HandleWindow(int event)
{
    switch (event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED: FitScreen(); break;
    case SDL_WINDOWEVENT_EXPOSED: isExposed = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Service<Application>().focused.Raise(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Service<Application>().focused.Raise(false); break;
    default: break;
    }
}

// Several window events may report the same state in a row, such as shown and then restored, so
// the signal is raised only on a change. The picture is shown again in either case.
void WindowHost::SetPaused(bool paused)
{
    isExposed = true;
    if (std::exchange(isPaused, paused) != paused)
        Service<Application>().paused.Raise(paused);
}

// Keeps the engine's screen equal to the picture's area. A new size also moves the margins around
// the picture, which only a full `Show` paints.
void WindowHost::FitScreen()
{
    const PixelRect area = window.PictureArea();
    screen.SetSize({area.width, area.height});
    isExposed = true;
}

}
