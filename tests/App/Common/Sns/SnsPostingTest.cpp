/*
 * Posts from one component in two ways, as a web address carrying the text and through the share
 * sheet with a picture, and reads both back from the desktop sharing object.
 */
#include "App/Common/Sns/SnsPosting.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "Platform/Desktop/DesktopSharing.h"
#include "Support/FakeCommonUI.h"
#include "Support/PlatformTest.h"

using namespace App;
using namespace App::Common::Sns;

using SnsPostingTest = PlatformTest;

TEST_F(SnsPostingTest, PostsTheSituationsPhraseWithItsPlaceholdersFilled)
{
    const auto& ui = runtime->container.Emplace<ICommonUIManager, FakeCommonUI>();
    const auto& outside = Resolve<Platform::Desktop::DesktopSharing>();
    ApiRequestManager::InstallBindings();
    const auto posting = SceneObject::Create("Share")->AddComponent<SnsPosting>();
    posting->SetSituation(Situation::MyProfileScene);
    EXPECT_FALSE(posting->HasMessage());

    Service<Api::SnsMst>().sns_mst_list = {
        {.event_cd = "summer", .situation = "MyProfileScene", .phrase = "summer", .order_no = 2},
        {.situation = "MyProfileScene", .phrase = "%%card_name%% & %%rarity%%", .order_no = 1},
    };
    // Only the card name gets a value, so the phrase becomes A & %%rarity%%, whose ampersand and
    // percent signs are then escaped in the address.
    posting->AddReplaceText(ReplaceKey::CardName, "A");
    posting->OnClickSnsButton();
    EXPECT_TRUE(outside.openedAddresses.at(0).ends_with("/intent/tweet?text=A+%26+%25%25rarity%25%25"));

    posting->platform = SnsPosting::Platform::ShareSheet;
    // With this code set, the event's row wins over the general one despite its higher order_no.
    posting->SetEventCode("summer");
    posting->SetShareImage(Texture::Create(4, 4));
    posting->OnClickSnsButton();
    EXPECT_EQ(outside.shared.at(0).text, "summer");
    // The PNG signature has one byte before its letters, hence index 1.
    EXPECT_EQ(outside.shared.at(0).imagePng.substr(1, 3), "PNG");
    EXPECT_TRUE(ui.IsInput());
}
