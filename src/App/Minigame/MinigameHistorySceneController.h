#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Minigame.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/Minigame.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/ScrollRect.h"

namespace App::Minigame
{

/// One play of the history.
class MinigameHistoryListViewCell : public Component
{
public:
    void UpdateContent(Api::MinigameType type, const Api::MinigameHistory::History& play,
                       const Api::PresentMst& presentMst, const Api::ItemMst& itemMst, const Api::CardMst& cardMst);

    Ref<CommonText> timeText;
    Ref<CommonText> staminaNameText;
    Ref<CommonText> staminaValueText;
    Ref<CommonText> pointNameText;
    Ref<CommonText> pointValueText;
    Ref<SceneObject> goldObject;
    Ref<CommonText> goldText;
    Ref<SceneObject> bonusObject;
    Ref<CommonText> bonusText;

private:
    Inject<LanguageManager> languageManager;
};

/// The plays of one kind, a day a page, the newest first.
class MinigameHistorySceneController : public Component
{
public:
    struct SceneParam : Navigation::Minigame::MinigameSceneParameter
    {
        std::string eventCd;
    };

    static void ChangeScene(Navigation::Minigame::MinigameSceneParameter param, std::string eventCd);

    void OnClickPrevDateButton();
    void OnClickNextDateButton();

    int PageIndex() const { return pageIndex; }
    std::size_t PageCount() const { return days.size(); }

    Ref<CommonButton> prevButton;
    Ref<CommonButton> nextButton;
    Ref<CommonText> descriptionText;
    Ref<CommonText> dateText;
    Ref<SceneObject> noRecordMessage;
    Ref<MinigameHistoryListViewCell> cellTemplate;
    Ref<SceneObject> list;
    Ref<ScrollRect> scrollRect;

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
    std::vector<Api::MinigameHistory::HistoryInfo> days;
    Api::PresentMst presentMst;
    Api::ItemMst itemMst;
    Api::CardMst cardMst;
    int pageIndex = 0;
};

Node MinigameHistoryLayout(MinigameHistorySceneController& c);

}
