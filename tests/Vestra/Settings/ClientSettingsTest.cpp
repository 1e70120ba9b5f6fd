#include "Vestra/Settings/ClientSettings.h"

#include "Engine/Data/Files.h"
#include "Support/EngineTest.h"

namespace Vestra::Settings
{

using ClientSettingsTest = EngineTest;

TEST_F(ClientSettingsTest, FileOverridesOnlyWhatItNames)
{
    const auto file = folder.Path() / "config.json";
    Files::Write(file, R"({"app": {"versionName": "2.1.0"}})");
    const ClientSettings settings = Load(file);
    EXPECT_EQ(settings.app.versionName, "2.1.0");
    EXPECT_EQ(settings.app.packageName, Defaults().app.packageName);
    EXPECT_EQ(settings.keys.cvRoundApp, "Gm6Vh1Kt9Ws4Pz7E");
}

TEST_F(ClientSettingsTest, BadFilesAreRefused)
{
    const auto file = folder.Path() / "config.json";
    EXPECT_THROW(Load(file), std::runtime_error);
    for (const char* text :
         {"{", "[]", R"({"keys": {"identity": "short"}})", R"({"HttpConfRepositoryData": {"ConfDatas": []}})"})
    {
        Files::Write(file, text);
        EXPECT_THROW(Load(file), std::runtime_error) << text;
    }
}

}
