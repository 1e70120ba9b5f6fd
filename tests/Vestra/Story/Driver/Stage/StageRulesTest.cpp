/*
 * Checks stage calculations by value, with no stage laid out: easing curves, colour composition,
 * picture positions, flash curves, character tables, face atlas parsing and the image cache. Each
 * test calls its functions directly and compares the results with tables or literals. The cache
 * test is one long sequence, in which each expectation depends on the calls before it.
 */
#include "Support/EngineTest.h"
#include "Vestra/Story/Corvalis/ImageLoaders/CacheController.h"
#include "Vestra/Story/Driver/Effects/ColorEffects.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"
#include "Vestra/Story/Driver/Images/ImagePosition.h"
#include "Vestra/Story/Driver/Services/InstantiateCharacterImage2DService.h"

namespace Vestra::Story::Driver
{

namespace
{

using StageRulesTest = EngineTest;

TEST_F(StageRulesTest, EasingsMeetTheirEndsAndTheClockStaysInRange)
{
    // EaseTriangle's argument is where its peak lies. With 0.8 the fall takes the last 0.2, so
    // ratio 0.9 is halfway down and gives 0.5. Cyclic also takes ratios past 1.
    const std::tuple<EasingMap, float, float> cases[] = {
        {EaseInExpo(), 0, 0}, {EaseOutExpo(), 1, 1},         {EaseOutSine(), 1, 1},
        {EaseUpCos(), 1, 1},  {EaseTriangle(), 0.25f, 0.5f}, {EaseTriangle{0.8f}, 0.9f, 0.5f},
        {Cyclic(), 1.25f, 1}, {EaseSemiCircle(), 1, 0},
    };
    for (const auto& [map, ratio, expected] : cases)
        EXPECT_NEAR(map.Map(ratio), expected, 1e-6);
    EXPECT_EQ(CatmullRom<Vec3>({0, 0, 0}, {1, 0, 0}, {1, 1, 0}).GetPoint(0.5f), Vec3(0.25f, 0.25f, 0));

    DurationFunction clock(2);
    clock.Update(-1);
    std::vector<float> values;
    // The clock advances inside the loop that reads it. The negative update leaves it at 0, the
    // first 1.5 of 2 gives 0.75, and the next would give 1.5 but is held at 1. The sequence then
    // ends without yielding that 1.
    for (const float value : clock.ToEnumerable())
    {
        values.push_back(value);
        clock.Update(1.5f);
    }
    EXPECT_THAT(values, testing::ElementsAre(0, 0.75f));
    EXPECT_EQ(clock.Value(), 1);
}

TEST_F(StageRulesTest, ColoursComposeWithTheMaster)
{
    ColorProperty own = ColorProperty::Create(), master = ColorProperty::Create();
    own.changeColorRatio = 0.5f;
    own.outlineColor = {1, 0, 0, 1};
    master.outlineFlag = 2;
    EXPECT_EQ(own.Compose(master).changeColorRatio, 0.5f);
    EXPECT_EQ(own.Compose(master).outlineFlag, 2);
    EXPECT_EQ(own.Compose(master).outlineColor, own.outlineColor);

    master.changeColorRatio = 0.5f;
    master.outlineFlag = 1;
    master.saturationFlag = true;
    master.saturationRatio = 1;
    // Ratios multiply, 0.5 * 0.5 = 0.25, and the outline colour is halved in alpha as well as in
    // red.
    const ColorProperty composed = own.Compose(master);
    EXPECT_EQ(composed.changeColorRatio, 0.25f);
    EXPECT_EQ(composed.outlineColor, (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(composed.saturationRatio, 0.5f);

    master.Reset();
    EXPECT_EQ(master.outlineFlag, 1);
}

TEST_F(StageRulesTest, PositionsResolveAgainstTheParent)
{
    // The parent spans -500 to 500 by -1000 to 1000, and the picture is 200 by 400, so half its
    // size is 100 by 200. RightFit gives 500 - 100 = 400, RightOfOutside 500 + 100 = 600. An
    // overridden y counts from the parent's bottom: -1000 + 0.25 * 2000 = -500. NormalizedPosition
    // moves from Center in half parent sizes: 0 - 0.5 * 500 = -250 and -800 + 0.25 * 1000 = -550;
    // its third argument leaves z at 0.
    const std::pair<ImagePosition, Vec2> cases[] = {
        {ImagePosition::Origin, {250, 0}},
        {ImagePosition::Origin.OverrideYPosition(0.25f), {250, -500}},
        {ImagePosition::Center, {0, -800}},
        {ImagePosition::RightOfOutside, {600, 0}},
        {ImagePosition::LeftOfOutside, {-600, 0}},
        {ImagePosition::BeneathTheBase, {250, -1200}},
        {ImagePosition::AboveTheCeiling, {250, 1200}},
        {ImagePosition::RightFit, {400, 0}},
        {ImagePosition::LeftFit, {-400, 0}},
        {ImagePosition::TopFit, {250, 800}},
        {ImagePosition::BottomFit, {250, -800}},
        {ImagePosition::NormalizedPosition(-0.5f, 0.25f, 9), {-250, -550}},
    };
    for (const auto& [position, expected] : cases)
        EXPECT_EQ(position.GetRealPosition({-500, -1000, 1000, 2000}, {0.25f, 0}, {0, -200, 200, 400}),
                  Vec3(expected, 0));
}

TEST_F(StageRulesTest, FlashesFollowTheirShapes)
{
    using enum FlashEffect::FlagType;
    // Two at 0.4 tells its curve from a plain triangle: a straight fall from 1 at 0.25 to 0 at 0.5
    // would give 0.4, not 0.6. FadeOut starts at full strength and is still at 0.5 after three
    // quarters of the time.
    const std::tuple<FlashEffect::FlagType, float, float> cases[] = {
        {One, 0, 0},    {One, 0.5f, 1},  {One, 1, 0},     {Two, 0.25f, 1},       {Two, 0.4f, 0.6f},
        {Two, 0.5f, 0}, {Two, 0.75f, 1}, {FadeOut, 0, 1}, {FadeOut, 0.75f, 0.5f}};
    for (const auto& [flag, time, expected] : cases)
        EXPECT_NEAR(FlashEffect::StaurationFunction(flag, time), expected, 1e-5);
}

TEST_F(StageRulesTest, UnknownSizesAndDistancesCountAsNone)
{
    using Character = CharacterImage2D;
    // These comparisons have no tolerance, so a change that rounds a scale differently fails here.
    EXPECT_EQ(Character::GetCharacterPosition(3, Character::GetCharacterSize("l")).y, -1390);
    EXPECT_EQ(Character::GetCharacterDistanceScale(3, Character::GetCharacterSize("sp")), 1.11704f);
    EXPECT_EQ(Character::GetCharacterDistanceScale(3, Character::GetCharacterSize("L")), 1.463f);
    EXPECT_EQ(Character::GetCharacterDistanceScale(99, CharacterSize::M), 0.77f);
}

TEST_F(StageRulesTest, FaceFramesAreGroupedByTheirNames)
{
    // x is pasted in as raw JSON, which lets a case pass a quoted number or a fraction. Doubled
    // braces come out of fmt as single ones.
    const auto frame = [](std::string_view name, std::string_view x) {
        return fmt::format(R"("{}": {{"frame": {{"x": {}, "y": 0, "w": 1, "h": 1}}, "sourceSize": {{"w": 8, "h": 9}},
                           "spriteSourceSize": {{"x": 6, "y": 7, "w": 1, "h": 1}}}})",
                           name, x);
    };
    const auto parse = [](std::vector<std::string> frames) {
        return InstantiateCharacterImage2DService::ParseCharacterFaceExpression(
            fmt::format(R"({{"frames": {{{}}}}})", fmt::join(frames, ",")));
    };
    // Three of the frames share the name big_smile: the bl suffix fills the closed eyes, bh the
    // half-open ones and no suffix the open ones. A bl in front of the name is dropped from it,
    // and the frame still counts as open. The quoted "4" is read as a number.
    const auto faces = parse({frame("x_0_m_big_smile_bl.png", "1"), frame("x_0_m_bl_sad.png", "2"),
                              frame("x_0_m_big_smile.png", "3"), frame("x_0_m_big_smile_bh.png", R"("4")")})
                           .value();
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].name, "big_smile");
    EXPECT_EQ(Vec3(faces[0].closedUv.x, faces[0].openedUv.x, faces[0].halhUv.x), Vec3(1, 3, 4));
    // The position comes from spriteSourceSize, the width and height from sourceSize.
    EXPECT_EQ(faces[0].originalRect, (Rect{6, 7, 8, 9}));
    EXPECT_EQ(faces[1].name, "sad");
    EXPECT_EQ(faces[1].openedUv.x, 2);

    // One bad frame, with a fractional x or no rectangles, makes the whole parse fail.
    EXPECT_FALSE(parse({frame("x_0_m_no.png", "1.5")}));
    EXPECT_FALSE(parse({R"("x_0_m_no.png": {})"}));
}

TEST_F(StageRulesTest, TheCacheDropsWhatWasUsedLongestAgo)
{
    Corvalis::CacheController cache(10);
    cache.Set("a", "aaaa", nullptr);
    cache.Set("b", "bbbb", nullptr);
    // Setting a key that is already held keeps its first value, as the fetch below shows.
    cache.Set("a", "new", nullptr);
    // An entry longer than the whole capacity is not stored, and a survives it.
    cache.Set("huge", "hhhhhhhhhhh", nullptr);
    EXPECT_EQ(cache.Fetch("a"), "aaaa");
    EXPECT_FALSE(cache.Fetch("huge"));
    // a and b take 8 of 10, so 4 more do not fit. TrySet then refuses, where Set below makes room
    // by dropping b, since a was fetched in the meantime.
    EXPECT_FALSE(cache.TrySet("c", "cccc", nullptr));

    cache.Set("c", "cccc", Texture::Create());
    EXPECT_FALSE(cache.Fetch("b"));
    EXPECT_TRUE(cache.Fetch("a"));
    EXPECT_TRUE(cache.FetchTexture("c"));
}

}

}
