#pragma once

#include "sandbox/Player.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unordered_map>

namespace Sandbox
{

/// The packed tables, read once. In their texts "{base}" stands for the server's address, and a whole text such as
/// "today+14" for that many days from the start of the day on which the server started.
class Masters
{
public:
    Masters(std::filesystem::path content, std::string baseUrl, Time now);

    /// masters/<name>.json, or "catalog", "chapters" or "manifest".
    Row Table(const std::string& name) const;
    /// The result of a master action; none for an action or ticket that does not exist.
    std::optional<JsonObject> Answer(const std::string& action, Row data) const;
    const std::string& MasterHash() const { return masterHash; }
    const std::string& ResourceHash() const { return resourceHash; }
    Time Today() const { return today; }
    /// Moves the first entry of the table's list whose field has that value to the front; false when there is none.
    bool PutFirst(const std::string& table, std::string_view list, std::string_view field, std::string_view value);
    /// Adds copies of the list's entries, each with the text of its field followed by "~" and a number, until the list
    /// holds `count`: a catalogue of years, beyond the sample game's. With `copied`, only of the entries that it
    /// takes, such as the cards of one character. False when there is no such list or no entry to copy.
    bool Grow(const std::string& table, std::string_view list, std::string_view field, std::size_t count,
              const std::function<bool(Row)>& copied = {});
    /// Adds copies of the draw's line-up until it holds `count` entries, each granting a copy of its present under a
    /// new code (followed by "~" and a number): a draw of years, beyond the sample game's. With `ownCards`, a copy
    /// that grants a card grants a copy of the card under the same new code, whose pictures are its own files (the
    /// server answers them with its original's). False when there is no such draw or it lines up nothing.
    bool GrowLineup(std::string_view gachaCd, std::size_t count, bool ownCards = false);
    /// Repeats the draw's featured cards until it features `count`, as a hostile server might. False when there is no
    /// such draw or it features none.
    bool GrowPickups(std::string_view gachaCd, std::size_t count);
    /// Removes that entry; false when there is none.
    bool Drop(const std::string& table, std::string_view list, std::string_view field, std::string_view value);
    /// Sets a text of that entry; false when there is none.
    bool SetText(const std::string& table, std::string_view list, std::string_view field, std::string_view value,
                 std::string_view key, std::string_view text);
    /// Has every board of the rankings rank at least that many rivals, as a game of years does; its fixture boards
    /// rank 105 to 250.
    void GrowRankings(int rivals) { rankedRivals = std::max(rankedRivals, rivals); }
    int RankedRivals() const { return rankedRivals; }

    Row Chara(std::string_view code) const { return Table("chara").Find("chara_mst_list", "chara_cd", code); }
    Row Item(std::string_view code) const { return Find(ItemList, code); }
    Row Card(std::string_view code) const { return Find(CardList, code); }
    Row Avatar(std::string_view code) const { return Find(AvatarList, code); }
    Row Present(std::string_view code) const { return Find(PresentList, code); }
    Row Chapter(std::string_view code) const { return Table("chapters").Find("chapters", "chapter_cd", code); }
    Row SpecialStory(std::string_view code) const
    {
        return Table("story_special").Find("story_special_list", "special_story_cd", code);
    }
    /// The chapters of one kind, in order; of one character, when given.
    std::vector<Row> Chapters(std::string_view kind, std::string_view charaCd = {}) const;
    Row ChapterOfTicket(std::string_view ticketCd) const;

private:
    /// A list of a table whose entries are looked up by the text of a field, as a handler looks up a card by its
    /// code for each card of a player's list.
    struct Catalogue
    {
        const char* table;
        const char* list;
        const char* field;
    };
    static constexpr Catalogue CardList{"card", "card_mst_list", "card_cd"};
    static constexpr Catalogue ItemList{"item", "item_mst_list", "item_cd"};
    static constexpr Catalogue AvatarList{"avatar", "avatar_mst_list", "avatar_item_cd"};
    static constexpr Catalogue PresentList{"present", "present_mst_list", "present_cd"};
    static constexpr const Catalogue* Catalogues[] = {&CardList, &ItemList, &AvatarList, &PresentList};

    /// The first entry of the catalogue whose field has that text; a catalogue of years holds thousands.
    Row Find(const Catalogue& catalogue, std::string_view code) const;
    /// Indexes each catalogue's entries by their field again, as once any table has changed.
    void Index();

    /// The list and the first entry in it whose field has that value; no list when there is none.
    std::pair<JsonArray*, JsonArray::iterator> FindEntry(const std::string& table, std::string_view list,
                                                         std::string_view field, std::string_view value);
    Json Load(const std::filesystem::path& file) const;
    void Resolve(Json& json) const;
    std::optional<JsonObject> Ticket(const std::string& ticketCd) const;

    std::filesystem::path content;
    std::string baseUrl;
    Time today;
    std::map<std::string, Json> tables;
    std::string masterHash;
    std::string resourceHash;
    int rankedRivals = 0;
    /// By each catalogue, its entries by their field; empty until the tables are made.
    std::map<const Catalogue*, std::unordered_map<std::string_view, const Json*>> indexes;
};

}
