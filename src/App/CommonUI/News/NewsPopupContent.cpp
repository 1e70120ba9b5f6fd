/*
 * Fills the tabs of the news popup with cells and remembers the wish not to see it again that day.
 * Init relies on the pages, tabs and cell template that the layout has bound. All cells are also
 * kept in one list, through which HideNewMarks reaches a post wherever it is shown.
 */
#include "App/CommonUI/News/NewsPopupContent.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Utility/DateTimeUtil.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Preferences.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/Toggle.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::News
{

bool NewsPopupContent::IsChangeDate(std::int64_t now)
{
    using Vestra::Utilities::UnixTime::FromUnixTime;
    // A stored text that is not a number counts as 0, the start of 1970, and so as another day
    // than today.
    const std::int64_t stored = ParseLong(Resolve<Preferences>().GetString(TimeKey)).value_or(0);
    return Common::Utility::DateTimeUtil::IsChangeDate(FromUnixTime(now), FromUnixTime(stored), DayChangeTime);
}

void NewsPopupContent::Init(const std::vector<Post>& posts, const std::function<void(int postId)>& onClickPost)
{
    for (const TabPage& page : pages)
    {
        for (const Post& post : posts)
        {
            // An event post gets two cells, one in the tab for all and one in the event tab.
            if (page.category.empty() || page.category == post.category)
                cells.emplace_back(Instantiate(cellTemplate, page.list))
                    ->Init(post, std::bind_front(onClickPost, post.id));
        }
        page.emptyText->SetActive(page.list->ChildCount() == 0);
    }
    // Only a click on this button saves the choice; closing from code, as when an article's action
    // takes over, leaves the preference as it was.
    closeButton->onClick.Add(Bind(this, &NewsPopupContent::SaveNoDisplayToday));
    tabs->SetSelect(0);
}

void NewsPopupContent::HideNewMarks(int postId)
{
    for (const auto& cell : cells)
    {
        if (cell->PostId() == postId)
            cell->HideNewMark();
    }
}

void NewsPopupContent::SaveNoDisplayToday()
{
    auto& preferences = Resolve<Preferences>();
    if (noDisplayToday->isOnFlag)
        preferences.SetString(TimeKey, std::to_string(api->Timestamp()));
    else
        preferences.DeleteKey(TimeKey);
    preferences.Save();
}

}
