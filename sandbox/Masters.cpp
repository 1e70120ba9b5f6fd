/*
 * Loads the packed master tables, fills in their dates and addresses, and answers requests for
 * them. The constructor loads everything, lets DeriveMasters add to it, and then builds the
 * indexes that Find uses. Grow, Drop, SetText and the other editing methods change the tables in
 * place. The indexes point into the tables, so each of these methods calls Index again after its
 * change.
 */
#include "sandbox/Masters.h"

#include "Engine/Data/Crypto.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "sandbox/DerivedMasters.h"

#include <fmt/format.h>

namespace Sandbox
{
namespace
{

/// Each is answered by the table of its name, without "/mst" and with underscores for slashes.
const std::set<std::string> TableActions{"adnetwork/applovin/mst",
                                         "adnetwork/tips/mst",
                                         "archive/mst",
                                         "avatar/mst",
                                         "card/mst",
                                         "card/skill",
                                         "chara/mst",
                                         "collect/mst",
                                         "commu/mst",
                                         "event/minigame/mst",
                                         "event/mst",
                                         "exchange/mst",
                                         "item/mst",
                                         "letter/mst",
                                         "loading/tips/mst",
                                         "mission/mst",
                                         "movie/mst",
                                         "panelmission/mst",
                                         "party/mst",
                                         "present/mst",
                                         "rookie/minigame/mst",
                                         "rookie/mst",
                                         "shop/combinedsale",
                                         "shop/item",
                                         "shop/story",
                                         "sns/mst",
                                         "still/mst",
                                         "story/special",
                                         "title/mst",
                                         "voice/mst"};

constexpr std::string_view TodayWord = "today";

/// "today", "today+14" or "today-3": the days from the day the server starts.
std::optional<int> DaysFromToday(std::string_view text)
{
    if (!text.starts_with(TodayWord))
        return std::nullopt;
    const std::string_view days = text.substr(TodayWord.size());
    // "today" alone is 0 days. Text after it that ParseInt does not accept gives no value, and
    // Resolve then does not treat the string as a date.
    return days.empty() ? 0 : ParseInt(days);
}

}

// The day number is turned back into a time and shifted by the time zone, which gives the start of
// the current local day. It and the base URL must be set before the first Load, because Resolve
// writes both into the tables.
Masters::Masters(std::filesystem::path folder, std::string url, Time now)
    : content(std::move(folder)), baseUrl(std::move(url)), today(DayOf(now) * Day - TimeZoneOffset)
{
    tables["manifest"] = Load(content / "manifest.json");
    tables["catalog"] = Load(content / "catalog.json");
    tables["chapters"] = Load(content / "stories/index.json");
    // A table is named after its file without the extension, so "shop_item.json" becomes
    // "shop_item", the name Answer makes from "shop/item".
    for (const auto& file : std::filesystem::directory_iterator(content / "masters"))
        if (file.path().extension() == ".json")
            tables[file.path().stem()] = Load(file.path());
    // DeriveMasters needs the loaded tables, and Index must follow it, as changes to the tables
    // could leave the pointers of an earlier index dangling.
    DeriveMasters(*this, tables);
    Index();

    std::string everything;
    for (const auto& [name, table] : tables)
        everything += WriteJson(table);
    // The tables are hashed after their placeholders are filled in, so the hash also follows the
    // server's address and starting day wherever a table uses them.
    masterHash = Crypto::Sha1Hex(everything);
    // From the file as packed: a new port is no reason to send the player back to the title.
    resourceHash = Crypto::Sha1Hex(Files::Read(content / "manifest.json").value_or(""));
}

// Indexes are kept by the catalogue's address. A catalogue that has none, as before the first
// Index, is searched through its table instead. An unknown code gives an empty row.
Row Masters::Find(const Catalogue& catalogue, std::string_view code) const
{
    const auto index = indexes.find(&catalogue);
    if (index == indexes.end())
        return Table(catalogue.table).Find(catalogue.list, catalogue.field, code);
    const auto found = index->second.find(code);
    return found == index->second.end() ? Row() : Row(*found->second);
}

// Keys are views of the strings inside the tables and values are pointers to their entries, so
// nothing may use an index between a change to the tables and the next call of this. Where a code
// occurs twice, try_emplace keeps the first entry.
void Masters::Index()
{
    indexes.clear();
    for (const Catalogue* catalogue : Catalogues)
    {
        // Created even if the table or list turns out to be missing, so that Find answers with an
        // empty row at once and does not search.
        auto& index = indexes[catalogue];
        const auto table = tables.find(catalogue->table);
        const JsonObject* object = table == tables.end() ? nullptr : table->second.if_object();
        const Json* list = object ? object->if_contains(catalogue->list) : nullptr;
        if (!list || !list->is_array())
            continue;
        for (const Json& entry : list->get_array())
        {
            const JsonObject* fields = entry.if_object();
            const Json* code = fields ? fields->if_contains(catalogue->field) : nullptr;
            if (code && code->is_string())
                index.try_emplace(std::string_view(code->get_string()), &entry);
        }
    }
}

// A file that cannot be read is treated as empty text, which is not JSON, so both failures end in
// the same exception.
Json Masters::Load(const std::filesystem::path& file) const
{
    std::optional<Json> json = ParseJson(Files::Read(file).value_or(""));
    if (!json)
        throw std::runtime_error(file.string() + " is missing or is not JSON; run ./dev pack");
    Resolve(*json);
    return std::move(*json);
}

// Walks the whole tree and changes string values in place; the keys of objects are left as they
// are.
void Masters::Resolve(Json& json) const
{
    if (JsonObject* object = json.if_object())
        for (auto& member : *object)
            Resolve(member.value());
    else if (JsonArray* array = json.if_array())
        for (Json& element : *array)
            Resolve(element);
    else if (json.is_string())
    {
        const std::string_view text = json.get_string();
        // A date becomes a number: "today+14" turns into the start of the day plus 14 days. For
        // addresses, the slash after "{base}" is dropped first and one is added to the URL, so
        // "{base}/a" and "{base}a" give the same result.
        if (const std::optional<int> days = DaysFromToday(text))
            json = today + *days * Day;
        else if (Strings::Contains(text, "{base}"))
            json = Strings::Replace(Strings::Replace(text, "{base}/", "{base}"), "{base}", baseUrl + "/");
    }
}

Row Masters::Table(const std::string& name) const
{
    const auto table = tables.find(name);
    return table == tables.end() ? Row() : Row(table->second);
}

// Finds the first entry whose field is a string equal to the value. If the table, the list or the
// entry is missing, the array pointer is null, and callers must test it before they touch the
// iterator. The iterator holds until the array changes.
std::pair<JsonArray*, JsonArray::iterator> Masters::FindEntry(const std::string& table, std::string_view list,
                                                              std::string_view field, std::string_view value)
{
    const auto found = tables.find(table);
    JsonObject* object = found == tables.end() ? nullptr : found->second.if_object();
    JsonArray* entries = object && object->contains(list) ? object->at(list).if_array() : nullptr;
    if (!entries)
        return {};
    const auto entry = std::ranges::find_if(*entries, [&](const Json& each) {
        const JsonObject* fields = each.if_object();
        const Json* text = fields ? fields->if_contains(field) : nullptr;
        return text && text->is_string() && text->get_string() == value;
    });
    if (entry == entries->end())
        return {};
    return {entries, entry};
}

bool Masters::PutFirst(const std::string& table, std::string_view list, std::string_view field, std::string_view value)
{
    const auto [entries, entry] = FindEntry(table, list, field, value);
    if (!entries)
        return false;
    // Moves the entry to the front and keeps the order of the others: choosing C in A, B, C gives
    // C, A, B.
    std::rotate(entries->begin(), entry, entry + 1);
    Index();
    return true;
}

// The count is the length to reach, not the number to add. A list that is already long enough
// stays as it is and still gives true, provided it has an entry to copy. Without a filter, every
// entry may be copied.
bool Masters::Grow(const std::string& table, std::string_view list, std::string_view field, std::size_t count,
                   const std::function<bool(Row)>& copied)
{
    const auto found = tables.find(table);
    JsonObject* object = found == tables.end() ? nullptr : found->second.if_object();
    JsonArray* entries = object && object->contains(list) ? object->at(list).if_array() : nullptr;
    if (!entries)
        return false;
    // Copied by value, since push_back changes the list being read, and so that copies are made
    // from the first entries and not from other copies.
    JsonArray originals;
    std::ranges::copy_if(*entries, std::back_inserter(originals),
                         [&](const Json& entry) { return !copied || copied(Row(entry)); });
    if (originals.empty())
        return false;
    entries->reserve(count);
    // The running number is the new entry's position, which keeps the added codes apart. With
    // entries x, y, z and a count of 5, the copies are "x~3" and "y~4".
    for (std::size_t copy = entries->size(); copy < count; ++copy)
    {
        Json entry = originals[copy % originals.size()];
        if (JsonObject* fields = entry.if_object(); fields && fields->contains(field) && fields->at(field).is_string())
            (*fields)[field] = fmt::format("{}~{}", std::string_view(fields->at(field).get_string()), copy);
        entries->push_back(std::move(entry));
    }
    Index();
    return true;
}

namespace
{

// Accepts null and passes it on, as MemberAt does, so lookups can be nested and tested once at the
// end.
JsonArray* ListAt(Json* value, std::string_view key)
{
    JsonObject* object = value ? value->if_object() : nullptr;
    Json* member = object ? object->if_contains(key) : nullptr;
    return member ? member->if_array() : nullptr;
}

Json* MemberAt(Json* value, std::string_view key)
{
    JsonObject* object = value ? value->if_object() : nullptr;
    return object ? object->if_contains(key) : nullptr;
}

}

// A lineup entry names a present, and the present may name a card. Each added entry gets a present
// of its own and, with ownCards, a card of its own, so that the copies count as different things.
// Without ownCards, the new presents share the original cards.
bool Masters::GrowLineup(std::string_view gachaCd, std::size_t count, bool ownCards)
{
    const auto [draws, draw] = FindEntry("gacha", "gacha_list", "gacha_cd", gachaCd);
    JsonArray* lineup =
        draws ? ListAt(MemberAt(MemberAt(&*draw, "rarity_probability"), "normal"), "item_probability_list") : nullptr;
    const auto presentTable = tables.find("present");
    JsonArray* presents = presentTable == tables.end() ? nullptr : ListAt(&presentTable->second, "present_mst_list");
    if (!lineup || lineup->empty() || !presents)
        return false;
    // Holds copies and not pointers, because the loop below appends to the same present list and
    // may move its entries.
    std::map<std::string, Json, std::less<>> grants;
    for (const Json& present : *presents)
        grants.emplace(Row(present).Text("present_cd"), present);
    const auto cardTable = tables.find("card");
    JsonArray* cards = cardTable == tables.end() || !ownCards ? nullptr : ListAt(&cardTable->second, "card_mst_list");
    std::map<std::string, Json, std::less<>> cardsByCode;
    for (const Json& card : cards ? *cards : JsonArray())
        cardsByCode.emplace(Row(card).Text("card_cd"), card);
    JsonArray originals;
    // Entries whose present is unknown are not used as originals; the loop below relies on this
    // when it uses the result of grants.find without a test.
    std::ranges::copy_if(*lineup, std::back_inserter(originals),
                         [&](const Json& entry) { return grants.contains(Row(entry).Text("present_cd")); });
    if (originals.empty())
        return false;
    lineup->reserve(count);
    for (std::size_t copy = lineup->size(); copy < count; ++copy)
    {
        Json entry = originals[copy % originals.size()];
        const std::string code = Row(entry).Text("present_cd");
        // With two usable entries p and q and a count of 4, the new codes are "p~2" and "q~3". The
        // card's copy takes the same number, which keeps the three new entries in step.
        const std::string renamed = fmt::format("{}~{}", code, copy);
        Json grant = grants.find(code)->second;
        grant.as_object()["present_cd"] = renamed;
        // The map is empty without ownCards, so this step is then skipped and the present keeps
        // its card code.
        if (const auto card = cardsByCode.find(Row(grant).Text("card_cd")); card != cardsByCode.end())
        {
            const std::string cardCd = fmt::format("{}~{}", card->first, copy);
            Json copied = card->second;
            copied.as_object()["card_cd"] = copied.as_object()["item_cd"] = cardCd;
            cards->push_back(std::move(copied));
            grant.as_object()["card_cd"] = grant.as_object()["item_cd"] = cardCd;
        }
        presents->push_back(std::move(grant));
        entry.as_object()["present_cd"] = renamed;
        lineup->push_back(std::move(entry));
    }
    // One call after the loop is enough, as nothing in the loop uses the indexes.
    Index();
    return true;
}

// Repeats the pickups with their codes unchanged, so no other table has to grow with them.
bool Masters::GrowPickups(std::string_view gachaCd, std::size_t count)
{
    const auto [draws, draw] = FindEntry("gacha", "gacha_list", "gacha_cd", gachaCd);
    JsonArray* pickups = draws ? ListAt(&*draw, "pickup_item_list") : nullptr;
    if (!pickups || pickups->empty())
        return false;
    const JsonArray originals = *pickups;
    pickups->reserve(count);
    for (std::size_t copy = pickups->size(); copy < count; ++copy)
        pickups->push_back(originals[copy % originals.size()]);
    Index();
    return true;
}

bool Masters::Drop(const std::string& table, std::string_view list, std::string_view field, std::string_view value)
{
    const auto [entries, entry] = FindEntry(table, list, field, value);
    if (!entries)
        return false;
    // The entries behind the erased one move up, which makes their indexed pointers wrong until
    // Index has run.
    entries->erase(entry);
    Index();
    return true;
}

bool Masters::SetText(const std::string& table, std::string_view list, std::string_view field, std::string_view value,
                      std::string_view key, std::string_view text)
{
    const auto [entries, entry] = FindEntry(table, list, field, value);
    if (!entries)
        return false;
    // FindEntry matches only objects, so as_object cannot throw here. The key is added if the
    // entry lacks it, and it may be the very field that an index is built on.
    entry->as_object()[key] = text;
    Index();
    return true;
}

// No value means that the masters have no answer for the action. The manifest, the tickets and the
// story list come first, as they are not plain tables.
std::optional<JsonObject> Masters::Answer(const std::string& action, Row data) const
{
    if (action == "manifest/resource")
        return Table("manifest").Object();
    if (action == "story/ticket")
        return Ticket(data.Text("ticket_cd"));
    if (action == "story/list")
        return StoryListOf(*this, data.Text("chara_cd"));
    // "event/minigame/mst" becomes "event_minigame". The action must be in the list before its
    // name is made, so tables such as "chapters" cannot be asked for directly.
    const Row table =
        TableActions.contains(action) ? Table(Strings::Replace(Strings::Replace(action, "/mst", ""), "/", "_")) : Row();
    return table ? std::optional(table.Object()) : std::nullopt;
}

std::optional<JsonObject> Masters::Ticket(const std::string& ticketCd) const
{
    // The code becomes part of a file name, so it must first belong to a known chapter. The
    // ticket's file is then read anew on each request, and one that is missing throws from Load.
    if (!ChapterOfTicket(ticketCd))
        return std::nullopt;
    return Load(content / "stories" / (ticketCd + ".json")).as_object();
}

// An empty character code stands for every character. The filter works on a vector of rows, so the
// table itself keeps all its chapters.
std::vector<Row> Masters::Chapters(std::string_view kind, std::string_view charaCd) const
{
    std::vector<Row> chapters = Table("chapters").List("chapters");
    std::erase_if(chapters, [&](Row chapter) {
        return chapter.Text("kind") != kind || (!charaCd.empty() && chapter.Text("chara_cd") != charaCd);
    });
    // The sort is stable, so chapters with the same number stay in the table's order.
    std::ranges::stable_sort(chapters, {}, [](Row chapter) { return chapter.Int("story_num"); });
    return chapters;
}

// Searches the chapters one by one. The empty row for an unknown ticket counts as false, which is
// what Ticket tests.
Row Masters::ChapterOfTicket(std::string_view ticketCd) const
{
    for (const Row chapter : Table("chapters").List("chapters"))
        if (chapter.Find("tickets", "ticket_cd", ticketCd))
            return chapter;
    return {};
}

}
