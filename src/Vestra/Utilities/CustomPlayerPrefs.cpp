/*
 * Keeps a typed key/value table in memory, loads it from one of two files and writes it back on
 * request. The value functions share one PreferenceFile, reached through Store(), whose
 * constructor reads the file. Setters change the table and raise isChanged; Flush then serialises
 * a snapshot, encrypts it unless that is switched off, and hands it to the file writer. Reading
 * runs the same steps backwards. The master-data cache is a separate object with its own file, and
 * isChanged does not cover it.
 */
#include "Vestra/Utilities/CustomPlayerPrefs.h"

#include "Engine/Core/Callback.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Crypto.h"
#include "Engine/Data/FileWriter.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/Scene/Paths.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/Utilities/DictionaryFileCache.h"

#include <array>
#include <variant>

namespace Vestra::Utilities::CustomPlayerPrefs
{

namespace
{

using Value = std::variant<std::string, int, bool, float, std::int64_t>;
using Table = std::map<std::string, Value>;

// The spaces belong to the separators. Escaping puts a backslash before the sign, so "a ; b"
// inside a value becomes "a \; b" and no longer matches.
constexpr char RecordSeparator[] = " ; ";
constexpr char FieldSeparator[] = " : ";

// Gives the engine's parsers the one signature that the ValueTypes table needs, and passes a
// failed parse on as nullopt.
template <auto Parse>
std::optional<Value> ParseAs(std::string_view text)
{
    const auto parsed = Parse(text);
    return parsed ? std::optional<Value>(*parsed) : std::nullopt;
}

struct ValueType
{
    std::string_view name;
    std::optional<Value> (*parse)(std::string_view text);
};

/// In the order of `Value`'s alternatives.
constexpr std::array<ValueType, std::variant_size_v<Value>> ValueTypes{{
    {"System.String", [](std::string_view text) { return std::optional<Value>(std::string(text)); }},
    {"System.Int32", ParseAs<ParseInt>},
    {"System.Boolean", ParseAs<ParseBool>},
    {"System.Single", ParseAs<ParseFloat>},
    {"System.Int64", ParseAs<ParseLong>},
}};

std::string TextOf(const Value& value)
{
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
}

std::string Escape(std::string_view text)
{
    // Backslashes are doubled first. Done last, that would also double the ones just added, and
    // ";" would end up as two backslashes and a semicolon.
    return Strings::Replace(Strings::Replace(Strings::Replace(text, "\\", "\\\\"), ";", "\\;"), ":", "\\:");
}

std::string Unescape(std::string_view text)
{
    // In escaped text an odd number of backslashes precedes each semicolon or colon. One goes with
    // the sign, then the remaining pairs are halved: three and ";" become two and ";", then one
    // and ";".
    return Strings::Replace(Strings::Replace(Strings::Replace(text, "\\;", ";"), "\\:", ":"), "\\\\", "\\");
}

// Writes key, value and type for each entry, so an int 5 under "count" becomes "count : 5 :
// System.Int32". The type name comes from the variant's index, which is why ValueTypes must keep
// the order of Value's alternatives.
std::string Serialize(const Table& table)
{
    std::vector<std::string> records;
    for (const auto& [key, value] : table)
        records.push_back(Strings::Join(
            {Escape(key), Escape(TextOf(value)), std::string(ValueTypes[value.index()].name)}, FieldSeparator));
    return Strings::Join(records, RecordSeparator);
}

// A bad record is logged and skipped without giving up the rest of the file. Extra fields are only
// warned about, and for a repeated key the first record wins, since emplace does not overwrite.
void DeserializeRecord(std::string_view record, Table& table)
{
    const std::vector<std::string> fields = Strings::Split(record, FieldSeparator);
    if (fields.size() < 3)
        return Log::Warning("PlayerPrefs::Deserialize() parameterContent has {} elements. (size lack or null).",
                            fields.size());

    const auto type = std::ranges::find(ValueTypes, fields[2], &ValueType::name);
    if (type == ValueTypes.end())
        return Log::Error("Unsupported type: {}", fields[2]);

    if (std::optional<Value> value = type->parse(Unescape(fields[1])))
        table.emplace(Unescape(fields[0]), std::move(*value));
    else
        Log::Warning("PlayerPrefs::Deserialize() the value of {} is no {}.", fields[0], type->name);
    if (fields.size() > 3)
        Log::Warning("PlayerPrefs::Deserialize() parameterContent has {} elements. (size over).", fields.size());
}

Table Deserialize(std::string_view text)
{
    // A line end left in place would stick to the last record's type name, which would then match
    // no supported type.
    if (text.ends_with('\n'))
        text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
    Table table;
    for (const std::string& record : Strings::Split(text, RecordSeparator, Strings::Empty::Drop))
        DeserializeRecord(record, table);
    return table;
}

/// Throws the error that the log shows.
std::string Encrypt(const std::string& text, const std::string& key)
{
    try
    {
        // An empty table serialises to an empty text and is stored as such. The key doubles as the
        // vector, and Decrypt has to do the same.
        return text.empty() ? text : Crypto::ToBase64(Crypto::DesEncrypt(text, key, key));
    }
    catch (const Crypto::Error& error)
    {
        throw std::runtime_error(fmt::format("Encrypt : error{}", error.what()));
    }
}

// Returns nullopt for a failure but an empty text for an empty file, so that ReadText keeps a copy
// of the stored bytes only when they could not be read.
std::optional<std::string> Decrypt(const std::string& text)
{
    try
    {
        const std::optional<std::string> cipher = Crypto::FromBase64(text);
        if (!cipher)
            throw Crypto::Error("the text is not Base64");
        const std::string& key = Settings::Current().keys.preferenceFile;
        return cipher->empty() ? "" : Crypto::DesDecrypt(*cipher, key, key);
    }
    catch (const Crypto::Error& error)
    {
        Log::Error("Decrypt : error{}", error.what());
        return std::nullopt;
    }
}

// Members are initialised in the order of their declaration: the paths, then wasEncrypted, then
// table. ReadText runs while table is being built and uses the earlier ones, so table must stay
// below them.
struct PreferenceFile : Object
{
    PreferenceFile() : wasEncrypted(Files::Exists(secureFile)), table(Deserialize(ReadText())) {}

