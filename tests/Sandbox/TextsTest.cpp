#include "sandbox/Texts.h"

#include "Support/EngineTest.h"

#include <chrono>

namespace Sandbox
{
namespace
{

std::string Repeated(std::string_view text, std::size_t times)
{
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t time = 0; time < times; ++time)
        result += text;
    return result;
}

// A letter of three bytes, one of four, and a mark of four.
constexpr std::string_view Harbour = "海";
constexpr std::string_view Wave = "\U0001F30A";
constexpr std::string_view Stem = "\U0001D167";

/// The bytes are a bound of the measure, never a stricter one: a text within the limit in its most bytes fits, and
/// takes exactly the bytes that the limit allows.
TEST(SandboxTexts, TheByteBoundIsWhatTheLongestTextOfTheMeasureTakes)
{
    const std::string markedWave = std::string(Wave) + Repeated(Stem, MostMarks);
    const struct
    {
        TextLimit limit;
        std::string one;
        std::size_t bytesOfOne;
    } cases[] = {
        {{10, Measure::Utf16Units}, std::string(Harbour), 3},
        {{10, Measure::CodePoints}, std::string(Wave), 4},
        {{50, Measure::TextElements}, markedWave, 124},
    };
    for (const auto& [limit, one, bytesOfOne] : cases)
    {
        const std::string longest = Repeated(one, limit.most);
        EXPECT_EQ(MostBytes(limit), bytesOfOne * limit.most) << limit.most;
        EXPECT_EQ(longest.size(), MostBytes(limit));
        EXPECT_TRUE(Fits(longest, limit)) << longest.size();
        EXPECT_FALSE(Fits(longest + one, limit)) << longest.size();
    }
    EXPECT_EQ(MostBytes({-5, Measure::CodePoints}), 0);
}

/// A huge text costs nothing to refuse, however its measure counts: without the bytes counted first, each was decoded
/// whole, and the code points made four bytes of each one.
TEST(SandboxTexts, AHugeTextIsRefusedBeforeItIsDecoded)
{
    using Clock = std::chrono::steady_clock;
    const std::string huge = Repeated(Harbour, 8 << 20);
    for (const Measure measure : {Measure::Utf16Units, Measure::CodePoints, Measure::TextElements})
    {
        const TextLimit limit{50, measure};
        const auto start = Clock::now();
        EXPECT_FALSE(Fits(huge, limit));
        const auto refused = Clock::now();
        EXPECT_GT(LengthOf(huge, measure), limit.most);
        const auto decoded = Clock::now();
        EXPECT_LT((refused - start) * 100, decoded - refused) << static_cast<int>(measure);
    }
}

}
}
