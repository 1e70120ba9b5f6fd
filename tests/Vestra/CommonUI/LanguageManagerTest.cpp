/*
 * Checks how a CSV line is split and how texts are looked up by key in a string table. The lookup
 * tests point the engine's resources at a temporary folder before they first ask for the language
 * manager.
 */
#include "Vestra/CommonUI/Manager/LanguageManager.h"

#include "Engine/Scene/Paths.h"
#include "Support/EngineTest.h"
#include "Vestra/CommonUI/Tools/MasterTable.h"

#include <fstream>

namespace Vestra::CommonUI
{
namespace
{

using testing::Contains;
using testing::ElementsAre;

TEST(SplitCsvLine, KeepsItsQuirks)
{
    // A trailing comma adds no field, so "a," gives one and "a,," two. Text after a closing quote
    // starts a new field, while an unclosed quote or an empty quoted pair stays as plain text.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {}},
        {"a, b", {"a", " b"}},
        {",a,,b", {"", "a", "", "b"}},
        {"a,", {"a"}},
        {"a,,", {"a", ""}},
        {R"(a,"b,""c")", {"a", R"(b,""c)"}},
        {R"("a"b,c)", {"a", "b", "c"}},
        {R"("a,b)", {R"("a)", "b"}},
        {R"("",a)", {R"("")", "a"}},
        {R"("""a")", {R"(""a)"}},
        {R"("a""b)", {"a", R"("b)"}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(SplitCsvLine(line), fields) << line;
}

struct LanguageManagerTest : EngineTest
{
    LanguageManager& WithTable(const std::string& table)
    {
        Service<Paths>().resources = folder.Path();
        // Each stream closes at the end of its statement, so both files are complete before the
        // manager is asked for.
        std::ofstream(folder.Path() / "LocalizeSetting.json") << R"({"Language": 1})";
        std::ofstream(folder.Path() / "stringsdata.csv") << table;
        return LanguageManager::Instance();
    }
};

TEST_F(LanguageManagerTest, ResolvesReferencesEscapesAndPlaceholders)
{
    LanguageManager& language =
        WithTable("Value,Key\r\nx%B%z,A\r%C%,B\ny\\n,C\n50%,ONE\n5% or 9%,TWO\n,EMPTY\n{0}/{1:N0},PAIR");
    EXPECT_EQ(language.LocalizeText("A"), "xy\nz");
    EXPECT_EQ(language.LocalizeText("A", false), "x%B%z");
    EXPECT_EQ(language.LocalizeText("ONE"), "50%");
    EXPECT_EQ(language.LocalizeText("TWO"), "5 or 9");
    EXPECT_EQ(language.LocalizeText("EMPTY"), "");
    EXPECT_EQ(language.Format("PAIR", "a", 1200), "a/1,200");
    EXPECT_EQ(language.LanguageTag(), "en-US");
    EXPECT_TRUE(language.MissingKeys().empty());
}

TEST_F(LanguageManagerTest, SurvivesABadTableAndNotesMissingKeys)
{
    // The first A wins. LONE has no value, so its key is shown and noted as missing. References
    // that lead back to themselves stay unexpanded, so the lookup ends.
    LanguageManager& language = WithTable("Key,Value\nA,first\nA,second\nLONE,\nX,y,z\nLOOP,%LOOP%%LOOP%\nME,%ME%");
    EXPECT_EQ(language.LocalizeText("A"), "first");
    EXPECT_EQ(language.LocalizeText("LOOP"), "%LOOP%%LOOP%");
    EXPECT_EQ(language.LocalizeText("ME"), "%ME%");
    EXPECT_EQ(language.Format("LONE", 1), "LONE");
    EXPECT_EQ(language.LocalizeText("not a key"), "not a key");
    EXPECT_THAT(language.MissingKeys(), ElementsAre("LONE"));
    EXPECT_THAT(logLines, Contains("can't load: X,y,z"));
    EXPECT_THAT(logLines, Contains("<color=red>[A] is duplicated.</color>"));
}

TEST_F(LanguageManagerTest, WithoutASettingEveryKeyIsItsOwnText)
{
    Service<Paths>().resources = folder.Path();
    // Escapes are still resolved in a key that serves as its own text.
    EXPECT_EQ(LanguageManager::Instance().LocalizeText("A\\nB"), "A\nB");
}

}
}