    std::string ReadText() const
    {
        if (!wasEncrypted)
            return Files::Read(plainFile).value_or("");

        const std::string stored = Files::Read(secureFile).value_or("");
        const std::optional<std::string> text = Decrypt(stored);
        // The next flush replaces the file, and the cause may be no more than a wrong key in the settings.
        if (!text)
            Files::Write(secureFile.string() + ".damaged", stored);
        return text.value_or("");
    }

    void Set(const std::string& key, Value value)
    {
        // An equal value leaves isChanged alone and spares a write. The comparison includes the
        // type: an int 1 replaced by a 64-bit 1 counts as a change.
        const auto found = table.find(key);
        if (found != table.end() && found->second == value)
            return;
        table.insert_or_assign(key, std::move(value));
        isChanged = true;
    }

    template <class T>
    T Get(const std::string& key) const
    {
        const auto found = table.find(key);
        // get_if yields null for another type, so a mismatch gives T() just as a missing key does.
        const T* value = found == table.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T();
    }

    const std::filesystem::path plainFile = Service<Paths>().data / "PlayerPrefs.txt";
    const std::filesystem::path secureFile = Service<Paths>().data / "AdvancedPlayerPrefs.txt";
    const bool wasEncrypted;
    Table table;
    bool isChanged = false;
    // Governs what the next Flush writes. What was read at the start depended on which file
    // existed, which wasEncrypted records.
    bool securityModeEnabled = true;
};

struct MasterAPICache : DictionaryFileCache
{
    MasterAPICache() : DictionaryFileCache("MasterCache2.txt") { Load(); }
};

PreferenceFile& Store()
{
    return Service<PreferenceFile>();
}

}

bool HasKey(const std::string& key)
{
    return Store().table.contains(key);
}

std::vector<std::string> Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : Store().table)
        keys.push_back(key);
    return keys;
}

