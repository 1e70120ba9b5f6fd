#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Vestra/ResourceData/ArchiveFileSystem.h"
#include "Vestra/ResourceData/Manifest.h"

namespace Vestra::ResourceData
{

enum class DecryptTypes
{
    None,
    OnLoadDecript
};

using BytesCallback = std::function<void(const std::string& bytes)>;

/// Makes the files of one package readable by their paths. A leading slash is part of a path.
class BaseBinder : public Object
{
public:
    explicit BaseBinder(DecryptTypes decryptType) : decryptType(decryptType) {}

    virtual Routine Bind(Partition partition) = 0;
    virtual int GetBindNum() const = 0;
    /// The callback is not called for a file that is missing, unreadable or empty.
    virtual Routine LoadByte(std::string path, BytesCallback callback) = 0;
    virtual bool Exists(const std::string& path) const = 0;
    /// For a reader that found the file's bytes not to decode as what it reads. An archive's files match the checksums
    /// that it was made with, so such a file is as the package holds it, and is only reported.
    virtual void DiscardUndecodable(const std::string& path);
    /// Releases all that it holds; an archive binder reads nothing from then on.
    virtual Routine Disporse() = 0;

    /// The mounted archives, from which sounds and movies are played; null for a folder package.
    virtual const ArchiveFileSystem* MiddlewareFsBinder() const { return nullptr; }

protected:
    /// A failure in the decrypter or the callback raises the can-not-read notice.
    void DoReadDataCallback(const BytesCallback& callback, const std::string& bytes) const;

private:
    DecryptTypes decryptType;
};

using BinderPtr = std::shared_ptr<BaseBinder>;

namespace Decrypter
{

/// Drops the 30-byte header. Throws for data too short to hold one.
std::string Decrypt(const std::string& bytes);

}

}
