#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/PresentBox.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "tools/playtest/FirstRun.h"

using namespace App;
namespace Name = SceneConst::Name;
using Sandbox::Fault;
using Vestra::CommonUI::LanguageManager;

namespace
{

/// Lists of zeros, of empty objects or of the answer's own entries, megabytes of them yet within the byte bound.
constexpr Fault DenseLists[] = {Fault::Zeros, Fault::Objects, Fault::Copies};

class FaultyAnswer : public Journey
{
public:
    /// Ten draws for gems, whose answer the fault spoils.
    void Draw(Fault fault)
    {
        player.LogIn();
        Navigation::Gacha::ChangeScene({});
        player.Until(Name::GachaScene);
        player.Settle();
        server.Inject(fault, "gacha/exec");
        player.Tap("TenDraw");
        player.Tap("Right/Positive");
    }

    void OpenPresentBox(Fault fault)
    {
        player.LogIn();
        server.Inject(fault, "present/list");
        Navigation::PresentBox::ChangeScene(-1);
    }

    void AllowUnreadable()
    {
        for (const char* line : {"API Call Error2", "not error recovery", "想定外のエラー"})
            player.AllowError(line);
    }

    /// Each dense answer ends in the common notice, rather than on "讀取中…" for good.
    void ExpectEachDenseAnswerUnreadable(void (FaultyAnswer::*ask)(Fault))
    {
        AllowUnreadable();
        for (const Fault fault : DenseLists)
        {
            (this->*ask)(fault);
            BackToTheTitleFrom("-200");
            player.Restart();
        }
    }

    /// The common notice leads back to the title, whatever the answer was.
    void BackToTheTitleFrom(std::string_view code)
    {
        player.UntilText(fmt::format("（錯誤代碼：{}）", code));
        player.Tap("返回標題");
        player.Until(Name::TitleScene);
    }
};

}

TEST_F(FaultyAnswer, ADrawAnsweredAByteEachQuarterMinuteTimesOutAsASilentServerDoes)
{
    player.AllowError("通信がタイムアウトしました");
    Draw(Fault::Trickle);
    player.Wait(55);
    EXPECT_TRUE(player.Sees("連線中…"));
    BackToTheTitleFrom("-2");
}

TEST_F(FaultyAnswer, AHugeDrawIsRefusedAsItArrivesWithTheCommonNotice)
{
    AllowUnreadable();
    Draw(Fault::Huge);
    BackToTheTitleFrom("-200");
}

TEST_F(FaultyAnswer, ADrawWithListsFarLongerThanADrawsEndsInTheCommonNotice)
{
    ExpectEachDenseAnswerUnreadable(&FaultyAnswer::Draw);
}

TEST_F(FaultyAnswer, APresentBoxWithFarMorePresentsThanItPagesEndsInTheCommonNotice)
{
    ExpectEachDenseAnswerUnreadable(&FaultyAnswer::OpenPresentBox);
}

// The server drew and the box is full, but what came back is no record of either: the notice says so, rather than an
// empty result or an empty box.
TEST_F(FaultyAnswer, ADrawOrABoxAnsweredWithListsForItsRecordsEndsInTheCommonNotice)
{
    AllowUnreadable();
    for (const auto ask : {&FaultyAnswer::Draw, &FaultyAnswer::OpenPresentBox})
    {
        (this->*ask)(Fault::Lists);
        BackToTheTitleFrom("-200");
        player.Restart();
    }
}

TEST_F(NewPlayerJourney, ASpoiledTermsPageFailsToLoadAndIsLoadedAgain)
{
    player.AllowError("CallOnError");
    const std::string error = LanguageManager::Instance().LocalizeText("TERMS_OF_SERVICE_LOAD_ERROR");
    for (const Fault fault : {Fault::Empty, Fault::Garbage, Fault::Short, Fault::Huge, Fault::Trickle, Fault::Nulls})
    {
        server.Inject(fault, "terms_of_service");
        if (fault == Fault::Empty)
            player.UntilControl("Retry");
        else
            player.Tap("Retry");
        player.UntilText(error);
        EXPECT_FALSE(player.CanTap("同意")) << static_cast<int>(fault);
    }
    player.Tap("重新載入");
    player.UntilControl("同意");
}

TEST_F(NewPlayerJourney, ADownloadThatCrawlsFailsAndIsFetchedAgainFromTheTitle)
{
    player.AllowError("Download Error. slower than 1024 bytes a second");
    Playtest::UntilDownloadConfirm(player);
    server.Inject(Fault::Trickle, "StoryChara");
    player.Tap("Right/Positive");
    player.UntilText("（錯誤代碼：-3）");
    server.ClearFaults();
    player.Tap("返回標題");
    Playtest::UntilDownloaded(player);
}