void SetString(const std::string& key, const std::string& value)
{
    // GetString gives the text form of any type, so setting "5" on a key that holds the int 5
    // changes nothing and the int stays.
    if (!HasKey(key) || GetString(key) != value)
        Store().Set(key, value);
}

void SetInt(const std::string& key, int value)
{
    Store().Set(key, value);
}

void SetLong(const std::string& key, std::int64_t value)
{
    Store().Set(key, value);
}

void SetFloat(const std::string& key, float value)
{
    Store().Set(key, value);
}

void SetBool(const std::string& key, bool value)
{
    Store().Set(key, value);
}

std::string GetString(const std::string& key)
{
    return HasKey(key) ? TextOf(Store().table.at(key)) : "";
}

int GetInt(const std::string& key)
{
    return Store().Get<int>(key);
}

std::int64_t GetLong(const std::string& key)
{
    return Store().Get<std::int64_t>(key);
}

float GetFloat(const std::string& key)
{
    return Store().Get<float>(key);
}

bool GetBool(const std::string& key)
{
    return Store().Get<bool>(key);
}

void DeleteKey(const std::string& key)
{
    Store().table.erase(key);
    // Raised even when the key was absent, so the next Flush writes the file regardless.
    Store().isChanged = true;
}

void DeleteAll()
{
    Store().table.clear();
    Store().isChanged = true;
}

void Flush()
{
    PreferenceFile& store = Store();
    Log::Info("call CustomPlayerPrefs Flush Call");
    if (!store.isChanged)
        return Log::Info("HashTable No Diff");
    Log::Info("HashTable Diff!!");

    // Serialised and encrypted on the writer's thread, from a snapshot of the table.
    const bool secure = store.securityModeEnabled;
    // The key is copied here, so the writer's thread does not have to read the settings.
    const std::optional<std::string> key =
        secure ? std::optional(Settings::Current().keys.preferenceFile) : std::nullopt;
    const auto text = [table = store.table, key] { return key ? Encrypt(Serialize(table), *key) : Serialize(table); };
    // Cleared before the save starts, so that a set made during the write raises it again. The
    // callback can only raise it, after a failure, and so never wipes out such a change.
    store.isChanged = false;
    // The other file is named as superseded because the constructor prefers the secure one
    // whenever it exists: an old one left behind would hide newer plain data.
    Files::Save({
        .file = secure ? store.secureFile : store.plainFile,
        .bytes = text,
        .supersedes = secure ? store.plainFile : store.secureFile,
        .then = Guard(&store, [&store](bool saved) { store.isChanged |= !saved; }),
    });
}

void EnableEncryption(bool enabled)
{
    Store().securityModeEnabled = enabled;
}

bool WasReadPlayerPrefsFileEncrypted()
{
    return Store().wasEncrypted;
}

bool CheckMasterAPICache()
{
    // Obtains the cache for the sake of its constructor, which loads the file; the result is true
    // whatever the load found.
    Service<MasterAPICache>();
    return true;
}

void SetMasterAPICache(const std::string& key, const std::string& val)
{
    Service<MasterAPICache>().SetData(key, val);
}

void SetMasterAPICache(const std::string& key, std::shared_ptr<const Json> val)
{
    Service<MasterAPICache>().SetData(key, std::move(val));
}

std::string GetMasterAPICache(const std::string& key)
{
    return Service<MasterAPICache>().GetData(key);
}

void FlushMasterAPICache(std::function<void(bool saved)> then)
{
    Service<MasterAPICache>().Save(std::move(then));
}

}
