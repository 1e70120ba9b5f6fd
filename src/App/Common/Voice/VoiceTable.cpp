/*
 * Holds the built-in voice codes as kind, then character, then a list of codes, and draws among
 * them at random. The constructor fills this table from JSON once, and the look-ups return
 * pointers into it. ApplyMaster then copies in the server records for the codes that the table
 * mentions, so it has to run before FindRecord can find anything.
 */
#include "App/Common/Voice/VoiceTable.h"

#include "Engine/Core/Random.h"

#include <boost/describe/enum_to_string.hpp>

#include <set>

namespace App::Common::Voice
{

namespace
{

// The range must hold at least one element, because the drawn iterator is dereferenced at once.
// The result is a reference into the range and lives no longer than it does.
template <class Range>
const auto& Draw(const Range& range)
{
    return *std::next(range.begin(), Random::Range(0, static_cast<int>(range.size())));
}

template <class Value>
const Value* ValueOf(const std::map<std::string, Value>& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Elements that are not strings are skipped one by one, so ["a", 3, "b"] gives "a" and "b".
std::vector<std::string> StringsOf(const Json& list)
{
    std::vector<std::string> strings;
    if (!list.is_array())
        return strings;
    for (const Json& element : list.get_array())
    {
        if (element.is_string())
            strings.emplace_back(element.get_string());
    }
    return strings;
}

}

const std::string& VoiceData::VoiceCode() const
{
    return Draw(voiceCodes);
}

VoiceTable::VoiceTable(std::string_view json)
{
    const std::optional<Json> root = ParseJson(json);
    if (!root || !root->is_object())
        return;
    for (const auto& kind : root->get_object())
    {
        if (!kind.value().is_object())
            continue;
        for (const auto& character : kind.value().get_object())
        {
            // Empty lists are never stored, and a kind gets its entry only along with its first
            // character. Both random draws rely on this.
            if (auto codes = StringsOf(character.value()); !codes.empty())
                voiceTable[kind.key()][character.key()] = {std::move(codes)};
        }
    }
}

// Pointers that FindRecord gave out earlier are invalid after this call, since the old records are
// cleared first.
void VoiceTable::ApplyMaster(const Api::VoiceMst& master)
{
    // A set, so a code shared by several characters is looked up once.
    std::set<std::string> codes;
    for (const auto& [kind, characters] : voiceTable)
    {
        for (const auto& [character, data] : characters)
            codes.insert(data.voiceCodes.begin(), data.voiceCodes.end());
    }

    ClearMaster();
    for (const std::string& code : codes)
    {
        if (const auto* record = master.GetByVoiceCd(code))
            voiceMaster[code] = *record;
    }
}

const VoiceTable::Characters* VoiceTable::CharactersOf(HardCodeVoiceKind kind) const
{
    // The enumerator's own name is the key: Gacha_SR finds "Gacha_SR". Renaming an enumerator cuts
    // it off from its table entry.
    return ValueOf(voiceTable, boost::describe::enum_to_string(kind, ""));
}

const VoiceData* VoiceTable::Find(HardCodeVoiceKind kind) const
{
    const Characters* characters = CharactersOf(kind);
    // The draw is among characters, not codes, so one with ten codes counts as a single entry.
    return characters ? &Draw(*characters).second : nullptr;
}

const VoiceData* VoiceTable::Find(HardCodeVoiceKind kind, const std::string& charaCode) const
{
    const Characters* characters = CharactersOf(kind);
    return characters && !charaCode.empty() ? ValueOf(*characters, charaCode) : nullptr;
}

const Api::VoiceMst::Voice* VoiceTable::FindRecord(const std::string& voiceCode) const
{
    return ValueOf(voiceMaster, voiceCode);
}

std::string VoiceTable::DrawSoundName(const VoiceData& data) const
{
    const auto* record = FindRecord(data.VoiceCode());
    return record ? record->SoundName() : "BUILDIN_VOICE/" + data.VoiceCode();
}

}
