/*
 * Reads an input as a server's answer, and as a link or a page's message. An answer is parsed into
 * a response, whose results go to the record reader that the action names, or to the manifest
 * manager, whose download paths are then checked. A link goes through the deep-link parser, the
 * action record and the URL helpers, with checks on what must agree or survive a round trip. Where
 * no promise is checked the result is dropped, as the reading itself is the test.
 */
#include "App/Common/Api/Response/ActionParameter.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Url.h"
#include "Vestra/HTTPCommunication/Response.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "tools/fuzz/Targets.h"

#include "AllRecords.h"

namespace Fuzz
{

namespace
{

using namespace Vestra::HTTPCommunication;
using namespace Vestra::ResourceData;

template <class Record>
void ReadAs(const Json& data)
{
    ReadRecord<Record>(data);
}

// The record's name becomes the key as text, so an entry pairs "Name" with ReadAs for that type.
// The trailing comma lets the entries stand in a row.
#define READER_OF(Record) {#Record, ReadAs<App::Common::Api::Record>},
const std::map<std::string_view, void (*)(const Json&)> Readers{FOR_EACH_RECORD(READER_OF)};

void ReadManifest(const JsonObject& data, std::int64_t now)
{
    ManifestManager& manager = ManifestManager::InstallBindings();
    manager.UpdateManifestData(data, now);
    for (const ManifestPtr& manifest : manager.GetManifests())
    {
        // Normalising comes first, because a path such as folder/x/../../y begins with the folder
        // as written and no longer does once the dots are folded.
        for (const Partition& partition : manifest->partitions)
            Require(ArchiveCache::DstPath(partition).lexically_normal().string().starts_with(InstallDir().string()),
                    "a download stays in its folder");
    }
}

}

/// Here a result's action is the name of the record that it is read into.
void Answer(Device&, std::string_view input)
{
    std::optional<ResponseBody> body = ResponseBody::Parse(input);
    if (!body)
        return;
    const Response response(std::move(*body), false);
    std::ignore = std::tuple(response.IsSucceded(), response.MasterHash(), response.TimeZoneOffset(),
                             response.StaminaMaxSchedule(), response.IsInTutorial(), response.UserCacheAtPerAll());

    for (const auto& [action, data] : response.Results())
    {
        // Actions that match neither a record nor "Manifest" are skipped, as are results without
        // data.
        if (data && Readers.contains(action))
            Readers.at(action)(*data);
        else if (data && data->is_object() && action == "Manifest")
            ReadManifest(data->get_object(), response.Timestamp());
    }
}

/// A deep link, a page's link or a page's action message.
void Link(Device&, std::string_view input)
{
    using App::Common::Api::ActionParameter;
    const std::string text(input);
    if (const auto link = Vestra::SceneManager::DeepLinkManager::TryCreateDeepLinkData(text))
        ReadRecord<ActionParameter::Params>(link->parameter.sceneParams);

    // A page's message comes with single quotes, as the page runner reads it.
    if (const auto action = ParseRecord<ActionParameter>(Url::Unescape(Strings::Replace(text, "'", "\""))))
    {
        action->IsViewEvent("event");
        Require(ParseJson(WriteJson(WriteRecord(*action))).has_value(), "an action is written as JSON");
    }

    // Breaks both when a web address has no origin and when anything else has one.
    Require(Url::IsWeb(text) != Url::OriginOf(text).empty(), "web addresses, and no others, have an origin");
    Require(Url::Unescape(Url::Escape(text)) == text, "escaping loses nothing");
    Url::Resolve("https://example.com/news/page.html?id=1", text);
    Url::Resolve(text, "../page.html");
}

}
