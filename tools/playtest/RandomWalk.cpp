/*
 * Plays the first run with random input until the tutorial ends or the rounds are used up. Each
 * round waits a little, notes whether home or the tutorial's end has been reached, and otherwise
 * acts once. The walker draws its choices from one generator, so they repeat with the seed as long
 * as the app shows the same.
 */
#include "tools/playtest/RandomWalk.h"

#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Screen.h"

namespace Playtest
{

namespace
{

class Walker
{
public:
    Walker(Player& player, std::uint32_t seed) : player(player), random(seed) {}

    void Act()
    {
        constexpr const char* Names[] = {"小晴", "海棠", "a", "😀"};
        // Of 100 rolls, 4 go back, 4 type, 6 drag, 4 tap anywhere and 82 tap a control.
        const std::size_t dice = Below(100);
        if (dice < 4)
            player.Back();
        else if (dice < 8)
            player.Type(Names[Below(std::size(Names))]);
        else if (dice < 14)
            player.Drag(AnyPoint(), AnyPoint());
        else if (dice < 18)
            player.Tap(AnyPoint());
        else
            TapAControl();
    }

    /// Players look before they tap, but they do not wait for every dialog to come to rest.
    void Glance()
    {
        player.Step(1 + static_cast<int>(Below(12)));
        if (Below(6) != 0)
            player.Until("something to tap", [] { return View::TakesInput() && !View::Controls().empty(); });
    }

private:
    // The limit must not be 0, which is why TapAControl handles an empty list first.
    std::size_t Below(std::size_t limit) { return random() % limit; }

    Vec2 AnyPoint()
    {
        const Vec2 size = Service<Screen>().Size();
        return {static_cast<float>(Below(static_cast<std::size_t>(size.x))),
                static_cast<float>(Below(static_cast<std::size_t>(size.y)))};
    }

    void TapAControl()
    {
        const std::vector<Control> controls = View::Controls();
        if (controls.empty())
            return player.Tap(AnyPoint());
        const Control* control = &controls[Below(controls.size())];
        // Of two random controls the one tapped less often wins, which favours paths not tried
        // yet: 5 taps against 2 picks the second. A tie keeps the first.
        if (const Control& rival = controls[Below(controls.size())];
            timesTapped[rival.path] < timesTapped[control->path])
            control = &rival;
        ++timesTapped[control->path];
        const Vec2 size = Service<Screen>().Size();
        const bool isPage = control->rect.width > size.x / 2 && control->rect.height > size.y / 2;
        // A control over half the screen both ways gets 1 to 8 taps: a roll of 3 makes 4.
        for (std::size_t again = isPage ? Below(8) : 0;; --again)
        {
            player.Tap(control->point);
            if (again == 0)
                break;
            player.Step();
        }
    }

    Player& player;
    std::mt19937 random;
    std::map<std::string, int> timesTapped;
};

bool HasEndedTheTutorial(Player& player)
{
    return LocalServer::KnowsTheDevice() && player.server.Saved().tutorialId == Sandbox::Tutorial::End;
}

}

FirstRunWalk WalkTheFirstRunAtRandom(Player& player, std::uint32_t seed, int most)
{
    Walker walker(player, seed);
    FirstRunWalk walk;
    // Counts rounds, not touches, so a page tapped 8 times adds 1. The round that finds the
    // tutorial ended counts too: found at 40, `taps` ends at 41.
    for (; walk.taps < most && !walk.tutorialEnd; ++walk.taps)
    {
        walker.Glance();
        if (!walk.home && View::Scene() == App::SceneConst::Name::MyPageScene)
            walk.home = walk.taps;
        if (HasEndedTheTutorial(player))
            walk.tutorialEnd = walk.taps;
        else
            walker.Act();
    }
    return walk;
}

}
