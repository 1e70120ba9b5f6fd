/*
 * Builds ranking boards afresh for each call and stores none of them. RivalPoints derives a
 * rival's score from the board's name and the rival's index, Ranked adds the player and assigns
 * the ranks, and Columns and RankingRows turn the entries into the answer's rows. The rivals'
 * names, cards and levels come from the index alone, so a rival looks the same on any board and as
 * a neighbour. AddEventStandings wraps the events' status handlers, so it has to run once those
 * are in the map.
 */
#include "sandbox/Handlers/Rankings.h"

#include "sandbox/DerivedMasters.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Friends.h"
#include "sandbox/Handlers/Handlers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

// Every ranking of the game. The player stands among fixture rivals, who never play: each board is the same for
// everyone but for the player's own place in it.
namespace Sandbox
{

// Equal points share a rank and the next one skips ahead: 100, 80, 80, 50 gives 1, 2, 2, 4. The
// sort is stable, so entries with equal points stay in the order in which they were added.
void AssignRanks(std::vector<RankedEntry>& entries)
{
    std::ranges::stable_sort(entries, std::ranges::greater{}, &RankedEntry::points);
    for (std::size_t index = 0; index < entries.size(); ++index)
        entries[index].rank = index > 0 && entries[index].points == entries[index - 1].points
                                  ? entries[index - 1].rank
                                  : static_cast<int>(index) + 1;
}

// Finds for each border the last row whose rank is not past it. With ranks 1, 2, 2, 4 and a border
// of 3, the first row past it has index 3, so the row at index 2 is given.
std::vector<std::size_t> BorderIndexes(const std::vector<RankedEntry>& entries)
{
    std::vector<std::size_t> indexes;
    // The break below leaves out the later borders as well, which needs BorderRanks to rise.
    for (const int border : BorderRanks)
    {
        const auto past = std::ranges::find_if(entries, [border](const RankedEntry& e) { return e.rank > border; });
        // This also catches an empty board, where begin equals end, before back() is asked for a
        // row that is not there.
        if (past == entries.begin())
            continue;
        const auto index = static_cast<std::size_t>(past - entries.begin()) - 1;
        // A board shorter than a border has no row at it.
        if (past == entries.end() && entries.back().rank < border)
            break;
        indexes.push_back(index);
    }
    return indexes;
}

namespace
{

constexpr int SampleAvatarCount = 8;
// RivalCode writes this form and RivalIndex reads it back: the prefix and seven digits. The two
// must change together.
constexpr std::string_view RivalPrefix = "R";
// Caps the rows of a list and is also the last rank that counts as ranked in the rankin_flg
// answers.
constexpr int MaxRows = 500;
// Picked by a remainder over the table's length, so adding, removing or moving a name renames
// rivals.
constexpr const char* FamilyNames[] = {"林", "陳", "黃", "張", "李", "王", "吳", "劉", "蔡", "楊", "許", "鄭", "謝"};
constexpr const char* GivenNames[] = {"小海", "雨晴", "若帆", "子安", "星辰", "予希", "書語", "沐晨",
                                      "知夏", "一葦", "青禾", "晚燈", "聽潮", "可頌", "南風", "微光"};
/// Leader cards of the rivals; the changed art of the fifth rarity shows too.
constexpr const char* RivalCards[] = {"card_1_5", "card_2_4", "card_3_3", "card_4_4", "card_5_5",
                                      "card_6_3", "card_7_4", "card_8_5", "card_9_2", "card_10_4"};

/// A number that a board and a place always give alike.
std::uint32_t Scatter(std::string_view board, int index)
{
    // FNV-1a over the bytes of the name, with the index mixed in at the end. The arithmetic is
    // unsigned and wraps, and the cast to unsigned char gives the same result where char is
    // signed.
    std::uint32_t hash = 2166136261u;
    for (const char c : board)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return (hash ^ static_cast<std::uint32_t>(index) * 2654435761u) * 16777619u;
}

// The given name is taken from higher bits than the family name, so that the two vary apart. There
// are 13 times 16, or 208, names at most, so rivals can share one; the search code tells them
// apart.
std::string RivalNickname(int index)
{
    const auto scatter = Scatter("rival", index);
    return fmt::format("{}{}", FamilyNames[scatter % std::size(FamilyNames)],
                       GivenNames[(scatter >> 11) % std::size(GivenNames)]);
}

/// A rival as a player of the town, whose texts the record points into; made once, never moved.
struct Rival
{
    // These three strings own the text that the neighbour's pointers lead to, so they must not
    // change once the pointers are taken.
    std::string searchCode;
    std::string nickname;
    std::string charaCd;
    Neighbour neighbour{};
};

std::vector<Rival> MakeRivals()
{
    // Sized once and filled in place. Growing the vector would move the rivals, and the text of a
    // short string can lie inside the object itself; returning the vector leaves its elements
    // where they are.
    std::vector<Rival> rivals(MostRivals);
    for (int index = 0; index < MostRivals; ++index)
    {
        Rival& rival = rivals[static_cast<std::size_t>(index)];
        // The cards repeat after ten rivals. The character is cut out of the code: in "card_10_4"
        // the last underscore is at 7, so two letters from position 5 give "10".
        const char* card = RivalCards[static_cast<std::size_t>(index) % std::size(RivalCards)];
        const std::string_view cardCd = card;
        const auto scatter = Scatter("rival", index);
        rival.searchCode = RivalCode(index);
        rival.nickname = RivalNickname(index);
        // "card_{chara}_{rarity}"
        rival.charaCd = std::string(cardCd.substr(5, cardCd.rfind('_') - 5));
        // Comes after the strings are set, as c_str() would not survive a new assignment. The card
        // and the level, 0 to 5, follow the same rule as in Columns. The last login lies between
        // 1000 and 170200 seconds ago.
        rival.neighbour = {.searchCode = rival.searchCode.c_str(),
                           .nickname = rival.nickname.c_str(),
                           .charaCd = rival.charaCd.c_str(),
                           .leaderCardCd = card,
                           .cardLevel = static_cast<int>(scatter % 6),
                           // Well inside the span that the client rounds it to, as a neighbour's is.
                           .lastLoginAgo = static_cast<Time>(scatter % 48) * 3600 + 1000,
                           .followers = static_cast<int>(scatter % MaxFollowers)};
    }
    return rivals;
}

/// How a board's rivals score: the top one `top`, each next one a like share less, down to a last one with a point or
/// two, so that a player of a few points stands among them by those points rather than always behind the last. A
/// collect event counts items, which its screens show as uses of `unit` items: its rivals use whole ones.
struct Board
{
    // Seeds the scatter of the scores: another name gives the same curve with other small shifts.
    std::string name;
    // A least number, which Ranked raises when the masters ask for more rivals.
    int rivals = 120;
    // Counted in units: the points on the board are this times `unit`.
    std::int64_t top = 90000;
    std::int64_t unit = 1;
};

std::int64_t RivalPoints(const Board& board, int index)
{
    // Chosen so that the curve falls from `top` to 1 at the last index. With a top of 90000 and
    // 120 rivals it is ln(90000) / 119, about 0.096, so each place has some 9% less than the one
    // before. The max avoids a division by zero for a single rival.
    const double fall = std::log(static_cast<double>(board.top)) / std::max(board.rivals - 1, 1);
    // Runs from -0.5 to just under 0.5. Scaled by 0.8 below, it shifts a rival by at most 0.4 of a
    // place, so two neighbours on the curve never swap; the first rival can land a little above or
    // below `top`.
    const double jitter = static_cast<double>(Scatter(board.name, index) % 1000) / 1000.0 - 0.5;
    const double points = static_cast<double>(board.top) * std::exp(-fall * (index + jitter * 0.8));
    // The floor of 1 comes before the unit, so with a unit of 5 the last rival has 5 and every
    // score is a multiple of 5.
    return std::max<std::int64_t>(1, std::llround(points)) * board.unit;
}

/// The board ranked, with the player in it when the player has points.
std::vector<RankedEntry> Ranked(const Call& call, Board board, std::int64_t playerPoints)
{
    // The board is a copy, so the raised number stays in this call. It also flattens the curve, as
    // RivalPoints spreads the fall over more places.
    board.rivals = std::max(board.rivals, call.masters.RankedRivals());
    std::vector<RankedEntry> entries;
    entries.reserve(static_cast<std::size_t>(board.rivals) + 1);
    for (int index = 0; index < board.rivals; ++index)
        entries.push_back({RivalCode(index), RivalPoints(board, index)});
    // Without points the player is not on the board, and PlaceOf then gives null. Being added
    // last, the player stands below rivals with equal points but shares their rank.
    if (playerPoints > 0)
        entries.push_back({call.player.SearchCode(), playerPoints});
    AssignRanks(entries);
    return entries;
}

/// The player's place, or none.
const RankedEntry* PlaceOf(const Call& call, const std::vector<RankedEntry>& entries)
{
    // The result points into `entries`, so the caller has to keep the vector while using it.
    const auto found = std::ranges::find(entries, call.player.SearchCode(), &RankedEntry::searchCode);
    return found == entries.end() ? nullptr : &*found;
}

JsonObject LeaderCard(const Call& call, const std::string& cardCd, int level)
{
    const Row card = call.masters.Card(cardCd);
    return {{"card_cd", cardCd}, {"synthesis_count", level}, {"parameter", Rules::CharmOf(card, level)}};
}

// Both positions are sent in any case, with an empty code for a title that is not set.
JsonArray Titles(const std::string& first, const std::string& second)
{
    return {JsonObject{{"position", 1}, {"title_cd", first}}, JsonObject{{"position", 2}, {"title_cd", second}}};
}

/// The columns that every ranking shares, of a rival or of the player.
JsonObject Columns(const Call& call, const RankedEntry& entry)
{
    JsonObject row{{"rank", entry.rank}, {"friend_search_code", entry.searchCode}};
    // The code alone decides the branch: what does not read as a rival's code is shown with the
    // data of the calling player.
    if (const std::optional<int> index = RivalIndex(entry.searchCode))
    {
        // The same seed as in MakeRivals, so the card's level here matches the one of the rival as
        // a neighbour.
        const auto scatter = Scatter("rival", *index);
        row["nickname"] = RivalNickname(*index);
        row["clear_chara_count"] = static_cast<int>(scatter % 4);
        row["leader_card_info"] =
            LeaderCard(call, RivalCards[*index % std::size(RivalCards)], static_cast<int>(scatter % 6));
        // The titles go round in tens, the second three ahead of the first: index 0 has title_1
        // and title_4, index 9 has title_10 and title_3. About one rival in five has no second
        // title.
        row["set_title_info"] = Titles(fmt::format("title_{}", *index % 10 + 1),
                                       scatter % 5 == 0 ? "" : fmt::format("title_{}", (*index + 3) % 10 + 1));
        row["introduction"] = (scatter % 3 == 0)
                                  ? "每天都來港邊散步，收集一點點的光。歡迎一起來玩，我們一起把信送出去吧！"
                                  : "請多指教。";
        return row;
    }
    const Player& player = call.player;
    row["nickname"] = player.nickname;
    row["clear_chara_count"] = 0;
    const std::vector<Deck> decks = DecksOf(call);
    // The main deck counts from one, and 0 or less is taken as the first. A number past the last
    // deck leaves the row without a leader card.
    if (const auto deckNo = static_cast<std::size_t>(std::max(player.mainDeck, 1) - 1); deckNo < decks.size())
    {
        const Codes& cards = decks[deckNo].cards;
        // The first slot that is filled leads; a deck of empty slots gives no leader_card_info.
        const auto leader = std::ranges::find_if(cards, [](const std::string& code) { return !code.empty(); });
        if (leader != cards.end())
            row["leader_card_info"] = LeaderCard(call, *leader, Peek(player.cards, *leader).level);
    }
    const auto title = [&](std::size_t position) {
        return position < player.setTitles.size() ? player.setTitles[position] : std::string();
    };
    row["set_title_info"] = Titles(title(0), title(1));
    row["introduction"] = player.introduction;
    return row;
}

/// `ranking_list` up to the limit, and `border_ranking_list`, with each row's value under `valueKey`.
JsonObject RankingRows(const Call& call, const std::vector<RankedEntry>& entries, std::string_view valueKey,
                       const std::function<void(JsonObject&)>& extra = {})
{
    // A negative limit becomes 0, which gives no list rows but still the border rows.
    const auto limit = std::clamp<std::int64_t>(call.data.Int("limit"), 0, MaxRows);
    const auto row = [&](const RankedEntry& entry) {
        JsonObject json = Columns(call, entry);
        json[valueKey] = entry.points;
        // Runs last, so that it can add to or replace the columns set before it.
        if (extra)
            extra(json);
        return json;
    };
    JsonArray rows, borders;
    for (std::size_t index = 0; index < entries.size() && std::ssize(rows) < limit; ++index)
        rows.push_back(row(entries[index]));
    // Taken from the whole board rather than from the rows above, so a border row can lie past the
    // limit or appear in both lists.
    for (const std::size_t index : BorderIndexes(entries))
        borders.push_back(row(entries[index]));
    return {{"ranking_list", rows}, {"border_ranking_list", borders}};
}

/// The event that the action names, while its ranking shows.
Row RankedEvent(const Call& call, const EventKind& kind)
{
    // Open until ranking_ended_at, so a board can still be read after the event itself has ended.
    const Row event = call.masters.Table(kind.name).Find(kind.list, "event_cd", call.data.Text("event_cd"));
    Require(event && event.Int("started_at") <= call.now && call.now <= event.Int("ranking_ended_at"),
            kind.closedStatus, "活動已經結束了。");
    return event;
}

EventEntry EntryIn(const Call& call, const EventKind& kind, Row event)
{
    // Goes through Peek on a const call, so looking at a ranking adds no entry to the player's
    // events.
    return Peek(call.player.events, KeyOf(kind, event));
}

/// What ranks the player: a collect event counts the items spent, the others their points.
std::int64_t PointsIn(const Call& call, const EventKind& kind, Row event)
{
    const EventEntry entry = EntryIn(call, kind, event);
    // Compares addresses, not names: it holds for the shared CollectEvent object, while a copy of
    // it would be ranked by points.
    return &kind == &CollectEvent ? entry.spent : entry.points;
}

// Story events

bool IsPartnerEvent(Row event)
{
    return event.Text("event_type") == "partner";
}

Board EventBoard(Row event)
{
    return {.name = "event/" + event.Text("event_cd"), .rivals = IsPartnerEvent(event) ? 250 : 120};
}

/// Items to a use of a collect event; at least one.
std::int64_t UnitOf(Row event)
{
    // A unit of 0 would multiply every rival's score to nothing.
    return std::max<std::int64_t>(1, event.Int("use_unit_count"));
}

Board CollectBoard(Row event)
{
    // The top is 6000 uses, so with 10 items to a use the first rival has around 60000 items. The
    // player's side is the items spent, which is already in items.
    return {.name = "collect/" + event.Text("event_cd"), .rivals = 130, .top = 6000, .unit = UnitOf(event)};
}

Board PartyBoard(Row event)
{
    return {.name = "party/" + event.Text("event_cd"), .rivals = 230, .top = 120000};
}

/// A partner's own board: the player is on it with the points of the partner that the player chose.
std::vector<RankedEntry> PartnerRanked(const Call& call, Row event, Row chara)
{
    const EventEntry entry = EntryIn(call, ScenarioEvent, event);
    // The test for an empty route keeps a player who has not chosen from matching a character
    // whose route code is empty.
    const bool isPartner = !entry.routeCd.empty() && chara.Text("event_route_cd") == entry.routeCd;
    // Passing 0 keeps the player off the boards of the other partners.
    return Ranked(
        call,
        {.name = "partner/" + event.Text("event_cd") + "/" + chara.Text("event_chara_cd"), .rivals = 150, .top = 40000},
        isPartner ? entry.points : 0);
}

Row NamedChara(const Call& call, Row event)
{
    const Row chara = event.Find("event_chara", "event_chara_cd", call.data.Text("event_chara_cd"));
    Require(bool(chara), Status::BadParameter, "找不到這位角色。");
    return chara;
}

JsonObject EventRankingList(Call& call)
{
    const Row event = RankedEvent(call, ScenarioEvent);
    const EventEntry entry = EntryIn(call, ScenarioEvent, event);
    const auto entries = Ranked(call, EventBoard(event), entry.points);
    // Called for each row, the rivals' too, so chara_cd tells on all of them whether the calling
    // player has chosen a route.
    return RankingRows(call, entries, "event_minigame_p", [&](JsonObject& row) {
        row["chara_cd"] = entry.routeCd.empty() ? "0" : "1";
        row["avatar_p"] = 1200;
    });
}

JsonObject EventPartnerList(Call& call)
{
    const Row event = RankedEvent(call, ScenarioEvent);
    const Row chara = NamedChara(call, event);
    return RankingRows(call, PartnerRanked(call, event, chara), "event_minigame_p",
                       [&](JsonObject& row) { row["chara_cd"] = chara.Text("chara_cd"); });
}

/// One entry a partner, whose rank the player holds on that partner's board.
JsonObject EventPartnerStatus(Call& call)
{
    const Row event = RankedEvent(call, ScenarioEvent);
    return {{"rank_list", ListOf(event.List("event_chara"), [&](Row chara) {
                 const auto entries = PartnerRanked(call, event, chara);
                 const RankedEntry* place = PlaceOf(call, entries);
                 // A partner on whose board the player does not stand is still listed, with rank 0
                 // and no points.
                 return JsonObject{{"event_chara_cd", chara.Text("event_chara_cd")},
                                   {"rank", place ? place->rank : 0},
                                   {"rankin_flg", Flag(place && place->rank <= MaxRows)},
                                   {"minigame_p", place ? place->points : 0}};
             })}};
}

// Collect events

JsonObject CollectRankingList(Call& call)
{
    const Row event = RankedEvent(call, CollectEvent);
    return RankingRows(call, Ranked(call, CollectBoard(event), PointsIn(call, CollectEvent, event)),
                       "total_collect_count");
}

/// The votes that a character has had from everyone, the player's own among them.
std::int64_t VotesFor(const Call& call, Row event, Row voteChara)
{
    const std::string code = voteChara.Text("collect_vote_chara_cd");
    // Between 20000 and 49999, fixed by the event and the character, so the total moves only with
    // the player's own votes.
    const std::int64_t others = 20000 + static_cast<std::int64_t>(Scatter(event.Text("event_cd") + code, 0) % 30000);
    return others + Peek(EntryIn(call, CollectEvent, event).votes, code);
}

Row NamedVoteChara(const Call& call, Row event)
{
    const Row chara = event.Find("vote_chara_list", "collect_vote_chara_cd", call.data.Text("collect_vote_chara_cd"));
    Require(bool(chara), Status::BadParameter, "找不到這位角色。");
    return chara;
}

JsonObject CollectVoteList(Call& call)
{
    const Row event = RankedEvent(call, CollectEvent);
    const Row chara = NamedVoteChara(call, event);
    const std::string code = chara.Text("collect_vote_chara_cd");
    const Board board{
        .name = "vote/" + event.Text("event_cd") + "/" + code, .rivals = 110, .top = 900, .unit = UnitOf(event)};
    // A player who has not voted for this character has 0 here and so does not appear among its
    // voters.
    const std::int64_t own = Peek(EntryIn(call, CollectEvent, event).votes, code);
    return RankingRows(call, Ranked(call, board, own), "vote_count");
}

JsonObject CollectVoteChara(Call& call)
{
    const Row event = RankedEvent(call, CollectEvent);
    // RankedEntry serves here for characters and groups: its searchCode holds their code and its
    // points hold the votes.
    std::vector<RankedEntry> charas;
    std::map<std::string, std::int64_t> groups;
    for (const Row voteChara : event.List("vote_chara_list"))
    {
        const std::int64_t votes = VotesFor(call, event, voteChara);
        charas.push_back({voteChara.Text("collect_vote_chara_cd"), votes});
        const Row chara = call.masters.Table("chara").Find("chara_mst_list", "chara_cd", voteChara.Text("chara_cd"));
        // Sums the votes of a group's characters: 25000 and 30000 give the group 55000. A
        // character without a group counts in the first list only.
        if (const std::string group = chara.Text("chara_group_cd"); !group.empty())
            groups[group] += votes;
    }
    AssignRanks(charas);
    std::vector<RankedEntry> groupEntries;
    // The map gives the groups in the order of their codes, which the stable sort keeps for equal
    // votes.
    for (const auto& [group, votes] : groups)
        groupEntries.push_back({group, votes});
    AssignRanks(groupEntries);
    const auto groupName = [](const std::string& code) {
        static const std::map<std::string, std::string> names{{"1", "港口"}, {"2", "老街"}, {"3", "山丘"}};
        const auto found = names.find(code);
        // A group without a name here is shown by its code.
        return found == names.end() ? code : found->second;
    };
    return {{"chara_ranking_list", ListOf(charas,
                                          [](const RankedEntry& e) {
                                              return JsonObject{{"rank", e.rank},
                                                                {"collect_vote_chara_cd", e.searchCode},
                                                                {"vote_count", e.points}};
                                          })},
            {"group_ranking_list", ListOf(groupEntries, [&](const RankedEntry& e) {
                 return JsonObject{{"rank", e.rank},
                                   {"group_cd", e.searchCode},
                                   {"vote_count", e.points},
                                   {"group_name", groupName(e.searchCode)}};
             })}};
}

// Party events

JsonObject PartyRankingList(Call& call)
{
    const Row event = RankedEvent(call, PartyEvent);
    return RankingRows(call, Ranked(call, PartyBoard(event), PointsIn(call, PartyEvent, event)), "party_point",
                       [](JsonObject& row) {
                           row["chara_cd"] = "1";
                           row["avatar_p"] = 1200;
                       });
}

// The game-wide rankings

struct Standing
{
    const char* category;
    const char* period;
    Board board;
    std::int64_t (*points)(const Player& player);
};

// Ten avatars give 1200 + 350 = 1550, and 775 on the weekly board. It is never 0, so the player
// always stands on the avatar boards.
std::int64_t AvatarCharm(const Player& player)
{
    return 1200 + 35 * std::ssize(player.avatars);
}

// Built once and shared by RankingList and OwnFriendStatus, so the two show the same places. The
// minigame's weekly score is a whole third: 2 points give 0, which leaves the player off the
// weekly board but on the total one.
const std::vector<Standing>& Standings()
{
    static const std::vector<Standing> standings{
        {"avatar",
         "weekly",
         {.name = "avatar/weekly", .rivals = 110, .top = 4800},
         [](const Player& player) { return AvatarCharm(player) / 2; }},
        {"avatar", "total", {.name = "avatar/total", .rivals = 120, .top = 9800}, AvatarCharm},
        {"minigame",
         "weekly",
         {.name = "minigame/weekly", .rivals = 105, .top = 30000},
         [](const Player& player) { return player.minigamePoints / 3; }},
        {"minigame",
         "total",
         {.name = "minigame/total", .rivals = 140, .top = 300000},
         [](const Player& player) { return player.minigamePoints; }},
    };
    return standings;
}

/// The last Monday at hour 4, in the server's zone, when the weeks are tallied.
Time LastTally(Time now)
{
    constexpr Time Week = 7 * Day;
    // The epoch fell on a Thursday: Monday is three days on.
    const Time local = now + TimeZoneOffset - 3 * Day - 4 * 3600;
    return local - ((local % Week) + Week) % Week - TimeZoneOffset + 3 * Day + 4 * 3600;
}

JsonObject RankingList(Call& call)
{
    JsonArray categories;
    for (const auto [category, number] : {std::pair{"avatar", 0}, std::pair{"minigame", 1}})
    {
        JsonObject info{{"ranking_category", number}, {"last_timestamp", LastTally(call.now)}};
        for (const Standing& standing : Standings())
        {
            // The view makes this a comparison of texts; two plain char pointers would be compared
            // by address.
            if (std::string_view(standing.category) != category)
                continue;
            JsonArray rows;
            // The whole board is sent, without the limit that RankingRows applies.
            for (const RankedEntry& entry : Ranked(call, standing.board, standing.points(call.player)))
            {
                JsonObject row = Columns(call, entry);
                row["point"] = entry.points;
                rows.push_back(std::move(row));
            }
            // The "total" period is sent under the key "history".
            info[std::string_view(standing.period) == "weekly" ? "weekly" : "history"] = std::move(rows);
        }
        categories.push_back(std::move(info));
    }
    return {{"ranking_list", categories}};
}

}

namespace
{

JsonObject EventStanding(const Call& call, const EventKind& kind, Row event)
{
    // As a std::string it is compared by its text. A kind that is neither of the first two gets
    // the party's board.
    const std::string name = kind.name;
    const Board board = name == ScenarioEvent.name  ? EventBoard(event)
                        : name == CollectEvent.name ? CollectBoard(event)
                                                    : PartyBoard(event);
    const auto entries = Ranked(call, board, PointsIn(call, kind, event));
    const RankedEntry* place = PlaceOf(call, entries);
    // The places are counted again while the tally runs; outside it they stand.
    const bool isCounting =
        event.Int("ranking_count_started_at") <= call.now && call.now <= event.Int("ranking_count_ended_at");
    // No place is -1 here, unlike the 0 of the partner boards. The tally flag is 0 while the count
    // runs and 1 outside it.
    return {{"ranking", place ? place->rank : -1},
            {"rankin_flg", Flag(place && place->rank <= MaxRows)},
            {"ranking_tally_flg", Flag(!isCounting)}};
}

}

// Replaces each event's status handler by one that runs the old handler first and then adds the
// player's standing. A kind whose handler is not in the map yet is passed over, so the order of
// registration matters.
void AddEventStandings(Handlers& handlers)
{
    for (const EventKind* kind : {&ScenarioEvent, &CollectEvent, &PartyEvent})
    {
        const auto found = handlers.find(fmt::format("{}/user/status", kind->name));
        if (found == handlers.end())
            continue;
        // The capture copies the old handler before the assignment overwrites it; otherwise the
        // new one would have nothing to call. The kind is held as a pointer to a shared object,
        // not to a local.
        found->second = [kind, status = found->second](Call& call) {
            JsonObject answer = status(call);
            const Row event = call.masters.Table(kind->name).Find(kind->list, "event_cd", call.data.Text("event_cd"));
            // A status that tells a standing of its own keeps it.
            for (const auto& [key, value] : EventStanding(call, *kind, event))
                answer.emplace(key, value);
            return answer;
        };
    }
}

// Numbers start at one: index 0 is "R0000001".
std::string RivalCode(int index)
{
    return fmt::format("{}{:07}", RivalPrefix, index + 1);
}

// The inverse of RivalCode, strict about length and digits. "R0000001" gives 0, and "R0000000"
// gives none, as the numbers start at one. There is no upper bound here, so a caller that indexes
// a table has to check it.
std::optional<int> RivalIndex(std::string_view searchCode)
{
    if (!searchCode.starts_with(RivalPrefix) || searchCode.size() != RivalPrefix.size() + 7)
        return std::nullopt;
    int number = 0;
    for (const char c : searchCode.substr(RivalPrefix.size()))
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Seven digits reach 9999999 at most, which fits an int.
        number = number * 10 + (c - '0');
    }
    return number > 0 ? std::optional(number - 1) : std::nullopt;
}

