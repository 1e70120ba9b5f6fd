/*
 * Reads an event's guide document into titles and pages, tolerating missing or mistyped values. A
 * wrong type is treated like an absent key, so the reader yields empty fields instead of throwing
 * on it. The constructor looks up three guides by key, and ReadGuide checks the picture code of
 * each page before keeping it.
 */
#include "App/ScenarioEvent/ScenarioEventGuide.h"

#include "Engine/Core/Log.h"

namespace App::ScenarioEvent
{

namespace
{

using GuideInfo = ScenarioEventGuide::MainInfo::GuideInfo;

const JsonObject* ObjectIn(const JsonObject& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value ? value->if_object() : nullptr;
}

std::string TextIn(const JsonObject& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    const auto* text = value ? value->if_string() : nullptr;
    return text ? std::string(*text) : std::string();
}

GuideInfo ReadGuide(const JsonObject& guides, std::string_view key)
{
    GuideInfo guide;
    const JsonObject* object = ObjectIn(guides, key);
    if (!object)
        return guide;
    guide.Title = TextIn(*object, "title");
    const auto* images = object->if_contains("images");
    const auto* pages = images ? images->if_array() : nullptr;
    // Checked before any page is read, so one entry that is not an object leaves the guide with
    // its title and no pages.
    if (!pages || std::ranges::any_of(*pages, [](const Json& page) { return !page.is_object(); }))
        return guide; // Pages that are not all pages make no guide.
    for (const Json& entry : *pages)
    {
        const JsonObject& page = entry.get_object();
        const std::string id = TextIn(page, "id");
        // Drops this page alone: of the codes "a", "../b" and "c", the first and last stay, in
        // order.
        if (!ScenarioEventGuide::IsSafeImageId(id))
        {
            Log::Warning("A guide's page names the picture '{}', which is left out.", id);
            continue;
        }
        const auto* common = page.if_contains("common");
        // Common needs a JSON true; a number or the text "true" counts as false.
        guide.Images.push_back(
            {.Id = id, .Common = common && common->is_bool() && common->get_bool(), .Text = TextIn(page, "text")});
    }
    return guide;
}

}

ScenarioEventGuide::ScenarioEventGuide(const std::optional<JsonObject>& data)
{
    const JsonObject* guides = data ? ObjectIn(*data, "guides") : nullptr;
    if (!guides)
        return;
    // A guide missing here becomes an empty one, so Guides being set does not mean that each has
    // pages.
    Guides = MainInfo{.EventInfo = ReadGuide(*guides, "event_description"),
                      .MissionInfo = ReadGuide(*guides, "love_mission"),
                      .MinigameInfo = ReadGuide(*guides, "minigame")};
}

bool ScenarioEventGuide::IsSafeImageId(std::string_view id)
{
    return !id.empty() && id.find("..") == std::string_view::npos && id.find_first_of("/\\:") == std::string_view::npos;
}

}
