/*
 * Checks the megabyte text of a download: 1,310,720 bytes are exactly 1.25 and show as 1.2.
 */
#include "App/Downloading/DownloadingSceneController.h"
#include "Engine/Data/Format.h"

#include <gtest/gtest.h>

using namespace App;

TEST(DownloadingRules, TheDownloadSizeRoundsTiesToEven)
{
    EXPECT_EQ(Format("{0}", Downloading::ToMegabytes(1'310'720)), "1.2");
    // Just above 1.05, so no tie.
    EXPECT_EQ(Format("{0}", Downloading::ToMegabytes(1'101'005)), "1.1");
}
