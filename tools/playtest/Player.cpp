/*
 * Drives the headless app frame by frame: input is pushed into the app's queue, Step runs the
 * host, and the server's clock is moved along with the app's. Waits for a condition come down to
 * Until, which steps until it holds and throws a Failure with the screen's description when its
 * frames run out. Start builds a new host for both the constructor and Restart, while the log
 * lines, errors, data folder and counters live in the player and outlast it.
 */
#include "tools/playtest/Player.h"

#include "Engine/Data/Files.h"
#include "Engine/Data/Strings.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Screen.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "tools/playtest/Lobby.h"
#include "tools/playtest/Samples.h"

namespace Playtest
{

namespace
{

constexpr std::string_view MissingKeyWarning = "Missing string key";

/// Virtual time stands still while the server works, though not while it stalls on purpose.
void WaitForTransfers(const LocalServer& server)
{
    Http& http = Service<Http>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // A stalled transfer stays active, so the loop ends once only stalled ones are left: with 3
    // active and 1 stalled it goes on until 1 is active. The 60 seconds are real time; when they
    // are over, the frame runs anyway.
    while (http.ActiveTransfers() != server.StalledCount() && std::chrono::steady_clock::now() < deadline)
        http.Wait(std::chrono::milliseconds(5));
}

/// Waits count frames, since frame time stands still behind some system sheets.
int FramesIn(double seconds)
{
    // Rounds up, so part of a frame counts as a whole one: at 60 frames a second, 0.51 seconds
    // make 31 frames.
    return static_cast<int>(std::ceil(seconds * Service<Screen>().targetFrameRate));
}

bool IsThrottled(const Control& control)
{
    const auto button = control.object->GetComponent<Vestra::CommonUI::CommonButton>();
    return button && button->IsThrottled();
}

}

Player::Player(LocalServer& server, Options options) : server(server), options(std::move(options))
{
    // The parameter of the same name has been moved from by now, hence `this`. The folder is
    // settled once, so that a restart finds the same data.
    if (this->options.dataFolder.empty())
        this->options.dataFolder = temporaryData.emplace().Path();
    Start();
}

Player::~Player() = default;

void Player::Start()
{
    // Takes in the live checker's count, so it must come before the reset: 40 from earlier starts
    // and 5 from this one become 45.
    framesCompared = FramesCompared();
    drawCheck.reset();
    host.emplace(HeadlessHost::Options{
        .dataFolder = options.dataFolder, .seed = options.seed, .startTime = server.World().Now(), .patience = {}});
    host->runtime.logger.printsToConsole = false;
    host->runtime.logger.written.Add([this](LogLevel level, std::string_view line) {
        logLines.emplace_back(line);
        // A missing string key counts as an error whatever the level of its line.
        if (level == LogLevel::Error || line.starts_with(MissingKeyWarning))
            errors.emplace_back(line);
    });
    Service<Http>().movesWithFrames = false;
    isLoggedIn = false;
    if (options.checksDrawingEvery > 0)
        drawCheck.emplace(DrawCheck::Options{.every = options.checksDrawingEvery,
                                             .folder = std::filesystem::temp_directory_path() / "drawcheck",
                                             .name = fmt::format("seed{}", options.seed)});
    server.StartClient(options.preset, {.deepLink = options.deepLink});
}

void Player::Restart()
{
    host.reset();
    Start();
}

void Player::LogIn()
{
    if (std::exchange(isLoggedIn, true))
        return;
    // An app that has already shown its title starts over.
    if (Time::Frame() > 0)
        Restart();
    // Restart has cleared the flag through Start.
    isLoggedIn = true;
    ++shortcuts;
    const Completion loggedIn = Lobby::ReplaceTitle();
    Until("the login", [&] { return loggedIn.IsDone(); }, 600);
}

void Player::Open(const std::string& sceneName)
{
    // When the road leads there, nothing below runs, so no login is counted as a shortcut.
    if (opensByRoad && opensByRoad(*this, sceneName))
        return;
    const Action& enter = EntryOf(sceneName);
    LogIn();
    bool hasLoaded = false;
    // Listens before entering, so that a load that ends at once is not missed.
    const Subscription watch = Service<Scenes>().loaded.Add([&](auto& name) { hasLoaded |= name == sceneName; });
    // The handler writes to a local of this call, so it has to go even when the wait throws.
    const ScopeExit endWatch([&] { watch.Dispose(); });
    enter();
    Until(sceneName, [&] { return hasLoaded; });
    Settle();
}

Ref<SceneObject> Player::Place(SceneObjectPtr object)
{
    ++shortcuts;
    const Ref<SceneObject> placed = host->runtime.ParentOrDefault({}).AddChild(std::move(object));
    Step();
    return placed;
}

void Player::Point(PointerInput::Kind kind, Vec2 point)
{
    Service<Input>().Push(PointerInput{.kind = kind, .position = View::FlipY(point)});
    // Gives each event a frame of its own, so that a press and its release are not handed over
    // together.
    Step();
}

Vec2 Player::AimAt(std::string_view control)
{
    std::optional<Control> last;
    Until(fmt::format("the control '{}'", control), [&] {
        const bool isReady = View::TakesInput() && !View::IsDialogMoving();
        // Compares the control's place in two checks, one frame apart. A check while input is
        // blocked or a dialog moves empties `last`, so two good ones in a row are needed. Seen at
        // x 100, 104 and 105, it passes at the third: 4 pixels are too many, 1 is not.
        const auto before = std::exchange(last, isReady ? View::FindControl(control) : std::nullopt);
        // One that pulses for ever is tapped all the same: its middle stays put.
        return last && before && glm::distance(last->point, before->point) < 3 && !IsThrottled(*last);
    });
    return last->point;
}

void Player::Tap(std::string_view control)
{
    Tap(AimAt(control));
}

void Player::Tap(Vec2 point)
{
    Point(PointerInput::Kind::Down, point);
    Point(PointerInput::Kind::Up, point);
}

void Player::Drag(Vec2 from, Vec2 to)
{
    constexpr int Moves = 8;
    Point(PointerInput::Kind::Down, from);
    // The last move lands on `to` itself, before the release. From x 0 to 80 the moves go to 10,
    // 20 and so on up to 80.
    for (int move = 1; move <= Moves; ++move)
        Point(PointerInput::Kind::Move, Lerp(from, to, static_cast<float>(move) / Moves));
    Point(PointerInput::Kind::Up, to);
}

void Player::Type(std::string text)
{
    Service<Input>().Push(TextInput{std::move(text)});
    Step();
}

void Player::Fill(std::string_view field, std::string text)
{
    // The tap comes first, since keys and text go to the field being edited. Both keys wait in the
    // queue for the frame that Type runs, and precede its text.
    Tap(field);
    Service<Input>().Push(Key::SelectAll);
    Service<Input>().Push(Key::Backspace);
    Type(std::move(text));
}

void Player::Back()
{
    Service<Input>().Push(Key::Back);
    Step();
}

void Player::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        // Lets answers arrive before the frame, so that how long the server really takes does not
        // change what the frame sees.
        WaitForTransfers(server);
        const auto before = static_cast<Sandbox::Time>(Time::Now());
        host->Step();
        if (drawCheck)
            drawCheck->AfterFrame();
        if (afterFrame)
            afterFrame();
        // The server gains what the app's clock gained in this frame, and nothing when that stood
        // still.
        if (const auto passed = static_cast<Sandbox::Time>(Time::Now()) - before; passed > 0)
            server.World().AdvanceClock(passed);
    }
}

