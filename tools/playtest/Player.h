#pragma once

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/Input.h"
#include "tools/playtest/DrawCheck.h"
#include "tools/playtest/LocalServer.h"
#include "tools/playtest/View.h"

#include <stdexcept>

namespace Playtest
{

/// A step that could not be done.
struct Failure : std::runtime_error
{
    using runtime_error::runtime_error;
};

/// Plays the whole client, headless, through real input events. Nothing sleeps: waits run frames of virtual time,
/// and throw a `Failure` that describes the screen when they run out. Only one player exists at a time.
class Player
{
public:
    static constexpr double Patience = 120;

    struct Options
    {
        /// Who the device is, unless its data folder has an identity already.
        Preset preset = Preset::Veteran;
        /// A temporary one when empty.
        std::filesystem::path dataFolder;
        std::uint32_t seed = 1;
        std::string deepLink;
        /// Draws as a window does, and compares every so many frames drawn with the same drawn afresh
        /// (`DrawCheck`); never when 0.
        int checksDrawingEvery = DrawCheck::EveryFromEnvironment();
    };

    /// Starts the app. No frame has run yet: the first step leads to the title, unless it is `LogIn` or `Open`.
    Player(LocalServer& server, Options options);
    ~Player();

    /// Quits the app and starts it again on the same device.
    void Restart();

    /// Skips the title and the download, and ends on an empty screen. Harmless when done already.
    void LogIn();
    /// Logs in, enters the scene with its sample parameters and settles.
    void Open(const std::string& sceneName);
    /// Puts a dormant object, such as a dialog's layout, into the scene; it has started on return.
    Ref<SceneObject> Place(SceneObjectPtr object);

    template <class T>
    Ref<T> Place(SceneObjectPtr object)
    {
        return Place(std::move(object))->GetComponentInChildren<T>();
    }

    /// The first component of that type in any scene, shown or not.
    template <class T>
    Ref<T> Find()
    {
        return host->runtime.Root().GetComponentInChildren<T>();
    }

    /// Every component of that type that shows.
    template <class T>
    std::vector<Ref<T>> FindShown()
    {
        return host->runtime.Root().GetComponentsInChildren<T>(false);
    }

    // Input. Points are pixels of the 750 x 1334 picture, from its top left.

    /// Waits until a tap would reach that control (see `View::FindControl`) and it stands still, then taps it.
    void Tap(std::string_view control);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Into the field being edited, at its caret.
    void Type(std::string text);
    /// Taps a field and replaces its text.
    void Fill(std::string_view field, std::string text);
    /// The client ignores a press that follows another within a second.
    void Back();

    // Time

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Sends the app to the background for that long, as the device and the server see it, and brings it back.
    void Background(double seconds);
    /// Until input is taken and nothing is loading.
    void Settle();
    /// Until that scene is the newest, and has settled.
    void Until(const std::string& sceneName);
    void Until(std::string_view what, const std::function<bool()>& condition, double seconds = Patience);
    /// Until a visible text contains this.
    void UntilText(std::string_view text);
    /// Until input is taken and a tap would reach that control.
    Control UntilControl(std::string_view control);

    // Looking

    bool Sees(std::string_view text) const;
    bool CanTap(std::string_view control) const { return View::TakesInput() && View::FindControl(control); }
    /// The scene, dialogs, controls and texts, for a failure's message.
    std::string Describe() const;
    Bitmap Screenshot();
    void Shot(const std::filesystem::path& file);

    /// Error lines and missing string keys, but for the expected ones.
    std::vector<std::string> Errors() const;
    void AllowError(std::string fragment) { allowedErrors.push_back(std::move(fragment)); }
    /// Every line logged, of any level.
    const std::vector<std::string>& LogLines() const { return logLines; }

    /// When set, `Open` first asks it to lead the player to the scene as a player gets there; it says whether it did.
    std::function<bool(Player&, const std::string& sceneName)> opensByRoad;
    /// When set, called after each frame, for whoever wants to know what every frame showed.
    std::function<void()> afterFrame;
    /// How often the app was entered other than by input: a login that skipped the title, or an object placed.
    int Shortcuts() const { return shortcuts; }

    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    HeadlessHost& Host() { return *host; }
    /// Since the player was made, through every start of the app.
    int FramesCompared() const { return framesCompared + (drawCheck ? drawCheck->Compared() : 0); }

    LocalServer& server;

private:
    void Start();
    void Point(PointerInput::Kind kind, Vec2 point);
    Vec2 AimAt(std::string_view control);

    Options options;
    std::optional<TemporaryFolder> temporaryData;
    std::vector<std::string> logLines;
    std::vector<std::string> errors;
    std::vector<std::string> allowedErrors;
    std::optional<HeadlessHost> host;
    std::optional<DrawCheck> drawCheck;
    int framesCompared = 0;
    bool isLoggedIn = false;
    int shortcuts = 0;
};

}
