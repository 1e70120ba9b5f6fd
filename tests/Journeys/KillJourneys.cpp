#include "App/Avatar/AvatarCaptureController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/PresentBox.h"
#include "App/Navigation/Shop.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Strings.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopStore.h"
#include "Platform/Store.h"
#include "Support/FullDisk.h"
#include "tools/playtest/SetOffers.h"

#include <dlfcn.h>
#include <unistd.h>

using namespace App;
using namespace Playtest;
using namespace testing;
namespace Name = SceneConst::Name;

namespace
{

/// Set in a client whose answer is to kill it, once the server has served the request.
std::atomic<bool> isServed = false;
/// Set in a client that is to die at its next few renames: the one that dies at zero.
std::atomic<int> renamesToLive = -1;

void Say(std::string_view why)
{
    std::ignore = write(STDERR_FILENO, why.data(), why.size());
}

[[noreturn]] void Die(std::string_view why)
{
    Say(why);
    std::raise(SIGKILL);
    std::abort();
}

/// Dies in the middle of a write that the full disk refuses. It says nothing, as its error stream is a file too.
void DieWriting(int)
{
    std::raise(SIGKILL);
}

}

/// Every rename in this program comes here, so that a client can die between a file's write and its rename.
extern "C" int rename(const char* from, const char* to)
{
    static const auto renameInLibrary = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (renamesToLive.load() >= 0 && renamesToLive.fetch_sub(1) == 0)
        Die("killed before a rename\n");
    return renameInLibrary(from, to);
}

