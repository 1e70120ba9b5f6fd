#pragma once

#include "App/Common/ResourceDataRequest/Package.h"

namespace App::Common::ResourceDataRequest
{

/// A package of voice cue sheets.
struct PackageVoiceBase : PackageDataRequest
{
    /// The code of the package that holds a sheet: "VOICE_STORY_3" gives "PackageVoiceStory".
    static std::string CreatePackageName(std::string_view sheetName);
    /// "PackageVoiceCommu" gives "VOICE_COMMU".
    std::string GetSheetName() const;
};

struct PackageVoiceAvatar : PackageOf<Package::VoiceAvatar, PackageVoiceBase>
{
};

struct PackageVoiceCommon : PackageOf<Package::VoiceCommon, PackageVoiceBase>
{
};

struct PackageVoiceCommu : PackageOf<Package::VoiceCommu, PackageVoiceBase>
{
};

struct PackageVoiceEvent : PackageOf<Package::VoiceEvent, PackageVoiceBase>
{
};

struct PackageVoiceGacha : PackageOf<Package::VoiceGacha, PackageVoiceBase>
{
};

struct PackageVoiceMinigame : PackageOf<Package::VoiceMinigame, PackageVoiceBase>
{
};

struct PackageVoiceMypage : PackageOf<Package::VoiceMypage, PackageVoiceBase>
{
};

struct PackageVoiceStory : PackageOf<Package::VoiceStory, PackageVoiceBase>
{
    /// One sheet for each valid partition.
    std::vector<std::string> GetCueSheetList() const;
};

/// Replaces the built-in sound effects as soon as it is bound.
struct PackageSEBuildin : PackageOf<Package::SEBuildin>
{
    void PostRequestCallback() override;
};

/// Replaces the built-in music at the first scene change after it is bound, so that what is playing is not cut off.
struct PackageBGMBuildin : PackageOf<Package::BGMBuildin>
{
    void PostRequestCallback() override;
};

struct PackageSEStory : PackageOf<Package::SEStory>
{
};

struct PackageBGMStory : PackageOf<Package::BGMStory>
{
};

struct PackageCommonData : PackageOf<Package::CommonData>
{
    static std::string GetMoviePath(const std::string& fileName);
};

}
