/*
 * Packs the given files into a stored ZIP in a temporary folder and mounts it from there, so that
 * readers of an archive binder find them.
 */
#pragma once

#include "Engine/Data/Files.h"
#include "Support/EngineTest.h"
#include "Support/MakeZip.h"
#include "Vestra/ResourceData/ArchiveBinder.h"

/// An archive package that holds these files without having been downloaded.
class MountedBinder : public Vestra::ResourceData::ArchiveBinder
{
public:
    using Contents = std::map<std::string, std::string>;

    explicit MountedBinder(const Contents& contents) : ArchiveBinder(Vestra::ResourceData::DecryptTypes::None)
    {
        Engine::Files::Write(folder.Path() / "package", MakeZip(contents));
        mounted.Mount(folder.Path() / "package");
    }

    // Points into this object, so it must not be used after the binder is gone.
    const Vestra::ResourceData::ArchiveFileSystem* MiddlewareFsBinder() const override { return &mounted; }

private:
    TemporaryFolder folder;
    // Declared after the folder and so destroyed before it, while the package still exists.
    Vestra::ResourceData::ArchiveFileSystem mounted;
};