// The rivals are made at the first call and live until the program ends, so the pointer stays
// valid. The bound is checked here because RivalIndex accepts numbers past MostRivals.
const Neighbour* RivalNeighbour(std::string_view searchCode)
{
    static const std::vector<Rival> rivals = MakeRivals();
    const std::optional<int> index = RivalIndex(searchCode);
    return index && *index < MostRivals ? &rivals[static_cast<std::size_t>(*index)].neighbour : nullptr;
}

std::optional<std::string> RivalThumbnailPath(std::string_view searchCode)
{
    const std::optional<int> index = RivalIndex(searchCode);
    if (!index)
        return std::nullopt;
    // The sample pictures go round in eights: "R0000010" is index 9 and gets picture 1.
    return fmt::format("/userdata/avatar/sample/{}_s.png", *index % SampleAvatarCount);
}

JsonObject OwnFriendStatus(Call& call)
{
    const Player& player = call.player;
    // The entry only carries the search code to Columns; its rank of 0 means nothing, so the
    // column is erased again.
    JsonObject status = Columns(call, {player.SearchCode(), 0, 0});
    status.erase("rank");
    JsonArray places;
    // The board is kept in the if's own scope, as `place` points into it. A board without the
    // player adds no row.
    for (const Standing& standing : Standings())
        if (const auto entries = Ranked(call, standing.board, standing.points(player));
            const RankedEntry* place = PlaceOf(call, entries))
            places.push_back(JsonObject{{"category_type", standing.category},
                                        {"period_type", standing.period},
                                        {"rank", place->rank},
                                        {"point", place->points}});
    status["minigame_p"] = player.minigamePoints;
    status["ranking_data"] = std::move(places);
    return status;
}

Handlers RankingHandlers()
{
    return {{"event/ranking/list", EventRankingList},
            {"event/ranking/partnerlist", EventPartnerList},
            {"event/ranking/partnerstatus", EventPartnerStatus},
            {"collect/ranking/list", CollectRankingList},
            {"collect/ranking/votelist", CollectVoteList},
            {"collect/ranking/votechara", CollectVoteChara},
            {"party/ranking/list", PartyRankingList},
            {"ranking/list", RankingList}};
}

}
