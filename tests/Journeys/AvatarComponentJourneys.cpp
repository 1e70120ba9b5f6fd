/*
 * Tests the avatar's loading and voice components without the screens that normally hold them,
 * above all how often and when their callbacks run. The fixture logs in, places the two managers
 * on one node and loads the packages before a test body starts; the tests then ask for materials,
 * thumbnails and voices and record what comes back.
 */
#include "App/Avatar/AvatarDataManager.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/AvatarSceneBaseController.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "Engine/UI/Node.h"
#include "Journeys/Journey.h"
#include "tools/playtest/EventBonuses.h"

using namespace App;
using namespace App::Avatar;
using Playtest::EventBonuses::Await;

namespace
{

/// The avatar components that a screen places, with the packages loaded as its start loads them.
class AvatarComponents : public Journey
{
protected:
    AvatarComponents()
    {
        player.LogIn();
        // Both managers sit on the same node and are placed after the login; the load that follows
        // must finish before an item is requested.
        resources = player.Place<AvatarResourceLoadManager>(
            Node().Name("AvatarManagers").With<AvatarDataManager>().With<AvatarResourceLoadManager>());
        Await(player, resources->LoadResource());
    }

    struct Material
    {
        int calls = 0;
        TexturePtr texture;
        std::string json;
    };

    Material LoadMaterial(const std::string& avatarItemCd)
    {
        Material material;
        // The callback writes into a local by reference, so the load has to be awaited to its end
        // before the function returns.
        Await(player, resources->LoadAvatarMaterial(avatarItemCd, [&material](TexturePtr texture, std::string json) {
            ++material.calls;
            material.texture = std::move(texture);
            material.json = std::move(json);
        }));
        return material;
    }

    Ref<AvatarResourceLoadManager> resources;
};

}

TEST_F(AvatarComponents, AnItemWithoutFilesCallsBackOnceWithAnEmptyPictureAndNoAtlas)
{
    const Material missing = LoadMaterial("no_such_item");
    EXPECT_EQ(missing.calls, 1);
    // Even a missing item yields a texture object, so callers may ask for its size.
    ASSERT_TRUE(missing.texture);
    // The engine's textures hold at least one clear pixel.
    EXPECT_LE(missing.texture->Size().x * missing.texture->Size().y, 1);
    EXPECT_TRUE(missing.json.empty());

    const Material hat = LoadMaterial("avatar_hat");
    EXPECT_EQ(hat.calls, 1);
    EXPECT_GT(hat.texture->Size().x, 0);
    EXPECT_NE(hat.json.find("\"frames\""), std::string::npos);
}

TEST_F(AvatarComponents, CellsWaitingForOneThumbnailAllGetTheSamePicture)
{
    std::vector<TexturePtr> pictures;
    // Both requests go out with no wait between them, so the second can arrive while the first is
    // still loading.
    for (int cell = 0; cell < 2; ++cell)
        resources->LoadAvatarThumbnail("avatar_hat", [&pictures](TexturePtr texture) { pictures.push_back(texture); });
    player.Until("both thumbnails", [&] { return pictures.size() == 2; });
    // Without this check two null pictures would pass as the same one.
    ASSERT_TRUE(pictures[0]);
    EXPECT_EQ(pictures[0], pictures[1]);
}

TEST_F(AvatarComponents, AVoiceCallsBackWhenItEndsOrAtOnceWhenItCannotPlay)
{
    const auto base = player.Place<AvatarSceneBaseController>(
        Build<AvatarSceneBaseController>([](AvatarSceneBaseController&) { return Node().Name("AvatarBase"); }));
    std::vector<std::string> ended;
    const auto onEnd = [&ended](std::string tag) { ended.push_back(std::move(tag)); };

    player.AllowError("VoiceMst.Voice");
    base->OnPlayVoice(std::nullopt, onEnd);
    EXPECT_FALSE(base->voice) << "a missing voice is only logged";

    base->OnPlayVoice(Api::VoiceMst::Voice{.voice_cd = "9_none", .sheet = "VOICE_NONE"}, onEnd);
    // The single entry also shows that the missing voice above did not call back: it would have
    // left a tag before this one.
    EXPECT_EQ(ended, (std::vector<std::string>{"9_none"})) << "a cue that cannot play ends at once";

    const auto line = Common::Voice::HardCodeVoice::FindVoice(HardCodeVoiceKind::Avatar_MyAvatar_OutfitChanged, "1");
    ASSERT_TRUE(line);
    base->OnPlayVoice(line, onEnd);
    // Checked right after the start, when the count must still be 1; the second tag may arrive
    // only as time passes in the wait below.
    EXPECT_EQ(ended.size(), 1u) << "a voice that plays ends with its cue";
    player.Until("the voice's end", [&] { return ended.size() == 2; });
    EXPECT_EQ(ended.back(), line->voice_cd);
}
