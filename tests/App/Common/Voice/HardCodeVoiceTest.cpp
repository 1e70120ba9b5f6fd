#include "App/Common/Voice/HardCodeVoice.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "Engine/Data/Files.h"
#include "Engine/Scene/Paths.h"
#include "Support/NetworkTest.h"

using namespace App;
using enum HardCodeVoiceKind;

using HardCodeVoiceTest = NetworkTest;

TEST_F(HardCodeVoiceTest, PlaysFromTheBuiltInSheetUntilTheMasterIsApplied)
{
    const auto run = [&](Routine routine) {
        const RoutineHandle handle = runtime->StartRoutine(std::move(routine));
        for (int frame = 0; frame < 100 && handle.IsRunning(); ++frame)
            Step();
        ASSERT_FALSE(handle.IsRunning());
    };
    Common::Api::ApiRequestManager::InstallBindings();
    Service<Paths>().resources = Service<Paths>().data;
    run(HardCodeVoice::LoadTable());
    EXPECT_FALSE(HardCodeVoice::IsInitialized());
    EXPECT_FALSE(HardCodeVoice::Find(Title_Call));

    Files::Write(
        Service<Paths>().resources / "Common/Data/hardcode_voice_table.json",
        R"({"Title_Call": {"1": ["a"], "2": [3], "3": "x"}, "Gacha_SR": {"1": ["b", "lost", 7, "a"], "2": ["lost"]},
                     "Gacha_SSR": []})");
    run(HardCodeVoice::LoadTable());
    EXPECT_EQ(HardCodeVoice::Find(Title_Call), "BUILDIN_VOICE/a");
    EXPECT_FALSE(HardCodeVoice::Find(Title_Call, "2"));
    EXPECT_FALSE(HardCodeVoice::Find(Gacha_SSR));

    results["voice/mst"] =
        *ParseJson(R"({"voice_mst_list": [{"voice_cd": "a", "sheet": "S"}, {"voice_cd": "b", "sheet": "T"}]})");
    ExpectError("VoiceCd:lost");
    run(HardCodeVoice::ApplyVoiceMaster());
    EXPECT_EQ(HardCodeVoice::Find(Title_Call), "S/a");
    EXPECT_FALSE(HardCodeVoice::FindVoice(Gacha_SR, "2"));
    const auto all = HardCodeVoice::FindAllVoices(Gacha_SR, "1");
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].voice_cd, "b");

    run(HardCodeVoice::LoadTable());
    EXPECT_EQ(HardCodeVoice::Find(Title_Call), "BUILDIN_VOICE/a");
}
