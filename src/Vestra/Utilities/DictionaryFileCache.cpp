/*
 * Holds a table of texts in memory and stores it as lines of Base64 key, colon and Base64 of the
 * gzipped value. Loading keeps values encoded, and they are decoded when read. `SetData` replaces
 * an entry and raises `isChanged`; `Save` lowers it and hands a snapshot to `Files::Save`, whose
 * callback raises it again on failure. Table and snapshot share their values, which can be read
 * from both sides because, once built, they change only by the one-time encoding.
 */
#include "Vestra/Utilities/DictionaryFileCache.h"

#include "Engine/Core/Callback.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Crypto.h"
#include "Engine/Data/FileWriter.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Gzip.h"
#include "Engine/Data/Strings.h"
#include "Engine/Scene/Paths.h"

namespace Vestra::Utilities
{

std::string GZipCompressor::Compress(std::string_view text)
{
    return Gzip::Compress(text);
}

std::string GZipCompressor::Decompress(std::string_view bytes)
{
    std::optional<std::string> text = Gzip::Decompress(bytes);
    // The exception type matters: `GetData` and `SetData` catch `std::runtime_error` to treat an
    // entry as damaged.
    if (!text)
        throw std::runtime_error("the data is not gzip");
    return std::move(*text);
}

DictionaryFileCache::DictionaryFileCache(const std::string& fileName) : filePath(Service<Paths>().data / fileName) {}

void DictionaryFileCache::Load()
{
    // A missing file leaves the table as it was, while one that exists but cannot be read leaves
    // it empty.
    if (!Files::Exists(filePath))
        return;
    data.clear();

    const std::optional<std::string> text = Files::Read(filePath);
    if (!text)
        return Log::Info("DictionaryFileCache.Load(): the file cannot be read");
    for (const std::string& line : Strings::Split(*text, "\n", Strings::Empty::Drop))
    {
        if (!Deserialize(line))
            return Log::Info("DictionaryFileCache.Load(): a line has no colon");
    }
}

void DictionaryFileCache::Save(std::function<void(bool saved)> then)
{
    if (!isChanged)
        return Invoke(then, true);

    // Lowered before the write begins, so that a `SetData` during the write raises it again and
    // the next save picks it up. For the same reason the callback only ever adds to the flag.
    isChanged = false;
    // Copies the map but only the pointers to the values; a later `SetData` swaps a pointer in
    // `data` and leaves this snapshot alone.
    auto table = std::make_shared<const Table>(data);
    const auto landed = [this, table, then = std::move(then)](bool saved) {
        if (!saved)
            Log::Error("DictionaryFileCache.Save(): the file cannot be written");
        else
            KeepEncoded(*table);
        isChanged |= !saved;
        Invoke(then, saved);
    };
    Files::Save({.file = filePath, .bytes = [table] { return Serialize(*table); }, .then = Guard(this, landed)});
}

/// A parsed master takes several times the memory of its compressed text, and its reader holds a parsed copy of its
/// own while it needs one.
void DictionaryFileCache::KeepEncoded(const Table& saved)
{
    // `Serialize` has already encoded these values, so `Encoded` only returns the string here. The
    // entry gets a new value instead of being stripped, since other snapshots may share the old
    // one.
    for (const auto& [key, value] : saved)
    {
        // Unless it has been set again since.
        if (const auto found = data.find(key); found != data.end() && found->second == value && value->IsDecoded())
            found->second = Value::FromFile(value->Encoded());
    }
}

std::shared_ptr<const DictionaryFileCache::Value> DictionaryFileCache::Value::FromFile(std::string encoded)
{
    auto value = std::make_shared<Value>();
    // Filling the string through the flag marks the encoding as done. Otherwise `Encoded` would
    // call `Text`, which for a value with neither text nor JSON calls `Encoded` again inside the
    // same flag.
    std::call_once(value->encoding, [&] { value->encoded = std::move(encoded); });
    return value;
}

std::shared_ptr<const DictionaryFileCache::Value> DictionaryFileCache::Value::FromText(std::string_view text)
{
    auto value = std::make_shared<Value>();
    value->text = text;
    return value;
}

std::shared_ptr<const DictionaryFileCache::Value> DictionaryFileCache::Value::FromJson(std::shared_ptr<const Json> json)
{
    auto value = std::make_shared<Value>();
    value->json = std::move(json);
    return value;
}

std::string DictionaryFileCache::Value::Text() const
{
    // Nothing is cached here: JSON is rendered, and a value from the file decompressed, anew on
    // each call.
    if (text)
        return *text;
    return json ? WriteJson(*json) : GZipCompressor::Decompress(Crypto::FromBase64(Encoded()).value_or(""));
}

const std::string& DictionaryFileCache::Value::Encoded() const
{
    std::call_once(encoding, [this] { encoded = Crypto::ToBase64(GZipCompressor::Compress(Text())); });
    return encoded;
}

std::string DictionaryFileCache::Serialize(const Table& table)
{
    std::string text;
    for (const auto& [key, value] : table)
        text += Serialize(key, value->Encoded()) + '\n';
    return text;
}

void DictionaryFileCache::SetData(std::string_view key, std::string_view val)
{
    // A new key gets a null pointer here, which `holds` counts as different.
    std::shared_ptr<const Value>& stored = data[Crypto::ToBase64(key)];
    const auto holds = [&] {
        try
        {
            return stored && stored->Text() == val;
        }
        catch (const std::runtime_error&)
        {
            return false;
        }
    };
    // The flag is tested first, so a table already changed skips decompressing the old value for
    // the comparison.
    isChanged = isChanged || !holds();
    stored = Value::FromText(val);
}

void DictionaryFileCache::SetData(std::string_view key, std::shared_ptr<const Json> val)
{
    std::shared_ptr<const Value>& stored = data[Crypto::ToBase64(key)];
    // `val` must not be null, and is compared before the next line moves it away.
    isChanged = isChanged || !stored || !stored->Holds(*val);
    stored = Value::FromJson(std::move(val));
}

std::string DictionaryFileCache::GetData(std::string_view key) const
{
    const auto found = data.find(Crypto::ToBase64(key));
    if (found == data.end())
        return {};
    try
    {
        return found->second->Text();
    }
    catch (const std::runtime_error& error)
    {
        Log::Warning("DictionaryFileCache.GetData(): {}", error.what());
        return {};
    }
}

std::string DictionaryFileCache::Serialize(const std::string& key, const std::string& value)
{
    return fmt::format("{}:{}", key, value);
}

bool DictionaryFileCache::Deserialize(std::string_view line)
{
    // Base64 has no colon, so the first one ends the key. The value is not checked until it is
    // read, and a repeated key keeps its last line.
    std::vector<std::string> parts = Strings::Split(Strings::Trim(line), ":");
    if (parts.size() < 2)
        return false;
    data[parts[0]] = Value::FromFile(std::move(parts[1]));
    return true;
}

}
