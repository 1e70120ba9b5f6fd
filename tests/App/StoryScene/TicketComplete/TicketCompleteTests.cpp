/*
 * Checks the list of packages that PackagesFor derives from a summary and its rewards. Both the
 * contents and their order are compared.
 */
#include "App/StoryScene/TicketComplete/TicketCompleteSceneContext.h"

#include <gtest/gtest.h>

using namespace App;
using namespace App::StoryScene;
using enum Package;

TEST(TicketComplete, LoadsWhatItsViewsNeed)
{
    const struct
    {
        TicketCompleteSummary summary;
        std::vector<Package> rewards;
        // Holds only what comes after the two character textures, which the loop puts in front for
        // every case, the empty summary included.
        std::vector<Package> beyondTheCharacter;
    } cases[]{
        {{}, {}, {}},
        {{.gotStill = true, .gotCard = true, .gotLetter = true}, {}, {TextureStill, TextureCard, TextureItem}},
        {{.gotCard = true}, {TextureCard, None, TextureCard, TextureAvatar}, {TextureCard, TextureAvatar}},
        {{.isStoryEnd = true}, {}, {VoiceStory, VoiceMypage, TextureMission}},
        {{.isEpilogueMission = true}, {}, {TextureMission}},
        {{.gotPovStory = true}, {}, {VoiceStory, VoiceMypage, TextureStorySpecial}},
    };
    // In the case with rewards, TextureCard is asked for by gotCard and by two rewards yet is
    // listed once, and None is dropped.
    for (const auto& [summary, rewards, beyondTheCharacter] : cases)
    {
        std::vector<Package> expected{TextureChara, TextureStoryChara};
        expected.insert(expected.end(), beyondTheCharacter.begin(), beyondTheCharacter.end());
        EXPECT_EQ(PackagesFor(summary, rewards), expected);
    }
}
