#include "Engine/Host/X11Connection.h"

#include "Engine/Host/VirtualDisplay.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

/// SDL's video looks for an input method on the desktop's message bus, whose library keeps a little memory for good.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

using namespace Engine;
using namespace std::chrono_literals;

namespace
{

class X11ConnectionTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        surface = SDL_GetWindowSurface(window);
        connection = X11Connection::Of(*window);
        ASSERT_NE(connection, nullptr);
    }

    void TearDown() override
    {
        connection.reset();
        WindowTest::TearDown();
    }

    static void Fill(SDL_Surface& surface, SDL_Rect rect, std::uint32_t color)
    {
        SDL_FillRect(&surface, &rect, SDL_MapRGB(surface.format, color >> 16, (color >> 8) & 0xff, color & 0xff));
    }

    void Fill(SDL_Rect rect, std::uint32_t color) const { Fill(*surface, rect, color); }

    /// The shared pixels of the whole window.
    SDL_Surface& Shared() const
    {
        SDL_Surface* shared = connection->SharedSurface(Width, Height);
        if (!shared)
            throw std::runtime_error("the display shares no memory");
        return *shared;
    }

    /// Whether the display shows the colour in the rectangle and not round it.
    bool Shows(SDL_Rect rect, std::uint32_t color, std::uint32_t around = Grey) const
    {
        const auto at = [&](int x, int y) { return display->At(x, y); };
        return at(rect.x, rect.y) == color && at(rect.x + rect.w - 1, rect.y + rect.h - 1) == color &&
               at(rect.x - 1, rect.y) == around && at(rect.x + rect.w, rect.y + rect.h - 1) == around;
    }

    /// How long a wait of five seconds took, and whether something came.
    std::pair<std::chrono::milliseconds, bool> TimeWait(int milliseconds = 5000) const
    {
        const auto start = SteadyClock::now();
        const bool hasCome = connection->WaitForEvents(milliseconds);
        return {std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start), hasCome};
    }

    SDL_Surface* surface = nullptr;
    std::unique_ptr<X11Connection> connection;
};

TEST_F(X11ConnectionTest, SendsTheRectanglesAsTheyAreWhenSent)
{
    const std::vector<SDL_Rect> rects{{5, 6, 10, 4}, {40, 30, 3, 7}};
    for (const SDL_Rect& rect : rects)
        Fill(rect, Red);
    connection->Send(*surface, rects);
    // What the surface holds after that is not sent.
    for (const SDL_Rect& rect : rects)
        Fill(rect, Blue);

    ASSERT_TRUE(Until([&] { return display->At(42, 36) == Red; }));
    for (const SDL_Rect& rect : rects)
    {
        for (const auto [x, y] : {std::pair{rect.x, rect.y}, {rect.x + rect.w - 1, rect.y + rect.h - 1}})
            EXPECT_EQ(display->At(x, y), Red) << x << ", " << y;
        EXPECT_EQ(display->At(rect.x - 1, rect.y), Grey);
        EXPECT_EQ(display->At(rect.x + rect.w, rect.y + rect.h - 1), Grey);
    }
}

TEST_F(X11ConnectionTest, WaitsTheWholeTimeWhenNothingComes)
{
    const auto [took, hasCome] = TimeWait(300);
    EXPECT_FALSE(hasCome);
    EXPECT_GE(took, 290ms);
}

TEST_F(X11ConnectionTest, AnEventEndsTheWaitAtOnce)
{
    SDL_WarpMouseInWindow(window, 10, 10);
    const auto [took, hasCome] = TimeWait();
    EXPECT_TRUE(hasCome);
    EXPECT_LT(took, 2s);
    EXPECT_TRUE(Until([&] { return std::ranges::count(TakeEvents(), SDL_MOUSEMOTION) > 0; }));
}

TEST_F(X11ConnectionTest, AnEventReadAlreadyEndsTheWaitAtOnce)
{
    SDL_WarpMouseInWindow(window, 20, 20);
    // Copying through shared memory waits for the server's answer, and reads the events that came before it.
    SDL_UpdateWindowSurface(window);
    const auto [took, hasCome] = TimeWait();
    EXPECT_TRUE(hasCome);
    EXPECT_LT(took, 2s);
}

