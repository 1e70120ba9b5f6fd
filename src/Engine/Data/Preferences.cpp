/*
 * Holds typed values in a sorted map, filled line by line at construction and written out whole by
 * `Save`. Three members steer the saving: `changed` marks values not yet handed over, `saving`
 * counts writes whose outcome is still due, and `unreadable` bars every write for the life of the
 * store.
 */
#include "Engine/Data/Preferences.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/FileWriter.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Url.h"

// One line a value, "type key value" with key and value percent-escaped, so that damage costs only the lines it hits.

namespace Engine
{

Preferences::Preferences(std::filesystem::path path) : file(std::move(path))
{
    // Made first, the writer outlives the store and takes its last save.
    if (Runtime::TryCurrent())
        Service<FileWriter>();
    const auto text = Files::Read(file);
    // A missing file is an ordinary empty store. Only one that exists and cannot be read blocks
    // saving, since a save would replace its contents.
    unreadable = !text && Files::Exists(file);
    if (unreadable)
        Log::Error("Cannot read {}; it will be left as it is", file.string());

    int damaged = 0;
    for (const std::string& line : Strings::Split(text.value_or(""), "\n", Strings::Empty::Drop))
        damaged += !ReadLine(line);
    if (damaged > 0)
    {
        Log::Warning("Skipped {} damaged lines of {}", damaged, file.string());
        // The copy is made before any save can replace the file without the skipped lines.
        Files::Write(file.string() + ".damaged", *text);
    }
}

Preferences::~Preferences()
{
    Save();
}

bool Preferences::ReadLine(std::string_view line)
{
    const auto fields = Strings::Split(line, " ");
    // Escaping keeps spaces out of keys and values; a raw one would make a fourth field.
    if (fields.size() != 3)
        return false;

    const std::string key = Url::UnescapeData(fields[1]);
    const std::string text = Url::UnescapeData(fields[2]);
    if (fields[0] == "text")
        values[key] = text;
    else if (const auto integer = ParseInt(text); integer && fields[0] == "int")
        values[key] = *integer;
    else if (const auto real = ParseFloat(text); real && fields[0] == "float")
        values[key] = *real;
    else
        return false;
    return true;
}

std::vector<std::string> Preferences::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : values)
        keys.push_back(key);
    return keys;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const
{
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    // The fallback becomes a `std::string` first, because `Get` looks for exactly the type that
    // the variant holds.
    return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value)
{
    // A new entry starts as the integer 0. Without `added`, setting a new key to 0 would compare
    // equal and never be saved.
    const auto [entry, added] = values.try_emplace(std::string(key));
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key)
{
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll()
{
    changed |= !values.empty();
    values.clear();
}

void Preferences::Save()
{
    if (!changed || unreadable)
        return;
    // Cleared before the write is handed over, so that a value set while it is under way marks the
    // store again; `landed` only ever adds to that mark.
    changed = false;
    ++saving;
    const auto landed = [this](bool saved) {
        --saving;
        changed |= !saved;
    };
    Files::Save({.file = file, .bytes = Files::Bytes(Text()), .then = Guard(this, landed)});
}

std::string Preferences::Text() const
{
    // Indexed by the variant's `index()`, so the order must be that of the types in `Value`.
    constexpr std::string_view TypeNames[] = {"int", "float", "text"};
    std::string text;
    for (const auto& [key, value] : values)
    {
        const std::string plain = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        text += fmt::format("{} {} {}\n", TypeNames[value.index()], Url::EscapeData(key), Url::EscapeData(plain));
    }
    return text;
}

}
