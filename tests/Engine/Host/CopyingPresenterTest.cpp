/*
 * Shows a picture in a window on the virtual display and compares pixels read back from the
 * screen. The same test runs once for each Way: SetUp makes an X11 connection where the way needs
 * one and hands it to the presenter. Painting goes to the off-screen picture, so nothing changes
 * on the screen until Show or Update is called.
 */
#include "Engine/Host/Presenter.h"

#include "Engine/Host/VirtualDisplay.h"
#include "Engine/Host/X11Connection.h"
#include "Engine/Render/Device.h"

using namespace Engine;

namespace
{

// Turns 0xRRGGBB into channels from 0 to 1: 0x80 becomes 128/255.
Color ColorOf(std::uint32_t rgb)
{
    const auto channel = [&](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

/// How the changed pixels reach the window.
enum class Way
{
    SharedWithTheServer,
    SentThroughTheConnection,
    SdlsSurface,
};

class CopyingPresenterTest : public WindowTest, public testing::WithParamInterface<Way>
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A skip or a failed assertion in the base only returns from the base's SetUp, so it has
        // to be asked for here, before the window is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        if (GetParam() != Way::SdlsSurface)
        {
            // For SDL's surface this is passed over, and Make gets a null connection.
            connection =
                X11Connection::Of(*window, GetParam() == Way::SharedWithTheServer ? X11Connection::Sharing::WhereLocal
                                                                                  : X11Connection::Sharing::Never);
        }
        presenter = CopyingPresenter::Make(*window, connection.get());
    }

    void TearDown() override
    {
        // The presenter was given a bare pointer to the connection, so it goes first, and both go
        // before the base destroys the window.
        presenter.reset();
        connection.reset();
        WindowTest::TearDown();
    }

    void Paint(PixelRect region, Color color) const
    {
        Device& device = Device::Current();
        device.SetTarget(*picture);
        device.Clear(region, color);
    }

    /// The display's pixel at a pixel of the picture, counted from its lower left corner.
    std::uint32_t Seen(int x, int y) const { return display->At(Area.x + x, Height - 1 - Area.y - y); }

    /// In the middle of the window, with black bars at the sides.
    static constexpr PixelRect Area{8, 0, 48, 48};

    std::unique_ptr<X11Connection> connection;
    std::unique_ptr<Presenter> presenter;
    TexturePtr picture = Texture::CreateTarget(Area.width, Area.height);
};

TEST_P(CopyingPresenterTest, ShowsThePictureWholeAndThenOnlyItsChangedRegions)
{
    Paint({0, 0, Area.width, Area.height}, ColorOf(Blue));
    presenter->Show(*picture, Area);
    ASSERT_TRUE(Until([&] { return Seen(Area.width - 1, 0) == Blue; }));
    EXPECT_EQ(Seen(0, Area.height - 1), Blue);
    // The area covers columns 8 to 55 of 64, so both corners lie in the bars. The window was grey
    // before, so zero means that the bars were painted black.
    EXPECT_EQ(display->At(0, 0), 0u);
    EXPECT_EQ(display->At(Width - 1, Height - 1), 0u);

    // Changed in two regions; what changed outside them is not shown.
    const std::vector<PixelRect> regions{{2, 3, 8, 5}, {40, 40, 8, 8}};
    for (const std::uint32_t color : {Red, Grey})
    {
        for (const PixelRect& region : regions)
            Paint(region, ColorOf(color));
        Paint({20, 20, 4, 4}, ColorOf(Red));
        presenter->Update(*picture, Area, regions);
        // The last pixel of the second region, as 40 + 8 - 1 = 47.
        ASSERT_TRUE(Until([&] { return Seen(47, 47) == color; }));
        for (const PixelRect& region : regions)
        {
            EXPECT_EQ(Seen(region.x, region.y), color);
            EXPECT_EQ(Seen(region.x - 1, region.y), Blue);
        }
        // The first region covers columns 2 to 9 and rows 3 to 7, so this is its far corner and
        // column 10 is the first one outside.
        EXPECT_EQ(Seen(9, 7), color);
        EXPECT_EQ(Seen(10, 7), Blue);
        EXPECT_EQ(Seen(21, 21), Blue);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, CopyingPresenterTest,
                         testing::Values(Way::SharedWithTheServer, Way::SentThroughTheConnection, Way::SdlsSurface));

}
