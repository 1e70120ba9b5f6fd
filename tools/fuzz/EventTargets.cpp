/*
 * Feeds an input to the event guides as a JSON document, and to the sample-picture loaders as the
 * index file of a folder. The guide target parses the input once, builds both kinds of guide from
 * it and checks the picture ids of those that came out. The samples target serves the input and
 * generated pictures from an in-memory package, runs the loaders on the device and then checks the
 * lists that their callbacks gathered.
 */
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/CommonUI/CollectEvent/CollectEventGuide.h"
#include "App/ScenarioEvent/ScenarioEventGuide.h"
#include "Engine/Render/Bitmap.h"
#include "tools/fuzz/Targets.h"

namespace Fuzz
{

namespace
{

using namespace App::Common::ResourceDataRequest;
using Vestra::ResourceData::BaseBinder;
using Vestra::ResourceData::BytesCallback;
using Vestra::ResourceData::DecryptTypes;
using Vestra::ResourceData::Partition;

/// A package whose files are held in memory.
class MemoryBinder : public BaseBinder
{
public:
    explicit MemoryBinder(std::map<std::string, std::string> files)
        : BaseBinder(DecryptTypes::None), files(std::move(files))
    {
    }

    Routine Bind(Partition) override { co_return; }
    int GetBindNum() const override { return 1; }
    Routine LoadByte(std::string path, BytesCallback callback) override
    {
        // A missing or empty file ends the routine without a call to the callback, so an empty
        // input looks to the loaders like an index that never arrives.
        if (const auto file = files.find(path); file != files.end() && !file->second.empty())
            DoReadDataCallback(callback, file->second);
        co_return;
    }
    bool Exists(const std::string& path) const override { return files.contains(path); }
    Routine Disporse() override
    {
        files.clear();
        co_return;
    }

private:
    std::map<std::string, std::string> files;
};

template <class Guide>
void RequireSafePictures(const Guide& guide, const auto&... infos)
{
    // The caller must have checked that Guides holds a value, as value() throws otherwise. The
    // braced list takes one element type, so the members passed together must share theirs.
    for (const auto& info : {std::cref(guide.Guides.value().*infos)...})
    {
        for (const auto& image : info.get().Images)
            Require(App::ScenarioEvent::ScenarioEventGuide::IsSafeImageId(image.Id),
                    "a guide's picture stays in its folder");
    }
}

}

/// An event's guide document, as the story, party and collect events read it.
void EventGuide(Device&, std::string_view input)
{
    using App::CommonUI::CollectEvent::CollectEventGuide;
    using App::ScenarioEvent::ScenarioEventGuide;
    const std::optional<Json> document = ParseJson(input);
    // JSON that is not an object, such as [1], is treated like text that does not parse: both
    // guides are still built, from nullopt.
    const std::optional<JsonObject> data =
        document && document->is_object() ? std::optional(document->get_object()) : std::nullopt;

    if (const ScenarioEventGuide story(data); story.Guides)
        RequireSafePictures(story, &ScenarioEventGuide::MainInfo::EventInfo, &ScenarioEventGuide::MainInfo::MissionInfo,
                            &ScenarioEventGuide::MainInfo::MinigameInfo);
    if (const CollectEventGuide collect(data); collect.Guides)
        RequireSafePictures(collect, &CollectEventGuide::MainInfo::ChangePartnerInfo,
                            &CollectEventGuide::MainInfo::TouchGameInfo);
}

/// A folder of sample pictures and its "meta.json", as the event homes and the bonus lists' slideshows load them.
void SamplePictures(Device& device, std::string_view input)
{
    const std::string picture = Bitmap(2, 2).EncodePng();
    std::map<std::string, std::string> files;
    for (const char* folder : {"e/common/sample_avatars", "e/common/sample_pickups"})
    {
        files[fmt::format("{}/meta.json", folder)] = input;
        for (int number = 1; number <= 3; ++number)
            files[fmt::format("{}/{}.png", folder, number)] = picture;
    }

    PackageTexturePartyevent party;
    party.binder = std::make_shared<MemoryBinder>(files);
    PackageTextureCollectevent collect;
    // Both packages hold the same binder, so a Disporse through one would empty the files for the
    // other as well.
    collect.binder = party.binder;
    // A picture that the index counts and the folder lacks keeps its place, as a clear one; a count past what a
    // slideshow holds is damaged and ends at a hundred.
    constexpr std::size_t MostSamples = 100;
    std::vector<std::vector<TexturePtr>> lists;
    const auto keep = [&lists](const std::vector<TexturePtr>& pictures) { lists.push_back(pictures); };
    // No list at all counts as an empty one, which passes both checks below.
    const auto keepAny = [&](const std::optional<std::vector<TexturePtr>>& pictures) {
        keep(pictures.value_or(std::vector<TexturePtr>()));
    };
    // Run gives up after its default of 300 frames, so a loader that is still waiting by then
    // breaks the promise here.
    Require(device.Run(party.LoadPickupTexture(keep, "e")), "the pictures load");
    Require(device.Run(party.LoadPickupMainTexture(keepAny, "e")), "the pictures load");
    Require(device.Run(collect.LoadPickupAvatarTexture(keepAny, "e")), "the pictures load");
    for (const std::vector<TexturePtr>& pictures : lists)
    {
        Require(pictures.size() <= MostSamples, "a slideshow holds no more than its most");
        // logical_not is true for a null pointer, so a single null among the pictures breaks the
        // promise.
        Require(std::ranges::none_of(pictures, std::logical_not()), "each picture counted keeps its place");
    }
}

}
