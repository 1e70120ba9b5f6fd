/*
 * Brings a ticket's files into memory before the story starts. Download has the ticket's resources
 * collected into groups, loads their packages, and then passes the same groups on to picture
 * decoding and cue sheet registration, which both find their package through the manager. The
 * lists of packages and newly registered sheets stay in the object, for the caller to read once
 * the routine has ended.
 */
#include "App/Common/StoryPlayer/LoadResources.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Story/Corvalis/ImageLoaders/RawImageLoader.h"
#include "Vestra/Story/Driver/Services/CreateRawImageFromBytesService.h"

#include <algorithm>
#include <filesystem>

namespace App::Common::StoryPlayer
{

namespace Packages = ResourceDataRequest;

namespace
{

/// The file of a picture that is worth decoding beforehand.
std::optional<std::string> PreloadPathOf(const DependentResource& resource)
{
    // The path helpers take the bare code, so "card/0012.png" is passed on as "0012".
    const std::string code = std::filesystem::path(resource.name).stem();
    switch (resource.PackageType())
    {
    case Package::TextureCard: return Packages::PackageTextureCard::GetDetailPath(code);
    case Package::TextureStill: return Packages::PackageTextureStill::GetDetailPath(code);
    case Package::TextureStoryBg: return Packages::PackageTextureStoryBg::GetFilePath(code);
    default: return std::nullopt;
    }
}

}

Routine LoadResources::Download(TicketPtr ticket, ImageFactory rawImageFactory)
{
    // Stays false without a ticket. A ticket that needs no resources still succeeds, with both
    // lists empty.
    isSucceeded = false;
    if (!ticket)
        co_return;

    const Groups groups = ResourceNameCollector::Collect(*ticket);
    if (!groups.empty())
    {
        // Appends and never clears, so one object serves one download.
        std::ranges::transform(groups, std::back_inserter(addPackageList), &DependentResourceGroup::PackageType);
        if (std::ranges::count(addPackageList, Package::TextureStoryChara) > 0)
        {
            // For characters, the cast's partitions are requested by number ahead of the general
            // request.
            const std::vector<int> cast = ResourceNameCollector::CollectPartition(*packageDataManager, *ticket);
            co_await packageDataManager->LoadPackageCoroutine(Package::TextureStoryChara, cast, {.isAutoUnload = true});
        }
        co_await packageDataManager->LoadPackageCoroutine(addPackageList, {.isAutoUnload = true});
        // Only after the loads have been awaited, as this step and the next look their packages up
        // with FindPackage.
        co_await PreloadRawImages(groups, rawImageFactory);
        addCueSheetList = PrepareSounds(groups);
    }
    isSucceeded = true;
}

// The parameters are taken by value, so the routine owns them while it is suspended.
Routine LoadResources::PreloadRawImages(Groups groups, ImageFactory factory)
{
    namespace Pictures = Vestra::Story::Driver::CreateRawImageFromBytesService;

    for (const DependentResourceGroup& group : groups)
    {
        const auto package = packageDataManager->FindPackage(group.PackageType());
        for (const DependentResource& resource : group.resources)
        {
            const std::optional<std::string> path = PreloadPathOf(resource);
            // Passes over a package that is not there and a kind of picture that is not decoded
            // beforehand.
            if (!package || !path)
                continue;
            // Stores the picture under the name that the scene uses, not under the file's path. It
            // captures copies, so it does not lean on the loop's variables, and returns false
            // without caching anything when the bytes give no texture.
            const auto keep = [factory, name = resource.name,
                               largest = package->LargestPicture(*path)](const std::string& bytes) {
                const TexturePtr texture = Pictures::CreateTexture(bytes, TextureFormat::Rgb24, largest);
                if (texture)
                    factory->AddToCache(name, bytes, texture);
                return texture != nullptr;
            };
            co_await package->LoadDecoded(keep, *path);
        }
    }
}

std::vector<std::string> LoadResources::PrepareSounds(const Groups& groups) const
{
    std::vector<std::string> registered;
    for (const DependentResourceGroup& group : groups)
    {
        for (const DependentResource& resource : group.resources)
            RegisterSheets(resource, registered);
    }
    return registered;
}

void LoadResources::RegisterSheets(const DependentResource& resource, std::vector<std::string>& registered) const
{
    const auto package = packageDataManager->FindPackage(resource.CueSheetPackage());
    if (!package)
        return;

    const auto storyVoices = package.As<Packages::PackageVoiceStory>();
    // A story voice package registers the sheets it lists itself; for any other package the
    // resource's name is the one sheet.
    for (const std::string& sheet : storyVoices ? storyVoices->GetCueSheetList() : std::vector{resource.name})
    {
        const auto status = middlewareManager->Sound().AddCueSheet(sheet, package->binder);
        // A sheet that was there before is left off the list, because the player removes the
        // listed ones when it is destroyed and would take it away from its other user.
        if (status != Vestra::Sounds::AddCueSheetStatus::AlreadyRegistered)
            registered.push_back(sheet);
    }
}

}
