/*
 * Plays a story ticket recorded on disk and runs the panel that picks one. The panel lists
 * plain-named JSON files, then hides the screen behind a fade and starts a player through Request,
 * which fetches the character master and calls SetData to read the ticket and effect records. The
 * inherited player flow gets the result from RequestTicketMaster, which waits while isBusy is set.
 * EndPlayStory undoes what the panel and SetData changed: the camera, the hidden caller, the fade
 * and the input lock.
 */
#include "App/Debug/DebugPlayStoryLocal.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Response/StoryTicket.h"
#include "App/Common/StoryPlayer/ResumeSceneService.h"
#include "App/Common/UI/UI.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Record.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Paths.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/Story/Corvalis/Models/StorySceneData.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "Vestra/Story/Driver/Animations/ClipAnimations.h"
#include "Vestra/Story/Driver/StoryDriver.h"
#include "Vestra/User/UserConfig.h"

#include <charconv>

namespace App::Debug
{

namespace
{

/// The entries of a recorded answer's "response" list.
std::vector<JsonObject> Answers(std::string_view text)
{
    // Text that does not parse, or has no "response" array, gives an empty list, so callers treat
    // a damaged recording like one without the wanted action. Entries that are not objects are
    // dropped one by one.
    const std::optional<Json> parsed = ParseJson(text);
    if (!parsed || !parsed->is_object())
        return {};
    const auto* response = parsed->get_object().if_contains("response");
    if (!response || !response->is_array())
        return {};
    std::vector<JsonObject> answers;
    for (const Json& entry : response->get_array())
        if (entry.is_object())
            answers.push_back(entry.get_object());
    return answers;
}

}

// The local player

std::filesystem::path DebugPlayStoryLocalController::BaseFolder()
{
    // BasePath begins with "/", and joining a path with a rooted one discards the left side.
    // Cutting the first character keeps the result below the resources folder.
    return Service<Paths>().resources / std::string_view(DebugPlayStoryModeLocalController::BasePath).substr(1);
}

// The first entry that has both the action and some "data" decides the result. If that data is of
// the wrong type the answer is empty, even when a later entry with the same action would fit; an
// entry without "data" is passed over.
template <class T>
std::optional<T> DebugPlayStoryLocalController::GetData(std::string_view text, std::string_view action)
{
    for (const JsonObject& answer : Answers(text))
    {
        const auto* name = answer.if_contains("action");
        const auto* data = answer.if_contains("data");
        if (!name || !name->is_string() || name->get_string() != action || !data)
            continue;
        // The value is copied out because the list from Answers lives only as long as this loop.
        if constexpr (std::is_same_v<T, JsonObject>)
            return data->is_object() ? std::optional(data->get_object()) : std::nullopt;
        else if constexpr (std::is_same_v<T, JsonArray>)
            return data->is_array() ? std::optional(data->get_array()) : std::nullopt;
    }
    return std::nullopt;
}

// The template's body is in this source file, so other files can link only against the two types
// instantiated here. A third type needs both a branch above and a line here.
template std::optional<JsonObject> DebugPlayStoryLocalController::GetData<JsonObject>(std::string_view,
                                                                                      std::string_view);
template std::optional<JsonArray> DebugPlayStoryLocalController::GetData<JsonArray>(std::string_view, std::string_view);

std::optional<JsonObject> DebugPlayStoryLocalController::TicketData(std::string_view text)
{
    // The fallback also applies when "story/ticketgmt" is present but its data is not an object.
    if (auto gmt = GetData<JsonObject>(text, "story/ticketgmt"))
        return gmt;
    return GetData<JsonObject>(text, "story/ticket");
}

// Takes a path relative to BaseFolder and without its extension, such as EffectFilePath. A path
// that Files::Below turns down gives the same empty result as a failed read.
std::optional<std::string> DebugPlayStoryLocalController::ReadResource(const std::string& filePath)
{
    const auto file = Files::Below(BaseFolder(), filePath + ".json");
    return file ? Files::Read(*file) : std::nullopt;
}

Node DebugPlayStoryLocalController::Make()
{
    return Build<DebugPlayStoryLocalController>(
        [](DebugPlayStoryLocalController& c) { return StoryPlayerLayout(c).Add(SceneBar(c.sceneBarText)); });
}

// The strings are taken by value because the routine outlives the call: OnClickPlay passes
// temporaries, and references to them would dangle after the first co_await.
Routine DebugPlayStoryLocalController::Request(std::string filePath, std::string name, Ref<SceneObject> caller,
                                               std::string code)
{
    isBusy = true;
    // Cleared on every way out, after SetData has run. Otherwise RequestTicketMaster would wait
    // for ever.
    const ScopeExit done([this] { isBusy = false; });
    Api::CharaMstRequest request;
    co_await request.Request();
    // A failed request does not stop the story: SetData still runs, with charaMst as it was.
    if (request.IsSucceeded())
        charaMst = Resolve<ApiRequestManager>().Get<Api::CharaMst>();
    SetData(filePath, std::move(name), std::move(caller), std::move(code));
}

void DebugPlayStoryLocalController::SetData(const std::string& filePath, std::string name, Ref<SceneObject> caller,
                                            std::string code)
{
    sceneCode = std::move(code);
    hiddenCaller = std::move(caller);
    playerName = std::move(name);
    // The caller and the camera are switched off and remembered before anything is read, so
    // EndPlayStory restores them in the same way whether or not a ticket is found.
    if (hiddenCaller)
        hiddenCaller->SetActive(false);
    mainCamera = Camera::Main();
    if (mainCamera)
        mainCamera->SetEnabled(false);

    const std::optional<std::string> text = ReadResource(filePath);
    const std::optional<JsonObject> data = text ? TicketData(*text) : std::nullopt;
    if (!data)
    {
        Log::Warning("No ticket in the recorded answer {}", filePath);
        return; // The player finds no ticket, and ends.
    }
    ticketData = *data;
    // Create gets the ticket twice, as a typed record and as the raw JSON. If it gives nothing,
    // the effects are not read and RequestTicketMaster hands on an empty ticket.
    localTicketMaster = StoryTicket::Create(ReadRecord<Api::StoryTicketMst>(Json(ticketData)), ticketData, charaMst);
    if (localTicketMaster)
        CreateEffectModel(EffectFilePath);
}

// Replaces the effects with those of the recording. A missing file or answer returns false and
// leaves the current effects alone.
bool DebugPlayStoryLocalController::CreateEffectModel(const std::string& filePath)
{
    const std::optional<std::string> text = ReadResource(filePath);
    const std::optional<JsonArray> records = text ? GetData<JsonArray>(*text, "story/effect") : std::nullopt;
    if (!records)
        return false;
    std::vector<StoryEffect> made;
    for (const Json& record : *records)
    {
        std::optional<StoryEffect> effect =
            StoryEffect::Create(record.is_object() ? std::optional(record.get_object()) : std::nullopt);
        // The first record that makes no effect ends the reading but keeps those before it: if the
        // third of five fails, effects holds two and the result is false. SetData ignores the
        // result, so the story plays with what was read.
        if (!effect)
        {
            effects = std::move(made);
            return false;
        }
        made.push_back(std::move(*effect));
    }
    effects = std::move(made);
    return true;
}

Routine DebugPlayStoryLocalController::RequestTicketMaster()
{
    // Looks again once a frame until Request has finished, so localTicketMaster is not picked up
    // before SetData has filled it.
    while (isBusy)
        co_await NextFrame();
    ticketMaster = localTicketMaster;
}

// Reads the effects that SetData left, so it must come after RequestTicketMaster has stopped
// waiting. With no effects the factory gets an empty table.
void DebugPlayStoryLocalController::SetupAnimationEffectFactory(PackageRef package)
{
    std::vector<Vestra::Story::Driver::ClipAnimationInfo> rows;
    for (const StoryEffect& effect : effects)
        rows.push_back({effect.animation_cd, effect.prefab_name, effect.loop_count});
    animationLoaderFactory->SetEffectMaster(rows);
    animationLoaderFactory->SetPackageDataRequest(std::move(package));
}

CommandProviderPtr DebugPlayStoryLocalController::GetCommandProviderFromTicket(const TicketPtr& ticket)
{
    // Attached before the provider is handed back, so that the first scene is recorded too.
    ticket->onSceneStart.Add(Bind(this, &DebugPlayStoryLocalController::RecordCurrentScene));
    // Without a scene code the ticket itself supplies the commands from its start; with one,
    // ResumeSceneService makes the provider.
    if (sceneCode.empty())
        return ticket;
    return ResumeSceneService::Resume(*storyDriver, ticket, sceneCode, -1);
}

void DebugPlayStoryLocalController::RecordCurrentScene(const Vestra::Story::Corvalis::StorySceneData& scene)
{
    currentSceneCode = scene.code;
    if (sceneBarText)
        sceneBarText->SetText(currentSceneCode);
}

void DebugPlayStoryLocalController::EndPlayStory()
{
    // Abort, return to top and the normal finish all lead here, and more than one may arrive. Only
    // the first restores the screen and destroys the player.
    if (std::exchange(isEnded, true))
        return;
    if (mainCamera)
        mainCamera->SetEnabled(true);
    if (hiddenCaller)
        hiddenCaller->SetActive(true);
    // A story that never started left the screen covered.
    commonUIManager->FadeIn();
    // Pairs with the InputNG in the panel's OnClickPlay.
    commonUIManager->InputOK();
    Destroy(Owner());
}

// The panel

std::string DebugPlayStoryModeLocalController::SceneCodeOf(std::string_view name, std::string_view number)
{
    int value = 0;
    // The whole text must be one number that fits an int: "12a", "+5", an empty field and an
    // overflowing value all give an empty code, which means playing from the start.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc{} || end != number.data() + number.size())
        return {};
    // The width in {:03} counts the minus sign, so -7 would come out as "-07". Writing the sign
    // apart gives "_-007", while 7 gives "_007" and 1234 stays "_1234". The wider type lets the
    // lowest int be negated.
    return value < 0 ? fmt::format("{}_-{:03}", name, -static_cast<std::int64_t>(value))
                     : fmt::format("{}_{:03}", name, value);
}

bool DebugPlayStoryModeLocalController::IsPlainName(std::string_view name)
{
    // Explicit ASCII ranges do not depend on the locale. Dots and slashes are refused, so "../x"
    // fails, and so does "a.b".
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::vector<std::string> DebugPlayStoryModeLocalController::PlayableNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list, since its error goes into the ignored
    // code.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (const std::string name = entry.path().stem().string();
            entry.path().extension() == ".json" && IsPlainName(name))
            names.push_back(name);
    return names;
}

