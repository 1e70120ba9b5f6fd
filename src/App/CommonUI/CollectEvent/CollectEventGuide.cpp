/*
 * Reads a collect event's guide document into two guides, each with a title and a list of pages.
 * The constructor finds the "guides" object, ReadGuide takes one guide from it, and ReadPage
 * checks each page. Missing or mistyped texts become empty, while a page that fails its checks is
 * logged and dropped.
 */
#include "App/CommonUI/CollectEvent/CollectEventGuide.h"

#include "App/ScenarioEvent/ScenarioEventGuide.h"
#include "Engine/Core/Log.h"

namespace App::CommonUI::CollectEvent
{

namespace
{

using GuideInfo = CollectEventGuide::MainInfo::GuideInfo;

// Null stands both for a missing key and for a value that is not an object, so callers need one
// check.
const JsonObject* ObjectIn(const JsonObject& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value ? value->if_object() : nullptr;
}

// A value of another type counts as missing: a title given as the number 5 reads as empty text.
std::string TextIn(const JsonObject& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    const auto* text = value ? value->if_string() : nullptr;
    return text ? std::string(*text) : std::string();
}

std::optional<GuideInfo::ImagesInfo> ReadPage(const Json& entry)
{
    const JsonObject* page = entry.if_object();
    // Null also when the entry is not an object, so the check below covers that case too. The
    // value must be a real boolean; 1 or "true" drops the page.
    const Json* common = page ? page->if_contains("common") : nullptr;
    if (!common || !common->is_bool())
    {
        Log::Warning("A collect event's guide has a page that does not say where its picture is; it is left out.");
        return std::nullopt;
    }
    const std::string id = TextIn(*page, "id");
    if (!ScenarioEvent::ScenarioEventGuide::IsSafeImageId(id))
    {
        Log::Warning("A collect event's guide names the picture '{}', which is left out.", id);
        return std::nullopt;
    }
    return GuideInfo::ImagesInfo{.Id = id, .Common = common->get_bool(), .Text = TextIn(*page, "text")};
}

// Pages keep the document's order and close up over dropped ones: if the second of three is
// dropped, the third takes index 1.
GuideInfo ReadGuide(const JsonObject& guides, std::string_view key)
{
    GuideInfo guide;
    const JsonObject* object = ObjectIn(guides, key);
    if (!object)
        return guide;
    guide.Title = TextIn(*object, "title");
    const auto* images = object->if_contains("images");
    if (const auto* pages = images ? images->if_array() : nullptr)
        for (const Json& entry : *pages)
            if (auto page = ReadPage(entry))
                guide.Images.push_back(std::move(*page));
    return guide;
}

}

CollectEventGuide::CollectEventGuide(const std::optional<JsonObject>& data)
{
    if (!data)
        return;
    // Used when "guides" is absent, so that Guides is still set, with two empty guides. Guides
    // without a value is kept for the case of no document at all.
    static const JsonObject none;
    const JsonObject* guides = ObjectIn(*data, "guides");
    Guides = MainInfo{.ChangePartnerInfo = ReadGuide(guides ? *guides : none, "change_partner"),
                      .TouchGameInfo = ReadGuide(guides ? *guides : none, "touch_game")};
}

}