TEST_F(X11ConnectionTest, AnEventReadAfterAQuietWaitEndsTheNextWaitAtOnce)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    Display* const windowDisplay = info.info.x11.display;
    const std::unique_ptr<Display, int (*)(Display*)> other(XOpenDisplay(display->display.c_str()), XCloseDisplay);
    ASSERT_NE(other, nullptr);
    const auto warpFromElsewhere = [&](int x) {
        XWarpPointer(other.get(), None, info.info.x11.window, 0, 0, 0, 0, x, 10);
        XSync(other.get(), False);
    };

    // Read by a flush, which sends no request.
    ASSERT_FALSE(TimeWait(50).second);
    warpFromElsewhere(30);
    ASSERT_TRUE(Until([&] { return XPending(windowDisplay) > 0; }));
    auto [took, hasCome] = TimeWait();
    EXPECT_TRUE(hasCome);
    EXPECT_LT(took, 2s);
    TakeEvents();

    // Read while waiting for an answer, left in the library's own queue.
    ASSERT_FALSE(TimeWait(50).second);
    warpFromElsewhere(40);
    std::this_thread::sleep_for(100ms);
    XSync(windowDisplay, False);
    std::tie(took, hasCome) = TimeWait();
    EXPECT_TRUE(hasCome);
    EXPECT_LT(took, 2s);
}

TEST_F(X11ConnectionTest, PutsSharedPixelsAndWakesNoRestForTheWordThatTheyWereRead)
{
    const std::vector<SDL_Rect> rects{{5, 6, 10, 4}, {40, 30, 3, 7}};
    for (const SDL_Rect& rect : rects)
        Fill(Shared(), rect, Red);
    connection->Put(rects);

    const auto [took, hasCome] = TimeWait(300);
    EXPECT_FALSE(hasCome);
    EXPECT_GE(took, 290ms);
    EXPECT_TRUE(Until([&] { return std::ranges::all_of(rects, [&](SDL_Rect rect) { return Shows(rect, Red); }); }));

    // Input that comes with that word still wakes it.
    SDL_WarpMouseInWindow(window, 10, 10);
    connection->Put(std::span(rects).first(1));
    EXPECT_TRUE(TimeWait().second);
}

TEST_F(X11ConnectionTest, GivesOutTheSharedPixelsAgainOnlyOnceTheServerHasReadTheLastPut)
{
    const SDL_Rect rect{8, 8, 20, 20};
    Fill(Shared(), rect, Red);
    // Another client holds the server, which reads nothing of this one's meanwhile.
    const std::unique_ptr<Display, int (*)(Display*)> other(XOpenDisplay(display->display.c_str()), XCloseDisplay);
    ASSERT_NE(other, nullptr);
    XGrabServer(other.get());
    XSync(other.get(), False);
    connection->Put(std::span(&rect, 1));
    // Timed before the release starts, so that this thread running late on a loaded machine cannot shorten the wait.
    const auto start = SteadyClock::now();
    std::jthread release([&] {
        std::this_thread::sleep_for(300ms);
        XUngrabServer(other.get());
        XFlush(other.get());
    });

    SDL_Surface& again = Shared();
    EXPECT_GE(SteadyClock::now() - start, 250ms);
    Fill(again, rect, Blue);
    release.join();
    EXPECT_TRUE(Until([&] { return Shows(rect, Red); }));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(Shows(rect, Red));
}

TEST_F(X11ConnectionTest, SharesPixelsOfTheWindowsNewSizeOnceResized)
{
    for (const auto [width, height] : {std::pair{Width / 2, Height / 2}, {Width, Height}})
    {
        SDL_SetWindowSize(window, width, height);
        SDL_Surface* shared = connection->SharedSurface(width, height);
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(std::pair(shared->w, shared->h), std::pair(width, height));
        const SDL_Rect corner{width - 4, height - 4, 4, 4};
        Fill(*shared, corner, Red);
        connection->Put(std::span(&corner, 1));
        EXPECT_TRUE(Until([&] { return display->At(width - 1, height - 1) == Red; })) << width << " x " << height;
    }
}

}
