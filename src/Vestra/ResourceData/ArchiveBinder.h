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
    explicit ArchiveBinder(DecryptTypes decryptType);
    // The archives tell this binder of damage.
    ArchiveBinder(const ArchiveBinder&) = delete;
    ArchiveBinder& operator=(const ArchiveBinder&) = delete;

    Routine Bind(Partition partition) override;
    int GetBindNum() const override { return static_cast<int>(bindList.size()); }
    Routine LoadByte(std::string path, BytesCallback callback) override;
    bool Exists(const std::string& path) const override;
    Routine Disporse() override;
    const ArchiveFileSystem* MiddlewareFsBinder() const override { return &archives; }

private:
    void OnDamaged(const std::filesystem::path& file);
    /// An installed partition found damaged is deleted, and counts as a failed download, whose notice leads to the
    /// download that fetches it again.
    void Discard(const Partition& partition, std::string_view damage);
    /// Null when the file cannot be read.
    std::shared_ptr<const std::string> Read(const std::string& path) const;

    ArchiveFileSystem archives;
    std::map<std::pair<std::string, int>, Partition> bindList;
    std::set<std::filesystem::path> discarded;
    mutable std::map<std::string, std::shared_ptr<const std::string>> fileCache;
};

}
