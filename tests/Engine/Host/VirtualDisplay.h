/*
 * Runs an Xvfb server for the test process and gives each test a window on it, so that tests can
 * check what really reached the screen. StartDisplay starts the server and SDL's video once;
 * WindowTest then makes a window for each test and waits until its grey is on the screen. Pixels
 * are read from the file in which the server keeps its screen. The server draws in its own time,
 * so a change is awaited with Until. Without a server or SDL video, the tests are skipped.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine
{

// Screen and window share this size, so a window's coordinates are also the screen's.
constexpr int Width = 64, Height = 48;
constexpr std::uint32_t Grey = 0x808080, Red = 0xff0000, Blue = 0x0000ff;

/// A display of its own, whose screen's pixels are kept in a file.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        const std::string folder = (std::filesystem::temp_directory_path() / "x11-connection-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's, so it needs a writable buffer that ends
        // in a null.
        std::vector<char> name(folder.begin(), folder.end());
        name.push_back('\0');
        if (!mkdtemp(name.data()))
            return;
        screenFolder = name.data();

        // The server picks a free display number itself and writes it to this pipe, whose writing
        // end it inherits.
        int answer[2];
        if (pipe(answer) != 0)
            return;
        const std::string size = fmt::format("{}x{}x24", Width, Height), fd = std::to_string(answer[1]);
        std::vector<std::string> words{"Xvfb",   "-displayfd", fd,          "-screen", "0",        size,
                                       "-fbdir", screenFolder, "-nolisten", "tcp",     "-nocursor"};
        std::vector<char*> arguments;
        // These point into the strings of words, which must stay unchanged until the server is
        // spawned.
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const bool started = posix_spawnp(&server, "Xvfb", &files, nullptr, arguments.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&files);
        // With this copy of the writing end left open, the read below would never end if the
        // server died without answering.
        close(answer[1]);
        std::string number;
        for (char letter; started && read(answer[0], &letter, 1) == 1 && letter != '\n';)
            number += letter;
        close(answer[0]);
        if (!number.empty())
            display = ":" + number;
    }

    ~VirtualDisplay()
    {
        // Zero means that no server was spawned; kill with zero would signal the tests' own
        // process group.
        if (server != 0)
        {
            kill(server, SIGTERM);
            // The server must be gone before the folder that holds its screen is removed.
            waitpid(server, nullptr, 0);
        }
        if (!screenFolder.empty())
            std::filesystem::remove_all(screenFolder);
    }

    /// The screen's pixel there, red highest.
    std::uint32_t At(int x, int y) const
    {
        std::ifstream file(std::filesystem::path(screenFolder) / "Xvfb_screen0", std::ios::binary);
        file.seekg(0, std::ios::end);
        // The file ends with the screen's rows, blue first.
        const std::streamoff start = static_cast<std::streamoff>(file.tellg()) - Width * Height * 4;
        // Four bytes a pixel, row by row: (63, 47) is pixel 47 * 64 + 63 = 3071, the last of 3072.
        file.seekg(start + (static_cast<std::streamoff>(y) * Width + x) * 4);
        // Stays zero, which is black, if the read fails.
        std::array<unsigned char, 4> pixel{};
        file.read(reinterpret_cast<char*>(pixel.data()), pixel.size());
        return static_cast<std::uint32_t>(pixel[2] << 16 | pixel[1] << 8 | pixel[0]);
    }

    std::string display;

private:
    std::string screenFolder;
    pid_t server = 0;
};

/// One display for all the tests of a process, and SDL's video on it: SDL loses a little memory each time it quits.
inline const VirtualDisplay* StartDisplay()
{
    static const VirtualDisplay display;
    // Runs once, so a failed start is remembered and not tried again for each test.
    static const bool isStarted = [] {
        if (display.display.empty())
            return false;
        // The display and the hints have to be set before SDL's video starts, which reads them.
        setenv("DISPLAY", display.display.c_str(), true);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // As the presenter does: a window surface of its own, not one drawn through OpenGL, which would clash with
        // the off-screen context of the tests before.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }();
    return isStarted ? &display : nullptr;
}

/// A borderless window that covers the display, grey all over.
class WindowTest : public testing::Test
{
protected:
    using SteadyClock = std::chrono::steady_clock;

    void SetUp() override
    {
        const VirtualDisplay* started = StartDisplay();
        if (!started)
            GTEST_SKIP() << "no virtual display";
        display = started;
        window = SDL_CreateWindow("test", 0, 0, Width, Height, SDL_WINDOW_BORDERLESS);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x80, 0x80, 0x80));
        SDL_UpdateWindowSurface(window);
        ASSERT_TRUE(Until([&] { return display->At(Width - 1, Height - 1) == Grey; }));
        // Drops the events of the window's creation, so that a test meets only its own.
        TakeEvents();
    }

    void TearDown() override
    {
        if (window)
            SDL_DestroyWindow(window);
    }

    static bool Until(const std::function<bool()>& condition)
    {
        using namespace std::chrono_literals;
        // The condition is asked before the deadline is looked at, so it is tried at least once.
        for (const auto deadline = SteadyClock::now() + 10s; !condition(); std::this_thread::sleep_for(5ms))
        {
            if (SteadyClock::now() > deadline)
                return false;
        }
        return true;
    }

    static std::vector<std::uint32_t> TakeEvents()
    {
        std::vector<std::uint32_t> types;
        SDL_PumpEvents();
        for (SDL_Event event; SDL_PollEvent(&event);)
            types.push_back(event.type);
        return types;
    }

    const VirtualDisplay* display = nullptr;
    SDL_Window* window = nullptr;
};

}
