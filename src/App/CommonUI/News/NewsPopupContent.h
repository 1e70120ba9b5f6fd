#pragma once

#include "App/CommonUI/News/NoticeCell.h"

namespace App::CommonUI
{
class ToggleButtonGroup;
}

namespace App::CommonUI::News
{

class NewsPopupContent : public Component
{
public:
    // Preferences, each a server time: when the player asked not to see the popup again that day, and its first
    // showing.
    static constexpr char TimeKey[] = "NoDispTime";
    static constexpr char FirstNewsDisplayKey[] = "FirstNewsDisplay";
    static constexpr int DayChangeTime = 0;

    struct TabPage
    {
        /// Empty for all.
        std::string category;
        Ref<SceneObject> list;
        Ref<SceneObject> emptyText;
    };

    /// Whether that server time is on another day than the one stored under `TimeKey`.
    static bool IsChangeDate(std::int64_t now);

    void Init(const std::vector<Post>& posts, const std::function<void(int postId)>& onClickPost);
    /// In both tabs that list it.
    void HideNewMarks(int postId);

    std::vector<TabPage> pages;
    Ref<ToggleButtonGroup> tabs;
    Ref<CommonButton> closeButton;
    Ref<CommonToggle> noDisplayToday;
    Ref<NoticeCell> cellTemplate;

private:
    void SaveNoDisplayToday();

    Inject<ApiRequestManager> api;
    std::vector<Ref<NoticeCell>> cells;
};

}
