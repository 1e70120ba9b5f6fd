#include "tools/bench/Inside.h"

#include "App/Common/Api/ApiModels.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"
#include "App/CommonUI/OwnedItem/ItemBoxConfig.h"
#include "App/CommonUI/Theme/Lists.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/Story.h"
#include "Engine/Core/Heap.h"
#include "Engine/Data/Files.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Text.h"
#include "Vestra/HTTPCommunication/Response.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "Vestra/User/UserIdentifier.h"
#include "Vestra/Utilities/CustomPlayerPrefs.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Friends.h"
#include "tools/bench/Process.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Road.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

#include <chrono>
#include <span>

#include <fmt/ranges.h>

#include "AllRecords.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench
{

namespace
{

using namespace App;
using namespace Playtest;
namespace Theme = App::CommonUI::Theme;

double CpuMilliseconds()
{
    return 1000 * SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

/// The logic of each frame that the action runs.
std::vector<double> TimeFrames(const Action& action)
{
    std::vector<double> frames;
    double start = 0;
    Runtime& runtime = Runtime::Current();
    const Subscription begin = runtime.On(Phase::Begin).Add([&] { start = CpuMilliseconds(); });
    const Subscription end = runtime.On(Phase::Layout).Add([&] { frames.push_back(CpuMilliseconds() - start); });
    const ScopeExit stop([&] {
        begin.Dispose();
        end.Dispose();
    });
    action();
    return frames;
}

/// Draws the frame, and reads the changed pixels back as a window without a graphics card copies them.
void Present(std::vector<std::uint32_t>& pixels)
{
    Renderer& renderer = Service<Renderer>();
    renderer.DrawFrame();
    for (const PixelRect& region : renderer.Redrawn())
    {
        pixels.resize(static_cast<std::size_t>(region.Area()));
        Device::Current().ReadLikeWindow(*renderer.Picture(), region, pixels.data(), region.width);
    }
}

/// The wall time of each frame that the action runs while `scene` is the newest: the frame's logic, its drawing, and
/// the changed pixels read back as a window without a graphics card copies them.
std::vector<double> TimeDrawnFrames(const std::string& scene, const Action& action)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    std::vector<std::uint32_t> pixels;
    Clock::time_point start;
    Runtime& runtime = Runtime::Current();
    const Subscription begin = runtime.On(Phase::Begin).Add([&] { start = Clock::now(); });
    // Added after the layout's own listener, so the frame is laid out by now.
    const Subscription end = runtime.On(Phase::Layout).Add([&] {
        Present(pixels);
        if (View::Scene() == scene)
            frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    });
    const ScopeExit stop([&] {
        begin.Dispose();
        end.Dispose();
    });
    action();
    return frames;
}

std::vector<double> TimeStory(Player& player)
{
    Navigation::Story::ChangeToPlayScene(
        {.charaCode = "1", .chapterCode = "1_common", .ticketCode = "1_common_4", .ticketNoInChapter = 4});
    UntilReading(player);
    const TicketPtr ticket = player.Find<StoryPlayerControllerBase>()->Ticket();
    const auto lingerUnlessOver = [&] {
        player.Wait(1.5);
        return ticket->IsFinished();
    };
    return TimeFrames([&] { ReadUntil(player, "the ticket's end", lingerUnlessOver); });
}

/// A room of fifty items, a new one of which is dragged about while the others stand.
std::vector<double> TimeRoom(LocalServer& server, Player& player)
{
    constexpr int Placed = 49;
    server.Edit([](Sandbox::Call& call) {
        for (int item = 0; item < Placed - 2; ++item)
        {
            Sandbox::GrantAvatar(call, item % 2 == 0 ? "rav_plant_01" : "rav_table_01");
            Sandbox::Avatar& avatar = call.player.avatars.back();
            avatar.equipped = true;
            std::tie(avatar.x, avatar.y, avatar.z) = std::tuple(-300 + 12 * item, 300 + 10 * item, 50 * (item + 1));
        }
    });
    player.Open(std::string(App::SceneConst::Name::RoomAvatarClothesScene));
    player.Settle();
    player.Tap("rav_05");
    player.Settle();
    player.Tap("ItemPanel/rav_frame_01");
    player.Settle();
    // A new item stands in the middle of the room.
    const Vec2 middle{375, 667};
    const std::vector<double> frames = TimeFrames([&] {
        Vec2 from = middle;
        for (int drag = 0; drag < 12; ++drag)
        {
            const Vec2 to{drag % 2 == 0 ? 220.0f : 530.0f, drag % 3 == 0 ? 500.0f : 820.0f};
            player.Drag(from, to);
            player.Step(10);
            from = to;
        }
    });
    player.Tap("Fix");
    player.Settle();
    return frames;
}

class RowCell : public ListViewCell<int>
{
public:
    void UpdateContent(const int& number) override
    {
        title->SetText(fmt::format("第{}封信", number));
        preview->SetText(fmt::format("寄放了{}天，等到燈塔亮起的那一晚才送出去。", number));
    }

    Ref<Text> title, preview;
};

Node RowLayout(RowCell& c)
{
    const Node texts = Column({}, Theme::Heading().Into(c.title), Theme::Caption().Into(c.preview)).Grow();
    return Theme::CellButton(Row({.spacing = Space::M, .padding = Space::S}, Theme::Icon("icon_story", 96), texts))
        .Height(140);
}

/// Flings up and down within the first hundred rows, so that lists of any length do the same.
std::vector<double> TimeList(Player& player, int rows)
{
    Ref<DataListView<int>> list;
    const auto screen = player.Place(Theme::Screen(Theme::Backdrop::Garden, Theme::List(RowLayout).Into(list)));
    std::vector<int> numbers(rows);
    std::iota(numbers.begin(), numbers.end(), 1);
    list->SetData(std::move(numbers));
    player.Step();

    const Vec2 low{375, 900}, high{375, 500};
    const std::vector<double> frames = TimeFrames([&] {
        for (int fling = 0; fling < 12; ++fling)
        {
            fling < 6 ? player.Drag(low, high) : player.Drag(high, low);
            player.Step(15);
        }
    });
    Destroy(screen);
    player.Step();
    return frames;
}

/// Pages that the process touched again, or for the first time, and that it found in memory.
long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double Mean(const std::vector<double>& samples)
{
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

/// Runs a client in a process of its own, as beside a server elsewhere, so that the server's memory, which grows as it
/// serves, stays out of the figures that the client gives, which must be plain numbers.
template <class Client>
auto InClientProcess(const Client& client) -> decltype(client())
{
    using Figures = decltype(client());
    static_assert(std::is_trivially_copyable_v<Figures>);
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw Failure("no pipe for the client");
    if (const pid_t id = fork(); id == 0)
    {
        try
        {
            const Figures figures = client();
            std::ignore = write(pipe[1], &figures, sizeof figures);
        }
        catch (const std::exception& error)
        {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::_Exit(0);
    }
    else
    {
        close(pipe[1]);
        Figures figures{};
        const bool isRead = read(pipe[0], &figures, sizeof figures) == sizeof figures;
        close(pipe[0]);
        waitpid(id, nullptr, 0);
        if (!isRead)
            throw Failure("the client did not finish");
        return figures;
    }
}

/// A device whose veteran player the server knows, made without a client, which would leave its drawing threads to
/// the client processes.
std::string MakeVeteranDevice(LocalServer& server, const std::filesystem::path& folder)
{
    std::string identity;
    {
        HeadlessHost host({.dataFolder = folder});
        host.runtime.logger.printsToConsole = false;
        identity = Vestra::User::UserIdentifier::GetUUID();
        Vestra::Utilities::CustomPlayerPrefs::Flush();
    }
    server.World().MakePlayer(identity, Preset::Veteran);
    Files::Write(folder / "sandbox-device", "");
    return identity;
}

constexpr int VeteranSizes[] = {100, 1'000, 10'000};
constexpr int LineupSizes[] = {100, 294, 1'000};
constexpr int OwnPictureLineupSizes[] = {294, 1'000};

/// A list screen of the game, and how a veteran comes to have that many entries on it.
struct ListScreen
{
    const char* name;
    const char* scene;
    void (*seed)(Sandbox::Game& game, const std::string& identity, int entries);
    /// How many entries the screen is measured with; a draw lines up hundreds at most, never ten thousand.
    std::span<const int> sizes = VeteranSizes;
    /// Where the player stands before the screen is timed, for a screen that shows only what the one before it read.
    void (*before)(Player& player) = nullptr;
    /// How the player comes to the screen, timed; by default as its sample enters it.
    void (*open)(Player& player, const char* scene) = [](Player& player, const char* scene) { player.Open(scene); };
};

std::vector<std::string> CodesOf(const Sandbox::Game& game, const std::string& table, std::string_view list,
                                 std::string_view field)
{
    std::vector<std::string> codes;
    for (const Sandbox::Row entry : game.Tables().Table(table).List(list))
        codes.push_back(entry.Text(field));
    return codes;
}

/// Owns that many cards of a catalogue grown to hold them, all of character 1 when `ofOne`: the catalogue grows by
/// copies of that character's cards alone.
void OwnCards(Sandbox::Game& game, const std::string& identity, int entries, bool ofOne)
{
    const std::vector<std::string> original = CodesOf(game, "card", "card_mst_list", "card_cd");
    const auto isOfOne = [](const std::string& code) { return code.starts_with("card_1_"); };
    const auto others = ofOne ? static_cast<std::size_t>(std::ranges::count_if(original, std::not_fn(isOfOne))) : 0;
    const auto count = std::max(original.size(), others + static_cast<std::size_t>(entries));
    game.GrowMasterList("card", "card_mst_list", "card_cd", count,
                        [&](Sandbox::Row card) { return !ofOne || isOfOne(card.Text("card_cd")); });
    std::vector<std::string> codes = CodesOf(game, "card", "card_mst_list", "card_cd");
    if (ofOne)
        std::erase_if(codes, [&](const std::string& code) { return !isOfOne(code); });
    codes.resize(std::min(codes.size(), static_cast<std::size_t>(entries)));
    game.Edit(identity, [&](Sandbox::Call& call) {
        call.player.cards.clear();
        for (std::size_t index = 0; index < codes.size(); ++index)
            call.player.cards[codes[index]] = {.at = call.now - static_cast<Sandbox::Time>(index), .read = true};
    });
}

/// The line-up shows the draws that the top has read, as a player comes to it.
void OpenTheDraws(Player& player)
{
    player.Open(SceneConst::Name::GachaScene);
    player.Settle();
}

void TapLineup(Player& player, const char* scene)
{
    player.Tap("Lineup");
    player.Until(scene);
    player.Settle();
}

const ListScreen ListScreens[] = {
    {"card_list", SceneConst::Name::CardListScene,
     [](Sandbox::Game& game, const std::string& identity, int entries) { OwnCards(game, identity, entries, false); }},
    {"collection_cards", SceneConst::Name::CollectionCardScene,
     [](Sandbox::Game& game, const std::string& identity, int entries) { OwnCards(game, identity, entries, true); }},
    {"present_box", SceneConst::Name::PresentBoxScene,
     [](Sandbox::Game& game, const std::string& identity, int entries) {
         const std::vector<std::string> codes = CodesOf(game, "present", "present_mst_list", "present_cd");
         game.Edit(identity, [&](Sandbox::Call& call) {
             std::vector<Sandbox::Present>& box = call.player.presents;
             std::erase_if(box, [](const Sandbox::Present& present) { return present.receivedAt != 0; });
             for (std::size_t index = box.size(); index < static_cast<std::size_t>(entries); ++index)
                 box.push_back({.id = call.player.NewSerial(),
                                .code = codes[index % codes.size()],
                                .at = call.now - static_cast<Sandbox::Time>(index)});
         });
     }},
    {"closet", SceneConst::Name::AvatarClosetScene,
     [](Sandbox::Game& game, const std::string& identity, int entries) {
         const std::vector<std::string> codes = CodesOf(game, "avatar", "avatar_mst_list", "avatar_item_cd");
         game.Edit(identity, [&](Sandbox::Call& call) {
             call.player.closetSize = std::max(call.player.closetSize, entries);
             for (auto index = call.player.avatars.size(); index < static_cast<std::size_t>(entries); ++index)
                 Sandbox::GrantAvatar(call, codes[index % codes.size()]);
         });
     }},
    {"ranking", SceneConst::Name::RankingScene,
     [](Sandbox::Game& game, const std::string&, int entries) { game.GrowRankings(entries); }},
    {"followers", SceneConst::Name::FriendFollowerListScene,
     [](Sandbox::Game& game, const std::string& identity, int entries) {
         game.Edit(identity, [&](Sandbox::Call& call) {
             // Beside the neighbours who follow every player.
             const auto neighbours = std::ranges::count_if(Sandbox::Neighbours(), [&](const Sandbox::Neighbour& n) {
                 return Sandbox::IsFollower(call, n.searchCode);
             });
             call.player.social.otherFollowers = std::max(0, entries - static_cast<int>(neighbours));
         });
     }},
    {"item_box", SceneConst::Name::ItemBoxScene,
     [](Sandbox::Game& game, const std::string& identity, int entries) {
         // Of the kinds that the box shows.
         const auto shown = [](Sandbox::Row item) {
             const auto& ignored = CommonUI::OwnedItem::ItemBoxConfig::IgnoreCategoryCd;
             return std::ranges::find(ignored, item.Text("category_cd")) == ignored.end();
         };
         game.GrowMasterList("item", "item_mst_list", "item_cd", static_cast<std::size_t>(entries), shown);
         const std::vector<std::string> codes = CodesOf(game, "item", "item_mst_list", "item_cd");
         game.Edit(identity, [&](Sandbox::Call& call) {
             for (const std::string& code : codes)
                 call.player.items.try_emplace(code, 1);
         });
     }},
    {"gacha_lineup", SceneConst::Name::GachaItemListScene,
     [](Sandbox::Game& game, const std::string&, int entries) {
         // The first card draw, which the line-up opens on.
         game.GrowLineup("gacha_1", static_cast<std::size_t>(entries));
     },
     LineupSizes, OpenTheDraws, TapLineup},
    // Each copy a card of its own, with pictures of its own to decode, as a draw of years has them.
    {"gacha_lineup_own_pictures", SceneConst::Name::GachaItemListScene,
     [](Sandbox::Game& game, const std::string&, int entries) {
         game.GrowLineup("gacha_1", static_cast<std::size_t>(entries), /*ownCards=*/true);
     },
     OwnPictureLineupSizes, OpenTheDraws, TapLineup},
};

/// Seconds from the screen's entry until it takes input with nothing loading, and the client's peak memory in MB.
struct ListFigures
{
    double seconds = 0;
    double peakMegabytes = 0;
    std::size_t controls = 0;
    /// What stands over the screen, such as the notice of an answer refused; empty when the screen is alone.
    std::array<char, 200> dialogs{};
    /// The first error line that the client logged, which tells why an answer was refused.
    std::array<char, 300> error{};
};

/// As many of the text's whole letters as the buffer holds, ended.
template <std::size_t Size>
void CopyInto(std::array<char, Size>& buffer, std::string_view text)
{
    std::size_t length = std::min(text.size(), Size - 1);
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    std::ranges::copy_n(text.begin(), length, buffer.begin());
}

ListFigures MeasureListScreen(const ListScreen& screen, int entries)
{
    LocalServer server;
    const TemporaryFolder device;
    const std::string identity = MakeVeteranDevice(server, device.Path());
    screen.seed(server.World(), identity, entries);
    const double shared = Megabytes(getpid(), "RssAnon");
    return InClientProcess([&] {
        Player player(server, {.dataFolder = device.Path()});
        player.LogIn();
        if (screen.before)
            screen.before(player);
        const auto start = std::chrono::steady_clock::now();
        screen.open(player, screen.scene);
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        ListFigures figures{.seconds = waited.count(),
                            .peakMegabytes = Megabytes(getpid(), "VmHWM") - shared,
                            .controls = View::Controls().size()};
        std::string over = fmt::format("{} {}", fmt::join(View::Dialogs(), ", "), fmt::join(View::Texts(), " "));
        std::ranges::replace(over, '\n', ' ');
        CopyInto(figures.dialogs, over);
        const auto& lines = player.LogLines();
        if (const auto error = std::ranges::find_if(
                lines, [](const std::string& line) { return line.find("Error") != std::string::npos; });
            error != lines.end())
            CopyInto(figures.error, *error);
        return figures;
    });
}

/// Every scene that a sample opens as it stands, but those of the first start.
std::vector<std::string> FeatureScenes()
{
    namespace Name = SceneConst::Name;
    const std::set<std::string> firstStart{Name::BootScene, Name::CommonScene, Name::TitleScene,
                                           Name::OpeningMovietScene, Name::NameEntryScene};
    std::vector<std::string> scenes;
    for (const auto& [name, sample] : AllSamples())
    {
        if (sample.enter && !sample.reach && !firstStart.contains(name))
            scenes.push_back(name);
    }
    return scenes;
}

using MasterReader = void (*)(const Json&);

template <class Record>
void AddMasterReader(std::map<std::string, MasterReader>& readers)
{
    namespace Api = App::Common::Api;
    if constexpr (Api::MasterRecord<Record>)
        readers.emplace(Api::GetApiInfo(Api::MasterApiOf<Record>).actionName,
                        [](const Json& data) { std::ignore = ReadRecord<Record>(data); });
}

/// How the client reads each master answer, by its action.
const std::map<std::string, MasterReader>& MasterReaders()
{
#define ADD_MASTER_READER(Record) AddMasterReader<App::Common::Api::Record>(readers);
    static const std::map<std::string, MasterReader> all = [] {
        std::map<std::string, MasterReader> readers;
        FOR_EACH_RECORD(ADD_MASTER_READER)
        return readers;
    }();
#undef ADD_MASTER_READER
    return all;
}

/// The longest list in the value, by its written length.
JsonArray* LongestList(Json& value)
{
    JsonArray* longest = nullptr;
    const auto consider = [&](Json& member) {
        JsonArray* found = LongestList(member);
        if (found && (!longest || WriteJson(*found).size() > WriteJson(*longest).size()))
            longest = found;
    };
    if (value.is_array())
    {
        longest = &value.as_array();
        for (Json& element : value.as_array())
            consider(element);
    }
    else if (value.is_object())
    {
        for (auto& [key, member] : value.as_object())
            consider(member);
    }
    return longest;
}

/// The sandbox's largest master answer, its longest list repeated up to five megabytes.
std::string LargeMasterAnswer()
{
    constexpr std::size_t Bytes = 5 << 20;
    Sandbox::Server server;
    JsonObject largest;
    std::size_t largestSize = 0;
    for (const auto& [action, read] : MasterReaders())
    {
        JsonObject answer = server.World().Answer(Sandbox::Api::Master, "", {{action}});
        if (const std::size_t size = WriteJson(answer).size(); size > largestSize)
            std::tie(largest, largestSize) = std::tuple(std::move(answer), size);
    }
    Json& data = largest["response"].at(0).at("data");
    JsonArray* list = LongestList(data);
    if (!list || list->empty())
        throw Failure("the largest master answer has no list");
    const JsonArray originals = *list;
    for (std::size_t copies = (Bytes - largestSize) / WriteJson(originals).size(); copies > 0; --copies)
        list->insert(list->end(), originals.begin(), originals.end());
    fmt::print(stderr, "master read: {} of {} bytes, scaled to {} bytes\n",
               std::string(largest["response"].at(0).at("action").as_string()), largestSize, WriteJson(largest).size());
    return WriteJson(largest);
}

}

JsonObject MeasureFrames()
{
    LocalServer server;
    Player player(server, {});
    player.LogIn();

    // By turns, so that a change of the machine's pace meets both lengths.
    std::vector<double> ratios, scrolled;
    for (int round = 0; round < 15; ++round)
    {
        const std::vector<double> few = TimeList(player, 100), many = TimeList(player, 10'000);
        ratios.push_back(Mean(many) / Mean(few));
        scrolled.insert(scrolled.end(), many.begin(), many.end());
    }
    const std::vector<double> read = TimeStory(player);
    const std::vector<double> dragged = TimeRoom(server, player);

    const double story = Percentile(read, 0.99), list = Percentile(scrolled, 0.99), room = Percentile(dragged, 0.99);
    fmt::print(stderr,
               "frame logic: story {:.3f} ms ({} frames), list {:.3f} ms ({} frames), room {:.3f} ms ({} frames)\n",
               story, read.size(), list, scrolled.size(), room, dragged.size());
    return {{"frame_logic_ms", std::max({story, list, room})}, {"list_ratio", Percentile(ratios, 0.5)}};
}

JsonObject MeasureLists()
{
    JsonObject figures;
    double slowest = 0, largest = 0;
    for (const ListScreen& screen : ListScreens)
    {
        for (const int entries : screen.sizes)
        {
            const ListFigures measured = MeasureListScreen(screen, entries);
            fmt::print(stderr, "list {} of {}: settled in {:.2f} s, {:.1f} MB at the peak, {} controls; {}{}{}\n",
                       screen.name, entries, measured.seconds, measured.peakMegabytes, measured.controls,
                       measured.dialogs.data(), measured.error[0] != 0 ? "; " : "", measured.error.data());
            // A screen whose answer the client refused, past a bound, shows the notice rather than its entries.
            if (std::string_view(measured.dialogs.data()).find("ForcedNotice") != std::string_view::npos)
            {
                figures[fmt::format("{}_{}_refused", screen.name, entries)] = 1.0;
                continue;
            }
            figures[fmt::format("{}_{}_s", screen.name, entries)] = measured.seconds;
            figures[fmt::format("{}_{}_mb", screen.name, entries)] = measured.peakMegabytes;
            slowest = std::max(slowest, measured.seconds);
            largest = std::max(largest, measured.peakMegabytes);
        }
    }
    figures["list_screen_s"] = slowest;
    figures["list_screen_mb"] = largest;
    return figures;
}

JsonObject MeasureDraw()
{
    namespace Name = SceneConst::Name;
    LocalServer server;
    Player player(server, {});
    player.LogIn();
    std::vector<double> frames;
    // Each draw taps through every card, as a player who skips nothing does.
    for (int draw = 0; draw < 3; ++draw)
    {
        Navigation::Gacha::ChangeScene();
        player.Until(Name::GachaScene);
        player.Settle();
        player.Tap("TenDraw");
        player.Tap("Right/Positive");
        const std::vector<double> drawn = TimeDrawnFrames(Name::GachaAnimationScene, [&] {
            player.Until(Name::GachaAnimationScene);
            while (View::Scene() != Name::GachaResultScene)
            {
                player.Settle();
                if (View::Scene() != Name::GachaResultScene)
                    player.Tap("TapArea");
            }
        });
        frames.insert(frames.end(), drawn.begin(), drawn.end());
        player.Settle();
        server.Edit([](Sandbox::Call& call) { call.player.freeGems = 1200; });
    }
    const double p99 = Percentile(frames, 0.99);
    fmt::print(stderr, "draw animation: {:.3f} ms at the 99th percentile, {:.3f} ms at the median ({} frames)\n", p99,
               Percentile(frames, 0.5), frames.size());
    return {{"draw_frame_ms", p99}};
}

JsonObject MeasureGrowth()
{
    constexpr std::size_t First = 20, Last = 200, Step = 20;
    const std::vector<std::string> scenes = FeatureScenes();
    LocalServer server;
    const TemporaryFolder device;
    MakeVeteranDevice(server, device.Path());
    const double growth = InClientProcess([&] {
        Player player(server, {.dataFolder = device.Path()});
        std::size_t change = 0;
        const auto show = [&](const std::string& scene) {
            player.Open(scene);
            player.Screenshot();
        };
        // Taken on the home page, once what the scenes left behind is handed back as at the next scene change, so
        // that neither the scene that the count ends on nor its garbage weighs.
        const auto residentAfter = [&](std::size_t changes) {
            const long faultsBefore = MinorFaults();
            const std::size_t from = change;
            for (; change < changes; ++change)
                show(scenes[change % scenes.size()]);
            show(SceneConst::Name::MyPageScene);
            const double faults = static_cast<double>(MinorFaults() - faultsBefore) / double(changes - from + 1);
            Heap::Trim();
            const ResidentShares shares = ResidentSharesOfThis();
            fmt::print(stderr,
                       "growth after {} changes, MB: heap in use {:.1f}, heap resident {:.1f}, other anonymous {:.1f}, "
                       "program {:.1f}, other files {:.1f}; {:.0f} minor faults a change\n",
                       changes, shares.heapInUse, shares.heap, shares.anonymous, shares.program, shares.files, faults);
            return Megabytes(getpid(), "VmRSS");
        };
        // Counted from the first change: the first visits of the scenes weigh as well.
        std::vector<double> resident{residentAfter(0)};
        for (std::size_t changes = First; changes <= Last; changes += Step)
            resident.push_back(residentAfter(changes));
        fmt::print(stderr, "growth among {} scenes, MB resident at first and after every {} changes: {:.1f}\n",
                   scenes.size(), Step, fmt::join(resident, " "));
        return resident.back() - resident[First / Step];
    });
    return {{"rss_growth_mb", growth}};
}

JsonObject MeasureRoad()
{
    LocalServer server;
    // What the two processes share at the parting is the server's.
    const double shared = Megabytes(getpid(), "RssAnon");
    const double peak = InClientProcess([&] {
        Player player(server, {.preset = Preset::New});
        std::vector<std::uint32_t> pixels;
        // As a window does, it hands the libraries' start-up code back after the first frame.
        bool isFirst = true;
        const Subscription draw = Runtime::Current().On(Phase::Layout).Add([&] {
            Present(pixels);
            if (std::exchange(isFirst, false))
                Heap::ReleaseStartUpCode();
        });
        WalkTheTutorial(player);
        draw.Dispose();
        return Megabytes(getpid(), "VmHWM") - shared;
    });
    fmt::print(stderr, "tutorial road: {:.1f} MB at the peak, less {:.1f} MB of the server's\n", peak, shared);
    return {{"peak_rss_mb", peak}};
}

JsonObject MeasureMasterRead()
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "answer.json";
    Files::Write(file, LargeMasterAnswer());
    std::vector<double> reads(5);
    for (double& read : reads)
        read = std::stod(Process({Sibling("bench"), "--read-master", file}).ReadLine());
    return {{"master_read_ms", Percentile(reads, 0.5)}};
}

double ReadMaster(const std::filesystem::path& answer)
{
    const std::string text = Files::Read(answer).value();
    const double start = CpuMilliseconds();
    const auto body = Vestra::HTTPCommunication::ResponseBody::Parse(text).value();
    const auto& result = body.response.at(0);
    MasterReaders().at(result.action)(*result.data);
    return CpuMilliseconds() - start;
}

}