void DebugPlayStoryModeLocalController::OnEnabled()
{
    // OnClickPlay disables the field, so it is enabled again whenever the panel is shown.
    fileNameField->SetEnabled(true);
    fileNameField->SetText("");
    Reload();
}

void DebugPlayStoryModeLocalController::Reload()
{
    // The template may itself sit in the list. It is spared because the new buttons are copied
    // from it.
    for (const Ref<SceneObject>& child : listParent->Children())
        if (child != buttonTemplate->Owner())
            Destroy(child);
    for (const std::string& name : PlayableNames(DebugPlayStoryLocalController::BaseFolder() / ResourcesPath))
    {
        const Ref<CommonButton> button = Instantiate(buttonTemplate, listParent);
        // After the first Reload the template is inactive, so each copy is switched on explicitly.
        button->Owner()->SetActive(true);
        button->SetText(name);
        button->onClick.Add(Guard(this, [this, name] { OnClickSelectFileButton(name); }));
    }
    scrollRect->SetVerticalNormalizedPosition(1);
    buttonTemplate->Owner()->SetActive(false);
}

void DebugPlayStoryModeLocalController::OnClickSelectFileButton(const std::string& name)
{
    fileNameField->SetText(name);
}

void DebugPlayStoryModeLocalController::OnClickPlay()
{
    const std::string name = fileNameField->GetText();
    // The field can also be typed into, so the name is checked here as well as in the listing.
    // Returning before InputNG and FadeOut leaves the panel usable.
    if (!IsPlainName(name))
    {
        Log::Warning("Not a plain file name: {}", name);
        return;
    }
    fileNameField->SetEnabled(false);
    commonUIManager->InputNG();
    commonUIManager->FadeOut();
    const Ref<DebugPlayStoryLocalController> player = Instantiate(storyPlayTemplate);
    // For the name "abc" and the number "3" the path is "Story/story_ticket/abc" and the scene
    // code "abc_003"; ReadResource adds the folder and extension.
    player->StartRoutine(player->Request(std::string(ResourcesPath) + "/" + name,
                                         Vestra::User::UserConfig::GetPlayerName(DefaultPlayerName), debugScreen,
                                         SceneCodeOf(name, sceneNumberField->GetText())));
}

}
