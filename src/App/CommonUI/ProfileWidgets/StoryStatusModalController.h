#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::ProfileWidgets
{

class StoryStatusModalCellItem : public Component
{
public:
    Ref<CommonText> nameText;
    Ref<CommonText> routeAText;
    Ref<CommonText> routeBText;
    Ref<CommonText> clearCountText;
    Ref<RawImage> thumbnailImage;
};

/// Lists, per character, whether each route is cleared and how often the story was.
class StoryStatusModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr const char* Title = "MY_PROFILE_STORY_STATUS_MODAL_TITLE";
        static constexpr const char* NumComma = "NUM_COMMA";
        static constexpr const char* RouteClear = "MY_PROFILE_STORY_STATUS_MODAL_ROUTE_CLEAR";
        static constexpr const char* RouteNotClear = "MY_PROFILE_STORY_STATUS_MODAL_ROUTE_NOT_CLEAR";
    };

    static Node Make();

    /// Replaces the cells, and ends once every thumbnail has come or failed. A character that the master lacks is
    /// left out.
    Routine Initialize(Common::Api::CharaMst charaMst, Common::Api::StoryStatus storyStatus);
    void Show();

    Ref<SceneObject> baseContent;
    Ref<StoryStatusModalCellItem> baseCell;
    std::vector<Ref<StoryStatusModalCellItem>> instantiatedCellList;

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    Routine LoadThumbnail(Ref<StoryStatusModalCellItem> cell, std::string charaCd);

    Inject<LanguageManager> languageManager;
    Inject<CommonModalController> commonModalController;
    Inject<PackageDataManager> packageDataManager;
    int loadedCount = 0;
};

}

namespace App
{
using CommonUI::ProfileWidgets::StoryStatusModalController;
}
