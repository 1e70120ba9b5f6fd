/*
 * Turns a JSON index into a map from cue names to slices of the bank. One bad entry rejects the
 * whole sheet, so a parsed sheet has bytes and a length for each of its cues.
 */
#include "Engine/Audio/CueSheet.h"

#include "Engine/Data/Json.h"

namespace Engine
{
namespace
{

const Json* Member(const Json& json, std::string_view name)
{
    return json.is_object() ? json.get_object().if_contains(name) : nullptr;
}

template <class T>
std::optional<T> Number(const Json& json, std::string_view name)
{
    const Json* member = Member(json, name);
    if (!member)
        return std::nullopt;
    // With an error code, a failed conversion does not throw: an offset of -1 or 1.5 gives an
    // empty result, like a missing member.
    boost::json::error_code error;
    const T value = member->to_number<T>(error);
    return error ? std::nullopt : std::optional(value);
}

}

std::optional<CueSheet> CueSheet::Parse(std::string_view index, const SharedBytes& bank)
{
    const auto json = ParseJson(index);
    const Json* entries = json ? Member(*json, "cues") : nullptr;
    if (!entries || !entries->is_object())
        return std::nullopt;

    CueSheet sheet;
    for (const auto& [name, entry] : entries->get_object())
    {
        const auto offset = Number<std::size_t>(entry, "offset");
        const auto size = Number<std::size_t>(entry, "size");
        const auto seconds = Number<double>(entry, "seconds");
        const SharedBytes ogg = offset && size ? bank.Slice(*offset, *size) : SharedBytes();
        if (!ogg || !seconds)
            return std::nullopt;
        sheet.cues[name] = {ogg, *seconds};
    }
    return sheet;
}

// The pointer leads into the map, so it must not outlive the sheet.
const AudioClip* CueSheet::Find(std::string_view cue) const
{
    const auto found = cues.find(cue);
    return found == cues.end() ? nullptr : &found->second;
}

}