namespace
{

/// When the client dies, counted from the tap that makes the change.
struct Moment
{
    enum Kind
    {
        BeforeSending, ///< The request is made but not sent.
        InFlight,      ///< The server has it, and has not served it.
        Answered,      ///< The answer is in, and the client has not read it.
        Writing,       ///< A write that would make a file larger than `count` bytes.
        Renaming,      ///< Before a rename, once `count` others have been done.
        Frame,         ///< `count` frames on.
    } kind;
    int count = 0;
    /// Said on the error stream by the death, so that a moment that never came fails the test.
    std::string_view said = "";
};

const Moment Moments[] = {
    {Moment::BeforeSending, 0, "killed before sending"},
    {Moment::InFlight, 0, "killed in flight"},
    {Moment::Answered, 0, "killed with the answer in"},
    {Moment::Writing, 0},
    {Moment::Writing, 600},
    {Moment::Writing, 20'000},
    {Moment::Renaming, 0, "killed before a rename"},
    {Moment::Renaming, 1},
    {Moment::Renaming, 3},
    {Moment::Frame, 2},
    {Moment::Frame, 8},
};

void PrintTo(const Moment& moment, std::ostream* out)
{
    constexpr const char* Kinds[] = {"before sending", "in flight", "answered", "writing", "renaming", "frame"};
    *out << Kinds[moment.kind] << " " << moment.count;
}

std::vector<std::string> PendingPurchases()
{
    return dynamic_cast<Platform::Desktop::DesktopStore&>(Resolve<Platform::IStore>()).PendingProductIds();
}

void Press(Player& player, std::string_view control)
{
    player.Tap(control);
    player.Settle();
}

void Presses(Player& player, std::initializer_list<std::string_view> controls)
{
    for (const std::string_view control : controls)
        Press(player, control);
}

/// A change that the player makes with one tap, and that the server keeps.
struct Operation
{
    std::string_view name;
    /// The request that carries the change.
    std::string_view action;
    /// Up to the tap.
    void (*reach)(Player&);
    /// The tap, and what the client does until the change is in.
    void (*make)(Player&);
    /// The player's fields that the change changes.
    std::vector<std::string_view> fields;
    /// What the next start does before the fields are looked at: a purchase left pending is relayed then. True when the
    /// change must be there whole, as a purchase that was paid for.
    bool (*restart)(Player&, LocalServer&) = [](Player& player, LocalServer&) {
        player.LogIn();
        return false;
    };
};

/// Prints the operation by name, so that each test's name stays the same from one build to the next.
void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

constexpr char GemPrice[] = "NTD.30";

const Operation Operations[] = {
    {.name = "GemPurchase",
     .action = "shop/buypoint",
     .reach =
         [](Player& player) {
             player.Open("GemShopScene");
             player.UntilText(GemPrice);
             player.Tap(GemPrice);
             player.UntilControl(SetOffers::Confirm);
         },
     .make =
         [](Player& player) {
             player.Tap(SetOffers::Confirm);
             player.UntilText("購買完成！寶石已經送達。");
         },
     .fields = {"paidGems"},
     .restart =
         [](Player& player, LocalServer&) {
             // Once paid for, it waits at the store until the server has granted it.
             const bool isPaid = !PendingPurchases().empty();
             player.Open("GemShopScene");
             player.Settle();
             EXPECT_THAT(PendingPurchases(), IsEmpty());
             return isPaid;
         }},
    {.name = "DeckSave",
     .action = "deck/fullsave",
     .reach =
         [](Player& player) {
             player.Open(Name::DeckOrganizeEditScene);
             Presses(player, {"Position2", "Position1"});
         },
     .make =
         [](Player& player) {
             player.Tap("HeaderBack");
             player.Until(Name::TitleScene);
         },
     .fields = {"decks", "mainDeck"}},
    {.name = "HomeCardSave",
     .action = "card/save",
     .reach =
         [](Player& player) {
             player.Open("CardListScene");
             Presses(player, {"Home2", "Home4", "card_2_5", "Home3"});
         },
     .make =
         [](Player& player) {
             player.Tap("HeaderBack");
             player.Until(Name::TitleScene);
         },
     .fields = {"homeCards"}},
    {.name = "OutfitSave",
     .action = "avatar/save",
     .reach =
         [](Player& player) {
             player.Open("AvatarTopScene");
             Press(player, "AVATAR_TOP_MY_CLOTHES");
             player.Until("MyAvatarClothesScene");
             Presses(player, {"mav_03", "ItemPanel/avatar_hat"});
         },
     .make =
         [](Player& player) {
             player.Tap("Finish");
             player.UntilText("換了新衣服？很好看。");
         },
     .fields = {"avatars", "initialOutfits", "avatarThumbnail", "avatarThumbnailSmall"}},
    {.name = "RoomSave",
     .action = "avatar/save",
     .reach =
         [](Player& player) {
             player.Open("RoomAvatarClothesScene");
             player.Settle();
             Presses(player, {"rav_05", "ItemPanel/rav_frame_01", "AVATAR_ROOM_ROTATE", "Fix"});
         },
     .make =
         [](Player& player) {
             player.Tap("Finish");
             player.UntilText("3/50");
             player.Settle();
         },
     .fields = {"avatars"}},
    {.name = "FavoriteSave",
     .action = "avatar/favorite/save",
     .reach =
         [](Player& player) {
             player.Open("AvatarFavoriteScene");
             player.Settle();
             Presses(player, {"Slot2", "AVATAR_FAVORITE_MENU_SAVE"});
         },
     .make =
         [](Player& player) {
             player.Tap("Right/Positive");
             player.UntilText("已存入「搭配 2」。");
         },
     .fields = {"outfits"},
     .restart =
         [](Player& player, LocalServer& server) {
             player.Open("AvatarFavoriteScene");
             player.Settle();
             // A picture that the kill lost is taken anew.
             for (const Sandbox::Outfit& outfit : server.Saved().outfits)
                 EXPECT_TRUE(Avatar::AvatarCaptureController::Exists(static_cast<int>(outfit.id))) << outfit.id;
             return false;
         }},
    {.name = "PresentReceipt",
     .action = "present/receive",
     .reach =
         [](Player& player) {
             player.LogIn();
             Navigation::PresentBox::ChangeScene(-1);
             player.Until(Name::PresentBoxScene);
             player.Tap("Present");
             player.UntilText("數量：50");
         },
     .make =
         [](Player& player) {
             player.Tap("領取");
             player.UntilText("已收下「寶石」");
         },
     .fields = {"freeGems", "paidGems", "presents"}},
    {.name = "Exchange",
     .action = "exchange/exec",
     .reach =
         [](Player& player) {
             player.LogIn();
             Navigation::ExchangeShop::ChangeScene("exchange_1", "");
             player.Until(Name::ExchangeShopScene);
             Presses(player, {"ExchangeShopScene/EXCHANGE_SHOP_CELL_EXCHANGE", "Count"});
             player.Tap("Picker/1");
             Press(player, "ListPicker/Close");
         },
     .make =
         [](Player& player) {
             player.Tap("Right/Positive");
             player.UntilText("兌換完成");
         },
     .fields = {"items"}},
};

/// A device and the server that keeps its player, both on disk, copied afresh for each client that is killed. Each
/// client runs in a process of its own, as a device runs one app after another, so that none inherits the drawing
/// threads of another. A killed client is killed as a whole process: it has no chance to finish its saves, to rename
/// what it wrote or to close its files, and the server that runs in it dies with it, keeping what its database had
/// committed.
class KillAtAnyMoment : public TestWithParam<Operation>
{
protected:
    KillAtAnyMoment()
    {
        // A device that has played before, at rest on the home page's server.
        InProcess(pristine, [](LocalServer&, Player& player) {
            player.LogIn();
            player.Settle();
        });
    }

    static Sandbox::Options World(const std::filesystem::path& folder)
    {
        return {.database = folder / "sandbox.sqlite", .frozenAt = LocalServer::FixedTime};
    }

    /// Runs a client on the device in the folder, in a process that ends with it. It fails on an error line.
    void InProcess(const std::filesystem::path& device, const std::function<void(LocalServer&, Player&)>& life) const
    {
        EXPECT_EXIT(
            {
                // It gets no chance to remove its temporary folders.
                setenv("TMPDIR", folder.Path().c_str(), 1);
                bool isClean = false;
                {
                    LocalServer server(World(device));
                    Player player(server, {.preset = Preset::Veteran, .dataFolder = device / "data"});
                    life(server, player);
                    for (const std::string& error : player.Errors())
                        Say(error + "\n");
                    isClean = player.Errors().empty() && !HasFailure();
                }
                std::_Exit(isClean ? 0 : 1);
            },
            ExitedWithCode(0), "");
    }

    /// The fields of the server's player that the operation changes, kept beside the device under that name.
    void Keep(LocalServer& server, const std::string& name) const
    {
        const Json saved = WriteRecord(server.Saved());
        JsonObject part;
        for (const std::string_view field : GetParam().fields)
            part[field] = saved.at(field);
        ASSERT_TRUE(Files::Write(folder.Path() / name, WriteJson(part)));
    }

    Json Kept(const std::string& name) const
    {
        return ParseJson(Files::Read(folder.Path() / name).value_or("")).value_or(nullptr);
    }

    void Reset() const
    {
        std::filesystem::remove_all(trial);
        std::filesystem::copy(pristine, trial, std::filesystem::copy_options::recursive);
    }

    /// The fields before the change and after it, in a client that is left to finish.
    void KeepOutcomes() const
    {
        Reset();
        InProcess(trial, [this](LocalServer& server, Player& player) {
            GetParam().reach(player);
            Keep(server, "before.json");
            GetParam().make(player);
            player.Settle();
            Keep(server, "after.json");
        });
    }

    /// In a process of its own, which must end by being killed at that moment.
    void KillAt(const Moment& moment) const
    {
        Reset();
        EXPECT_EXIT(
            {
                setenv("TMPDIR", folder.Path().c_str(), 1);
                LocalServer server(World(trial));
                Player player(server, {.preset = Preset::Veteran, .dataFolder = trial / "data"});
                GetParam().reach(player);
                Arm(moment, server, player);
                GetParam().make(player);
                player.Settle();
                Die("killed after the end\n");
            },
            KilledBySignal(SIGKILL), moment.said.data());
    }

    void Arm(const Moment& moment, LocalServer& server, Player& player) const
    {
        const std::string action(GetParam().action);
        switch (moment.kind)
        {
        case Moment::BeforeSending:
            player.Host().runtime.logger.written.Add([action, moment](LogLevel, std::string_view line) {
                if (line.starts_with("Request : ") && Strings::Contains(line, "[" + action + "]"))
                    Die(moment.said);
            });
            break;
        case Moment::InFlight:
            server.Watch([action, moment](const Sandbox::LoggedRequest& request) {
                if (request.action == action)
                    Die(moment.said);
            });
            break;
        case Moment::Answered:
            server.Watch([action](const Sandbox::LoggedRequest& request) {
                if (request.action == action)
                    isServed = true;
            });
            player.Host().runtime.logger.written.Add([moment](LogLevel, std::string_view line) {
                if (isServed && line == "www Success.")
                    Die(moment.said);
            });
            break;
        case Moment::Writing:
            // Left on: the process does not outlive it.
            new FullDisk(moment.count, DieWriting);
            break;
        case Moment::Renaming: renamesToLive = moment.count; break;
        case Moment::Frame:
            player.Host().runtime.On(Phase::Animation).Add([frames = moment.count]() mutable {
                if (--frames == 0)
                    Die("killed between frames\n");
            });
            break;
        }
    }

    /// Starts the client again on what the kill left, which must hold the whole change or none of it.
    void ExpectWholeOrNone() const
    {
        InProcess(trial, [this](LocalServer& server, Player& player) {
            if (GetParam().restart(player, server))
                ASSERT_TRUE(Files::Write(folder.Path() / "paid", ""));
            Keep(server, "now.json");
        });
        const Json now = Kept("now.json");
        if (Files::Exists(folder.Path() / "paid"))
            EXPECT_EQ(now, Kept("after.json")) << "paid for, and not granted once";
        else
            EXPECT_THAT(now, AnyOf(Kept("before.json"), Kept("after.json"))) << "neither the old value nor the new";
        Files::Remove(folder.Path() / "paid");
    }

    TemporaryFolder folder;
    const std::filesystem::path pristine = folder.Path() / "pristine";
    const std::filesystem::path trial = folder.Path() / "trial";
};

TEST_P(KillAtAnyMoment, LeavesTheWholeChangeOrNoneOfIt)
{
    KeepOutcomes();
    ASSERT_NE(Kept("before.json"), Kept("after.json")) << "the operation changes nothing";
    for (const Moment& moment : Moments)
    {
        SCOPED_TRACE(PrintToString(moment));
        KillAt(moment);
        ExpectWholeOrNone();
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, KillAtAnyMoment, ValuesIn(Operations),
                         [](const TestParamInfo<Operation>& info) { return std::string(info.param.name); });

}
