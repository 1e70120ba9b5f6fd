#pragma once

#include "Vestra/ResourceData/BaseBinder.h"

namespace Vestra::ResourceData
{

/// Fetches each file of a folder package on first use and keeps it on disk. It reads the partition bound last.
class DirectoryBinder : public BaseBinder
{
public:
    /// The sample game's largest file of a folder package, a card's parts, holds 0.9 MB. One past this fails as it
    /// arrives, as any other fetch does: the manifest gives no file's size, and a screen reads many at once.
    static constexpr std::int64_t MostFileBytes = 16 << 20;

    using BaseBinder::BaseBinder;

    Routine Bind(Partition partition) override;
    int GetBindNum() const override { return 0; }
    Routine LoadByte(std::string path, BytesCallback callback) override;
    /// Only for files that have been fetched.
    bool Exists(const std::string& path) const override;
    Routine Disporse() override;

private:
    std::optional<Partition> bound;
};

}