void Player::Wait(double seconds)
{
    Step(FramesIn(seconds));
}

void Player::Background(double seconds)
{
    host->SetPaused(true);
    Step();
    host->SkipTime(seconds);
    // The skip falls between two steps, and Step only passes on time gained within its own frame,
    // so the server's clock is moved here by the same amount.
    server.World().AdvanceClock(static_cast<Sandbox::Time>(seconds));
    host->SetPaused(false);
    Step();
}

void Player::Settle()
{
    // One step of a flow often hands over to the next a few frames later.
    constexpr int QuietFrames = 8;
    int quiet = 0;
    Until("input to be taken", [&] {
        // One busy check starts the count again. It takes nine quiet checks in a row, and as the
        // first comes before any frame, at least 8 frames run.
        quiet = View::TakesInput() && !View::IsLoading() && !View::IsDialogMoving() ? quiet + 1 : 0;
        return quiet > QuietFrames;
    });
}

void Player::Until(const std::string& sceneName)
{
    Until(sceneName, [&] { return View::Scene() == sceneName; });
    Settle();
}

void Player::Until(std::string_view what, const std::function<bool()>& condition, double seconds)
{
    // Checks before each frame, so a condition that holds already costs none. With 2 frames
    // allowed it checks three times and throws after the third. Conditions may keep state between
    // checks, as those of AimAt and Settle do.
    for (int left = FramesIn(seconds); !condition(); Step())
    {
        if (left-- == 0)
            throw Failure(fmt::format("waited in vain for {}\n{}", what, Describe()));
    }
}

void Player::UntilText(std::string_view text)
{
    Until(fmt::format("the text '{}'", text), [&] { return Sees(text); });
}

Control Player::UntilControl(std::string_view control)
{
    Until(fmt::format("the control '{}'", control), [&] { return CanTap(control); });
    // No frame has run since CanTap held, so the control is still found.
    return *View::FindControl(control);
}

bool Player::Sees(std::string_view text) const
{
    return std::ranges::any_of(View::Texts(),
                               [text](const std::string& seen) { return Strings::Contains(seen, text); });
}

std::string Player::Describe() const
{
    std::string controls;
    for (const Control& control : View::Controls())
        controls += fmt::format("\n    {} \"{}\"", control.path, control.text);
    return fmt::format("  scene: {}, input {}\n  dialogs: {}\n  controls:{}\n  texts: {}\n  errors: {}", View::Scene(),
                       View::TakesInput() ? "taken" : "blocked", Strings::Join(View::Dialogs(), ", "), controls,
                       Strings::Join(View::Texts(), " | "), Strings::Join(errors, "\n    "));
}

Bitmap Player::Screenshot()
{
    if (drawCheck)
        drawCheck->Draw();
    return host->Screenshot();
}

void Player::Shot(const std::filesystem::path& file)
{
    if (!Files::Write(std::filesystem::absolute(file), Screenshot().EncodePng()))
        throw Failure("cannot write " + file.string());
}

std::vector<std::string> Player::Errors() const
{
    std::vector<std::string> unexpected;
    // Filters on each call, so a fragment allowed later also excuses lines logged before it.
    std::ranges::copy_if(errors, std::back_inserter(unexpected), [this](const std::string& line) {
        return std::ranges::none_of(allowedErrors, [&](auto& fragment) { return Strings::Contains(line, fragment); });
    });
    return unexpected;
}

}
