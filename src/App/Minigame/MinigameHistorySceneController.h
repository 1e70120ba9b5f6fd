/*
 * Declares the history scene: the data of one row, the cell that prints it, the list that sizes
 * it, and the controller that pages through the days. The controller fills
 * MinigameHistoryListViewData from its stored days and passes the rows to the list. The list takes
 * each row's height from that data and the cell takes its texts from it. Refs are public because
 * the layout function fills them; the injected services and the page state stay private.
 */
#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Minigame.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/Minigame.h"
#include "Engine/Core/Component.h"
#include "Vestra/CommonUI/Views/ListViewController.h"

namespace App::Minigame
{

/// One row of the history: a play, with the masters that name its bonus.
struct MinigameHistoryListViewData
{
    // ShowPage fills this struct with designated initialisers, which must follow the order of
    // declaration. Moving a member here means moving it there.
    Api::MinigameType MinigameType = Api::MinigameType::Normal;
    Api::MinigameHistory::History HistoryData;
    // Shared with the controller and the other rows of the page, and read-only, so a row costs a
    // pointer and not a table.
    std::shared_ptr<const Api::CardMst> CardMst;
    std::shared_ptr<const Api::PresentMst> PresentMst;
    std::shared_ptr<const Api::ItemMst> ItemMst;
    // Must be set before the row reaches the list, which uses it as it stands; left at 0 the row
    // would have no height.
    float Height = 0;
};

/// One play of the history.
class MinigameHistoryListViewCell : public Vestra::CommonUI::ListViewCell<MinigameHistoryListViewData>
{
public:
    struct LocalizeKey
    {
        static constexpr const char* ColorNumTo = "MINIGAME_HISTORY_COLOR_NUM_TO";
        static constexpr const char* Time = "MINIGAME_HISTORY_TIME";
        static constexpr const char* NumValueWithItemName = "NUM_VALUE_WITH_ITEM_NAME";
        static constexpr const char* StaminaPoint = "STAMINA_POINT";
        static constexpr const char* PartyStaminaPoint = "PARTY_STAMINA_POINT";
        static constexpr const char* MinigamePointName = "MINIGAME_POINT_NORMAL";
        static constexpr const char* EventMinigamePointName = "MINIGAME_POINT_SCENARIO";
        static constexpr const char* RookieMinigamePointName = "MINIGAME_POINT_ROOKIE";
        static constexpr const char* PartyMinigamePointName = "MINIGAME_POINT_PARTY";
    };

    static constexpr std::int64_t DefaultAfterPartnerMinigameP = -1;

    void UpdateContent(const MinigameHistoryListViewData& row) override;

    Ref<CommonText> timeText;
    Ref<CommonText> staminaNameText;
    Ref<CommonText> staminaValueText;
    Ref<CommonText> pointNameText;
    Ref<CommonText> pointValueText;
    // The whole gold line, label included, so that it can be hidden for party plays.
    Ref<SceneObject> goldObject;
    Ref<CommonText> goldText;
    // The whole bonus line with its icon; off when the play brought no present.
    Ref<SceneObject> bonusObject;
    Ref<CommonText> bonusText;

private:
    Inject<LanguageManager> languageManager;
};

/// The plays of one day, each row as tall as what it shows.
class MinigameHistoryListViewController : public Vestra::CommonUI::DataListView<MinigameHistoryListViewData>
{
public:
    // Replaces all rows. An empty vector is valid and clears the list.
    void ReloadData(std::vector<MinigameHistoryListViewData> rows) { SetData(std::move(rows)); }
    /// The height of a row of that kind of play.
    float RowHeight(Api::MinigameType type, const Api::MinigameHistory::History& play) const;

    // These heights have to fit what CellLayout stacks up. The bonus line accounts for the
    // difference of 52 between 224 and 276, while the party height has it included already.
    float _minigameHistoryStandardCellHeight = 224;
    float _minigameHistoryAddBonusCellHeight = 276;
    float _minigameHistoryPartyCellHeight = 172;

protected:
    // Reads the height stored with the row; at() throws for an index outside the data instead of
    // reading past it.
    float CellHeightAtIndex(int index) override { return data.at(static_cast<std::size_t>(index)).Height; }
};

/// The plays of one kind, a day a page, the newest first.
class MinigameHistorySceneController : public Component
{
public:
    /// The list's top, where a turned page starts.
    struct LocalizeKey
    {
        static constexpr const char* Title = "MINIGAME_HISTORY_TITLE";
        static constexpr const char* ScenarioTitle = "SCENARIO_EVENT_MINIGAME_HISTORY_TITLE";
        static constexpr const char* RookieTitle = "ROOKIE_EVENT_MINIGAME_HISTORY_TITLE";
        static constexpr const char* PartyTitle = "PARTY_EVENT_MINIGAME_HISTORY_TITLE";
        static constexpr const char* Description = "MINIGAME_HISTORY_DESCRIPTION";
        static constexpr const char* HistoryDate = "MINIGAME_HISTORY_DATE";
        static constexpr const char* Sun = "SUN";
        static constexpr const char* Mon = "MON";
        static constexpr const char* Tue = "TUE";
        static constexpr const char* Wed = "WED";
        static constexpr const char* Thu = "THU";
        static constexpr const char* Fri = "FRI";
        static constexpr const char* Sat = "SAT";
    };

    static constexpr float DefaultScrollPosition = 1.0f;

    // The minigame's own scene parameter with the event's code added, so that OnBack can return
    // what the history was opened with.
    struct SceneParam : Navigation::Minigame::MinigameSceneParameter
    {
        std::string eventCd;
    };

    // The entry point for other scenes: packs the argument that Initialize reads back.
    static void ChangeScene(Navigation::Minigame::MinigameSceneParameter param, std::string eventCd);

    void OnClickPrevDateButton();
    void OnClickNextDateButton();

    int PageIndex() const { return pageIndex; }
    // Counts days, not plays. It is 0 on an empty history, where PageIndex is 0 as well, so
    // PageIndex alone does not prove that a page exists.
    std::size_t PageCount() const { return days.size(); }

    Ref<CommonButton> prevButton;
    Ref<CommonButton> nextButton;
    Ref<CommonText> descriptionText;
    Ref<CommonText> dateText;
    Ref<SceneObject> noRecordMessage;
    Ref<MinigameHistoryListViewController> listView;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void ShowPage(int index);
    void OnBack();

    Inject<AppSceneManager> sceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<HeaderController> headerController;
    Inject<ApiRequestManager> apiRequestManager;

    SceneParam param;
    // Filled once by Initialize and not changed by paging; pageIndex points into it.
    std::vector<Api::MinigameHistory::HistoryInfo> days;
    // The three masters are null until the request has succeeded, and ShowPage hands them to the
    // rows.
    std::shared_ptr<const Api::PresentMst> presentMst;
    std::shared_ptr<const Api::ItemMst> itemMst;
    std::shared_ptr<const Api::CardMst> cardMst;
    int pageIndex = 0;
};

Node MinigameHistoryLayout(MinigameHistorySceneController& c);

}
