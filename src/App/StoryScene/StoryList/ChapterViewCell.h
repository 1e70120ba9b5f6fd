#pragma once

#include "App/CommonUI/StoryWidgets/EndingLooks.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/StoryScene/StoryList/ChapterIcons.h"
#include "Engine/Render/Material.h"

namespace App::StoryScene
{

struct ChapterCellItem
{
    UserChapterStatus status;
    /// At most one item of a list has it.
    bool isPromptVisible = false;
    bool isSelectingRoute = false;
    bool isSelectingEpilogue = false;
};

class ChapterViewCell : public Component
{
public:
    enum class SelectToggle
    {
        Inactive,
        Active
    };

    using SelectedCallback = std::function<void(const UserChapterStatus&)>;

    /// Of one icon's place, and from the cell's lower right corner to the first of them.
    static constexpr float IconWidth = 88;
    static constexpr Vec2 IconMargin{-14, 12};

    void UpdateContent(ChapterCellItem value);
    void ShowPrompt(bool isVisible);
    void SetSelectedCallback(SelectedCallback callback) { onChapterSelected = std::move(callback); }
    void StorySelected();

    const ChapterCellItem& Item() const { return item; }
    const UserChapterStatus& ChapterStatus() const { return item.status; }

    Ref<CommonButton> cellButton;
    Ref<ChapterToggle> chapterToggle;
    Ref<SwitchToggle> selectToggle;
    /// The gauge for a chapter, and a route's emblem for its epilogue.
    Ref<SwitchToggle> centerToggle;
    std::vector<Ref<CommonText>> centerTextList;
    Ref<StoryProgressGauge> progressGauge;
    Ref<SceneObject> newMark;
    Ref<SceneObject> rereadMark;
    Ref<MissionIcon> missionIcon;
    Ref<ItemIcon> itemIcon;
    Ref<PovStoryIcon> povStoryIcon;
    Ref<CompleteBonusIcon> completeBonusIcon;
    /// Swallows the taps on a locked chapter.
    Ref<SceneObject> allGuardCollider;
    /// The part that is greyed while the chapter is locked. It covers the cell.
    Ref<SceneObject> disableTarget;
    MaterialPtr disableMaterial;

private:
    void SetChapterNumber();
    void SetupIcons();
    void ChangeParent(Ref<SceneObject> icon, bool isUnlocked);
    void ChangeSelectStatus();

    Inject<SystemSoundManager> sound;
    ChapterCellItem item;
    SelectedCallback onChapterSelected;
};

/// The header of a route's chapters, which folds them away.
class RouteViewCell : public Component
{
public:
    /// The header's emblems: none, then one for each route in its order, then one for each kind of event ending.
    static std::vector<const char*> Emblems();

    void SetRoute(RouteType::Route route);
    /// An event's ending in place of the route: its emblem and colour.
    void ShowEnding(CommonUI::Ending ending);
    void SetRouteText(std::string name);
    void AddCell(Ref<SceneObject> cell) { cells.push_back(std::move(cell)); }
    void ChangeOpenClose();
    void SetActiveAll(bool isActive);

    Ref<CommonText> routeText;
    /// By route.
    Ref<SwitchToggle> emblemToggle;
    Ref<SceneObject> foldMark;

private:
    Inject<LanguageManager> language;
    std::vector<Ref<SceneObject>> cells;
    bool isView = true;
};

}
