/*
 * Looks up voices in a table held by a shared `State` and plays them on the voice channel. Loading
 * runs on a lasting object of its own: the table comes from a bundled file, the master from a
 * request, and the callback follows either one. The `Routine` functions wrap those callback loads
 * so that they can be awaited. Look-ups go to the table on each call and keep no result.
 */
#include "App/Common/Voice/HardCodeVoice.h"

#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Voice/VoiceTable.h"
#include "Engine/Scene/Resources.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::Common::Voice::HardCodeVoice
{

namespace
{

constexpr char TableFile[] = "Common/Data/hardcode_voice_table.json";

struct State
{
    VoiceTable table;
    bool hasTable = false;
};

VoiceTable& Table()
{
    return Service<State>().table;
}

/// Hosts one load, so that it ends even if the screen that asked for it goes away.
class VoiceTableLoader : public Component
{
public:
    static void Run(Routine (VoiceTableLoader::*load)(), Action callback)
    {
        const auto loader = AddLasting(SceneObject::Make("VoiceTableLoader"))->AddComponent<VoiceTableLoader>();
        // `load` is a member pointer, so the caller picks which load the new host runs.
        loader->StartRoutine(loader->RunAndLeave(std::invoke(load, *loader), std::move(callback)));
    }

    Routine ReadTable()
    {
        const std::optional<std::string> text = Service<Resources>().ReadFile(TableFile);
        // The whole state is replaced, including any master applied before. A missing file leaves
        // a table built from empty text and `hasTable` false.
        Service<State>() = {VoiceTable(text.value_or("")), text.has_value()};
        co_return;
    }

    Routine FetchMaster()
    {
        Api::VoiceMstRequest request;
        co_await request.Request();
        if (request.IsSucceeded())
            Table().ApplyMaster(api->Get<Api::VoiceMst>());
        else
            Table().ClearMaster();
    }

private:
    Routine RunAndLeave(Routine load, Action callback)
    {
        // A failed load ends normally as well, so the callback tells that the load is over and not
        // that it succeeded.
        co_await std::move(load);
        Destroy(Owner());
        Invoke(callback);
    }

    Inject<Api::ApiRequestManager> api;
};

Routine Await(void (*load)(Action))
{
    const Completion done;
    // The lambda holds a copy of `done`, which completes the wait below.
    load([done] { done.Complete(); });
    co_await done;
}

std::optional<std::string> SoundNameOf(const VoiceData* data)
{
    return data ? std::optional(Table().DrawSoundName(*data)) : std::nullopt;
}

void Play(const std::optional<std::string>& soundName)
{
    using namespace Vestra::Sounds;
    // No entry and an empty name both end in silence.
    if (soundName && !soundName->empty())
        MiddlewareManager::Instance().Sound().Play(SoundChannelKind::Voice, *soundName);
}

}

bool IsInitialized()
{
    // Tells about the table file only, not about the master.
    return Service<State>().hasTable;
}

void LoadVoiceTable(Action callback)
{
    VoiceTableLoader::Run(&VoiceTableLoader::ReadTable, std::move(callback));
}

void LoadVoiceMaster(Action callback)
{
    VoiceTableLoader::Run(&VoiceTableLoader::FetchMaster, std::move(callback));
}

Routine LoadTable()
{
    return Await(LoadVoiceTable);
}

Routine ApplyVoiceMaster()
{
    return Await(LoadVoiceMaster);
}

Routine Initialize()
{
    // This order matters: loading the table second would throw the master away.
    co_await LoadTable();
    co_await ApplyVoiceMaster();
}

std::optional<std::string> Find(HardCodeVoiceKind kind)
{
    return SoundNameOf(Table().Find(kind));
}

std::optional<std::string> Find(HardCodeVoiceKind kind, const std::string& charaCode)
{
    return SoundNameOf(Table().Find(kind, charaCode));
}

std::optional<Api::VoiceMst::Voice> FindVoice(HardCodeVoiceKind kind, const std::string& charaCode)
{
    const VoiceData* data = Table().Find(kind, charaCode);
    // Checks just the one code drawn, so a kind with several codes can give a voice on one call
    // and none on the next.
    const auto* record = data ? Table().FindRecord(data->VoiceCode()) : nullptr;
    return record ? std::optional(*record) : std::nullopt;
}

std::vector<Api::VoiceMst::Voice> FindAllVoices(HardCodeVoiceKind kind, const std::string& charaCode)
{
    std::vector<Api::VoiceMst::Voice> voices;
    if (const VoiceData* data = Table().Find(kind, charaCode))
    {
        // Goes through all codes without drawing; those unknown to the master are skipped, so the
        // result can be shorter than the list, or empty.
        for (const std::string& code : data->voiceCodes)
        {
            if (const auto* record = Table().FindRecord(code))
                voices.push_back(*record);
        }
    }
    return voices;
}

void PlayVoice(HardCodeVoiceKind kind)
{
    Play(Find(kind));
}

void PlayVoice(HardCodeVoiceKind kind, const std::string& charaCode)
{
    Play(Find(kind, charaCode));
}

}
