#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Net/Http.h"
#include "Vestra/ResourceData/DownloadStatus.h"
#include "Vestra/ResourceData/Manifest.h"

namespace Vestra::ResourceData
{

/// A download may take long, but one that moves less than a kilobyte a second for half a minute has stalled.
inline constexpr HttpRequest::Pace LeastDownloadPace{.bytesPerSecond = 1 << 10, .window = std::chrono::seconds(30)};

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
