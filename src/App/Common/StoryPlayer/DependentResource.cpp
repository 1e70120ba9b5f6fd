/*
 * Works out which files a story needs and which packages hold them. GetDependentResourceNames
 * lists what one scene uses; Collect walks through the ticket's scenes, drops repeats by Id and
 * lets DependentResourceGroup::Create sort the rest by GroupId. Resources of one group share a
 * package, so the group can answer for it through its first member. CollectPartition separately
 * narrows the character package down to the parts that the cast needs.
 */
#include "App/Common/StoryPlayer/DependentResource.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "Engine/Data/Strings.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "Vestra/Story/Corvalis/Services/DetectImageKindService.h"

#include <algorithm>
#include <array>
#include <set>

namespace App::Common::StoryPlayer
{

using Type = DependentResource::ResourceType;

namespace
{

struct TypeInfo
{
    // Prefix of both Id and GroupId, so it has to differ from type to type.
    std::string_view name;
    Package package;
};

// The table is indexed by the enum's value, so its rows must keep the order of ResourceType: Bgm
// is 6 and finds the seventh row. A type added without a row makes `at` throw.
const TypeInfo& InfoOf(Type type)
{
    static constexpr std::array<TypeInfo, 10> Types{{{"StoryBg", Package::TextureStoryBg},
                                                     {"Card", Package::TextureCard},
                                                     {"Character", Package::TextureStoryChara},
                                                     {"Voice", Package::VoiceCommon},
                                                     {"Effect", Package::PrefabStoryEffect},
                                                     {"CutIn", Package::TextureStoryCutin},
                                                     {"Bgm", Package::BGMStory},
                                                     {"Se", Package::SEStory},
                                                     {"Still", Package::TextureStill},
                                                     {"Movie", Package::CommonData}}};
    return Types.at(static_cast<std::size_t>(type));
}

// A story sheet is known by a part of its name, so "VOICE_STORY_01" gives VoiceStory, while the
// other two names must match in full. Any other sheet gives None, which the callers treat
// differently.
Package VoicePackageOf(std::string_view sheet)
{
    if (Strings::Contains(sheet, "VOICE_STORY"))
        return Package::VoiceStory;
    if (sheet == "VOICE_MINIGAME")
        return Package::VoiceMinigame;
    return sheet == "VOICE_COMMON" ? Package::VoiceCommon : Package::None;
}

// The first matching kind wins. An image of no known kind gives nothing, and the scene then lists
// no background.
std::optional<Type> BackgroundTypeOf(std::string_view imageName)
{
    namespace Kind = Vestra::Story::Corvalis::DetectImageKindService;

    if (Kind::IsBg(imageName) || Kind::IsSt(imageName))
        return Type::StoryBg;
    if (Kind::IsCard(imageName))
        return Type::Card;
    if (Kind::IsStill(imageName))
        return Type::Still;
    return std::nullopt;
}

}

// The type's prefix keeps equal names of different types apart: a sheet "A" is "Bgm_A" as music
// and "Se_A" as a sound effect.
std::string DependentResource::Id() const
{
    return name.empty() ? "" : std::string(InfoOf(type).name) + '_' + name;
}

// Voice sheets may come from different packages, so each has a group of its own, such as
// "VoiceVOICE_COMMON". The other types have one package each, and their name alone is enough.
std::string DependentResource::GroupId() const
{
    return std::string(InfoOf(type).name) + (type == Type::Voice ? name : "");
}

// A voice sheet that VoicePackageOf does not know falls back to the table's VoiceCommon.
Package DependentResource::PackageType() const
{
    const Package ofSheet = type == Type::Voice ? VoicePackageOf(name) : Package::None;
    return ofSheet != Package::None ? ofSheet : InfoOf(type).package;
}

// Has no such fallback: an unknown voice sheet counts as VoiceCommon for loading, but is not
// registered from it.
Package DependentResource::CueSheetPackage() const
{
    if (type == Type::Voice)
        return VoicePackageOf(name);
    return !name.empty() && (type == Type::Bgm || type == Type::Se) ? PackageType() : Package::None;
}

// Music A, sound B and music C become two groups, {A, C} and {B}.
std::vector<DependentResourceGroup> DependentResourceGroup::Create(const std::vector<DependentResource>& resources)
{
    std::vector<DependentResourceGroup> groups;
    for (const DependentResource& resource : resources)
    {
        // Reading `front` is valid because a new group receives its first resource in the same
        // statement that creates it.
        const auto group = std::ranges::find(groups, resource.GroupId(),
                                             [](const auto& any) { return any.resources.front().GroupId(); });
        (group == groups.end() ? groups.emplace_back() : *group).resources.push_back(resource);
    }
    return groups;
}

// May list a resource twice, for instance when the scene's own sound sheet is also the particles'
// one; Collect removes the repeat.
std::vector<DependentResource> ResourceNameCollector::GetDependentResourceNames(const StorySceneData& scene)
{
    std::vector<DependentResource> found;
    if (const auto type = scene.background ? BackgroundTypeOf(scene.background->imageName) : std::nullopt)
        found.push_back({*type, scene.background->imageName});
    if (scene.bgmData)
        found.push_back({Type::Bgm, scene.bgmData->sheet});
    if (scene.seData)
        found.push_back({Type::Se, scene.seData->sheet});
    for (const auto& character : scene.characters)
        found.push_back({Type::Character, character.imageName});
    if (scene.speech.voiceData)
        found.push_back({Type::Voice, scene.speech.voiceData->sheet});
    // One entry stands for however many effects the scene has, as it is only there to bring in the
    // effect package.
    if (!scene.animationEffects.empty())
        found.push_back({Type::Effect, "story_effect"});
    if (scene.cutInData)
        found.push_back({Type::CutIn, scene.cutInData->imageName});
    // Particles make sounds of their own.
    if (!scene.particle.empty() || !scene.weather.empty())
        found.push_back({Type::Se, std::string(Vestra::Story::Corvalis::Se::DefaultSeFilePath)});
    if (scene.movieFileData)
        found.push_back({Type::Movie, scene.movieFileData->fileName});
    return found;
}

std::vector<DependentResourceGroup> ResourceNameCollector::Collect(const StoryTicket& ticket)
{
    std::vector<DependentResource> kept;
    std::set<std::string> seen;
    for (const StorySceneData& scene : ticket.Scenes())
    {
        for (DependentResource& resource : GetDependentResourceNames(scene))
        {
            // `insert` tells whether the Id is new. It has to be built before the move, which
            // takes the name away.
            if (seen.insert(resource.Id()).second)
                kept.push_back(std::move(resource));
        }
    }
    return DependentResourceGroup::Create(kept);
}

std::vector<int> ResourceNameCollector::CollectPartition(const PackageDataManager& packages, const StoryTicket& ticket)
{
    std::vector<int> partitions;
    std::set<std::string> cast;
    for (const StorySceneData& scene : ticket.Scenes())
    {
        for (const auto& character : scene.characters)
        {
            // Each character is looked up once, at the first scene where it appears; one without a
            // code is skipped.
            if (character.charaCd.empty() || !cast.insert(character.charaCd).second)
                continue;
            // Tests against the list that is being filled, so repeats within one character's list
            // drop out too. With {1, 2} for one character and {2, 3} for the next, the result is
            // 1, 2, 3.
            std::ranges::copy_if(packages.GetTextureStoryCharaPartitionList(character.charaCd),
                                 std::back_inserter(partitions),
                                 [&](int number) { return std::ranges::count(partitions, number) == 0; });
        }
    }
    return partitions;
}

}
