#pragma once

#include "App/Common/ResourceDataRequest/Package.h"
#include "App/CommonUI/Ranking/RankingListView.h"
#include "App/CommonUI/Theme/Style.h"

namespace Engine
{
class GridLayoutGroup;
}

namespace App::CommonUI
{
class CharacterViewController;
class ToggleButtonGroup;
}

namespace App::Ranking
{

/// One character of an event, with the player's rank in that character's ranking.
class RankingCharaCell : public Component
{
public:
    Ref<RawImage> Thumbnail;
    Ref<CommonButton> ThumbnailButton;
    Ref<CommonText> CountTitleText;
    Ref<CommonText> CountText;
    Ref<CommonText> RankText;
};

/// The tiles of a character grid: at most `LargeCellRange` characters get large ones.
struct CharaGridLook
{
    static constexpr int LargeCellRange = 4;
    Vec2 normalCellSize;
    Vec2 largeCellSize;
};

/// The widgets of an event's ranking screen: the players' tab with the own standing and the pages, and the characters'
/// tab with their tiles.
struct EventRankingView
{
    Ref<CommonUI::ToggleButtonGroup> categoryTabButton;
    Ref<SceneObject> tabRow;
    Ref<CommonButton> allTabButton;
    Ref<CommonButton> hisTabButton;
    Ref<SceneObject> userArea;
    Ref<SceneObject> charaArea;
    Ref<CommonText> myRankText;
    Ref<CommonText> myLovePoint;
    Ref<CommonText> myPointLabel;
    Ref<CommonText> infomationText;
    Ref<CommonText> infomationTextPartner;
    Ref<CommonUI::Ranking::RankingPager> pager;
    Ref<RankingCharaCell> rankingCharaCell;
    Ref<RankingCharaCell> rankingCharaLargeCell;
    Ref<SceneObject> charaListContentRootObject;
    Ref<GridLayoutGroup> charaGrid;

    /// Fills the grid's tiles from the normal or the large template.
    Ref<RankingCharaCell> AddCharaCell(bool isLarge, const CharaGridLook& look);
    void SetupTabs();
    /// Selects the tab, and shows its content.
    void SetTabSelect(int index);
};

/// A rank on one character's ranking, as the tiles and the detail screens of both event kinds write it: nothing during
/// the tally, the number when ranked (and, where `checksSign`, not negative), else outside the range.
std::string CharaRankText(LanguageManager& language, bool isCounting, int rank, bool isRankedIn, bool checksSign);

struct EventRankingLook
{
    Backdrop backdrop;
    std::string_view pointsKey;
    CommonUI::Ranking::RankingCell::Look rowLook;
    bool hasCharaCounts;
};

Node EventRankingViewLayout(EventRankingView& v, const EventRankingLook& look);

/// The widgets of one character's ranking: the standing picture and name, the own standing and the pages.
struct EventRankingDetailView
{
    Ref<CommonUI::CharacterViewController> characterViewController;
    Ref<CommonText> charaNameText;
    Ref<CommonText> myRankText;
    Ref<CommonText> myLovePoint;
    Ref<CommonText> myPointLabel;
    Ref<CommonText> cautionText;
    Ref<CommonUI::Ranking::RankingPager> pager;
};

Node EventRankingDetailLayout(EventRankingDetailView& v, const EventRankingLook& look);

}
