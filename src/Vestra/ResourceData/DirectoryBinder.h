#pragma once

#include "Vestra/ResourceData/BaseBinder.h"

#include <map>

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
    /// Takes it for damage on the way or on disk: the file is deleted, to be fetched again when it is next read.
    void DiscardUndecodable(const std::string& path) override;
    Routine Disporse() override;

private:
    /// A file fetched and being saved. Its load holds it, and the binder may go first.
    struct Save
    {
        std::optional<bool> written;
        /// Found not to decode while under way: the save keeps no history, and takes away what it wrote.
        bool isUndecodable = false;
    };

    std::optional<Partition> bound;
    std::multimap<std::string, std::weak_ptr<Save>> saves;
};

}
