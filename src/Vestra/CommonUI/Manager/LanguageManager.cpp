/*
 * Turns string keys into display text by way of the table that the setting names. The table is
 * filled at start or on the first lookup, whichever comes first, and then kept. `LocalizeText`
 * finds the row, expands its references pass by pass until none is left, and converts the line
 * breaks at the end. A lookup without a row falls back to the key, so the caller gets a text in
 * any case.
 */
#include "Vestra/CommonUI/Manager/LanguageManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Strings.h"
#include "Vestra/CommonUI/Tools/MasterTable.h"

namespace Vestra::CommonUI
{

namespace
{

// A text that refers to itself never runs out of references, and may double with each pass.
constexpr int MaxInterpolationPasses = 64;
// Tested only before a pass, so a text can still grow past these 262144 characters within one.
constexpr std::size_t MaxInterpolatedLength = 1 << 18;

struct LocalizeData : MasterBase
{
    std::string* Field(std::string_view key) override
    {
        return key == "Key" ? &Key : key == "Value" ? &Value : nullptr;
    }

    std::string Key;
    std::string Value;
};

void LogDuplicatedKeys(const std::vector<LocalizeData>& words)
{
    // The views point into `words`, which must stay unchanged while this map is in use.
    std::unordered_map<std::string_view, int> counts;
    for (const LocalizeData& word : words)
        ++counts[word.Key];
    for (const LocalizeData& word : words)
    {
        // Taking the count and leaving 0 names a repeated key once: with three rows, its visits
        // see 3, 0 and 0.
        if (std::exchange(counts[word.Key], 0) > 1)
            Log::Warning("<color=red>[{}] is duplicated.</color>", word.Key);
    }
}

/// Some callers pass finished text through the table, which is no omission.
bool LooksLikeKey(std::string_view text)
{
    // "OK_2" passes; "Ok", "A" and "2ND" do not.
    return text.size() > 1 && text.front() >= 'A' && text.front() <= 'Z' &&
           text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos;
}

}

LanguageManager& LanguageManager::InstallBindings()
{
    return Install<LanguageManager, Utilities::IAppLanguage>("LocalizeManager");
}

std::string LanguageManager::LocalizeText(std::string_view key, bool withInterpolation)
{
    std::string text = FindText(key);
    // Line breaks come last, so that those brought in by referenced texts are converted too.
    return Strings::Replace(withInterpolation ? Interpolate(std::move(text)) : text, "\\n", "\n");
}

std::string LanguageManager::LanguageCode() const
{
    return std::string(LocalizeSetting::LaunguageCodes.at(LanguageIndex()));
}

std::string LanguageManager::LanguageTag() const
{
    return std::string(LocalizeSetting::LaunguageTags.at(LanguageIndex()));
}

std::size_t LanguageManager::LanguageIndex() const
{
    // Without a setting the index is 2, which gives "zh-tw" and "zh-TW".
    return static_cast<std::size_t>(setting ? setting->Language : LocalizeSetting::LaunguageType::ChineseTraditional);
}

void LanguageManager::Load()
{
    // Without a setting there is no file name, and `data` stays empty, so a later call looks
    // again.
    if (data || !setting)
        return;
    MasterTableBase<LocalizeData> table;
    table.Load(setting->LocalizeTableFileName);
    data.emplace();
    // `emplace` leaves an existing key alone, so the first of several rows with the same key
    // counts.
    for (const LocalizeData& word : table.All())
        data->emplace(word.Key, word.Value);
    if (data->size() != table.All().size())
        LogDuplicatedKeys(table.All());
}

const std::string* LanguageManager::Find(std::string_view key)
{
    Load();
    if (!data)
        return nullptr;
    const auto found = data->find(std::string(key));
    return found == data->end() ? nullptr : &found->second;
}

std::string LanguageManager::FindText(std::string_view key)
{
    if (const std::string* text = Find(key))
        return *text;
    // The look of the key is tested before the insertion, which keeps finished text out of
    // `missingKeys`.
    if (setting && LooksLikeKey(key) && missingKeys.emplace(key).second)
        Log::Warning("Missing string key: {}", key);
    return std::string(key);
}

std::string LanguageManager::Interpolate(std::string text)
{
    std::string expanded = text;
    for (int pass = 0; pass < MaxInterpolationPasses && expanded.size() < MaxInterpolatedLength; ++pass)
    {
        std::optional<std::string> next = InterpolateKeywords(expanded);
        if (!next)
            return expanded;
        expanded = std::move(*next);
    }
    Log::Warning("The references of this text never end: {}", text);
    // Gives back the text as it came in, references included, rather than a half-expanded one.
    return text;
}

std::optional<std::string> LanguageManager::InterpolateKeywords(std::string_view text)
{
    std::optional<std::string> result;
    while (true)
    {
        const auto open = text.find('%');
        const auto close = open == std::string_view::npos ? open : text.find('%', open + 1);
        if (close == std::string_view::npos)
            break;
        if (!result)
            result.emplace();
        // With a row A holding "x", "1%A%2" becomes "1x2". A key without a row just loses its
        // percent signs. The inserted text is not searched until the next pass.
        result->append(text.substr(0, open)).append(FindText(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    if (result)
        result->append(text);
    return result;
}

}
