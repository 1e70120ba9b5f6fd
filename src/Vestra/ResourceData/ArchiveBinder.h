#pragma once

#include "Vestra/ResourceData/BaseBinder.h"

#include <map>
#include <set>

namespace Vestra::ResourceData
{

/// Reads a package out of its downloaded partition files, each file once.
class ArchiveBinder : public BaseBinder
{
public:
    using BaseBinder::BaseBinder;

    Routine Bind(Partition partition) override;
    int GetBindNum() const override { return static_cast<int>(bindList.size()); }
    Routine LoadByte(std::string path, BytesCallback callback) override;
    bool Exists(const std::string& path) const override;
    Routine Disporse() override;
    const ArchiveFileSystem* MiddlewareFsBinder() const override { return &archives; }

private:
    /// Null when the file cannot be read.
    std::shared_ptr<const std::string> Read(const std::string& path) const;

    ArchiveFileSystem archives;
    std::set<std::pair<std::string, int>> bindList;
    mutable std::map<std::string, std::shared_ptr<const std::string>> fileCache;
};

}
