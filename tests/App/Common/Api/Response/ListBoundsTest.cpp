#include "App/Common/Api/ListBounds.h"
#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Api/ApiModels.h"
#include "Engine/Data/RecordProbe.h"
#include "Engine/Data/Strings.h"
#include "Support/EngineTest.h"
#include "Support/MemoryPeak.h"
#include "Support/NetworkTest.h"

#include "AllRecords.h"
#include "App/Common/Api/CatalogueResults.h"

#include <map>
#include <set>

#include <time.h>

namespace App::Common::Api
{
namespace
{

using Kind = RecordProbe::Kind;
using Read = std::function<void(const Json&)>;

/// The lists that hold less than the others of their API, with the most entries that each may hold. A list within the
/// entries of another, marked "[]", counts over all of them.
struct NamedBound
{
    std::string_view action;
    std::string_view path;
    std::size_t most;

    /// The keys that lead to the list.
    std::string Place() const
    {
        std::string place(path);
        std::erase(place, '[');
        std::erase(place, ']');
        return place;
    }
};

constexpr NamedBound NamedBounds[] = {
    {"gacha/exec", "present_list", 100},
    {"gacha/exec", "limited_medal", 100},
    {"gacha/exec", "convert_gold_card_list", 100},
    {"gacha/exec", "unlock_voice_list", 100},
    {"gacha/exec", "synthesis_card_list", 100},
    {"gacha/exec", "popup_promote_combinedsale", 100},
    {"gacha/exec", "popup_promote_combinedsale[]/present_list", 100},
    {"gacha/decide", "present_list", 100},
    {"gacha/list", "hold_gacha_result/present_list", 100},
    {"gacha/list", "hold_gacha_result/synthesis_card_list", 100},
    {"gacha/list", "hold_gacha_result/convert_gold_card_list", 100},
    {"user/gamestart", "hold_gacha_result/present_list", 100},
    {"user/gamestart", "hold_gacha_result/synthesis_card_list", 100},
    {"user/gamestart", "hold_gacha_result/convert_gold_card_list", 100},
    {"present/history", "present_history_list", 1'000},
    {"ranking/list", "ranking_list[]/weekly[]/set_title_info", 50'000},
    {"ranking/list", "ranking_list[]/history[]/set_title_info", 50'000},
};

std::size_t BoundOf(std::string_view action, std::string_view place, bool isMaster)
{
    for (const NamedBound& bound : NamedBounds)
        if (bound.action == action && bound.Place() == place)
            return bound.most;
    return isMaster ? 100'000 : 25'000;
}

/// The value at a place of the keys that lead to it, through the first entry of each list on the way.
Json* At(Json& value, std::string_view place)
{
    Json* at = &value;
    for (const std::string_view key : Strings::Split(place, "/"))
    {
        if (JsonArray* list = at->if_array())
            at = &list->front();
        at = &at->as_object()[key];
    }
    return at;
}

/// Every field of a record by its place, found by reading ever fuller values of its shape: each nested record and
/// list of records holds one that is empty. `skeleton` ends as the fullest.
std::map<std::string, RecordProbe::Field> FieldsOf(const Read& read, Json& skeleton)
{
    constexpr int Deepest = 8;
    std::map<std::string, RecordProbe::Field> fields;
    for (bool grew = true; grew;)
    {
        grew = false;
        {
            const RecordProbe probe([&](const RecordProbe::Field& field) { fields.emplace(field.place, field); });
            read(skeleton);
        }
        for (const auto& [place, field] : fields)
            if (field.kind == Kind::Record && At(skeleton, place)->is_null() &&
                std::ranges::count(place, '/') < Deepest)
            {
                *At(skeleton, place) = field.isList ? Json(JsonArray{JsonObject{}}) : Json(JsonObject{});
                grew = true;
            }
    }
    return fields;
}

/// The time this thread has run, which other work on the machine does not lengthen as it does the clock's.
double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

Json ValueOf(Kind kind)
{
    switch (kind)
    {
    case Kind::Number: return 1;
    case Kind::Text: return "1";
    case Kind::Flag: return true;
    case Kind::Record: return JsonObject{};
    default: return nullptr;
    }
}

bool IsChildOf(std::string_view place, std::string_view parent)
{
    return place.size() > parent.size() + 1 && place.starts_with(parent) && place[parent.size()] == '/' &&
           place.find('/', parent.size() + 1) == std::string_view::npos;
}

/// An entry of the list at the place as the game sends one: every field of its record, or a value of its kind.
Json RealEntry(const std::map<std::string, RecordProbe::Field>& fields, const RecordProbe::Field& list)
{
    if (list.kind != Kind::Record)
        return ValueOf(list.kind);
    JsonObject entry;
    for (const auto& [place, field] : fields)
        if (IsChildOf(place, list.place))
            entry[place.substr(list.place.size() + 1)] = field.isList ? Json(JsonArray{}) : ValueOf(field.kind);
    return entry;
}

enum class Shape
{
    Zeros,
    EmptyObjects,
    RealEntries
};

constexpr std::pair<Shape, const char*> Shapes[] = {
    {Shape::Zeros, "zeros"}, {Shape::EmptyObjects, "empty objects"}, {Shape::RealEntries, "real entries"}};

JsonArray ListOf(Shape shape, const Json& entry, std::size_t count)
{
    const Json one = shape == Shape::Zeros ? Json(0) : shape == Shape::EmptyObjects ? Json(JsonObject{}) : entry;
    JsonArray list;
    list.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        list.push_back(one);
    return list;
}

struct ListBounds : EngineTest
{
    struct Worst
    {
        std::int64_t memoryRise = 0;
        std::string mostMemory;
        double seconds = 0;
        std::string longest;
    };

    Worst worst;
    std::size_t lists = 0;
    /// The named bounds that no record's list has met yet.
    std::set<std::string> named = [] {
        std::set<std::string> places;
        for (const NamedBound& bound : NamedBounds)
            places.insert(fmt::format("{} {}", bound.action, bound.Place()));
        return places;
    }();

    template <class Record, bool Masters>
    void CheckEveryList()
    {
        if constexpr (Masters && MasterRecord<Record>)
            CheckEveryList(GetApiInfo(MasterApiOf<Record>).actionName, true,
                           [](const Json& data) { std::ignore = ReadRecord<Record>(data); });
        else if constexpr (!Masters && UserRecord<Record>)
            CheckEveryList(GetApiInfo(UserApiOf<Record>).actionName, false,
                           [](const Json& data) { std::ignore = ReadRecord<Record>(data); });
    }

    void CheckEveryList(std::string_view action, bool isMaster, const Read& read)
    {
        Json skeleton = JsonObject{};
        const auto fields = FieldsOf(read, skeleton);
        for (const auto& [place, field] : fields)
            if (field.isList)
                CheckList(action, isMaster, read, skeleton, fields, field);
    }

    void CheckList(std::string_view action, bool isMaster, const Read& read, const Json& skeleton,
                   const std::map<std::string, RecordProbe::Field>& fields, const RecordProbe::Field& list)
    {
        ++lists;
        const std::size_t most = BoundOf(action, list.place, isMaster);
        named.erase(fmt::format("{} {}", action, list.place));
        const Json real = RealEntry(fields, list);
        const auto resultWith = [&](JsonArray entries) {
            Json result = skeleton;
            *At(result, list.place) = std::move(entries);
            return result;
        };
        std::vector<std::size_t> asRecords;
        for (const auto& [shape, name] : Shapes)
        {
            EXPECT_FALSE(ListsWithinBounds(action, resultWith(ListOf(shape, real, most + 1)), isMaster))
                << fmt::format("{} {}, {} {} and one more", action, list.place, most, name);
            // A few entries tell how each reads.
            if (list.kind == Kind::Record && !real.get_object().empty())
                asRecords.push_back(EntriesRead(read, resultWith(ListOf(shape, real, 3)), list));
        }
        if (!asRecords.empty())
        {
            EXPECT_EQ(asRecords[0], 0) << action << " " << list.place << ": zeros read as records";
            // Some records read a list twice.
            EXPECT_EQ(asRecords[1] % 3, 0) << action << " " << list.place;
            EXPECT_GT(asRecords[1], 0) << action << " " << list.place;
            EXPECT_EQ(asRecords[1], asRecords[2]) << action << " " << list.place;
        }

        const Json result = resultWith(ListOf(Shape::RealEntries, real, most));
        const MemoryPeak peak;
        const double start = CpuSeconds();
        EXPECT_TRUE(ListsWithinBounds(action, result, isMaster)) << action << " " << list.place;
        read(result);
        Note(fmt::format("{} {}", action, list.place), peak.Rise(), CpuSeconds() - start);
    }

    /// How many entries the lists at the place hold once read.
    static std::size_t EntriesRead(const Read& read, const Json& result, const RecordProbe::Field& list)
    {
        std::size_t count = 0;
        const RecordProbe probe([&](const RecordProbe::Field& field) {
            if (field.place == list.place && field.entries)
                count += *field.entries;
        });
        read(result);
        return count;
    }

    void Report(std::size_t leastLists) const
    {
        fmt::print(stderr,
                   "{} lists. At their bounds, the most memory: {:.1f} MB ({}); the longest: {:.2f} s of processor "
                   "time ({})\n",
                   lists, static_cast<double>(worst.memoryRise) / (1 << 20), worst.mostMemory, worst.seconds,
                   worst.longest);
        EXPECT_GT(lists, leastLists);
        EXPECT_LT(worst.memoryRise, 200 << 20);
        // A reading that grew faster than its list would take far longer at these bounds; a slow machine's unoptimised
        // build takes a few seconds.
        EXPECT_LT(worst.seconds, 10);
    }

    void Note(const std::string& what, std::int64_t memoryRise, double seconds)
    {
        if (memoryRise > worst.memoryRise)
            std::tie(worst.memoryRise, worst.mostMemory) = std::tuple(memoryRise, what);
        if (seconds > worst.seconds)
            std::tie(worst.seconds, worst.longest) = std::tuple(seconds, what);
    }
};

// Each list of each record that some action answers with: zeros, empty objects and entries of every field, one more
// than its bound each, make the answer unreadable; at the bound, its entries of every field read within a bound of
// memory and time; and an entry that is no record is not read as one.
TEST_F(ListBounds, EveryListOfEveryMasterAnswerIsUnreadablePastItsBound)
{
#define CHECK_EVERY_LIST(Record) CheckEveryList<Record, true>();
    FOR_EACH_RECORD(CHECK_EVERY_LIST)
#undef CHECK_EVERY_LIST
    Report(150);
}

TEST_F(ListBounds, EveryListOfEveryUserAnswerIsUnreadablePastItsBound)
{
#define CHECK_EVERY_LIST(Record) CheckEveryList<Record, false>();
    FOR_EACH_RECORD(CHECK_EVERY_LIST)
#undef CHECK_EVERY_LIST
    Report(250);
    EXPECT_THAT(named, testing::IsEmpty()) << "bounds of lists that no record reads";
}

TEST_F(ListBounds, TheEntriesOfListsWithinOthersCountTogether)
{
    const auto lineups = [](std::size_t gachas, std::size_t presents) {
        const Json lineup = JsonObject{{"present_list", ListOf(Shape::Zeros, 0, presents)}};
        return JsonObject{{"gacha_list", ListOf(Shape::RealEntries, lineup, gachas)}};
    };
    EXPECT_TRUE(ListsWithinBounds("gacha/list", lineups(250, 100), false));
    EXPECT_FALSE(ListsWithinBounds("gacha/list", lineups(251, 100), false));
}

// A place is its keys, however long: a key of megabytes over thousands of lists costs its bytes once.
TEST_F(ListBounds, ALongKeyOverManyListsTakesLittleMemory)
{
    const auto underALongKey = [](std::size_t lists, std::size_t entries) {
        JsonObject inner;
        for (std::size_t index = 0; index < lists; ++index)
            inner[std::to_string(index)] = ListOf(Shape::Zeros, 0, entries);
        return JsonObject{{std::string(2 << 20, 'k'), std::move(inner)}};
    };
    const Json wide = underALongKey(3'000, 0);
    const MemoryPeak peak;
    EXPECT_TRUE(ListsWithinBounds("present/list", wide, false));
    EXPECT_LT(peak.Rise(), 16 << 20);

    // Each of those lists is a place of its own, and the bounds still hold under it.
    EXPECT_TRUE(ListsWithinBounds("present/list", underALongKey(2, 25'000), false));
    EXPECT_FALSE(ListsWithinBounds("present/list", underALongKey(2, 25'001), false));
    const Json presents = JsonObject{{"k", JsonArray{}}, {"present_list", ListOf(Shape::Zeros, 0, 25'001)}};
    EXPECT_FALSE(ListsWithinBounds("present/list", presents, false));
}

/// Sends results through the broker as the server's answers, over HTTP.
struct ListBoundsThroughTheBroker : NetworkTest
{
    struct AnyRequest : AbstractApiRequestBase
    {
        using AbstractApiRequestBase::Send;
    };

    /// A result that holds a list at the bound's path.
    static Json WithList(const NamedBound& bound, JsonArray entries)
    {
        Json result = EmptyListResults().try_emplace(std::string(bound.action), JsonObject{}).first->second;
        Json* at = &result;
        for (const std::string& key : Strings::Split(bound.path, "/"))
        {
            if (at->is_null())
                *at = JsonObject{};
            if (key.ends_with("[]"))
            {
                Json& list = at->as_object()[key.substr(0, key.size() - 2)];
                list = JsonArray{JsonObject{}};
                at = &list.as_array().front();
            }
            else
                at = &at->as_object()[key];
        }
        *at = std::move(entries);
        return result;
    }

    /// Whether the broker took the answer, and the entries that the list held when its record was read.
    std::pair<bool, std::size_t> Send(const NamedBound& bound, JsonArray entries)
    {
        results[std::string(bound.action)] = WithList(bound, std::move(entries));
        AnyRequest request;
        RunToEnd(request.Send({.forced = {GetUserApiByAction(bound.action)}}, {}));
        std::size_t read = 0;
        const std::string place = bound.Place();
        const RecordProbe probe([&](const RecordProbe::Field& field) {
            if (field.place == place && field.entries)
                read += *field.entries;
        });
        ReadRecordOf(bound.action);
        return {request.IsSucceeded(), read};
    }

    /// As its screen reads it.
    void ReadRecordOf(std::string_view action) const
    {
        static const std::map<std::string_view, void (*)(const ApiRequestManager&)> readers{
            {"gacha/exec", &ReadAs<GachaExec>},     {"gacha/decide", &ReadAs<GachaDecide>},
            {"gacha/list", &ReadAs<GachaList>},     {"user/gamestart", &ReadAs<UserGameStart>},
            {"present/list", &ReadAs<PresentList>}, {"present/history", &ReadAs<PresentHistory>},
            {"ranking/list", &ReadAs<RankingList>},
        };
        readers.at(action)(api);
    }

    template <UserRecord Record>
    static void ReadAs(const ApiRequestManager& api)
    {
        std::ignore = api.GetUserClassData<Record>(UserCache::No);
    }

    ApiRequestManager& api = ApiRequestManager::InstallBindings();
};

// Each named bound holds at its figure, in an answer over HTTP: at it the list is read whole, one more makes the answer
// fail with the common notice and nothing read, and zeros in a list of records make no records.
TEST_F(ListBoundsThroughTheBroker, EachNamedListIsReadAtItsBoundAndRefusedPastIt)
{
    ExpectCommonErrorNotice();
    for (const NamedBound& bound : NamedBounds)
    {
        const std::string what = fmt::format("{} {}", bound.action, bound.path);
        notices->shown.clear();
        EXPECT_EQ(Send(bound, ListOf(Shape::EmptyObjects, 0, bound.most)), std::pair(true, bound.most)) << what;
        EXPECT_EQ(Send(bound, ListOf(Shape::Zeros, 0, bound.most)), std::pair(true, std::size_t{0})) << what;
        EXPECT_THAT(notices->shown, testing::IsEmpty()) << what;
        EXPECT_EQ(Send(bound, ListOf(Shape::EmptyObjects, 0, bound.most + 1)), std::pair(false, std::size_t{0}))
            << what;
        EXPECT_THAT(notices->shown, testing::ElementsAre("-200")) << what;
    }
}

}
}
