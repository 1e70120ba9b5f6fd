/*
 * Runs the still gallery's selection over two small masters parsed from JSON, at the fixed server
 * time 100. The helper reduces each answer to its still codes, so one comparison checks period,
 * character and order together.
 */
#include "App/Collection/CollectionStillSceneController.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::Collection;
namespace Api = App::Common::Api;

namespace
{

TEST(StillGallery, ListsWhatIsOfferedAtTheServerTimeInItsOrder)
{
    const auto charaMst = *ParseRecord<Api::CharaMst>(R"({"chara_mst_list": [
        {"chara_cd": "1", "type": "main"}, {"chara_cd": "102", "type": "future"}, {"chara_cd": "1001", "type": "pet"}]})");
    // Both ends of a period are inclusive: at time 100 "starts" (from 100) and "ends" (until 100)
    // are listed, while "over" (until 99) and "soon" (from 101) are not. An ended_at of 0 means no
    // end, or "late" would be missing.
    const auto stillMst = *ParseRecord<Api::StillMst>(R"({"still_mst_list": [
        {"still_cd": "late", "chara_cd": "1", "order_no": 3, "started_at": 100, "ended_at": 0},
        {"still_cd": "starts", "chara_cd": "1", "order_no": 1, "started_at": 100},
        {"still_cd": "ends", "chara_cd": "1", "order_no": 1, "ended_at": 100},
        {"still_cd": "over", "chara_cd": "1", "order_no": 0, "ended_at": 99},
        {"still_cd": "soon", "chara_cd": "1", "order_no": 0, "started_at": 101},
        {"still_cd": "future", "chara_cd": "102", "order_no": 2},
        {"still_cd": "cat", "chara_cd": "1001", "order_no": 1},
        {"still_cd": "stranger", "chara_cd": "77", "order_no": 0}]})");
    const auto codes = [&](std::string_view charaCd) {
        std::vector<std::string> listed;
        for (const auto& still : CollectionStillSceneController::SelectStills(stillMst, charaMst, charaCd, 100))
            listed.push_back(still.still_cd);
        return listed;
    };
    // "starts" and "ends" share order_no 1 and come out as the master has them.
    EXPECT_EQ(codes("1"), (std::vector<std::string>{"starts", "ends", "late"}));
    EXPECT_EQ(codes("1001"), (std::vector<std::string>{"cat", "future"}))
        << "the common entry has every character that is not a main one, and none that the master lacks";
    EXPECT_TRUE(codes("5").empty());
}

}
