#include <gtest/gtest.h>

#include <regex>

namespace
{

// ctest names each case after its printed parameter, and starts the slowest first by the times that the last run took
// under those names. A parameter printed as its bytes, pointers among them, would name its cases anew in every build;
// an enumerator, printed as its four bytes, holds none.
TEST(ParameterNames, AreTheSameInEveryBuild)
{
    const std::regex bytes("([0-9]+)-byte object");
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite)
    {
        const testing::TestSuite& cases = *tests.GetTestSuite(suite);
        for (int test = 0; test < cases.total_test_count(); ++test)
        {
            const testing::TestInfo& info = *cases.GetTestInfo(test);
            std::cmatch size;
            if (info.value_param() && std::regex_search(info.value_param(), size, bytes))
                EXPECT_LE(std::stoi(size[1]), 4) << info.test_suite_name() << "." << info.name();
        }
    }
}

}
