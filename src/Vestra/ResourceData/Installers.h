#pragma once

#include "Engine/Core/Routine.h"
#include "Vestra/ResourceData/DownloadStatus.h"
#include "Vestra/ResourceData/Manifest.h"

namespace Vestra::ResourceData
{

class BaseInstaller
{
public:
    virtual ~BaseInstaller() = default;

    virtual Routine Install(Partition partition, std::shared_ptr<DownloadStatus> status) const = 0;
    virtual bool ExistsCache(const Partition& partition) const = 0;
};

/// Downloads one archive partition, unless it is installed.
class ArchiveInstaller : public BaseInstaller
{
public:
    Routine Install(Partition partition, std::shared_ptr<DownloadStatus> status) const override;
    bool ExistsCache(const Partition& partition) const override;
};

/// Has nothing to do: a folder package's binder fetches each file on first use.
class DirectoryInstaller : public BaseInstaller
{
public:
    Routine Install(Partition partition, std::shared_ptr<DownloadStatus> status) const override;
    bool ExistsCache(const Partition&) const override { return true; }
};

}
